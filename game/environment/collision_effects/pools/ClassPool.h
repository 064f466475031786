#pragma once
// A growable pool of plain effect-result objects. It never refuses and never shrinks: with every object
// taken it makes one more, so once play has warmed it up nothing is allocated.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/environment/collision_effects/pools/IPoolable.h"

namespace Knock::Utility::ObjectPool {

class ClassPool {
public:
    // The first available object from where the last was found (retrieved), else a new T (retrieved). An
    // available object that is not a T is taken all the same and null is returned, as the pool holds one
    // kind by its key.
    template <class T>
    T* GetObject() {
        static_assert(std::is_base_of_v<IPoolable, T> && std::is_default_constructible_v<T>,
                      "ClassPool::GetObject<T> needs a default-constructible IPoolable");
        const std::size_t count = _objects.size();
        for (std::size_t step = 0; step < count; ++step) {
            const std::size_t index = (_lastAvailable + step) % count;
            IPoolable& object = *_objects[index];
            if (!object.IsAvailable()) continue;
            _lastAvailable = index;
            object.Retrieve();
            return dynamic_cast<T*>(&object);
        }
        auto made = std::make_unique<T>();
        T* result = made.get();
        result->Retrieve();
        _objects.push_back(std::move(made));
        return result;
    }

    [[nodiscard]] std::size_t Count() const { return _objects.size(); }
    [[nodiscard]] IPoolable& At(std::size_t index) const { return *_objects.at(index); }

private:
    std::vector<std::unique_ptr<IPoolable>> _objects;
    std::size_t _lastAvailable = 0;
};

}  // namespace Knock::Utility::ObjectPool
