/*
 * Chases the player and turns what happens on the way into transitions. The constructor subscribes
 * the handlers, OnInit starts the chase or gives up at once, and after that each handler can move
 * the machine to another state. The catch check in the base class runs beside them on every tick.
 * Leaving through the base's Dispose removes the handlers and then fades the aim layer out.
 */
#include "game/antagonist/states/ChaseState.h"

#include <exception>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/Resolver.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/states/LinkingState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/antagonist/states/StunState.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "game/game_state/HidePlayer.h"
#include "game/interaction/IEnemyStun.h"
#include "game/player/Player.h"

namespace MainGame::AntagonistBrain::States {

ChaseState::ChaseState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                       std::shared_ptr<Character::Player> player,
                       std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                       std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                       AntagonistBrain::AgentAnimator& animator,
                       std::shared_ptr<MainGame::HidePlayer> hidePlayer,
                       std::shared_ptr<AntagonistBrain::CheckNavmesh> checkNavmesh)
    : AntagonistState(stateMachine, body, std::move(player), std::move(stats), std::move(eyes),
                      std::move(hidePlayer), std::move(checkNavmesh)),
      _animator(animator) {
    Handlers.Add(AntagonistBody.OnProjectileEnter, [this](Stun::IEnemyStun& stun) { ProjectileEnter(stun); });
    Handlers.Add(AntagonistBody.OnPathComplete, [this] { PathComplete(); });
    Handlers.Add(AntagonistBody.OnLinkingStart, [this](Links::INavigationLink& link) { StartLinking(link); });
    // The eyes alone may be null here: the base constructor has already refused a null HidePlayer,
    // so the next line needs no test.
    if (EyesSensor) Handlers.Add(EyesSensor->OnGetOutSight, [this] { GetOutSight(); });
    Handlers.Add(HidePlayer->OnEnter, [this] { PlayerHided(); });
}

std::shared_ptr<ChaseState> ChaseState::Create(engine::Resolver& resolver,
                                               AntagonistStateMachine& stateMachine) {
    // Make moves the shared services out of this temporary, so one resolved set serves one state.
    return MovingStateServices::Resolve(resolver).Make<ChaseState>(stateMachine);
}

void ChaseState::OnInit() {
    engine::Log::Info("Enter Chase");
    _animator.EnableIK();
    _animator.Move();
    // The animator calls come first, and this early exit still undoes EnableIK, because the
    // transition disposes this state and so runs OnDispose. The return matters: without it ChaseTo
    // would set the body chasing after LookAroundState had been entered.
    if (!CanMoveToPlayer()) {
        MoveToState<LookAroundState>();
        return;
    }
    // The player is a transform twice over (a way point too): either path leads to the same pose.
    Movement::ITransform& target = static_cast<Movement::IChangableTransform&>(*Player);
    AntagonistBody.ChaseTo(target);
}

void ChaseState::OnDispose() {
    // The machine calls this before it makes the next state, so an exception let through would
    // stop the transition halfway.
    try {
        _animator.DisableIK();
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}

void ChaseState::PlayerHided() {
    // Missing eyes count as not seeing the player, so the chase then goes on.
    const bool visible = EyesSensor && EyesSensor->IsPlayerVisible();
    engine::Log::Info(engine::Format("PlayerHided, visible: {0}", visible));
    // The patrol, whose handler ran first, may have made the hiding place the target. A player who hid
    // unseen is chased on until the eyes lose it.
    if (visible) MoveToState<MoveToPointState>();
}

void ChaseState::GetOutSight() {
    // The patrol has made the player's last position the target.
    MoveToState<MoveToPointState>();
}

void ChaseState::PathComplete() {
    // This disposes the state from inside its own handler. The handler's hold on the machine keeps
    // the object alive until the call returns.
    MoveToState<LookAroundState>();
}

void ChaseState::StartLinking(Links::INavigationLink&) {
    // The body crosses the link itself.
    MoveToState<LinkingState>();
}

void ChaseState::ProjectileEnter(Stun::IEnemyStun& stun) {
    // The type is passed by value, so StunState gets no reference to the projectile. Its type also
    // selects the enter operation: StunState must implement IEnterAntagonistState for exactly that
    // type, or this does not compile.
    MoveToState<StunState>(stun.StunType());
}

}  // namespace MainGame::AntagonistBrain::States
