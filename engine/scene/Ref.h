#pragma once
// A weak reference to a game object or a component (or an interface one implements). It reads as null once
// the object is destroyed and never dangles: it holds the object's shared life, not the object.

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Exception.h"
#include "engine/scene/Object.h"

namespace engine {

template <class T>
class Ref {
    static_assert(std::is_polymorphic_v<T>, "Ref<T> needs a scene object type or an interface of one");

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Set(object); }
    Ref(T& object) { Set(&object); }
    template <class U>
        requires(!std::is_same_v<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _life(other._life), _object(other._object) {}

    // The object, or null when unset or destroyed.
    [[nodiscard]] T* Get() const { return _life && _life->alive ? _object : nullptr; }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    // Throw ObjectDisposedException when destroyed, InvalidOperationException when unset.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    void Reset() { *this = Ref(); }

    // A destroyed object compares equal to null (and to every other destroyed one).
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class U>
    friend class Ref;

    void Set(T* object) {
        if (!object) return;
        const Object* base = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            base = object;
        } else {
            base = dynamic_cast<const Object*>(object);
            if (!base) throw ArgumentException("Ref<T> can only refer to a scene object");
        }
        _life = base->Life();
        _object = object;
    }

    T& Checked() const {
        if (T* object = Get()) return *object;
        if (_life) throw ObjectDisposedException("The referenced object has been destroyed");
        throw InvalidOperationException("The reference is not set");
    }

    std::shared_ptr<const ObjectLife> _life;
    T* _object = nullptr;
};

// The object an editor field refers to. A field left unset (or pointing at a destroyed object) is a content
// fault: InvalidOperationException "<owner>: <field> is not set".
template <class T>
T& Required(const Ref<T>& ref, std::string_view owner, std::string_view field) {
    if (T* object = ref.Get()) return *object;
    throw InvalidOperationException(std::string(owner) + ": " + std::string(field) + " is not set");
}

}  // namespace engine
