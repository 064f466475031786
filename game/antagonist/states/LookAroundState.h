#pragma once
// The antagonist stands at the current point and looks around, or searches the patrol's Interest when it
// stands at it, then walks on. Seeing the player (with a way to the player) starts the chase, a heard
// noise walks to where the patrol put the target, a projectile stuns.
//
// The look is one asynchronous routine per entry, cancelled when the state is left or the routine is
// started again; a cancelled look ends quietly, without a transition.

#include <memory>
#include <string_view>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "game/antagonist/HearableSound.h"
#include "game/antagonist/states/AntagonistState.h"

namespace engine {
class Resolver;
}
namespace MainGame::AntagonistBrain {
class AgentAnimator;
class AntagonistEarsSensor;
class Patrol;
}  // namespace MainGame::AntagonistBrain
namespace MainGame::AntagonistBrain::Stun {
class IEnemyStun;
}

namespace MainGame::AntagonistBrain::States {

class LookAroundState final : public AntagonistState {
public:
    static constexpr std::string_view Name = AntagonistStateMachine::LookAroundStateHash;
    using Factory = StateFactoryOf<LookAroundState>;

    // `body` and `animator` (scene components) must outlive the state. Subscribes, in this order: the
    // body's OnProjectileEnter, the eyes' OnGetInSight, the ears' OnHearSound. Without eyes, ears or patrol
    // (tests of the machine alone) those handlers are left out and there is no interest to search.
    LookAroundState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                    std::shared_ptr<Character::Player> player,
                    std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                    std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                    AntagonistBrain::AgentAnimator& animator,
                    std::shared_ptr<MainGame::HidePlayer> hidePlayer,
                    std::shared_ptr<AntagonistBrain::CheckNavmesh> checkNavmesh,
                    std::shared_ptr<AntagonistBrain::AntagonistEarsSensor> ears,
                    std::shared_ptr<AntagonistBrain::Patrol> patrol);
    ~LookAroundState() override;
    // The factory's method: the other arguments come from the container.
    static std::shared_ptr<LookAroundState> Create(engine::Resolver& resolver,
                                                   AntagonistStateMachine& stateMachine);

protected:
    // "Enter LookAround", then the look (PlayAnimation) without waiting for it.
    void OnInit() override;
    // A visible player the antagonist may see and reach: ChaseState.
    void OnUpdate() override;
    // Cancels the look.
    void OnDispose() override;

private:
    // Stops the body, then waits for the interest's own search when the antagonist stands at it (or its
    // agent is off), else for the look-around pose (the fast one while Searching); then MoveToPointState.
    engine::Task<> PlayAnimation();
    void GetInSight();
    void HearSound(const HearableSound& sound);
    void ProjectileEnter(Stun::IEnemyStun& stun);
    [[nodiscard]] bool MayChase() const;

    AntagonistBrain::AgentAnimator& _animator;
    std::shared_ptr<AntagonistBrain::AntagonistEarsSensor> _antagonistEars;
    std::shared_ptr<AntagonistBrain::Patrol> _patrol;
    std::unique_ptr<engine::CancellationTokenSource> _token;
};

}  // namespace MainGame::AntagonistBrain::States
