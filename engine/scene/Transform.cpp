/*
 * Derives world poses from a hierarchy that stores only local position, rotation and scale, and
 * edits that hierarchy. World values are worked out on demand by walking up the parents, so a
 * change to a parent shows at once in its descendants and a read costs more the deeper the object
 * sits. World setters convert into the parent's space and store the local result. A change of
 * parent goes through Detach and Attach in SceneInternals, while sibling order is changed in
 * place.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneInternals.h"
#include "engine/scene/UiRevision.h"

namespace engine {
namespace {

// A parent axis scaled to 0 cannot be undone by any local scale; 0 keeps infinities and NaN out of
// the transform.
float SafeDivide(float value, float by) {
    return by == 0 ? 0 : value / by;
}

}  // namespace

Transform::Transform(GameObject& owner) : Component(owner) {}

Transform::~Transform() = default;

Vector3 Transform::localEulerAngles() const {
    return Rotation::EulerAngles(_localRotation);
}

void Transform::SetLocalEulerAngles(const Vector3& euler) {
    _localRotation = Rotation::Euler(euler);
}

Vector3 Transform::position() const {
    return _parent ? Matrix::MultiplyPoint(_parent->localToWorldMatrix(), _localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& position) {
    _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::rotation() const {
    Quaternion rotation = _localRotation;
    // Each parent multiplies from the left, giving root * ... * parent * local; quaternion
    // products depend on order.
    for (const Transform* p = _parent; p; p = p->_parent) rotation = p->_localRotation * rotation;
    return rotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // Solves parent * local = world for local. Under a parent turned 90 degrees about Y, a wanted
    // 120 degrees about Y is stored as 30.
    _localRotation = _parent ? Rotation::Inverse(_parent->rotation()) * rotation : rotation;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::eulerAngles() const {
    return Rotation::EulerAngles(rotation());
}

void Transform::SetEulerAngles(const Vector3& euler) {
    SetRotation(Rotation::Euler(euler));
}

Vector3 Transform::lossyScale() const {
    // The diagonal of the world matrix with the world rotation taken out.
    const glm::mat3 rotationScale(localToWorldMatrix());
    // The transpose of a rotation matrix is its inverse. A turned child under an unevenly scaled
    // parent also has shear, which lies off the diagonal and is dropped, so the result is then
    // only approximate.
    const glm::mat3 unrotated = glm::transpose(glm::mat3_cast(rotation())) * rotationScale;
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

Vector3 Transform::forward() const {
    return Rotation::Rotate(rotation(), Vectors::forward);
}

void Transform::SetForward(const Vector3& forward) {
    SetRotation(Rotation::LookRotation(forward));
}

Vector3 Transform::right() const {
    return Rotation::Rotate(rotation(), Vectors::right);
}

Vector3 Transform::up() const {
    return Rotation::Rotate(rotation(), Vectors::up);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 matrix = Matrix::TRS(_localPosition, _localRotation, _localScale);
    for (const Transform* p = _parent; p; p = p->_parent) {
        matrix = Matrix::TRS(p->_localPosition, p->_localRotation, p->_localScale) * matrix;
    }
    return matrix;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return Matrix::Inverse(localToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Matrix::MultiplyPoint(localToWorldMatrix(), point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Matrix::MultiplyPoint(worldToLocalMatrix(), point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    // Rotation only, so scale does not change the length; TransformVector goes through the whole
    // matrix instead.
    return Rotation::Rotate(rotation(), direction);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Rotation::Rotate(Rotation::Inverse(rotation()), direction);
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return Matrix::MultiplyVector(localToWorldMatrix(), vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return Matrix::MultiplyVector(worldToLocalMatrix(), vector);
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // The limit is on the squared length, so a point within 0.00001 units gives no usable
    // direction and the rotation stays as it is.
    if (Vector::SqrMagnitude(direction) < 1e-10f) return;
    SetRotation(Rotation::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    GameObject& self = gameObject();
    // IsChildOf counts the transform itself, so this also refuses to make an object its own
    // parent.
    if (parent && parent->IsChildOf(*this)) {
        throw ArgumentException(Format("Cannot put '{0}' under '{1}': it would become its own ancestor",
                                       self.name(), parent->name()));
    }
    if (self.IsDestroyed() || (SceneInternals::Destroying(self) && !SceneInternals::Carried(self))) {
        throw InvalidOperationException(Format("Cannot move '{0}': it is being destroyed", self.name()));
    }
    SceneInternals::CheckDestination(parent, self.scene());
    // The world pose is computed through the old parent, so it must be read before Detach.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    DispatchScope scope;
    SceneInternals::Attach(SceneInternals::Detach(self), parent, self.scene());
    // When false, the local values are left alone and the object takes up the same pose relative
    // to its new parent.
    if (worldPositionStays) {
        SetPositionAndRotation(worldPosition, worldRotation);
        if (parent) {
            const Vector3 parentScale = parent->lossyScale();
            // Per axis: a world scale of 6 under a parent scale of 2 becomes a local 3.
            _localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                           SafeDivide(worldScale.z, parentScale.z)};
        } else {
            _localScale = worldScale;
        }
    }
    // Runs after the pose is final, because the new parent may differ in active state from the old
    // one.
    SceneInternals::UpdateActiveInHierarchy(self);
}

Transform& Transform::root() const {
    const Transform* top = this;
    while (top->_parent) top = top->_parent;
    return const_cast<Transform&>(*top);
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw ArgumentOutOfRangeException(
            Format("Child index {0} of '{1}' is outside 0..{2}", index, name(), childCount() - 1));
    }
    return _children[static_cast<std::size_t>(index)]->transform();
}

// Matches one level per path part: "Arm/Hand" takes the first child named "Arm", then looks for
// "Hand" among its children only. There is no backtracking, so a second "Arm" is not tried when
// the first has no "Hand".
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* current = this;
    Transform* found = nullptr;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        found = nullptr;
        for (const auto& child : current->_children) {
            if (child->name() == part) {
                found = &child->transform();
                break;
            }
        }
        if (!found || slash == std::string_view::npos) return found;
        current = found;
        start = slash + 1;
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    const GameObject& self = gameObject();
    const auto& siblings = _parent ? _parent->_children : SceneInternals::Roots(self.scene());
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &self) return static_cast<int>(i);
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    auto& siblings = _parent ? _parent->_children : SceneInternals::Roots(self.scene());
    const int from = GetSiblingIndex();
    if (from < 0) return;
    // The object was found in the list, so the list is not empty and the upper bound is at least
    // 0, as std::clamp needs.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (to != from) UiRevision::Touch();
    auto first = siblings.begin();
    if (to < from) {
        // Shifts the siblings in between by one and keeps their order: in A B C D, moving index 3
        // to 1 gives A D B C, and the branch below, moving 1 to 3, gives A C D B.
        std::rotate(first + to, first + from, first + from + 1);
    } else if (to > from) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    }
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to bring the value down to the last index.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

}  // namespace engine
