#pragma once
// One hold of a climbing link (component): the climber's pose at this hook. `_hip` is where the
// antagonist's object stands, the four limb targets are where hands and feet grip (position and rotation),
// the four hints are where elbows and knees point (position). `_duration` is the relative length of the
// segment that starts here; the last hook's is not used.
//
// Content: {"type": "HookPoint", "_hip": "Link/Hook0/Hip", "_leftHand": "Link/Hook0/LeftHand", ...,
//           "_leftHandHint": "Link/Hook0/LeftElbow", ..., "_duration": 1}
// Every transform must be set: reading a snapshot of a hook that lacks one throws InvalidOperationException
// naming the field.

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T>
class Fields;
class Transform;
}  // namespace engine

namespace MainGame::AntagonistBrain::Links {

// Four transforms, one per limb (or, for hints, the joint of that limb).
struct IKSnapshot {
    engine::Transform* LeftHand = nullptr;
    engine::Transform* RightHand = nullptr;
    engine::Transform* LeftFoot = nullptr;
    engine::Transform* RightFoot = nullptr;

    // An unknown goal or hint throws NotImplementedException.
    [[nodiscard]] engine::Transform& GetPosition(engine::AvatarIKGoal goal) const;
    [[nodiscard]] engine::Transform& GetPosition(engine::AvatarIKHint hint) const;
};

class HookPoint final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HookPoint>& f);

    HookPoint() = default;
    HookPoint(const HookPoint& other) = default;
    std::unique_ptr<engine::Component> CloneInto(engine::GameObject& target) const override;
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] engine::Transform& HipPoint() const;
    [[nodiscard]] float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }

    [[nodiscard]] IKSnapshot GetSnapshot() const;
    [[nodiscard]] IKSnapshot GetHintSnapshot() const;

    // The editor's mirror of the limb targets in their parents' space: local (x, y, z) becomes (x, y, -z),
    // local Euler angles (a, b, c) become (a, -b, c), the feet trading their angles.
    void FlipX();

    // Tests and tools that build hooks in code.
    void SetPoints(engine::Transform* hip, const IKSnapshot& limbs, const IKSnapshot& hints);

private:
    engine::Ref<engine::Transform> _hip;
    engine::Ref<engine::Transform> _leftHand;
    engine::Ref<engine::Transform> _rightHand;
    engine::Ref<engine::Transform> _leftFoot;
    engine::Ref<engine::Transform> _rightFoot;
    engine::Ref<engine::Transform> _leftHandHint;
    engine::Ref<engine::Transform> _rightHandHint;
    engine::Ref<engine::Transform> _leftFootHint;
    engine::Ref<engine::Transform> _rightFootHint;
    float _duration = 1;
};

}  // namespace MainGame::AntagonistBrain::Links
