#pragma once
// The antagonist walks to the patrol's TargetPoint, re-issuing the walk whenever the patrol changes it, and
// looks around when the path completes. Seeing the player (a new sighting, with a way to the player) starts
// the chase, a link on the way the linking state, a projectile the stun.

#include <memory>
#include <string_view>

#include "game/antagonist/states/AntagonistState.h"

namespace engine {
class Resolver;
}
namespace MainGame::AntagonistBrain {
class AgentAnimator;
class Patrol;
}  // namespace MainGame::AntagonistBrain
namespace MainGame::AntagonistBrain::Links {
class INavigationLink;
}
namespace MainGame::AntagonistBrain::Stun {
class IEnemyStun;
}

namespace MainGame::AntagonistBrain::States {

class MoveToPointState final : public AntagonistState {
public:
    static constexpr std::string_view Name = AntagonistStateMachine::MoveToPointStateHash;
    using Factory = StateFactoryOf<MoveToPointState>;

    // `body` and `animator` (scene components) must outlive the state. Subscribes, in this order: the
    // body's OnProjectileEnter, OnPathComplete and OnLinkingStart, the eyes' OnGetInSight, the patrol's
    // OnPositionChanged. Without eyes or patrol (tests of the machine alone) those handlers are left out
    // and there is no target.
    MoveToPointState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                     std::shared_ptr<Character::Player> player,
                     std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                     std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                     AntagonistBrain::AgentAnimator& animator,
                     std::shared_ptr<MainGame::HidePlayer> hidePlayer,
                     std::shared_ptr<AntagonistBrain::CheckNavmesh> checkNavmesh,
                     std::shared_ptr<AntagonistBrain::Patrol> patrol);
    // The factory's method: the other arguments come from the container.
    static std::shared_ptr<MoveToPointState> Create(engine::Resolver& resolver,
                                                    AntagonistStateMachine& stateMachine);

protected:
    // "Enter MoveToPoint", walking pose; walks to a pending target (set, available, not reached), else asks
    // the patrol for a new one, whose OnPositionChanged starts the walk.
    void OnInit() override;

private:
    void PositionChanged();
    void GetInSight();
    void PathComplete();
    void StartLinking(Links::INavigationLink& link);
    void ProjectileEnter(Stun::IEnemyStun& stun);

    AntagonistBrain::AgentAnimator& _animator;
    std::shared_ptr<AntagonistBrain::Patrol> _patrol;
};

}  // namespace MainGame::AntagonistBrain::States
