/*
 * Blends limb, hint and body poses between two hooks and passes the limbs and hints to the
 * animator. UpdateStates loads the start and target poses, UpdateIK moves the current values
 * between them, and the weight fades set how strongly the animator follows; its IK handler reads
 * whatever the states hold at that moment. The body takes another path: UpdateTransform writes it
 * to the object itself.
 */
#include "game/antagonist/links/AgentClimbingIK.h"

#include "engine/content/FieldReaders.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/links/HookPoint.h"

namespace MainGame::AntagonistBrain::Links {

using engine::AvatarIKGoal;
using engine::AvatarIKHint;

// ---- IKState.

IKState::~IKState() {
    // The fade's callbacks hold this state's address, so it must not outlive the state.
    _tween.Kill();
}

void IKState::SetPosition(const engine::Vector3& start, const engine::Vector3& target) {
    if (_disposed) return;
    // The current value goes back to the start as well, so an IK pass that comes before the next
    // Lerp sees the new segment's start.
    Position = StartPosition = start;
    TargetPosition = target;
}

void IKState::SetRotation(const engine::Quaternion& start, const engine::Quaternion& target) {
    if (_disposed) return;
    Rotation = StartRotation = start;
    TargetRotation = target;
}

void IKState::Lerp(float time) {
    if (_disposed) return;
    Position = engine::Vector::Lerp(StartPosition, TargetPosition, time);
    Rotation = engine::Rotation::Lerp(StartRotation, TargetRotation, time);
    OnLerp(time);
}

void IKState::TweenWeight(float target, float duration) {
    if (_disposed) return;
    // Two fades on one weight would overwrite each other. The new one goes on from where the old
    // one stopped: a fade towards 1 that is replaced at 0.4 by a fade to 0 runs down from 0.4.
    _tween.Kill();
    _tween = engine::Tween::To([this] { return Weight; }, [this](float value) { Weight = value; }, target,
                               duration)
                 .SetEase(engine::Ease::InCubic);
}

void IKState::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _tween.Kill();
}

// ---- AgentClimbingIK.

void AgentClimbingIK::Describe(engine::Fields<AgentClimbingIK>& f) {
    f.Ref("_animator", &AgentClimbingIK::_animator);
}

// The states exist from construction on, because the accessors and weight setters dereference them
// without a test.
AgentClimbingIK::AgentClimbingIK() {
    MakeStates();
}

// The states cannot be shared, as running fades point into them. The copy gets new ones at weight
// 0, and its Enabled starts false whatever the source has.
AgentClimbingIK::AgentClimbingIK(const AgentClimbingIK& other)
    : engine::Behaviour(other), _animator(other._animator) {
    MakeStates();
}

void AgentClimbingIK::MakeStates() {
    // The loop number becomes the goal or hint itself, so slot and enum value agree; SetWeight and
    // State index by the same number.
    for (int i = 0; i < 4; ++i) {
        _states[i] = std::make_unique<AvatarIKState>(AvatarIKGoal(i));
        _hintStates[i] = std::make_unique<AvatarIKHintState>(AvatarIKHint(i));
    }
    _bodyState = std::make_unique<IKState>();
}

AgentClimbingIK::~AgentClimbingIK() = default;

std::unique_ptr<engine::Component> AgentClimbingIK::CloneInto(engine::GameObject&) const {
    return std::make_unique<AgentClimbingIK>(*this);
}

void AgentClimbingIK::OnCloned(const engine::CloneMap& map) {
    // Until this the copy's reference still names the source's animator.
    map.Remap(_animator);
}

void AgentClimbingIK::Awake() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
}

void AgentClimbingIK::OnEnable() {
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetIKHandler([this](int layer) { OnAnimatorIK(layer); });
    }
}

void AgentClimbingIK::OnDisable() {
    // The handler captures this component, so it is taken away before the component can go.
    if (engine::Animator* animator = _animator.Get()) animator->SetIKHandler(nullptr);
}

// Every state, not only the body's: their fades write into the states, which go with the component.
void AgentClimbingIK::OnDestroy() {
    DisposeStates();
}

void AgentClimbingIK::DisposeStates() {
    for (auto& state : _states) state->Dispose();
    for (auto& state : _hintStates) state->Dispose();
    _bodyState->Dispose();
}

// The hook ahead comes first, the one being left second. Passing one hook twice gives a segment
// without length: every state rests on that hook whatever time follows, which the climb uses for
// its first pass.
void AgentClimbingIK::UpdateStates(const HookPoint& currentHook, const HookPoint& lastHook) {
    const IKSnapshot current = currentHook.GetSnapshot();
    const IKSnapshot last = lastHook.GetSnapshot();
    const IKSnapshot currentHints = currentHook.GetHintSnapshot();
    const IKSnapshot lastHints = lastHook.GetHintSnapshot();
    for (auto& state : _states) {
        const engine::Transform& from = last.GetPosition(state->Goal);
        const engine::Transform& to = current.GetPosition(state->Goal);
        state->SetPosition(from.position(), to.position());
        state->SetRotation(from.rotation(), to.rotation());
    }
    for (auto& state : _hintStates) {
        const engine::Transform& from = lastHints.GetPosition(state->Hint);
        const engine::Transform& to = currentHints.GetPosition(state->Hint);
        state->SetPosition(from.position(), to.position());
        state->SetRotation(from.rotation(), to.rotation());
    }
    const engine::Transform& fromHip = lastHook.HipPoint();
    const engine::Transform& toHip = currentHook.HipPoint();
    _bodyState->SetPosition(fromHip.position(), toHip.position());
    _bodyState->SetRotation(fromHip.rotation(), toHip.rotation());
}

void AgentClimbingIK::UpdateIK(float time) {
    for (auto& state : _states) state->Lerp(time);
    for (auto& state : _hintStates) state->Lerp(time);
    _bodyState->Lerp(time);
}

// Takes its own time because the climb moves limbs by the plain segment time and the body by a
// curve: at segment time 0.5 with a curve value of 0.7, the limbs are halfway and the body is at
// 70 percent.
void AgentClimbingIK::UpdateTransform(float time) {
    transform().SetPositionAndRotation(
        engine::Vector::Lerp(_bodyState->StartPosition, _bodyState->TargetPosition, time),
        engine::Rotation::Lerp(_bodyState->StartRotation, _bodyState->TargetRotation, time));
}

void AgentClimbingIK::SetWeight(AvatarIKGoal goal, float weight, float duration) {
    _states[int(goal)]->TweenWeight(weight, duration);
}

void AgentClimbingIK::SetHintWeight(AvatarIKHint hint, float weight, float duration) {
    _hintStates[int(hint)]->TweenWeight(weight, duration);
}

void AgentClimbingIK::OnAnimatorIK(int) {
    // The handler stays installed between climbs, so this flag decides whether the states reach
    // the animator.
    if (!Enabled) return;
    for (const auto& state : _states) {
        SetIKPosition(state->Goal, state->Position, state->Rotation);
        // This two-argument overload writes to the animator at once; the three-argument one starts
        // a fade on the state.
        SetWeight(state->Goal, state->Weight);
    }
    for (const auto& state : _hintStates) {
        SetIKHintPosition(state->Hint, state->Position);
        SetHintWeight(state->Hint, state->Weight);
    }
}

void AgentClimbingIK::SetIKPosition(AvatarIKGoal goal, const engine::Vector3& position,
                                    const engine::Quaternion& rotation) {
    engine::Animator& animator = engine::Required(_animator, "AgentClimbingIK", "_animator");
    animator.SetIKPosition(goal, position);
    animator.SetIKRotation(goal, rotation);
}

void AgentClimbingIK::SetWeight(AvatarIKGoal goal, float weight) {
    engine::Animator& animator = engine::Required(_animator, "AgentClimbingIK", "_animator");
    animator.SetIKPositionWeight(goal, weight);
    animator.SetIKRotationWeight(goal, weight);
}

void AgentClimbingIK::SetIKHintPosition(AvatarIKHint hint, const engine::Vector3& position) {
    engine::Required(_animator, "AgentClimbingIK", "_animator").SetIKHintPosition(hint, position);
}

void AgentClimbingIK::SetHintWeight(AvatarIKHint hint, float weight) {
    engine::Required(_animator, "AgentClimbingIK", "_animator").SetIKHintPositionWeight(hint, weight);
}

}  // namespace MainGame::AntagonistBrain::Links
