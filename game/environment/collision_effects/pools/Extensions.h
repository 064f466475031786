#pragma once

#include <cstddef>
#include <span>

#include "engine/scene/GameObject.h"

namespace Knock::Utility::ObjectPool {

struct Extensions {
    // The T on the object (or, with `checkParents`, on it or its parents), else a new T on the object.
    template <class T>
    static T& GetOrAddComponent(engine::GameObject& object, bool checkParents = false) {
        T* found = checkParents ? object.GetComponentInParent<T>(true) : object.GetComponent<T>();
        return found ? *found : object.AddComponent<T>();
    }

    // Index of the first element that matches, else -1.
    template <class E, class Predicate>
    static int IndexOf(std::span<E> elements, Predicate&& predicate) {
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (predicate(elements[i])) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace Knock::Utility::ObjectPool
