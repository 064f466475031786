/*
 * Plays the last timeline and, when it stops, completes the game and opens the end-of-game view.
 * Start only sets the sound and plays; the director's stopped event carries control to PlayFinal,
 * whether the timeline ran out or Skip moved it to its end. _played lets that happen once and also
 * shuts off Skip. EndGame comes later, from outside, and closes the view again.
 */
#include "game/ui/cutscenes/IsolatedFinalCutscene.h"

#include <utility>

#include "engine/animation/PlayableDirector.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/ClearTimeCounter.h"
#include "game/game_state/CompleteGame.h"
#include "game/game_state/Cursor.h"
#include "game/game_state/ExitScene.h"
#include "game/game_state/data/SoundsData.h"
#include "game/player/InputSystem.h"
#include "game/ui/gameover/EndGameView.h"

namespace MainGame::Cutscenes {

// The services, _played and the subscriptions are left out, so a copy needs its own Construct and
// can play its own ending.
IsolatedFinalCutscene::IsolatedFinalCutscene(const IsolatedFinalCutscene& other)
    : engine::Behaviour(other),
      Animations::IEndGameAnimation(other),
      _endGame(other._endGame),
      _playableDirector(other._playableDirector),
      _skip(other._skip) {}

void IsolatedFinalCutscene::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    map.Remap(_endGame);
    map.Remap(_playableDirector);
    map.Remap(_skip);
}

void IsolatedFinalCutscene::Construct(std::shared_ptr<Data::Sounds::SoundsData> soundsData,
                                      std::shared_ptr<ExitScene> exitScene,
                                      std::shared_ptr<CompleteGame> completeGame,
                                      std::shared_ptr<ClearTimeCounter> clearTimeCounter,
                                      std::shared_ptr<Input::InputSystem> inputSystem,
                                      std::shared_ptr<PlatformSettings> platformSettings) {
    _soundsData = std::move(soundsData);
    _exitScene = std::move(exitScene);
    _completeGame = std::move(completeGame);
    _clearTimeCounter = std::move(clearTimeCounter);
    _inputSystem = std::move(inputSystem);
    _platformSettings = std::move(platformSettings);
}

void IsolatedFinalCutscene::OnEnable() {
    // Has to be connected before the timeline plays, since PlayFinal is reached through this event
    // alone.
    if (auto* director = _playableDirector.Get())
        _stopped =
            director->stopped.Connect([this](engine::PlayableDirector& timeline) { PlayFinal(timeline); });
    if (auto* skip = _skip.Get()) _skipClick = skip->onClick.Connect([this] { Skip(); });
    if (_inputSystem) {
        _back = _inputSystem->OnBack.Connect([this] { Skip(); });
        _pause = _inputSystem->OnPause.Connect([this] { Skip(); });
    }
}

void IsolatedFinalCutscene::OnDisable() {
    _stopped.Reset();
    _skipClick.Reset();
    _back.Reset();
    _pause.Reset();
}

void IsolatedFinalCutscene::Start() {
    if (_soundsData) _soundsData->SetSnapshot(Data::Sounds::SoundsData::SnapshotType::CutsceneWithoutMusic);
    if (auto* director = _playableDirector.Get()) {
        director->Play();
    } else {
        engine::Log::Error("IsolatedFinalCutscene: no timeline to play", this);
    }
}

// There is no video wait here, so no flag opens the time for skipping. Skipping ends once the
// final has been played or while the view is open.
void IsolatedFinalCutscene::Skip() {
    if (_played) return;
    if (auto* view = _endGame.Get(); view && view->IsOpened()) return;
    auto* director = _playableDirector.Get();
    if (!director) return;
    director->SetTime(director->duration());
    director->Evaluate();
}

void IsolatedFinalCutscene::PlayFinal(engine::PlayableDirector& timeline) {
    // A director disabled with its scene (a quit, an unload) stops too: that completes nothing.
    if (_played || !isActiveAndEnabled() || !timeline.isActiveAndEnabled()) return;
    // Set before the services are checked, so a failed attempt is not repeated by a later stop and
    // the error is logged once.
    _played = true;
    // All three are checked before the first is used: without _exitScene, for example, the game is
    // not completed either, instead of being left half done.
    if (!_completeGame || !_clearTimeCounter || !_exitScene) {
        engine::Log::Error("IsolatedFinalCutscene: the final scene's services are missing", this);
        return;
    }
    // Completing clears the progress, the play time with it.
    const float gameTime = _clearTimeCounter->GameTime();
    _completeGame->Complete();
    _exitScene->Add(this, -1);
    // By now the game is completed, so a missing view is only logged and the cursor step below
    // still runs. The view gets the time read earlier, not the counter.
    if (auto* view = _endGame.Get()) {
        view->Open(gameTime).Forget();
    } else {
        engine::Log::Error("IsolatedFinalCutscene: no end-of-game view to open", this);
    }
    // Without settings the cursor is left as it is.
    if (_platformSettings && _platformSettings->IsPC()) Cursor::Show();
}

engine::Task<> IsolatedFinalCutscene::EndGame(Animations::EndGameType type) {
    // Other kinds of ending finish at once and leave the view as it is.
    if (type != Animations::EndGameType::EndGame) co_return;
    // Read before the wait: the scene may be going.
    auto* view = _endGame.Get();
    if (!view) co_return;
    auto close = view->Close();
    // No member is read after this point, and that should stay so, since the component may be gone
    // when the wait ends.
    co_await close;
}

}  // namespace MainGame::Cutscenes
