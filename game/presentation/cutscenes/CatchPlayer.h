#pragma once
// Turns the antagonist's catch into the player's death: every entry of the state machine into its catch
// state raises OnCatch and kills the player with the death type Catch, the catch sequence being the death
// animation. The sequence stages the catch one of three ways: the look-at cutscene while the antagonist
// is on a link (the link is broken off afterwards), the hiding place's own catch with the antagonist
// moved onto the place's catch pose meanwhile, or the antagonist turning to the player before the catch
// cutscene in the open. A cancelled sequence (the kill replaced or disposed) skips what is left of it,
// the agent's re-activation included.

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/body/AntagonistBody.h"

namespace MainGame {
class HidePlayer;
class KillPlayer;
class VisualSettings;
}  // namespace MainGame
namespace MainGame::AntagonistBrain {
class AntagonistBody;
}
namespace MainGame::AntagonistBrain::States {
class AntagonistStateMachine;
}
namespace MainGame::Character {
class CameraMotion;
class Player;
}  // namespace MainGame::Character
namespace MainGame::Data {
class OtherGameSettings;
}

namespace MainGame::Presentation {

class CatchCutsceneManager;

class CatchPlayer final : public engine::IDisposable {
public:
    // `antagonist` is the scene's antagonist body (a scene component).
    CatchPlayer(std::shared_ptr<KillPlayer> killPlayer, AntagonistBrain::AntagonistBody& antagonist,
                std::shared_ptr<Character::Player> player,
                std::shared_ptr<AntagonistBrain::States::AntagonistStateMachine> antagonistStateMachine,
                std::shared_ptr<Character::CameraMotion> camera,
                std::shared_ptr<CatchCutsceneManager> catchCutsceneManager,
                std::shared_ptr<const VisualSettings> visualSettings,
                std::shared_ptr<const Data::OtherGameSettings> otherSettings,
                std::shared_ptr<HidePlayer> hidePlayer);
    ~CatchPlayer() override;
    CatchPlayer(const CatchPlayer&) = delete;
    CatchPlayer& operator=(const CatchPlayer&) = delete;

    // A catch has started, right before the kill.
    engine::Event<> OnCatch;

    // Stops listening to the state machine.
    void Dispose() override;

    // The catch sequence, as the kill plays it.
    engine::Task<> PlayAnimation(engine::CancellationToken token);

private:
    void AntagonistStateChange();
    engine::Task<> CatchInTheOpen(engine::CancellationToken token);

    std::shared_ptr<KillPlayer> _killPlayer;
    engine::Ref<AntagonistBrain::AntagonistBody> _antagonist;
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<AntagonistBrain::States::AntagonistStateMachine> _antagonistStateMachine;
    std::shared_ptr<Character::CameraMotion> _camera;
    std::shared_ptr<const VisualSettings> _visualSettings;
    std::shared_ptr<const Data::OtherGameSettings> _otherSettings;
    std::shared_ptr<CatchCutsceneManager> _catchCutsceneManager;
    std::shared_ptr<HidePlayer> _hidePlayer;
    engine::Subscription _stateChanged;
};

}  // namespace MainGame::Presentation
