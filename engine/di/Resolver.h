#pragma once
// What a factory, a constructor call or an injection method receives from the container: lookups of
// services, each made on behalf of one receiving class (the class being built). Restricted bindings
// (WhenInjectedInto) compare against that class; errors name the chain of classes being built.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Exception.h"

namespace engine {

class Container;
class Resolver;

// A binding that cannot be resolved: missing, ambiguous, restricted to other receivers, or circular.
HUSH_EXCEPTION(ResolveException, InvalidOperationException);

// The readable (demangled) name of a type, as errors show it.
std::string TypeDisplayName(const std::type_info& type);

// A string usable as a template argument (Named<SoundsPlayer, "GameplayMusic">).
template <std::size_t N>
struct FixedString {
    char value[N]{};
    constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, value); }
    [[nodiscard]] constexpr std::string_view View() const { return {value, N - 1}; }
};

// An injection-method parameter that asks for the binding with id `Id`:
//   void Construct(Named<SoundsPlayer, "MenuMusic"> music) { _music = music.Get(); }
template <class T, FixedString Id>
class Named {
public:
    static constexpr std::string_view id = Id.View();
    explicit Named(std::shared_ptr<T> value) : _value(std::move(value)) {}
    [[nodiscard]] const std::shared_ptr<T>& Get() const { return _value; }
    T& operator*() const { return *_value; }
    T* operator->() const { return _value.get(); }

private:
    std::shared_ptr<T> _value;
};

// Injection into an object that already exists, type-erased so that a registry of component types can
// keep one per type: InjectorFor<T>() is empty when T has no injection method.
struct Injector {
    const std::type_info* type = nullptr;
    void (*inject)(Resolver& resolver, void* object) = nullptr;
    explicit operator bool() const { return inject != nullptr; }
};
template <class T>
Injector InjectorFor();

class Resolver {
public:
    // The single service of contract T (unnamed, or with `id`). Throws ResolveException when there is none
    // visible to the receiving class or more than one. May return null only for a given null instance.
    template <class T>
    std::shared_ptr<T> Resolve() const {
        return std::static_pointer_cast<T>(ResolveRaw(typeid(T), nullptr, false));
    }
    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id) const {
        return std::static_pointer_cast<T>(ResolveRaw(typeid(T), &id, false));
    }
    // As Resolve, but null when no binding matches (more than one still throws).
    template <class T>
    std::shared_ptr<T> TryResolve() const {
        return std::static_pointer_cast<T>(ResolveRaw(typeid(T), nullptr, true));
    }
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id) const {
        return std::static_pointer_cast<T>(ResolveRaw(typeid(T), &id, true));
    }
    // Every service of contract T visible to the receiving class, in binding order: this container's
    // bindings first, then its parent's, and so on up.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() const {
        return Cast<T>(ResolveAllRaw(typeid(T), nullptr));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll(std::string_view id) const {
        return Cast<T>(ResolveAllRaw(typeid(T), &id));
    }

    // Calls the object's injection methods (di_detail::InjectWith) with T as the receiving class.
    template <class T>
    T& Inject(T& object) const;
    void Inject(const Injector& injector, void* object) const;

    // The container that owns the binding being built (its lookups start there).
    [[nodiscard]] Container& GetContainer() const { return *_container; }
    // The class being built, or null for a lookup from outside any factory.
    [[nodiscard]] const std::type_info* Receiver() const { return _receiver; }

    // "'Bar' <- 'Baz'": the receiving classes from this one outwards; empty at the top level.
    [[nodiscard]] std::string Chain() const;
    [[noreturn]] void ThrowNull(const std::type_info& contract, std::string_view id = {}) const;

private:
    friend class Container;
    Resolver(Container* container, const std::type_info* receiver, const Resolver* parent,
             const void* building)
        : _container(container), _receiver(receiver), _parent(parent), _building(building) {}
    // A resolver for `receiver` nested in this one (same container), or this one when it already is.
    [[nodiscard]] Resolver Nested(const std::type_info& receiver) const;
    // "'IFoo' with id 'x' while building 'Bar' <- 'Baz'"
    [[nodiscard]] std::string Describe(const std::type_info& contract, const std::string_view* id) const;

    std::shared_ptr<void> ResolveRaw(const std::type_info& contract, const std::string_view* id,
                                     bool optional) const;
    std::vector<std::shared_ptr<void>> ResolveAllRaw(const std::type_info& contract,
                                                     const std::string_view* id) const;
    template <class T>
    static std::vector<std::shared_ptr<T>> Cast(std::vector<std::shared_ptr<void>> raw) {
        std::vector<std::shared_ptr<T>> out;
        out.reserve(raw.size());
        for (auto& p : raw) out.push_back(std::static_pointer_cast<T>(std::move(p)));
        return out;
    }

    Container* _container;
    const std::type_info* _receiver;
    const Resolver* _parent;
    const void* _building;  // the instance slot (or transient binding) this resolver builds; finds cycles
};

namespace di_detail {

// How one parameter of an injection method or FromNew is supplied:
//   X, X&, const X&                 the single X (never null)
//   std::shared_ptr<X>              the single X
//   std::vector<std::shared_ptr<X>> every X, in binding order
//   Named<X, "id">                  the X with that id
//   Resolver&, Container&           the resolver itself, the container of the binding
template <class D>
struct ArgOf {
    static_assert(std::is_class_v<D>, "an injected parameter must name a class type");
    using Stored = std::shared_ptr<D>;
    static Stored Get(const Resolver& r) {
        auto p = r.Resolve<D>();
        if (!p) r.ThrowNull(typeid(D));
        return p;
    }
    static D& Pass(Stored& s) { return *s; }
};
template <class T>
struct ArgOf<std::shared_ptr<T>> {
    using Stored = std::shared_ptr<T>;
    static Stored Get(const Resolver& r) { return r.Resolve<std::remove_const_t<T>>(); }
    static Stored& Pass(Stored& s) { return s; }
};
template <class T>
struct ArgOf<std::vector<std::shared_ptr<T>>> {
    using Stored = std::vector<std::shared_ptr<T>>;
    static Stored Get(const Resolver& r) {
        auto all = r.ResolveAll<std::remove_const_t<T>>();
        return Stored(all.begin(), all.end());
    }
    static Stored& Pass(Stored& s) { return s; }
};
template <class T, FixedString Id>
struct ArgOf<Named<T, Id>> {
    using Stored = Named<T, Id>;
    static Stored Get(const Resolver& r) { return Stored(r.Resolve<T>(Id.View())); }
    static Stored& Pass(Stored& s) { return s; }
};
template <>
struct ArgOf<Resolver> {
    using Stored = const Resolver*;
    static Stored Get(const Resolver& r) { return &r; }
    static Resolver& Pass(Stored& s) { return const_cast<Resolver&>(*s); }
};
template <>
struct ArgOf<Container> {
    using Stored = Container*;
    static Stored Get(const Resolver& r) { return &r.GetContainer(); }
    static Container& Pass(Stored& s) { return *s; }
};
template <class A>
using Arg = ArgOf<std::remove_cvref_t<A>>;

// Resolves A... left to right (a braced list fixes the order, which decides creation order) and calls
// f with them.
template <class... A, class F>
decltype(auto) CallWith(const Resolver& r, F&& f) {
    std::tuple<typename Arg<A>::Stored...> stored{Arg<A>::Get(r)...};
    return [&]<std::size_t... I>(std::index_sequence<I...>)->decltype(auto) {
        return std::forward<F>(f)(Arg<A>::Pass(std::get<I>(stored))...);
    }
    (std::index_sequence_for<A...>{});
}

template <class T, class C, class R, class... A>
void CallMember(const Resolver& r, T& object, R (C::*method)(A...)) {
    CallWith<A...>(r, [&](auto&&... args) { (object.*method)(std::forward<decltype(args)>(args)...); });
}
template <class T, class C, class R, class... A>
void CallMember(const Resolver& r, T& object, R (C::*method)(A...) noexcept) {
    CallWith<A...>(r, [&](auto&&... args) { (object.*method)(std::forward<decltype(args)>(args)...); });
}

template <class T>
concept HasConstruct = requires {
    &T::Construct;
};
template <class T>
concept HasInject = requires {
    &T::Inject;
};

// Calls Construct(...) and then Inject(...), each when T has it; `r` must already have T as receiver.
template <class T>
void InjectWith(const Resolver& r, T& object) {
    if constexpr (HasConstruct<T>) CallMember(r, object, &T::Construct);
    if constexpr (HasInject<T>) CallMember(r, object, &T::Inject);
}

template <class T>
void InjectErased(Resolver& r, void* object) {
    InjectWith(r, *static_cast<T*>(object));
}

}  // namespace di_detail

template <class T>
T& Resolver::Inject(T& object) const {
    di_detail::InjectWith(Nested(typeid(T)), object);
    return object;
}

template <class T>
Injector InjectorFor() {
    if constexpr (di_detail::HasConstruct<T> || di_detail::HasInject<T>) {
        return Injector{&typeid(T), &di_detail::InjectErased<T>};
    } else {
        return Injector{&typeid(T), nullptr};
    }
}

}  // namespace engine
