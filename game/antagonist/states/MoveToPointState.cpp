/*
 * Walks the antagonist to the patrol's current target and hands over to another state on arrival,
 * sighting, link or projectile. The walk is issued from two places, on entry for a target still
 * pending and from the patrol's change event for a new one, so the entry code and that handler
 * depend on each other. Together with the look-around state it forms the patrol loop: walk, look,
 * walk again. This class adds no per-frame work; after entry it acts on events.
 */
#include "game/antagonist/states/MoveToPointState.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/di/Resolver.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/patrol/Patrol.h"
#include "game/antagonist/states/ChaseState.h"
#include "game/antagonist/states/LinkingState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/StunState.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "game/game_state/HidePlayer.h"
#include "game/interaction/IEnemyStun.h"
#include "game/player/Player.h"

namespace MainGame::AntagonistBrain::States {

MoveToPointState::MoveToPointState(AntagonistStateMachine& stateMachine,
                                   AntagonistBrain::AntagonistBody& body,
                                   std::shared_ptr<Character::Player> player,
                                   std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                                   std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                                   AntagonistBrain::AgentAnimator& animator,
                                   std::shared_ptr<MainGame::HidePlayer> hidePlayer,
                                   std::shared_ptr<AntagonistBrain::CheckNavmesh> checkNavmesh,
                                   std::shared_ptr<AntagonistBrain::Patrol> patrol)
    : AntagonistState(stateMachine, body, std::move(player), std::move(stats), std::move(eyes),
                      std::move(hidePlayer), std::move(checkNavmesh)),
      _animator(animator),
      _patrol(std::move(patrol)) {
    Handlers.Add(AntagonistBody.OnProjectileEnter, [this](Stun::IEnemyStun& stun) { ProjectileEnter(stun); });
    Handlers.Add(AntagonistBody.OnPathComplete, [this] { PathComplete(); });
    Handlers.Add(AntagonistBody.OnLinkingStart, [this](Links::INavigationLink& link) { StartLinking(link); });
    if (EyesSensor) Handlers.Add(EyesSensor->OnGetInSight, [this] { GetInSight(); });
    // Subscribed in the constructor because OnInit may itself make the patrol raise this event; a
    // later subscription would miss it and the antagonist would not start walking.
    if (_patrol) Handlers.Add(_patrol->OnPositionChanged, [this] { PositionChanged(); });
}

std::shared_ptr<MoveToPointState> MoveToPointState::Create(engine::Resolver& resolver,
                                                           AntagonistStateMachine& stateMachine) {
    // The body and animator are passed on as references the state does not own, while the other
    // services are moved into it and shared.
    MovingStateServices s = MovingStateServices::ResolveCalm(resolver);
    return std::make_shared<MoveToPointState>(stateMachine, *s.body, std::move(s.player), std::move(s.stats),
                                              std::move(s.eyes), *s.animator, std::move(s.hidePlayer),
                                              std::move(s.checkNavmesh), std::move(s.patrol));
}

void MoveToPointState::OnInit() {
    engine::Log::Info("Enter MoveToPoint");
    _animator.Move();
    // Without a patrol the antagonist stays in the walking pose with no destination until an event
    // moves the machine on.
    if (!_patrol) return;
    const std::shared_ptr<IWayPoint> target = _patrol->TargetPoint();
    // A target that is set and available but already reached fails the last test, so the patrol is
    // asked for the next point instead of a walk to where the antagonist stands.
    if (target && target->Available() && !_patrol->CheckPathCompleted(*target)) {
        AntagonistBody.MoveTo(target->Position());
        return;
    }
    // A new target raises OnPositionChanged, whose handler starts the walk.
    _patrol->RecalculatePoint();
}

void MoveToPointState::PositionChanged() {
    // The event carries no position, so the target is read afresh from the patrol. With no target
    // the handler leaves the current walk as it is. Availability is not tested here, unlike on
    // entry.
    const std::shared_ptr<IWayPoint> target = _patrol->TargetPoint();
    if (!target) return;
    engine::Log::Info("PositionChanged");
    AntagonistBody.MoveTo(target->Position());
}

void MoveToPointState::GetInSight() {
    // The same conditions as in the look-around state, but tested only at the moment of a
    // sighting: if one fails then, this handler does not try again until the next event.
    if (!HidePlayer->IsHid() && Stats->CanSeePlayer() && CanMoveToPlayer()) MoveToState<ChaseState>();
}

void MoveToPointState::PathComplete() {
    // The look-around state later moves back here with a new object, whose OnInit finds the point
    // reached and asks for another.
    MoveToState<LookAroundState>();
}

void MoveToPointState::StartLinking(Links::INavigationLink&) {
    // The body crosses the link itself.
    MoveToState<LinkingState>();
}

void MoveToPointState::ProjectileEnter(Stun::IEnemyStun& stun) {
    // The stun type is read from the projectile before the move and becomes the argument of the
    // stun state's Init.
    MoveToState<StunState>(stun.StunType());
}

}  // namespace MainGame::AntagonistBrain::States
