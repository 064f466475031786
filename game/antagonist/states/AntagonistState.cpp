/*
 * Collects the services the moving states share and puts the catch check in front of each state's
 * own tick. The container's factories call Resolve or ResolveCalm, and Make passes the result to a
 * state's constructor. From then on the machine drives the state: Update either moves to
 * CatchState or hands the tick to OnUpdate, and Dispose cuts the event handlers before the state's
 * own cleanup.
 */
#include "game/antagonist/states/AntagonistState.h"

#include "engine/core/Exception.h"
#include "engine/di/Resolver.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/patrol/Patrol.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "game/game_state/HidePlayer.h"
#include "game/player/Player.h"

namespace MainGame::AntagonistBrain::States {

MovingStateServices MovingStateServices::Resolve(engine::Resolver& resolver) {
    MovingStateServices services;
    services.body = resolver.Resolve<AntagonistBrain::AntagonistBody>().get();
    services.player = resolver.Resolve<Character::Player>();
    services.stats = resolver.Resolve<AntagonistBrain::AntagonistStats>();
    services.eyes = resolver.Resolve<AntagonistBrain::AntagonistEyesSensor>();
    services.animator = resolver.Resolve<AntagonistBrain::AgentAnimator>().get();
    services.hidePlayer = resolver.Resolve<MainGame::HidePlayer>();
    services.checkNavmesh = resolver.Resolve<AntagonistBrain::CheckNavmesh>();
    // Both are kept as raw pointers that own nothing, and Make dereferences them, so a null has to
    // stop here. The eyes get no such test: a state must accept them as null.
    if (!services.body) resolver.ThrowNull(typeid(AntagonistBrain::AntagonistBody));
    if (!services.animator) resolver.ThrowNull(typeid(AntagonistBrain::AgentAnimator));
    return services;
}

MovingStateServices MovingStateServices::ResolveCalm(engine::Resolver& resolver) {
    MovingStateServices services = Resolve(resolver);
    services.ears = resolver.Resolve<AntagonistBrain::AntagonistEarsSensor>();
    services.patrol = resolver.Resolve<AntagonistBrain::Patrol>();
    return services;
}

AntagonistState::AntagonistState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                                 std::shared_ptr<Character::Player> player,
                                 std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                                 std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                                 std::shared_ptr<MainGame::HidePlayer> hidePlayer,
                                 std::shared_ptr<AntagonistBrain::CheckNavmesh> checkNavmesh)
    : StateMachine(stateMachine),
      Stats(std::move(stats)),
      AntagonistBody(body),
      Player(std::move(player)),
      EyesSensor(std::move(eyes)),
      HidePlayer(std::move(hidePlayer)),
      CheckNavmesh(std::move(checkNavmesh)),
      Handlers(stateMachine) {
    // The members are tested because the parameters have already been moved from. EyesSensor is
    // left out, so a derived state has to test it before use.
    if (!Stats || !Player || !HidePlayer || !CheckNavmesh) {
        throw engine::ArgumentNullException(
            "A moving state needs the stats, the player, hiding and the navmesh check");
    }
}

AntagonistState::~AntagonistState() = default;

void AntagonistState::Update() {
    if (!HidePlayer->IsHid() && AntagonistBody.IsPlayerInCatchArea() && CanCatchPlayer()) {
        MoveToState<CatchState>();
        // By now the transition has disposed this state and entered the next one. Falling through
        // to OnUpdate would run a state that has already been left.
        return;
    }
    OnUpdate();
}

void AntagonistState::Dispose() {
    // The handlers go first, so an event raised by the cleanup in OnDispose no longer reaches this
    // state.
    Handlers.Dispose();
    OnDispose();
}

bool AntagonistState::CanMoveToPlayer() const {
    if (!CheckNavmesh->PlayerAtNavmesh()) return false;
    // The player is a transform twice over (a way point too): either path leads to the same pose.
    const Movement::ITransform& target = static_cast<const Movement::IChangableTransform&>(*Player);
    return AntagonistBody.CanMoveTo(target);
}

// Judges this tick only and remembers nothing. For example, a player in mid-air with a free line
// gives false now, and true on a later tick once grounded if the line is still free. A climbing
// player skips both the ray and the ground test.
bool AntagonistState::CanCatchPlayer() const {
    if (!Stats->CanSeePlayer()) return false;
    if (Player->IsClimbing()) return true;
    // A player without body has no catch point, so no line to it.
    const engine::Transform* catchPoint = Player->CatchPoint();
    if (!catchPoint || !AntagonistBody.TryRaycast(catchPoint->position(), CheckDownRay())) return false;
    return Player->IsGrounded();
}

}  // namespace MainGame::AntagonistBrain::States
