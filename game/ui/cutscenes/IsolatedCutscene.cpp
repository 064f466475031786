/*
 * Plays a timeline and hands over to the next scene when it stops. Start launches a routine that
 * may hold the timeline for a video, but the director's stopped event is what leads to NexScene,
 * so a natural end and a skip take the same path. _playing marks the time in which Skip works, and
 * _loading lets only the first accepted stop through. The input system must be injected before
 * OnEnable, which otherwise subscribes to no back or pause.
 */
#include "game/ui/cutscenes/IsolatedCutscene.h"

#include <utility>

#include "engine/animation/PlayableDirector.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/SoundsData.h"
#include "game/player/InputSystem.h"

namespace MainGame::Cutscenes {

using Extensions::Async::AsyncExtensions;

IsolatedCutscene::IsolatedCutscene(const IsolatedCutscene& other)
    : engine::Behaviour(other),
      _playableDirector(other._playableDirector),
      _nextScene(other._nextScene),
      _skip(other._skip),
      _videoPlayer(other._videoPlayer),
      _prepareTimeout(other._prepareTimeout) {}

void IsolatedCutscene::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    map.Remap(_playableDirector);
    map.Remap(_skip);
    map.Remap(_videoPlayer);
}

void IsolatedCutscene::Construct(std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                                 std::shared_ptr<Data::Sounds::SoundsData> soundsData,
                                 std::shared_ptr<Input::InputSystem> inputSystem) {
    _sceneTransfer = std::move(sceneTransfer);
    _soundsData = std::move(soundsData);
    _inputSystem = std::move(inputSystem);
}

void IsolatedCutscene::OnEnable() {
    if (auto* director = _playableDirector.Get())
        _stopped =
            director->stopped.Connect([this](engine::PlayableDirector& timeline) { NexScene(timeline); });
    if (auto* skip = _skip.Get()) _skipClick = skip->onClick.Connect([this] { Skip(); });
    if (_inputSystem) {
        _back = _inputSystem->OnBack.Connect([this] { Skip(); });
        _pause = _inputSystem->OnPause.Connect([this] { Skip(); });
    }
}

// The handlers capture `this`, so they are dropped here and made anew by the next OnEnable.
void IsolatedCutscene::OnDisable() {
    _stopped.Reset();
    _skipClick.Reset();
    _back.Reset();
    _pause.Reset();
}

void IsolatedCutscene::Start() {
    // Nobody awaits the routine, so this token is what ties it to the component: OnDestroy cancels
    // it, and with it a wait for the video.
    _token = AsyncExtensions::Refresh(std::move(_token));
    StartRoutine(_token->Token()).Forget();
}

void IsolatedCutscene::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

engine::Task<> IsolatedCutscene::StartRoutine(engine::CancellationToken token) {
    auto* director = _playableDirector.Get();
    if (!director) {
        engine::Log::Error("IsolatedCutscene: no timeline to play", this);
        co_return;
    }
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    if (_soundsData) _soundsData->SetSnapshot(Data::Sounds::SoundsData::SnapshotType::CutsceneWithoutMusic);
    director->Play();
    if (!_videoPlayer) {
        _playing = true;
        co_return;
    }

    float elapsed = 0;
    // Evaluated before the pause so that the timeline's opening frame is applied and stays on
    // screen during the wait.
    director->Evaluate();
    _videoPlayer->Prepare();
    director->Pause();
    // A video gone meanwhile waits no longer.
    while (_videoPlayer && !_videoPlayer->isPrepared() && elapsed < _prepareTimeout) {
        co_await engine::WaitForEndOfFrame(token);
        // With the default timeout of 3 and frames of 0.5 s, six waits bring this to 3.0 and the
        // timeline plays on even if the video is not ready.
        elapsed += engine::Time::deltaTime();
    }
    // Looked up again because frames may have passed since the first lookup and the director may
    // be gone.
    if (auto* timeline = _playableDirector.Get()) timeline->Play();
    _playing = true;
}

void IsolatedCutscene::Skip() {
    if (!_playing) return;
    auto* director = _playableDirector.Get();
    if (!director) return;
    director->SetTime(director->duration());
    // Makes the director act on the new time now; the stop that follows reaches NexScene through
    // the event.
    director->Evaluate();
}

void IsolatedCutscene::NexScene(engine::PlayableDirector& timeline) {
    // A director disabled with its scene (a quit, an unload) stops too: that is no end of the cutscene.
    if (_loading || !isActiveAndEnabled() || !timeline.isActiveAndEnabled()) return;
    // Set before the service check and the load, so a further stop neither loads again nor repeats
    // the error.
    _loading = true;
    _playing = false;
    if (!_sceneTransfer) {
        engine::Log::Error("IsolatedCutscene: no SceneTransfer to load the next scene with", this);
        return;
    }
    _sceneTransfer->Load(_nextScene);
}

}  // namespace MainGame::Cutscenes
