/*
 * Runs the search at a placed spot: the cool-down starts, the antagonist turns to the spot's
 * rotation, then the pose plays. The two spot types differ in their fields and in the pose they
 * hand to the shared Search, which needs an earlier Inject.
 */
#include "game/antagonist/interest/SearchSpots.h"

#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"

namespace MainGame::AntagonistBrain {

namespace {
constexpr float kTurnDuration = 0.2f;
}

engine::Vector3 SearchSpot::Position() const {
    return transform().position();
}

engine::Quaternion SearchSpot::Rotation() const {
    return transform().rotation();
}

std::string SearchSpot::ToString() const {
    return name();
}

void SearchSpot::Inject(AntagonistBody& body, AgentAnimator& animator, float availableTime,
                        bool availableAtStart) {
    _body = body;
    _animator = animator;
    // Each injection replaces the timer, so an earlier cool-down does not carry over.
    _timeAvailable = std::make_unique<TimeAvailable>(availableTime);
    if (availableAtStart) {
        _timeAvailable->InitTimer();
    } else {
        _timeAvailable->DropTimer();
    }
}

engine::Task<> SearchSpot::Search(::MainGame::AgentAnimator::InteractionPose pose,
                                  engine::CancellationToken token) {
    if (!_timeAvailable || !_body || !_animator)
        throw engine::InvalidOperationException("The spot \"" + name() + "\" was not constructed");
    // Started before the turn, so a search that is cancelled midway still uses up the spot.
    _timeAvailable->DropTimer();
    // Held by the coroutine itself, so it can still be read after the wait if the spot was
    // destroyed meanwhile; no member may be touched before that check.
    const auto life = Life();
    co_await _body->ChangeRotationTo(transform().rotation(), kTurnDuration, token, engine::Ease::Linear);
    if (!life->alive) co_return;
    // Fetched again because the animator may have gone during the turn.
    AgentAnimator* animator = _animator.Get();
    if (!animator) co_return;
    co_await animator->Interaction(pose, token);
}

void CrouchInterest::Describe(engine::Fields<CrouchInterest>& f) {
    f.Field("_weight", &CrouchInterest::_weight)
        .Field("_availableTime", &CrouchInterest::_availableTime)
        .Field("_availableAtStart", &CrouchInterest::_availableAtStart);
}

engine::Task<> CrouchInterest::Interact(engine::CancellationToken token) {
    // Checked before Search, so a cancelled call leaves the cool-down as it was.
    if (token.IsCancellationRequested()) co_return;
    co_await Search(AgentAnimator::InteractionPose::CrouchLook, token);
}

void LookOutInterest::Describe(engine::Fields<LookOutInterest>& f) {
    f.Field("_side", &LookOutInterest::_side).Field("_weight", &LookOutInterest::_weight);
}

engine::Task<> LookOutInterest::Interact(engine::CancellationToken token) {
    const auto pose = _side == Side::Left ? AgentAnimator::InteractionPose::LookOutLeft
                                          : AgentAnimator::InteractionPose::LookOutRight;
    co_await Search(pose, token);
}

}  // namespace MainGame::AntagonistBrain
