#pragma once
// The antagonist's hands and feet on the holds of a climbing link (component on the object that carries
// its animator). For each limb, each elbow and knee hint and the body it keeps an IKState between the
// pose of the last hook and the pose of the next; the climbing traversal moves the states along, fades
// their weights and moves the body. While `Enabled` is set the animator's IK pass (layers with "ikPass")
// receives every goal's position, rotation and weight and every hint's position and weight; the body is
// not applied there: UpdateTransform moves the object itself.
//
// Content: {"type": "AgentClimbingIK", "_animator": "Antagonist:Animator"}
// `_animator` left out: the Animator on the same object. The component owns the animator's IK handler.

#include <array>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain::Links {

class HookPoint;

// A pose running from a start to a target, with a weight 0..1 faded by a tween. Once disposed it ignores
// every change.
class IKState {
public:
    IKState() = default;
    IKState(const IKState&) = delete;
    IKState& operator=(const IKState&) = delete;
    virtual ~IKState();

    engine::Vector3 Position{0, 0, 0};
    engine::Vector3 StartPosition{0, 0, 0};
    engine::Vector3 TargetPosition{0, 0, 0};
    engine::Quaternion Rotation{1, 0, 0, 0};
    engine::Quaternion StartRotation{1, 0, 0, 0};
    engine::Quaternion TargetRotation{1, 0, 0, 0};
    float Weight = 0;

    void SetPosition(const engine::Vector3& start, const engine::Vector3& target);
    void SetRotation(const engine::Quaternion& start, const engine::Quaternion& target);
    // `time` clamped to 0..1: a straight line, a normalised quaternion blend.
    void Lerp(float time);
    // Kills the running fade and fades from the current weight to `target` (in-cubic); 0 seconds lands in
    // the tweens' next update.
    void TweenWeight(float target, float duration);
    virtual void Dispose();
    [[nodiscard]] bool Disposed() const { return _disposed; }

protected:
    virtual void OnLerp(float) {}

private:
    engine::Tween _tween;
    bool _disposed = false;
};

class AvatarIKState final : public IKState {
public:
    explicit AvatarIKState(engine::AvatarIKGoal goal) : Goal(goal) {}
    const engine::AvatarIKGoal Goal;
};

class AvatarIKHintState final : public IKState {
public:
    explicit AvatarIKHintState(engine::AvatarIKHint hint) : Hint(hint) {}
    const engine::AvatarIKHint Hint;
};

class AgentClimbingIK final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AgentClimbingIK>& f);

    AgentClimbingIK();
    // A copy has the editor fields only: fresh states.
    AgentClimbingIK(const AgentClimbingIK& other);
    ~AgentClimbingIK() override;
    std::unique_ptr<engine::Component> CloneInto(engine::GameObject& target) const override;
    void OnCloned(const engine::CloneMap& map) override;

    // While set, the IK pass hands the states to the animator.
    bool Enabled = false;

    // Every state from the last hook's pose to the current hook's, read now (later moves of the hooks do
    // not count).
    void UpdateStates(const HookPoint& currentHook, const HookPoint& lastHook);
    // Lerp on the four goals, the four hints, then the body.
    void UpdateIK(float time);
    // The object's world pose between the body state's start and target (not its current values).
    void UpdateTransform(float time);
    void SetWeight(engine::AvatarIKGoal goal, float weight, float duration);
    void SetHintWeight(engine::AvatarIKHint hint, float weight, float duration);
    [[nodiscard]] engine::Vector3 BodyPosition() const { return _bodyState->Position; }

    [[nodiscard]] const AvatarIKState& State(engine::AvatarIKGoal goal) const { return *_states[int(goal)]; }
    [[nodiscard]] const AvatarIKHintState& HintState(engine::AvatarIKHint hint) const {
        return *_hintStates[int(hint)];
    }
    [[nodiscard]] const IKState& BodyState() const { return *_bodyState; }

    // The IK pass (the animator calls it for each layer with "ikPass").
    void OnAnimatorIK(int layer);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetIKPosition(engine::AvatarIKGoal goal, const engine::Vector3& position,
                       const engine::Quaternion& rotation);
    void SetWeight(engine::AvatarIKGoal goal, float weight);
    void SetIKHintPosition(engine::AvatarIKHint hint, const engine::Vector3& position);
    void SetHintWeight(engine::AvatarIKHint hint, float weight);
    void MakeStates();
    void DisposeStates();

    engine::Ref<engine::Animator> _animator;
    // By goal and hint number: left foot, right foot, left hand, right hand; knees, then elbows.
    std::array<std::unique_ptr<AvatarIKState>, 4> _states;
    std::array<std::unique_ptr<AvatarIKHintState>, 4> _hintStates;
    std::unique_ptr<IKState> _bodyState;
};

}  // namespace MainGame::AntagonistBrain::Links
