/*
 * Turns requests for an action into animator parameters and lets callers wait for the clip to end.
 * A command resets the parameters and then asks for its own action; the waiting coroutines do the
 * same and poll a flag until an animation event or a later command clears it. Update works beside
 * this and drives only Speed and Run. The aim weight has a tween of its own, which no command
 * touches.
 */
#include "game/antagonist/animation/AgentAnimator.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::AntagonistBrain {

namespace {

// "Speed" never falls below this, even standing still.
constexpr float MinimumBlend = 0.01f;
constexpr float EatsStandTransition = 0.075f;

template <class Pose>
const int* FindPoseIndex(const std::vector<PoseIndex<Pose>>& indexes, Pose pose) {
    // The result points into the vector, so it must be used before the list changes. Null means
    // the pose is not listed, which the commands turn into an exception.
    for (const auto& entry : indexes) {
        if (entry.pose == pose) return &entry.index;
    }
    return nullptr;
}

// A dictionary cannot hold a key twice; content written by hand can.
template <class Pose>
void WarnRepeatedPoses(const std::vector<PoseIndex<Pose>>& indexes, std::string_view field,
                       const engine::Object& context) {
    for (auto it = indexes.begin(); it != indexes.end(); ++it) {
        // Only the entries before this one are searched, so the first entry of a pose finds
        // nothing and gets `it` back. For the poses A, B, A only the third entry warns.
        const auto first =
            std::find_if(indexes.begin(), it, [&](const auto& e) { return e.pose == it->pose; });
        if (first != it) {
            engine::Log::Warning(
                engine::Format("AgentAnimator: {0} lists {1} more than once; the first entry counts", field,
                               it->pose),
                &context);
        }
    }
}

AgentAnimator::StunPose ToStunPose(AgentAnimator::EnemyStunType stunType) {
    using Type = AgentAnimator::EnemyStunType;
    using Pose = AgentAnimator::StunPose;
    switch (stunType) {
        case Type::Brick:
            return Pose::Brick;
        case Type::StickyTrap:
            return Pose::StickyTrap;
        case Type::SleepingSpray:
            return Pose::SleepingSpray;
    }
    // Stun converts the type before it touches the animator or its own state, so this throw leaves
    // the current action running.
    throw engine::ArgumentOutOfRangeException(engine::Format("No stun pose for the stun type {0}", stunType));
}

}  // namespace

void AgentAnimator::Describe(engine::Fields<AgentAnimator>& f) {
    // The strings are the keys used in the content, so renaming a member must not change its
    // string.
    f.Ref("_animator", &AgentAnimator::_animator)
        .Ref("_agent", &AgentAnimator::_agent)
        .Ref("_aimLayer", &AgentAnimator::_aimLayer)
        .Ref("_body", &AgentAnimator::_body)
        .Ref("_wakeUpInteraction", &AgentAnimator::_wakeUpInteraction)
        .Field("_walkCurve", &AgentAnimator::_walkCurve)
        .Field("_minSpeed", &AgentAnimator::_minSpeed)
        .Field("_maxSpeed", &AgentAnimator::_maxSpeed)
        .Field("_dampingSpeed", &AgentAnimator::_dampingSpeed)
        .Field("_increaseSpeed", &AgentAnimator::_increaseSpeed)
        .Field("_ikEnabledDuration", &AgentAnimator::_ikEnabledDuration)
        .Field("_catchIndexes", &AgentAnimator::_catchIndexes)
        .Field("_interactionIndexes", &AgentAnimator::_interactionIndexes)
        .Field("_stunIndexes", &AgentAnimator::_stunIndexes);
}

// The event handlers capture the source's `this`, and sharing them would keep them registered
// after the source is gone, so they are left out and Awake adds new ones. A new editor field has
// to be listed here as well as in Describe, and a new Ref in OnCloned too.
AgentAnimator::AgentAnimator(const AgentAnimator& other)
    : engine::Behaviour(other),
      _animator(other._animator),
      _agent(other._agent),
      _aimLayer(other._aimLayer),
      _body(other._body),
      _wakeUpInteraction(other._wakeUpInteraction),
      _walkCurve(other._walkCurve),
      _minSpeed(other._minSpeed),
      _maxSpeed(other._maxSpeed),
      _dampingSpeed(other._dampingSpeed),
      _increaseSpeed(other._increaseSpeed),
      _ikEnabledDuration(other._ikEnabledDuration),
      _catchIndexes(other._catchIndexes),
      _interactionIndexes(other._interactionIndexes),
      _stunIndexes(other._stunIndexes) {}

// Also here: a driver destroyed before it woke has no OnDestroy.
AgentAnimator::~AgentAnimator() {
    _tween.Kill();
}

std::unique_ptr<engine::Component> AgentAnimator::CloneInto(engine::GameObject&) const {
    return std::make_unique<AgentAnimator>(*this);
}

void AgentAnimator::OnCloned(const engine::CloneMap& map) {
    map.Remap(_animator);
    map.Remap(_agent);
    map.Remap(_aimLayer);
    map.Remap(_body);
    map.Remap(_wakeUpInteraction);
}

// ---- Lifecycle.

void AgentAnimator::Awake() {
    WarnRepeatedPoses(_catchIndexes, "_catchIndexes", *this);
    WarnRepeatedPoses(_interactionIndexes, "_interactionIndexes", *this);
    WarnRepeatedPoses(_stunIndexes, "_stunIndexes", *this);

    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    // The names must match the function names in the clips' animation events. A wait whose event
    // has no entry here would go on until another command clears its flag.
    const std::pair<const char*, void (AgentAnimator::*)()> events[] = {
        {"OnClimbingEnded", &AgentAnimator::OnClimbingEnded},
        {"OnLanding", &AgentAnimator::OnLanding},
        {"OnLookAroundEnded", &AgentAnimator::OnLookAroundEnded},
        {"OnFastLookingEnded", &AgentAnimator::OnFastLookingEnded},
        {"OnSitLookingEnded", &AgentAnimator::OnSitLookingEnded},
        {"OnLookOutLeftEnded", &AgentAnimator::OnLookOutLeftEnded},
        {"OnLookOutRightEnded", &AgentAnimator::OnLookOutRightEnded},
        {"OnFinalEnded", &AgentAnimator::OnFinalEnded},
        {"OnStanded", &AgentAnimator::OnStanded},
        {"ActivateInteraction", &AgentAnimator::ActivateInteraction},
    };
    // Each handler holds a bare `this`, so the handlers have to be released before this object
    // goes; OnDestroy does that.
    for (const auto& [function, method] : events) {
        _eventHandlers.push_back(animator->AddEventHandler(function, [this, method] { (this->*method)(); }));
    }
}

void AgentAnimator::OnDestroy() {
    _tween.Kill();
    _eventHandlers.clear();
}

// Speed blend: the body's speed, capped by the agent's speed setting, normalised between _minSpeed and
// _maxSpeed and shaped by _walkCurve, approached at _increaseSpeed or _dampingSpeed a second.
void AgentAnimator::Update() {
    engine::Animator* animator = _animator.Get();
    const IAgentSpeed* body = _body.Get();
    const engine::NavAgent* agent = _agent.Get();
    if (!animator || !body || !agent) return;

    // The inner max keeps the upper limit from going below 0, because std::clamp is undefined when
    // its limits are crossed.
    const float speed = std::clamp(body->CurrentSpeed(), 0.0f, std::max(0.0f, agent->speed()));
    // With the default limits 1.5 and 3.6, a speed of 2.55 lies halfway and gives the curve 0.5.
    const float target = _walkCurve.Evaluate(engine::Mathf::InverseLerp(_minSpeed, _maxSpeed, speed));
    const float rate = target < _speed ? _dampingSpeed : _increaseSpeed;
    // The step is a share of the remaining gap, so the blend slows down as it nears the target. At
    // a rate of 1.5 and a frame of 0.02 seconds it closes 3 percent of the gap. The clamp makes a
    // very long frame land on the target instead of passing it.
    const float step = engine::Mathf::Clamp01(engine::Time::deltaTime() * rate);
    _speed = std::max(_speed + (target - _speed) * step, MinimumBlend);
    animator->SetFloat("Speed", _speed);

    // _run mirrors the parameter, so the animator is told only when it changes. A speed of exactly
    // _maxSpeed still counts as walking, and since the speed is capped by the agent's setting, an
    // agent set to 3.6 never runs with the default _maxSpeed.
    if (_run && speed <= _maxSpeed) {
        _run = false;
        animator->SetBool("Run", false);
    } else if (!_run && speed > _maxSpeed) {
        _run = true;
        animator->SetBool("Run", true);
    }
}

// ---- Commands.

void AgentAnimator::Move() {
    engine::Animator& animator = CheckedAnimator();
    BeginCommand();
    animator.SetBool("Move", true);
}

void AgentAnimator::Idle(float duration) {
    engine::Animator& animator = CheckedAnimator();
    BeginCommand();
    // Fades to the state directly and leaves the "Idle" parameter false; PlayInteraction is the
    // one that sets it, together with a pose number.
    animator.CrossFade("Idle", duration);
}

void AgentAnimator::PlayInteraction(InteractionPose pose) {
    const int* index = FindPoseIndex(_interactionIndexes, pose);
    if (!index) throw engine::KeyNotFoundException("Cannot get index by interaction pose");
    engine::Animator& animator = CheckedAnimator();
    // BeginCommand leaves _climbing and _flying alone. Clearing them here ends a pending
    // CompleteClimbing or Landing, whose clip may no longer reach its event once this pose takes
    // over.
    DropLinkingProperties();
    BeginCommand();
    animator.SetBool("Idle", true);
    animator.SetInteger("IdlePose", *index);
}

void AgentAnimator::Catch(CatchPose pose) {
    const int* index = FindPoseIndex(_catchIndexes, pose);
    if (!index) throw engine::KeyNotFoundException("Cannot get index by catch pose");
    engine::Animator& animator = CheckedAnimator();
    DropLinkingProperties();
    BeginCommand();
    animator.SetInteger("CatchPose", *index);
    animator.SetBool("Catch", true);
}

void AgentAnimator::Stun(EnemyStunType stunType) {
    const int* index = FindPoseIndex(_stunIndexes, ToStunPose(stunType));
    if (!index) throw engine::KeyNotFoundException("Cannot get index by stun pose");
    engine::Animator& animator = CheckedAnimator();
    _isStunned = true;
    _stunType = stunType;
    // Calls DropParameters directly because BeginCommand would clear the _isStunned just set.
    // _climbing and _flying keep their values through a stun.
    DropParameters();
    animator.SetInteger("StunPose", *index);
    animator.SetBool("Stun", true);
}

void AgentAnimator::Climb() {
    engine::Animator& animator = CheckedAnimator();
    // This flag has to last across two commands: it is raised here and waited on in
    // CompleteClimbing, which resets the parameters again. That is why the common reset does not
    // clear it.
    _climbing = true;
    BeginCommand();
    animator.SetBool("Climb", true);
}

void AgentAnimator::JumpingOff() {
    engine::Animator& animator = CheckedAnimator();
    // Raised here and waited on in Landing, in the same way as the climb's flag.
    _flying = true;
    BeginCommand();
    animator.SetBool("JumpingOff", true);
}

// ---- Waits.

engine::Task<> AgentAnimator::Interaction(InteractionPose pose, engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    PlayInteraction(pose);
    // The flag is raised only after PlayInteraction, whose reset clears it. Raised earlier, it
    // would be false again by now and the wait would end at once.
    bool* flag = InteractionFlag(pose);
    if (!flag) co_return;
    *flag = true;
    // A later command clears the flag as well, and the wait then ends normally and not as
    // cancelled. The caller cannot tell from the result whether the clip finished or was replaced.
    auto wait = WaitWhileSet(*flag, std::move(token));
    co_await wait;
}

engine::Task<> AgentAnimator::CompleteClimbing(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    engine::Animator& animator = CheckedAnimator();
    BeginCommand();
    // The reset has just dropped "Climb", so it is set again beside "ClimbPeak". _climbing is not
    // raised here: if no climb is under way, the wait ends at its first check.
    animator.SetBool("Climb", true);
    animator.SetBool("ClimbPeak", true);
    auto wait = WaitWhileSet(_climbing, std::move(token));
    co_await wait;
}

engine::Task<> AgentAnimator::Landing(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    engine::Animator& animator = CheckedAnimator();
    BeginCommand();
    animator.SetBool("Landing", true);
    // Relies on JumpingOff having raised _flying; if the flag is already clear, the wait ends at
    // its first check.
    auto wait = WaitWhileSet(_flying, std::move(token));
    co_await wait;
}

engine::Task<> AgentAnimator::EatsStand(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    engine::Animator& animator = CheckedAnimator();
    BeginCommand();
    // Must follow BeginCommand, which clears this flag along with the look flags.
    _eatsStanding = true;
    animator.CrossFade("EatsStand", EatsStandTransition);
    auto wait = WaitWhileSet(_eatsStanding, std::move(token));
    co_await wait;
}

bool* AgentAnimator::InteractionFlag(InteractionPose pose) {
    switch (pose) {
        case InteractionPose::LookAround:
            return &_lookAround;
        case InteractionPose::CrouchLook:
            return &_lookAroundSit;
        case InteractionPose::LookAroundFast:
            return &_lookAroundFast;
        case InteractionPose::LookOutLeft:
            return &_lookOutLeft;
        case InteractionPose::LookOutRight:
            return &_lookOutRight;
        case InteractionPose::Eats:
            return &_final;
    }
    return nullptr;
}

// The flag lives in this component: once it is destroyed the wait cannot read it and ends as cancelled,
// which stops the caller's routine as the token would.
engine::Task<> AgentAnimator::WaitWhileSet(const bool& flag, engine::CancellationToken token) {
    const auto life = Life();
    // `life` is captured by value and tested before `flag`, so the reference is not read once the
    // component is gone. Destruction makes the condition false too, hence the second test after
    // the await.
    auto wait = engine::WaitWhile([&flag, life] { return life->alive && flag; }, std::move(token));
    co_await wait;
    if (!life->alive) throw engine::OperationCanceledException();
}

// ---- The rest of the animator.

void AgentAnimator::SetStunDuration(float duration) {
    CheckedAnimator().SetFloat("TrapDuration", duration);
}

bool AgentAnimator::IsInTrap() const {
    return CheckedAnimator().GetBool("IsInTrap");
}

void AgentAnimator::SetAnimatorSpeed(float speed) {
    CheckedAnimator().SetSpeed(speed);
}

void AgentAnimator::ApplyRootMotion(bool apply) {
    CheckedAnimator().SetApplyRootMotion(apply);
}

void AgentAnimator::SetUpdateMode(engine::AnimatorUpdateMode mode) {
    CheckedAnimator().SetUpdateMode(mode);
}

void AgentAnimator::EnableIK(float duration) {
    FadeAim(1, duration);
}

void AgentAnimator::DisableIK(float duration) {
    FadeAim(0, duration);
}

void AgentAnimator::FadeAim(float target, float duration) {
    _tween.Kill();
    // Leaves an empty handle behind, since the paths below that return early start no new fade.
    _tween = engine::Tween();
    engine::Animator* layer = _aimLayer.Get();
    if (!layer) return;
    if (duration <= 0) {
        layer->SetRigWeight(target);
        return;
    }
    // The callbacks hold a copy of the Ref and not `this` or a bare pointer. If the layer goes
    // during a fade, the getter reports the target and the setter does nothing.
    const engine::Ref<engine::Animator> aim = _aimLayer;
    _tween = engine::Tween::To([aim, target] { return aim ? aim->rigWeight() : target; },
                               [aim](float weight) {
                                   if (engine::Animator* a = aim.Get()) a->SetRigWeight(weight);
                               },
                               target, duration)
                 .SetTarget(*layer);
}

void AgentAnimator::ActivateInteraction() {
    // The interaction is optional; without one the animation event has no effect.
    if (auto* interaction = _wakeUpInteraction.Get()) interaction->ActivateInteraction();
}

// ---- The reset.

void AgentAnimator::BeginCommand() {
    // Cleared here and not in DropParameters, so that Stun, or an outside caller of
    // DropParameters, leaves the stun mark as it is.
    _isStunned = false;
    DropParameters();
}

void AgentAnimator::DropParameters() {
    DropMainParameters();
    DropLockParameters();
    DropLookAtProperties();
}

void AgentAnimator::DropMainParameters() {
    engine::Animator& animator = CheckedAnimator();
    // A new action parameter has to join this list, or it would stay set beside the next action.
    // "Run" is left out because Update owns it: dropped here, it would disagree with _run, and
    // Update would not set it again until the speed had fallen to _maxSpeed and risen past it once
    // more.
    for (const char* name :
         {"Idle", "Move", "Catch", "Stun", "Climb", "ClimbPeak", "JumpingOff", "Landing"}) {
        animator.SetBool(name, false);
    }
}

void AgentAnimator::DropLockParameters() {
    engine::Animator& animator = CheckedAnimator();
    animator.SetBool("IsInTrap", false);
    animator.SetBool("LockState", false);
}

void AgentAnimator::DropLookAtProperties() {
    // Clearing these also releases the waits that poll them, so starting another action does not
    // leave an earlier routine hanging.
    _lookAround = false;
    _lookAroundFast = false;
    _lookAroundSit = false;
    _lookOutLeft = false;
    _lookOutRight = false;
    _final = false;
    _eatsStanding = false;
}

void AgentAnimator::DropLinkingProperties() {
    _climbing = false;
    _flying = false;
}

engine::Animator& AgentAnimator::CheckedAnimator() const {
    // Awake and Update put up with a missing animator, but the commands have no such path, so
    // `_animator` must be set before one is called.
    return *_animator;
}

}  // namespace MainGame::AntagonistBrain
