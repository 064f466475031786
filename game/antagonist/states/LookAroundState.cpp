/*
 * Runs one asynchronous look per entry while sight, sound and projectile events, and a per-frame
 * sight check, compete to end it early. Whichever comes first moves the machine on; leaving then
 * cancels the token, so the routine ends without a transition of its own. Left undisturbed, the
 * look finishes and sends the antagonist walking. The routine is not awaited by anyone, so the
 * token is what keeps it from acting for a state that has been left.
 */
#include "game/antagonist/states/LookAroundState.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/di/Resolver.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/patrol/Patrol.h"
#include "game/antagonist/states/ChaseState.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/antagonist/states/StunState.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "game/core/AsyncExtensions.h"
#include "game/game_state/HidePlayer.h"
#include "game/interaction/IEnemyStun.h"
#include "game/player/Player.h"

namespace MainGame::AntagonistBrain::States {

using Extensions::Async::AsyncExtensions;

LookAroundState::LookAroundState(AntagonistStateMachine& stateMachine, AntagonistBrain::AntagonistBody& body,
                                 std::shared_ptr<Character::Player> player,
                                 std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                                 std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                                 AntagonistBrain::AgentAnimator& animator,
                                 std::shared_ptr<MainGame::HidePlayer> hidePlayer,
                                 std::shared_ptr<AntagonistBrain::CheckNavmesh> checkNavmesh,
                                 std::shared_ptr<AntagonistBrain::AntagonistEarsSensor> ears,
                                 std::shared_ptr<AntagonistBrain::Patrol> patrol)
    : AntagonistState(stateMachine, body, std::move(player), std::move(stats), std::move(eyes),
                      std::move(hidePlayer), std::move(checkNavmesh)),
      _animator(animator),
      _antagonistEars(std::move(ears)),
      _patrol(std::move(patrol)),
      _token(std::make_unique<engine::CancellationTokenSource>()) {
    Handlers.Add(AntagonistBody.OnProjectileEnter, [this](Stun::IEnemyStun& stun) { ProjectileEnter(stun); });
    // The base's member is tested, not the parameter, which has already been handed on to the base
    // constructor.
    if (EyesSensor) Handlers.Add(EyesSensor->OnGetInSight, [this] { GetInSight(); });
    if (_antagonistEars) {
        Handlers.Add(_antagonistEars->OnHearSound, [this](HearableSound sound) { HearSound(sound); });
    }
}

// Covers a state destroyed without having been disposed; after a normal exit this cancels a second
// time, following OnDispose.
LookAroundState::~LookAroundState() {
    AsyncExtensions::CancelAndDispose(_token);
}

std::shared_ptr<LookAroundState> LookAroundState::Create(engine::Resolver& resolver,
                                                         AntagonistStateMachine& stateMachine) {
    MovingStateServices s = MovingStateServices::ResolveCalm(resolver);
    return std::make_shared<LookAroundState>(
        stateMachine, *s.body, std::move(s.player), std::move(s.stats), std::move(s.eyes), *s.animator,
        std::move(s.hidePlayer), std::move(s.checkNavmesh), std::move(s.ears), std::move(s.patrol));
}

void LookAroundState::OnInit() {
    engine::Log::Info("Enter LookAround");
    PlayAnimation().Forget();
}

void LookAroundState::OnUpdate() {
    // Catches what the sighting event misses: a player already in view on entry, or one who stays
    // in view while hiding ends or a way opens up. CanMoveToPlayer comes last, so the way is
    // looked for only once the other conditions hold.
    if (MayChase() && EyesSensor && EyesSensor->IsPlayerVisible() && CanMoveToPlayer()) {
        MoveToState<ChaseState>();
    }
}

void LookAroundState::OnDispose() {
    AsyncExtensions::CancelAndDispose(_token);
}

bool LookAroundState::MayChase() const {
    // Shared by the event and the per-frame check. Both pointers are used without a null test, so
    // the machine must supply them even when eyes, ears and patrol are left out.
    return !HidePlayer->IsHid() && Stats->CanSeePlayer();
}

void LookAroundState::GetInSight() {
    // The event itself reports the sighting, so visibility is not asked again.
    if (MayChase() && CanMoveToPlayer()) MoveToState<ChaseState>();
}

// The sound goes unread, as its position arrives through the patrol's target. While the player is
// hidden the look simply carries on.
void LookAroundState::HearSound(const HearableSound&) {
    // The patrol, subscribed first, has already made the sound's position the target.
    if (!HidePlayer->IsHid()) MoveToState<MoveToPointState>();
}

void LookAroundState::ProjectileEnter(Stun::IEnemyStun& stun) {
    MoveToState<StunState>(stun.StunType());
}

engine::Task<> LookAroundState::PlayAnimation() {
    // Replacing the source cancels a look still running from before, so two routines cannot both
    // reach the transition at the end.
    _token = AsyncExtensions::Refresh(std::move(_token));
    // Kept by value: once it is cancelled the state may be gone, and nothing of `this` is touched again.
    const engine::CancellationToken token = _token->Token();
    AntagonistBody.Stop();
    SetCheckDownRay(false);
    try {
        const std::shared_ptr<IPointOfInterest> interest = _patrol ? _patrol->Interest() : nullptr;
        // An interest is searched only from where it stands: with the agent on and the path to it
        // incomplete, the pose is played instead. With the agent off the path test is skipped. The
        // local shared pointer keeps the interest alive through the wait.
        if (interest && (!AntagonistBody.AgentEnabled() || _patrol->CheckPathCompleted(*interest))) {
            co_await interest->Interact(token);
        } else {
            // Read once before the wait, so a change of attentiveness during the pose does not
            // alter it.
            const bool searching = Stats->AttentivenessType() == AttentivenessType::Searching;
            co_await _animator.Interaction(searching ? AgentAnimator::InteractionPose::LookAroundFast
                                                     : AgentAnimator::InteractionPose::LookAround,
                                           token);
        }
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    // A wait can also return normally although the token was cancelled meanwhile. The local copy
    // is tested because reading the member would touch a state that may be gone.
    if (token.IsCancellationRequested()) co_return;
    MoveToState<MoveToPointState>();
}

}  // namespace MainGame::AntagonistBrain::States
