#pragma once
// Followers that glide an object after a target instead of sticking to it: the first-person camera root
// uses them so that the mover's step-ups and the crouch's height change do not jerk the view.
//
//   {"name": "CameraRoot", "transform": {"position": [0, 1.6, 0]},
//    "components": [{"type": "SmoothPosition", "_lerpSpeed": 20}]}
//
// Rules.
// - The target is `_target`, or the object's parent when the field is empty; without either the follower
//   stays where it is.
// - Each late update the follower moves from where it was left (in world space, so a parent's move is
//   smoothed too) toward its goal by `_lerpSpeed` x the frame's scaled delta time (1 or more: at once).
// - SmoothPosition's goal is its offset in the target's space: until code sets one, the object's place
//   relative to the target when the offset is first needed, so a rig keeps the pose it was built with.
// - SmoothRotation's goal is the target's world rotation (the object's own local turn is not kept).
// - ResetToTarget puts the follower on its goal at once (after a teleport); enabling starts from where the
//   object stands.

#include <optional>

#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class ISmoothFollow {
public:
    virtual ~ISmoothFollow() = default;
    // Jumps to where the follower is heading.
    virtual void ResetToTarget() = 0;
};

class SmoothPosition final : public Behaviour, public ISmoothFollow {
public:
    HUSH_CLONABLE(SmoothPosition)

    // A template so that the scene layer needs nothing of the content layer.
    template <class F>
    static void Describe(F& f) {
        f.Ref("_target", &SmoothPosition::_target).Field("_lerpSpeed", &SmoothPosition::_lerpSpeed);
    }

    // The goal in the target's space.
    [[nodiscard]] Vector3 LocalOffset() const;
    void SetLocalOffset(const Vector3& offset) { _localPositionOffset = offset; }
    // Where the follower is now, in the target's space (its local position when there is no target).
    [[nodiscard]] Vector3 SmoothedLocalPosition() const;
    [[nodiscard]] Transform* Target() const;
    [[nodiscard]] float LerpSpeed() const { return _lerpSpeed; }
    void SetLerpSpeed(float speed) { _lerpSpeed = speed; }

    void ResetToTarget() override;
    void OnCloned(const CloneMap& map) override { map.Remap(_target); }

protected:
    void OnEnable() override { _current = transform().position(); }
    void LateUpdate() override;

private:
    Ref<Transform> _target;
    float _lerpSpeed = 20;
    mutable std::optional<Vector3> _localPositionOffset;  // captured on first use until set
    Vector3 _current{};
};

class SmoothRotation final : public Behaviour, public ISmoothFollow {
public:
    HUSH_CLONABLE(SmoothRotation)

    template <class F>
    static void Describe(F& f) {
        f.Ref("_target", &SmoothRotation::_target).Field("_lerpSpeed", &SmoothRotation::_lerpSpeed);
    }

    [[nodiscard]] Transform* Target() const;
    void ResetToTarget() override;
    void OnCloned(const CloneMap& map) override { map.Remap(_target); }

protected:
    void OnEnable() override { _current = transform().rotation(); }
    void LateUpdate() override;

private:
    Ref<Transform> _target;
    float _lerpSpeed = 20;
    Quaternion _current{1, 0, 0, 0};
};

}  // namespace engine
