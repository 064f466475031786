#pragma once
// The antagonist runs after the seen player: its agent keeps re-aiming at the player, the aim layer is
// faded in, and the catch check runs on every tick. It lasts while the eyes keep the player: losing sight
// (or the seen player hiding) leads to MoveToPoint toward where the patrol put the target, the end of the
// path to LookAround, a link on the way to Linking, a projectile to Stun. A player off the mesh or out of
// reach when it is entered falls back to LookAround at once.

#include <memory>
#include <string_view>

#include "game/antagonist/states/AntagonistState.h"

namespace engine {
class Resolver;
}
namespace MainGame::AntagonistBrain {
class AgentAnimator;
}
namespace MainGame::AntagonistBrain::Links {
class INavigationLink;
}
namespace MainGame::AntagonistBrain::Stun {
class IEnemyStun;
}

namespace MainGame::AntagonistBrain::States {

class ChaseState final : public AntagonistState {
public:
    static constexpr std::string_view Name = AntagonistStateMachine::ChaseStateHash;
    using Factory = StateFactoryOf<ChaseState>;

    // `body` and `animator` (scene components) must outlive the state. Subscribes, in this order: the
    // body's OnProjectileEnter, OnPathComplete and OnLinkingStart, the eyes' OnGetOutSight (without eyes,
    // in tests of the machine alone, left out) and the hiding's OnEnter.
    ChaseState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
               std::shared_ptr<Character::Player> player,
               std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
               std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
               AntagonistBrain::AgentAnimator& animator, std::shared_ptr<MainGame::HidePlayer> hidePlayer,
               std::shared_ptr<AntagonistBrain::CheckNavmesh> checkNavmesh);
    // The factory's method: the other arguments come from the container.
    static std::shared_ptr<ChaseState> Create(engine::Resolver& resolver,
                                              AntagonistStateMachine& stateMachine);

protected:
    // "Enter Chase", the aim layer faded in, walking; the chase when the player can be reached, else
    // LookAroundState.
    void OnInit() override;
    // The aim layer faded out; an error is logged.
    void OnDispose() override;

private:
    void PlayerHided();
    void GetOutSight();
    void PathComplete();
    void StartLinking(Links::INavigationLink& link);
    void ProjectileEnter(Stun::IEnemyStun& stun);

    AntagonistBrain::AgentAnimator& _animator;
};

}  // namespace MainGame::AntagonistBrain::States
