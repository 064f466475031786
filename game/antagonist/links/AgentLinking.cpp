/*
 * Carries the antagonist across a navigation link by a routine that fits its kind: a jump down, a
 * scripted walk or a climb; a teleport link gets only the body. The movement's link event enters
 * StartClimbing, which builds the routine, hands it to the link and does not await it. Building a
 * routine switches the agent off. A finished routine gives the agent back through HandBack; a
 * cancelled one just returns, and Break restores the agent and places the antagonist at the link's
 * end.
 */
#include "game/antagonist/links/AgentLinking.h"

#include <vector>

#include "engine/async/Wait.h"
#include "engine/async/WhenAll.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/links/ClimbingLink.h"
#include "game/antagonist/links/DefaultLink.h"
#include "game/antagonist/links/HookPoint.h"
#include "game/antagonist/links/JumpingOffLink.h"
#include "game/antagonist/links/TeleportLink.h"
#include "game/antagonist/navigation/AgentMovement.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::AntagonistBrain::Links {

namespace {

// The traversal switches the agent off: from now on only the traversal moves the antagonist's object.
void SwitchAgentOff(engine::NavAgent& agent) {
    // Both switches are undone by HandBack after a finished crossing and by the routine's Break
    // after a broken one.
    agent.SetEnabled(false);
    agent.SetUpdatePosition(false);
}

// A cancelled wait ends the routine quietly; the link's Break does the restoring.
template <class Awaitable>
engine::Task<bool> Completed(Awaitable wait) {
    try {
        // The wait was taken by value, so it lives in this coroutine's frame until it ends.
        // Exceptions other than a cancellation pass through to the routine.
        co_await wait;
    } catch (const engine::OperationCanceledException&) {
        co_return false;
    }
    co_return true;
}

}  // namespace

// The agent is enabled first, so that the link's completion and the velocity reach a working
// agent. `direction` has to be of unit length for the agent to leave at its normal speed: (0, 0,
// 1) at speed 3 gives 3 units per second along z.
void HandBack(engine::NavAgent& agent, const engine::Vector3& direction) {
    agent.SetEnabled(true);
    agent.SetUpdatePosition(true);
    agent.CompleteOffMeshLink();
    agent.SetVelocity(direction * agent.speed());
}

// ---- The component.

void AgentLinking::Describe(engine::Fields<AgentLinking>& f) {
    f.Ref("_animator", &AgentLinking::_animator)
        .Ref("_movement", &AgentLinking::_movement)
        .Ref("_agent", &AgentLinking::_agent)
        .Ref("_antagonistBody", &AgentLinking::_antagonistBody)
        .Ref("_climbingIK", &AgentLinking::_climbingIK)
        .Field("_startSettings", &AgentLinking::_startSettings)
        .Field("_endSettings", &AgentLinking::_endSettings);
}

void AgentLinking::TransitionDuration::Describe(engine::Fields<TransitionDuration>& f) {
    f.Field("HandsDuration", &TransitionDuration::HandsDuration)
        .Field("FootsDuration", &TransitionDuration::FootsDuration)
        .Field("TransformDuration", &TransitionDuration::TransformDuration);
}

// The subscription and the last link are left out: a copy has no crossing under way and connects
// to its own movement when enabled.
AgentLinking::AgentLinking(const AgentLinking& other)
    : engine::Behaviour(other),
      _animator(other._animator),
      _movement(other._movement),
      _agent(other._agent),
      _antagonistBody(other._antagonistBody),
      _climbingIK(other._climbingIK),
      _startSettings(other._startSettings),
      _endSettings(other._endSettings) {}

AgentLinking::~AgentLinking() = default;

std::unique_ptr<engine::Component> AgentLinking::CloneInto(engine::GameObject&) const {
    return std::make_unique<AgentLinking>(*this);
}

// Each component reference has to be listed here; one left out would keep pointing at the source's
// component.
void AgentLinking::OnCloned(const engine::CloneMap& map) {
    map.Remap(_animator);
    map.Remap(_movement);
    map.Remap(_agent);
    map.Remap(_antagonistBody);
    map.Remap(_climbingIK);
}

void AgentLinking::Awake() {
    // Only references that the content left empty are looked up. The IK is searched for among the
    // children too, as it sits with the animator.
    if (!_animator) _animator = GetComponent<AgentAnimator>();
    if (!_movement) _movement = GetComponent<Movement::AgentMovement>();
    if (!_agent) _agent = GetComponent<engine::NavAgent>();
    if (!_antagonistBody) _antagonistBody = GetComponent<AntagonistBody>();
    if (!_climbingIK) _climbingIK = GetComponentInChildren<AgentClimbingIK>();
}

void AgentLinking::OnEnable() {
    // Cleared first, so that no older connection remains when the movement is missing.
    _subscription = engine::Subscription();
    if (auto* movement = _movement.Get()) {
        _subscription =
            movement->OnLinkingStart.Connect([this](INavigationLink& link) { StartClimbing(link); });
    }
}

void AgentLinking::OnDisable() {
    // The callback captures this component, so it must not stay connected while the component is
    // off.
    _subscription = engine::Subscription();
}

AntagonistBody& AgentLinking::Body() const {
    return engine::Required(_antagonistBody, "AgentLinking", "_antagonistBody");
}

engine::NavAgent& AgentLinking::Agent() const {
    return engine::Required(_agent, "AgentLinking", "_agent");
}

AgentAnimator& AgentLinking::Animator() const {
    return engine::Required(_animator, "AgentLinking", "_animator");
}

AgentClimbingIK& AgentLinking::ClimbingIK() {
    // Looked up again when missing: the IK may come after the linking wakes.
    if (!_climbingIK) _climbingIK = GetComponentInChildren<AgentClimbingIK>();
    return engine::Required(_climbingIK, "AgentLinking", "_climbingIK");
}

void AgentLinking::StartClimbing(INavigationLink& link) {
    engine::Log::Info("Start linking");
    // Stored before the kind is known, so that Stop and Break reach the link even when no routine
    // is started for it.
    _lastLink = engine::Ref<INavigationLink>(&link);
    _linkType = link.Type();

    // The link's class picks the routine; the type stored above plays no part. The first match
    // wins, so a link class derived from another one tested here has to come before its base.
    if (auto* jumping = dynamic_cast<JumpingOffLink*>(&link)) {
        // The routine's constructor runs before StartJumping is entered, so the agent is already
        // off by then. The shared pointer lets the link keep the routine after this call has
        // returned.
        jumping->StartJumping(std::make_shared<JumpingOff>(Body(), Agent(), Animator())).Forget();
    } else if (auto* move = dynamic_cast<DefaultLink*>(&link)) {
        move->StartMove(std::make_shared<DefaultMove>(Body(), Agent())).Forget();
    } else if (auto* teleport = dynamic_cast<TeleportLink*>(&link)) {
        teleport->StartTeleport(Body()).Forget();
    } else if (auto* climbing = dynamic_cast<ClimbingLink*>(&link)) {
        // A broken link starts nothing: the agent crosses it by itself, and the brain's break at its end
        // places the antagonist at the end point.
        if (!climbing->ContentError().empty()) {
            engine::Log::Error(climbing->ContentError());
            // Returns before a Climbing is built, since its constructor would switch the agent off
            // and the IK on.
            return;
        }
        climbing
            ->StartClimbing(std::make_shared<Climbing>(Agent(), ClimbingIK(), Animator(), Body(),
                                                       _startSettings, _endSettings))
            .Forget();
    } else {
        // The link interface is cast across to a component just to name its object; a link that is
        // no component is logged with an empty name.
        const auto* object = dynamic_cast<const engine::Component*>(&link);
        engine::Log::Warning(engine::Format("No traversal for the link {0}, it is crossed by the agent",
                                            object ? object->gameObject().name() : std::string()));
    }
}

void AgentLinking::Stop() {
    if (INavigationLink* link = _lastLink.Get()) link->Stop();
}

void AgentLinking::Break() {
    // Kept by value: breaking may end the crossing's routines, which do not touch it.
    const engine::Ref<INavigationLink> last = _lastLink;
    INavigationLink* link = last.Get();
    // A second Break in a row ends here, because the first one resets the reference; the
    // antagonist is not moved to the end point again.
    if (!link) return;
    // The link comes first: its break restores what the routine changed, and only then is the
    // antagonist placed, so the routine's clean-up does not follow the new position.
    link->Break();
    Movement::AgentMovement& movement = engine::Required(_movement, "AgentLinking", "_movement");
    movement.SetLinking(false);
    // A link without an end point sets no position.
    if (const engine::Transform* end = link->EndPoint()) movement.SetPosition(end->position());
    _lastLink.Reset();
}

// ---- Jumping down.

AgentLinking::JumpingOff::JumpingOff(AntagonistBody& antagonist, engine::NavAgent& agent,
                                     AgentAnimator& animator)
    : _antagonist(antagonist), _currentAgent(agent), _animator(animator) {
    SwitchAgentOff(agent);
}

// Runs in order: walk to the start while turning, descend along the curve, play the landing, give
// the agent back. The arguments are taken by value because the routine goes on over many frames,
// after the caller's own values may be gone.
engine::Task<> AgentLinking::JumpingOff::Jumping(
    engine::AnimationCurve curve, engine::CancellationToken token, engine::Vector3 startPosition,
    engine::Quaternion startRotation, engine::Vector3 endPosition, float setPoseDuration, float speed) {
    if (_disposed) throw engine::InvalidOperationException("Jumping is already disposed");
    if (token.IsCancellationRequested()) co_return;

    {
        AntagonistBody& body = *_antagonist;
        std::vector<engine::Task<>> pose;
        // Walk and turn run together and the slower one sets the wait: 2 units at speed 4 take 0.5
        // seconds, so with a pose duration of 0.8 the jump starts after 0.8.
        pose.push_back(body.ChangePositionBySpeed(startPosition, _currentAgent->speed(), token));
        pose.push_back(body.ChangeRotationTo(startRotation, setPoseDuration, token));
        co_await engine::WhenAll(std::move(pose));
    }
    // Tested again after the wait, as the objects may have been destroyed and the token cancelled
    // in the meantime.
    if (token.IsCancellationRequested() || !_currentAgent || !_animator) co_return;
    _animator->ApplyRootMotion(true);
    _animator->JumpingOff();

    float time = 0;
    // The descent starts from where the walk really ended, so a small difference from the start
    // point causes no jerk.
    const engine::Vector3 from = _currentAgent->transform().position();
    while (time < 1 && !token.IsCancellationRequested()) {
        // The clamp keeps a curve that overshoots from carrying the object beyond either end. From
        // height 4 to height 0, a curve value of 0.25 gives 4 + (0 - 4) * 0.25 = 3.
        const float fraction = engine::Mathf::Clamp01(curve.Evaluate(time));
        _currentAgent->transform().SetPosition(from + (endPosition - from) * fraction);
        // `speed` is in whole descents per second: at 2 the descent takes half a second. With a
        // time scale of 0 the loop still runs each frame but stays at the same point.
        time += engine::Time::deltaTime() * speed * _timeScale;
        if (!co_await Completed(engine::WaitForEndOfFrame(token))) co_return;
        if (!_currentAgent) co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    // The loop's last position falls short of the end: with steps of 0.3 it is drawn at 0.9, and
    // the next value, 1.2, ends the loop. This also covers a curve that does not finish at 1.
    _currentAgent->transform().SetPosition(endPosition);

    // The agent stays off until the landing is over, so it cannot walk away during the animation.
    if (!co_await Completed(_animator->Landing(token))) co_return;
    if (token.IsCancellationRequested() || !_currentAgent || !_animator) co_return;
    HandBack(*_currentAgent, _currentAgent->transform().forward());
    _animator->ApplyRootMotion(false);
    engine::Log::Info("CompleteOffMeshLink");
}

void AgentLinking::JumpingOff::SetTimeScale(float scale) {
    if (_disposed) return;
    // The body's scales hold the walk and turn at the start, `_timeScale` holds the descent;
    // setting both makes a pause work in either phase.
    if (AntagonistBody* body = _antagonist.Get()) {
        body->SetPositionChangingTimeScale(scale);
        body->SetRotationChangingTimeScale(scale);
    }
    _timeScale = scale;
}

void AgentLinking::JumpingOff::Stop() {
    SetTimeScale(0);
}

void AgentLinking::JumpingOff::Resume() {
    SetTimeScale(1);
}

void AgentLinking::JumpingOff::Break() {
    if (_disposed) return;
    // Each reference is tested by itself, so a missing agent does not keep root motion from being
    // switched off.
    if (engine::NavAgent* agent = _currentAgent.Get()) {
        agent->SetEnabled(true);
        agent->SetUpdatePosition(true);
    }
    if (AgentAnimator* animator = _animator.Get()) animator->ApplyRootMotion(false);
}

// Sets the flag only. A jump already running does not look at it again and is ended by its token.
void AgentLinking::JumpingOff::Dispose() {
    if (_disposed) throw engine::InvalidOperationException("Jumping is already disposed");
    _disposed = true;
}

// ---- The scripted walk.

AgentLinking::DefaultMove::DefaultMove(AntagonistBody& antagonist, engine::NavAgent& agent)
    : _antagonist(antagonist), _currentAgent(agent) {
    SwitchAgentOff(agent);
}

engine::Task<> AgentLinking::DefaultMove::MovePosition(engine::CancellationToken token,
                                                       engine::Vector3 startPosition,
                                                       engine::Vector3 endPosition, float speed) {
    auto toStart = _antagonist->ChangePositionBySpeed(startPosition, speed, token);
    co_await toStart;
    // The body may be gone after the first leg, and a cancelled first leg must not lead into the
    // second.
    if (token.IsCancellationRequested() || !_antagonist) co_return;
    auto toEnd = _antagonist->ChangePositionBySpeed(endPosition, speed, token);
    co_await toEnd;
}

engine::Task<> AgentLinking::DefaultMove::Move(engine::CancellationToken token, engine::Vector3 startPosition,
                                               engine::Quaternion startRotation, engine::Vector3 endPosition,
                                               float setPoseDuration) {
    if (_disposed) throw engine::InvalidOperationException("Link is already disposed");
    if (token.IsCancellationRequested()) co_return;

    {
        std::vector<engine::Task<>> parts;
        // The turn runs beside both legs, not just the first. With legs of 1 and 3 units at speed
        // 2 the walk takes 0.5 + 1.5 = 2 seconds, and a turn of 0.5 seconds is done when the first
        // leg ends.
        parts.push_back(MovePosition(token, startPosition, endPosition, _currentAgent->speed()));
        parts.push_back(_antagonist->ChangeRotationTo(startRotation, setPoseDuration, token));
        co_await engine::WhenAll(std::move(parts));
    }
    if (token.IsCancellationRequested() || !_currentAgent) co_return;
    // Puts the object exactly on the end point before the agent takes over from there.
    _currentAgent->transform().SetPosition(endPosition);
    // The exit direction follows the line of the link, not the way the object faces, as the start
    // rotation may point elsewhere.
    HandBack(*_currentAgent, engine::Vector::Normalized(endPosition - startPosition));
    engine::Log::Info("CompleteOffMeshLink");
}

void AgentLinking::DefaultMove::Stop() {
    if (_disposed) return;
    // Both legs and the turn go through the body, so its two scales hold the whole walk; the tasks
    // stay pending and go on from the same place when Resume sets the scales to 1.
    if (AntagonistBody* body = _antagonist.Get()) {
        body->SetPositionChangingTimeScale(0);
        body->SetRotationChangingTimeScale(0);
    }
}

void AgentLinking::DefaultMove::Resume() {
    if (_disposed) return;
    if (AntagonistBody* body = _antagonist.Get()) {
        body->SetPositionChangingTimeScale(1);
        body->SetRotationChangingTimeScale(1);
    }
}

void AgentLinking::DefaultMove::Break() {
    if (_disposed) return;
    if (engine::NavAgent* agent = _currentAgent.Get()) {
        agent->SetEnabled(true);
        agent->SetUpdatePosition(true);
    }
}

void AgentLinking::DefaultMove::Dispose() {
    if (_disposed) throw engine::InvalidOperationException("Link is already disposed");
    _disposed = true;
}

// ---- Climbing, hold by hold.

AgentLinking::Climbing::Climbing(engine::NavAgent& agent, AgentClimbingIK& agentIK, AgentAnimator& animator,
                                 AntagonistBody& antagonistBody, TransitionDuration startSettings,
                                 TransitionDuration endSettings)
    : _currentAgent(agent),
      _currentAgentIK(agentIK),
      _animator(animator),
      _antagonistBody(antagonistBody),
      _startSettings(startSettings),
      _endSettings(endSettings) {
    // The IK is on from here, but limbs follow the states only as far as their weights allow;
    // UpdatePosition raises those once the antagonist stands at the start.
    agentIK.Enabled = true;
    SwitchAgentOff(agent);
}

// Goes through the climb in order: hang under the ladder, walk to the start, take the first holds,
// pass from hook to hook, then Complete. `speedGetter` is asked every frame, so a change of speed
// acts at the next step, and a speed of 0 holds the climb where it is.
engine::Task<> AgentLinking::Climbing::UpdatePosition(ClimbingData data, engine::CancellationToken token,
                                                      std::function<float()> speedGetter) {
    if (_disposed) throw engine::InvalidOperationException("Climbing is disposed");
    if (token.IsCancellationRequested()) co_return;
    // `data` is a parameter by value and lives in this routine's frame, so the captured reference
    // stays valid across the waits.
    const auto hook = [&data](std::size_t index) -> const HookPoint& {
        return engine::Required(data.Hooks[index], "ClimbingLink", "_hooks");
    };

    // As a child of the ladder the antagonist is carried along if the ladder moves; Complete and
    // Break take it off again.
    _currentAgent->transform().SetParent(&engine::Required(data.Ladder, "ClimbingLink", "_ladder"), true);
    // Loaded before the weights rise, so the limbs are drawn to hook 0, the start of this segment.
    // It reads hooks 0 and 1, so a climb needs at least two.
    _currentAgentIK->UpdateStates(hook(1), hook(0));
    float time = 0;
    // No segment has this number, so the first pass of the loop loads its hooks.
    int lastSegment = -1;

    {
        const engine::Transform& start = engine::Required(data.StartPoint, "ClimbingLink", "_startPoint");
        auto toStart = MoveTo(start.position(), start.rotation(), data.TransitionToStart, token);
        co_await toStart;
    }
    if (token.IsCancellationRequested() || !_currentAgentIK || !_animator) co_return;
    SetWeight(_startSettings.FootsDuration, _startSettings.HandsDuration, 1);
    {
        const engine::Transform& hip = hook(0).HipPoint();
        // Not awaited: the body slides to the first hip point while the limbs fade in and the
        // climb animation starts. The wait before the loop is the hands' duration, so a transform
        // duration no longer than that lets the slide finish before the loop moves the object.
        MoveTo(hip.position(), hip.rotation(), _startSettings.TransformDuration, token).Forget();
    }
    if (token.IsCancellationRequested()) co_return;
    _animator->ApplyRootMotion(true);
    _animator->Climb();
    // Whole milliseconds, with the rest cut off: 0.2505 seconds wait 250.
    const int handsMilliseconds = static_cast<int>(_startSettings.HandsDuration * 1000);
    if (!co_await Completed(engine::DelayMs(handsMilliseconds, token))) co_return;

    while (time < 1 && !token.IsCancellationRequested()) {
        if (!_currentAgentIK) co_return;
        int index = 0;
        float segmentTime = 0;
        Extensions::ExtensionUtilities::GetIndexAndTime(data.Segments, time, index, segmentTime);
        // At time 0 the antagonist rests on hook 0. After that, segment i leads from hook i to
        // hook i + 1: index 2 gives k = 3 and loads hook 3 as the target and hook 2 as the start.
        const int k = time == 0 ? 0 : index + 1;
        // Loaded only when the segment changes, since UpdateStates throws the current poses back
        // to the start and reads all the hook transforms again.
        if (k != lastSegment) {
            lastSegment = k;
            if (k == 0) {
                _currentAgentIK->UpdateStates(hook(0), hook(0));
            } else {
                _currentAgentIK->UpdateStates(hook(k), hook(k - 1));
            }
        }
        _currentAgentIK->UpdateIK(segmentTime);
        // The curve shapes the body's way within each segment, while the limbs above move evenly.
        // It is evaluated anew for every segment, from 0 to 1.
        _currentAgentIK->UpdateTransform(data.Curve.Evaluate(segmentTime));
        time += engine::Time::deltaTime() * speedGetter();
        if (!co_await Completed(engine::WaitForEndOfFrame(token))) co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    const engine::Transform& end = engine::Required(data.EndPoint, "ClimbingLink", "_endPoint");
    auto complete = Complete(end.position(), end.rotation(), token);
    co_await complete;
}

engine::Task<> AgentLinking::Climbing::MoveTo(engine::Vector3 position, engine::Quaternion rotation,
                                              float duration, engine::CancellationToken token) {
    if (token.IsCancellationRequested() || !_antagonistBody) co_return;
    std::vector<engine::Task<>> parts;
    // Both changes get the same duration, so the position and the turn arrive together.
    parts.push_back(_antagonistBody->ChangePositionTo(position, duration, token));
    parts.push_back(_antagonistBody->ChangeRotationTo(rotation, duration, token));
    co_await engine::WhenAll(std::move(parts));
}

// Undoes the climb step by step: off the ladder, limbs faded out during the closing animation,
// then a walk to the end point under normal animation, and last the agent.
engine::Task<> AgentLinking::Climbing::Complete(engine::Vector3 endPosition, engine::Quaternion rotation,
                                                engine::CancellationToken token) {
    if (token.IsCancellationRequested() || !_animator || !_currentAgent) co_return;
    // Lasts for the closing animation only. A cancelled animation returns before the reset below,
    // and Break then sets the normal mode.
    _animator->SetUpdateMode(engine::AnimatorUpdateMode::AnimatePhysics);
    _currentAgent->transform().SetParent(nullptr, true);
    SetWeight(_endSettings.FootsDuration, _endSettings.HandsDuration, 0);

    if (!co_await Completed(_animator->CompleteClimbing(token))) co_return;
    if (token.IsCancellationRequested() || !_animator || !_currentAgent || !_antagonistBody) co_return;
    // Root motion has to be off before the walk, or the animation would add its own shift to the
    // movement of the body.
    _animator->ApplyRootMotion(false);
    _animator->SetUpdateMode(engine::AnimatorUpdateMode::Normal);
    _animator->Move();
    {
        std::vector<engine::Task<>> parts;
        // The closing animation moves the object by root motion, so the distance left to the end
        // point is covered here at walking speed.
        parts.push_back(_antagonistBody->ChangePositionBySpeed(endPosition, _currentAgent->speed(), token));
        parts.push_back(_antagonistBody->ChangeRotationTo(rotation, 0.35f, token));
        co_await engine::WhenAll(std::move(parts));
    }
    if (token.IsCancellationRequested() || !_currentAgent) co_return;
    // Switched off this late to give the weights time to fade; with the flag cleared no weight
    // reaches the animator, and the fade would be cut short.
    if (_currentAgentIK) _currentAgentIK->Enabled = false;
    _currentAgent->SetUpdateRotation(true);
    HandBack(*_currentAgent, engine::Vector::Normalized(_currentAgent->transform().forward()));
}

// Knees take the feet's duration and elbows the hands', so every hint fades in step with its limb.
// With 0.2 for the feet and 0.4 for the hands, the feet are fully on their holds 0.2 seconds
// before the hands.
void AgentLinking::Climbing::SetWeight(float foots, float hands, float target) {
    AgentClimbingIK* ik = _currentAgentIK.Get();
    if (!ik) return;
    using engine::AvatarIKGoal;
    using engine::AvatarIKHint;
    ik->SetWeight(AvatarIKGoal::LeftFoot, target, foots);
    ik->SetHintWeight(AvatarIKHint::LeftKnee, target, foots);
    ik->SetWeight(AvatarIKGoal::RightFoot, target, foots);
    ik->SetHintWeight(AvatarIKHint::RightKnee, target, foots);
    ik->SetWeight(AvatarIKGoal::LeftHand, target, hands);
    ik->SetHintWeight(AvatarIKHint::LeftElbow, target, hands);
    ik->SetWeight(AvatarIKGoal::RightHand, target, hands);
    ik->SetHintWeight(AvatarIKHint::RightElbow, target, hands);
}

void AgentLinking::Climbing::Break() {
    if (_disposed) return;
    // Replaces any fade still running towards 1, so the weights are back at 0 for the next climb.
    SetWeight(0, 0, 0);
    if (AgentAnimator* animator = _animator.Get()) {
        animator->ApplyRootMotion(false);
        animator->SetUpdateMode(engine::AnimatorUpdateMode::Normal);
    }
    // Off the ladder before the agent is switched on, with the world pose kept, so that the ladder
    // no longer moves an object the agent controls.
    if (engine::NavAgent* agent = _currentAgent.Get()) agent->transform().SetParent(nullptr, true);
    if (AgentClimbingIK* ik = _currentAgentIK.Get()) ik->Enabled = false;
    if (engine::NavAgent* agent = _currentAgent.Get()) {
        agent->SetEnabled(true);
        agent->SetUpdateRotation(true);
        agent->SetUpdatePosition(true);
        // Ends the agent's stay on the link. No velocity is given, because the component's Break
        // places the antagonist afterwards.
        agent->CompleteOffMeshLink();
    }
}

// Break does nothing once this flag is set, so a climb that is to be broken has to be broken
// before it is disposed.
void AgentLinking::Climbing::Dispose() {
    if (_disposed) throw engine::InvalidOperationException("Climbing is already disposed");
    _disposed = true;
}

}  // namespace MainGame::AntagonistBrain::Links
