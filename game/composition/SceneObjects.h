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
    for (T* object : scene.FindObjectsOfType<T>(true))
        found.push_back(std::shared_ptr<T>(std::shared_ptr<void>(), object));
    return found;
}

// A scene object without ownership, or null when there is none (an empty editor field).
template <class T>
std::shared_ptr<T> Given(T* object) {
    return object ? std::shared_ptr<T>(std::shared_ptr<void>(), object) : nullptr;
}
template <class T>
std::shared_ptr<T> Given(const engine::Ref<T>& field) {
    return Given(field.Get());
}

// `service` as handed out by the container, keeping `dependencies` alive for as long as it lives: for a
// service that holds references to others, which the scene's container releases when the scene unloads
// while a scene component may still keep the service.
template <class T, class... D>
std::shared_ptr<T> Holding(std::shared_ptr<T> service, std::shared_ptr<D>... dependencies) {
    T* raw = service.get();
    return std::shared_ptr<T>(raw,
                              [service = std::move(service), ... kept = std::move(dependencies)](T*) mutable {
                                  service.reset();  // before what it refers to
                              });
}

}  // namespace CompositeRoot
