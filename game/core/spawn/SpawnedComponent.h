#pragma once
// What the pools and factories share: the component of type T of a copy just made from a template.

#include <string_view>
#include <typeinfo>

#include "engine/scene/GameObject.h"

namespace engine {
class ObjectTemplate;
}

namespace MainGame::Spawn::spawn_detail {

engine::GameObject& InstantiatePlain(const engine::ObjectTemplate& original);

// Destroys the copy (so nothing half-made stays in the scene) and throws InvalidOperationException
// "The template <path> has no component <type>".
[[noreturn]] void NoComponent(engine::GameObject& copy, const engine::ObjectTemplate& original,
                              const std::type_info& type);

template <class T>
T& ComponentOf(engine::GameObject& copy, const engine::ObjectTemplate& original) {
    if (T* component = copy.GetComponent<T>()) return *component;
    NoComponent(copy, original, typeid(T));
}

}  // namespace MainGame::Spawn::spawn_detail
