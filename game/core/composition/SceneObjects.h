#pragma once
// Scene components handed to scene services: the container shares them without owning them (the scene
// does), so they are wrapped as non-owning pointers.

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace CompositeRoot {

// Every component of the scene that is a T, inactive ones too, in scene order.
template <class T>
std::vector<std::shared_ptr<T>> SceneObjectsOf(const engine::Scene& scene) {
    std::vector<std::shared_ptr<T>> found;
    for (T* object : scene.FindObjectsOfType<T>(true)) found.push_back(std::shared_ptr<T>(std::shared_ptr<void>(), object));
    return found;
}

// The editor field's object without ownership, or null when the field is empty.
template <class T>
std::shared_ptr<T> Given(const engine::Ref<T>& field) {
    return field ? std::shared_ptr<T>(std::shared_ptr<void>(), field.Get()) : nullptr;
}

}  // namespace CompositeRoot
