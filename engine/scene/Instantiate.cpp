/*
 * Forwards each form of Instantiate to SceneInternals, with null position and rotation when no
 * placement is given. The public forms drop their map afterwards; the scene_detail form fills the
 * caller's, so the component template can find its copy there.
 */
#include "engine/scene/Instantiate.h"

#include "engine/scene/SceneInternals.h"

namespace engine {

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    CloneMap map;
    return SceneInternals::Instantiate(original, parent, nullptr, nullptr, map);
}

GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    CloneMap map;
    return SceneInternals::Instantiate(original, parent, &position, &rotation, map);
}

namespace scene_detail {
GameObject& Instantiate(const GameObject& original, Transform* parent, const Vector3* position,
                        const Quaternion* rotation, CloneMap& map) {
    return SceneInternals::Instantiate(original, parent, position, rotation, map);
}
}  // namespace scene_detail

}  // namespace engine
