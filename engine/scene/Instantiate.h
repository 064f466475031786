#pragma once
// Copies of game objects: the whole hierarchy with every component (through Component::CloneInto).

#include <concepts>
#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

// Originals of one Instantiate (objects, transforms, components) to their copies, for Component::OnCloned.
class CloneMap {
public:
    // The copy of `original`, or null when it is not part of the copied hierarchy.
    template <class T>
    T* Find(const T* original) const {
        if (!original) return nullptr;
        const Object* key = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            key = original;
        } else {
            key = dynamic_cast<const Object*>(original);
        }
        auto it = _copies.find(key);
        return it == _copies.end() ? nullptr : dynamic_cast<T*>(it->second);
    }
    // Inside the copied hierarchy: the copy; outside it: the original, unchanged.
    template <class T>
    T* Remap(T* original) const {
        T* copy = Find<T>(original);
        return copy ? copy : original;
    }
    template <class T>
    void Remap(Ref<T>& ref) const {
        ref = Remap<T>(ref.Get());
    }

    void Add(const Object& original, Object& copy) { _copies[&original] = &copy; }

private:
    std::unordered_map<const Object*, Object*> _copies;
};

// A copy of `original` and its subtree, named "<name>(Clone)", with the original's active flags. Under
// `parent` it keeps the original's local pose; without one it becomes a root of the active scene at the
// original's world position and rotation. The copies' Awake/OnEnable run, when active, before this returns.
// A component without CloneInto throws InvalidOperationException and nothing is created.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
// The same, placed at a world position and rotation.
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

namespace scene_detail {
GameObject& Instantiate(const GameObject& original, Transform* parent, const Vector3* position,
                        const Quaternion* rotation, CloneMap& map);
}

// Copies the component's whole object and returns the copy's matching component.
template <class T>
requires std::derived_from<T, Component> T& Instantiate(const T& original, Transform* parent = nullptr) {
    CloneMap map;
    scene_detail::Instantiate(original.gameObject(), parent, nullptr, nullptr, map);
    return *map.Find(&original);
}

}  // namespace engine
