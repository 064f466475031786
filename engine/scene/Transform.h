#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy. Every object has exactly
// one. Left-handed, Y up, +Z forward; Euler angles in degrees, applied Z, then X, then Y. World values are
// computed from the parent chain on each read.

#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform final : public Component {
public:
    ~Transform() override;

    [[nodiscard]] Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position) { _localPosition = position; }
    [[nodiscard]] Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation) { _localRotation = rotation; }
    [[nodiscard]] Vector3 localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale) { _localScale = scale; }
    [[nodiscard]] Vector3 localEulerAngles() const;  // each in 0..360
    void SetLocalEulerAngles(const Vector3& euler);

    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& position);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    [[nodiscard]] Vector3 eulerAngles() const;  // each in 0..360
    void SetEulerAngles(const Vector3& euler);
    // The world scale as far as a vector can hold it (exact without rotated non-uniform parents).
    [[nodiscard]] Vector3 lossyScale() const;

    [[nodiscard]] Vector3 forward() const;
    void SetForward(const Vector3& forward);  // the rotation LookRotation(forward) gives
    [[nodiscard]] Vector3 right() const;
    [[nodiscard]] Vector3 up() const;

    [[nodiscard]] Matrix4x4 localToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 worldToLocalMatrix() const;

    // Points take position, rotation and scale; directions only rotation; vectors rotation and scale.
    [[nodiscard]] Vector3 TransformPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 TransformDirection(const Vector3& direction) const;
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& direction) const;
    [[nodiscard]] Vector3 TransformVector(const Vector3& vector) const;
    [[nodiscard]] Vector3 InverseTransformVector(const Vector3& vector) const;

    // Turns +Z towards the target with +Y as close to `worldUp` as possible; a target at this position
    // changes nothing.
    void LookAt(const Transform& target, const Vector3& worldUp = Vectors::up);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vectors::up);

    [[nodiscard]] Transform* parent() const { return _parent; }
    // Moves the object under `parent` (null: a root of its scene), last among the siblings. With
    // `worldPositionStays` the world pose (and, as far as it can, the scale) is kept, else the local one.
    // Under another scene's object the whole subtree moves to that scene. Parenting to itself or a descendant
    // throws ArgumentException; moving an object that is being destroyed, or under one, throws
    // InvalidOperationException. The exception: a descendant of an object being destroyed may move out of it,
    // which saves it unless a scene unload is destroying it (Component.h).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform& root() const;
    [[nodiscard]] int childCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] Transform& GetChild(
        int index) const;  // ArgumentOutOfRangeException outside 0..childCount-1
    // A descendant by names of children separated by '/' ("Arm/Hand"), the first match at each level.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    // True for itself and each descendant of `ancestor`.
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

    // The place among the parent's children (or the scene's roots); set values are clamped.
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class SceneInternals;
    friend class GameObject;
    explicit Transform(GameObject& owner);

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
};

}  // namespace engine
