/*
 * Waits out one link crossing and picks the state that follows it. Events and the per-frame check
 * feed two flags: the spray flag is set during the crossing and read when it ends, the catch flag
 * is set just before the move to the catch state and read in Dispose. Each object serves a single
 * crossing, so neither flag is ever reset.
 */
#include "game/antagonist/states/LinkingState.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/di/Resolver.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/states/ChaseState.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/antagonist/states/StunState.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/player/Player.h"
#include "game/player/gadgets/SleepingSprayHandler.h"

namespace MainGame::AntagonistBrain::States {

LinkingState::LinkingState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                           std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                           std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                           std::shared_ptr<Character::Player> player,
                           std::shared_ptr<Character::SleepingSprayHandler> sprayActivation)
    : _stateMachine(stateMachine),
      _antagonistBody(body),
      _eyesSensor(std::move(eyes)),
      _stats(std::move(stats)),
      _player(std::move(player)),
      _sprayActivation(std::move(sprayActivation)),
      _handlers(stateMachine) {
    // The handler list is the last member declared, so it is destroyed first and unsubscribes
    // while the flags and pointers its lambdas use still exist.
    _handlers.Add(_antagonistBody.OnLinkingEnd, [this] { LinkingEnd(); });
    if (_sprayActivation) _handlers.Add(_sprayActivation->OnActivated, [this] { OnSprayActivated(); });
}

std::shared_ptr<LinkingState> LinkingState::Create(engine::Resolver& resolver,
                                                   AntagonistStateMachine& stateMachine) {
    auto body = resolver.Resolve<AntagonistBrain::AntagonistBody>();
    auto eyes = resolver.Resolve<AntagonistBrain::AntagonistEyesSensor>();
    auto stats = resolver.Resolve<AntagonistBrain::AntagonistStats>();
    auto player = resolver.Resolve<Character::Player>();
    // The spray comes with the player's gadgets; a scene that has none binds none.
    auto spray = resolver.TryResolve<Character::SleepingSprayHandler>();
    // Just the body is dereferenced here; eyes, stats, player and spray are tested for null where
    // they are used.
    if (!body) resolver.ThrowNull(typeid(AntagonistBrain::AntagonistBody));
    return std::make_shared<LinkingState>(stateMachine, *body, std::move(eyes), std::move(stats),
                                          std::move(player), std::move(spray));
}

void LinkingState::Init() {
    engine::Log::Info("Enter LinkingState");
}

void LinkingState::Update() {
    if (!CanCatchPlayer()) return;
    // Must be set before the move: leaving the state runs Dispose, which would otherwise break the
    // link the catch state still needs.
    _catched = true;
    _antagonistBody.StopLinking();
    _stateMachine.MoveToState<CatchState>();
}

bool LinkingState::CanCatchPlayer() const {
    // The null tests stand before the calls they guard, so missing stats or a missing player means
    // no catch. Equal heights do not count: with both at y = 2 the answer is false, with the
    // player at 2.1 it can be true.
    return _antagonistBody.LinkingType() == Links::LinkType::Climbing &&
           _antagonistBody.IsPlayerInCatchArea() && _stats && _stats->CanSeePlayer() && _player &&
           _player->Position().y > _antagonistBody.Position().y;
}

void LinkingState::LinkingEnd() {
    // The spray outranks sight: a player who sprayed during the crossing and is visible at its end
    // gives a stun, not a chase.
    if (_sprayActivated) {
        _stateMachine.MoveToState<StunState>(EnemyStunType::SleepingSpray);
    } else if (_eyesSensor && _eyesSensor->IsPlayerVisible()) {
        _stateMachine.MoveToState<ChaseState>();
    } else {
        _stateMachine.MoveToState<MoveToPointState>();
    }
}

void LinkingState::Dispose() {
    // Unsubscribing comes first because breaking the link raises OnLinkingEnd; with the handler
    // still attached, LinkingEnd would ask for a second transition in the middle of this one.
    _handlers.Dispose();
    if (_catched) return;
    _antagonistBody.BreakLink();
    _antagonistBody.ActiveAgentUpdating(true);
}

}  // namespace MainGame::AntagonistBrain::States
