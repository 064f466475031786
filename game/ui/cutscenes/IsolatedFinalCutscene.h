#pragma once
// The final scene's cutscene: when its timeline stops (by itself, or skipped with the skip button, back or
// pause), the game is completed and the end-of-game view opens with the run's clear time, taken before the
// completion clears it. The scene is left from that view; on the way out this cutscene, queued in
// ExitScene, closes the view.
//
//   {"type": "IsolatedFinalCutscene", "_endGame": "Hud/EndGame:EndGameView",
//    "_playableDirector": "Cutscene:PlayableDirector", "_skip": "Hud/Skip:Button"}
//
// The game is completed once, and only for a stop while both the director and this component are active
// and enabled: a director stopped by its scene going (a quit, an unload) completes nothing.

#include <memory>

#include "engine/animation/PlayableDirector.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/PlatformSettings.h"
#include "game/core/animation/IEndGameAnimation.h"
#include "game/game_state/ClearTimeCounter.h"
#include "game/game_state/CompleteGame.h"
#include "game/game_state/ExitScene.h"
#include "game/game_state/data/SoundsData.h"
#include "game/player/InputSystem.h"
#include "game/ui/gameover/EndGameView.h"

namespace MainGame::Cutscenes {

class IsolatedFinalCutscene final : public engine::Behaviour, public Animations::IEndGameAnimation {
public:
    static void Describe(engine::Fields<IsolatedFinalCutscene>& f) {
        f.Ref("_endGame", &IsolatedFinalCutscene::_endGame)
            .Ref("_playableDirector", &IsolatedFinalCutscene::_playableDirector)
            .Ref("_skip", &IsolatedFinalCutscene::_skip);
    }

    IsolatedFinalCutscene() = default;
    // A copy has the designer data, not the run or the services.
    IsolatedFinalCutscene(const IsolatedFinalCutscene& other);
    IsolatedFinalCutscene& operator=(const IsolatedFinalCutscene&) = delete;
    HUSH_CLONABLE(IsolatedFinalCutscene)
    void OnCloned(const engine::CloneMap& map) override;

    void Construct(std::shared_ptr<Data::Sounds::SoundsData> soundsData, std::shared_ptr<ExitScene> exitScene,
                   std::shared_ptr<CompleteGame> completeGame,
                   std::shared_ptr<ClearTimeCounter> clearTimeCounter,
                   std::shared_ptr<Input::InputSystem> inputSystem,
                   std::shared_ptr<PlatformSettings> platformSettings);

    // Unless the end-of-game view is open (or the final has been played): jumps the timeline to its end.
    void Skip();
    // The final timeline stopped: completes the game, queues this cutscene in ExitScene at priority -1,
    // opens the end-of-game view with the clear time and, on PC, frees and shows the cursor.
    void PlayFinal(engine::PlayableDirector& timeline);
    // EndGame closes the end-of-game view and completes when it is closed; other types at once.
    engine::Task<> EndGame(Animations::EndGameType type) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Ref<UI::EndGameView> _endGame;
    engine::Ref<engine::PlayableDirector> _playableDirector;
    engine::Ref<engine::Button> _skip;

    std::shared_ptr<Data::Sounds::SoundsData> _soundsData;
    std::shared_ptr<CompleteGame> _completeGame;
    std::shared_ptr<ClearTimeCounter> _clearTimeCounter;
    std::shared_ptr<ExitScene> _exitScene;
    std::shared_ptr<Input::InputSystem> _inputSystem;
    std::shared_ptr<PlatformSettings> _platformSettings;
    bool _played = false;
    engine::Subscription _stopped;
    engine::Subscription _skipClick;
    engine::Subscription _back;
    engine::Subscription _pause;
};

}  // namespace MainGame::Cutscenes
