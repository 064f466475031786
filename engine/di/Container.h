#pragma once
// The dependency-injection container: bindings added by installers, services created on first use or at
// Build, lifecycle lists ticked from the Application's phases, child containers for scenes.
//
//   container.Bind<GameProgress>()
//       .WithInterfaces<IProgressSerializer, IDisposable>()   // contracts: self and the listed interfaces
//       .AsSingle()
//       .NonLazy()
//       .FromFactory([](Resolver& r) {
//           auto data = r.Resolve<GeneralSerializationData>();  // built first: it is asked for first
//           auto serializers = r.ResolveAll<IProgressSerializer>();
//           return std::make_shared<GameProgress>(data, serializers);
//       });
//
// Terms:
// - Contracts: the types a binding answers to. Bind<T>() answers to T; To<Impl>() keeps the contracts and
//   changes what is built; WithInterfaces<I...>() adds contracts; AsInterfacesOnly<I...>() replaces them.
//   Call these first: To<>() resets how the service is built.
// - Lifetimes: AsSingle() is one instance per container and implementation class, shared by every
//   contract of the binding and by every other AsSingle binding of that class in the same container (the
//   first binding to build it decides how). AsCached() is one instance per binding. FromInstance() hands
//   out the given object whatever the lifetime says. Without either, every lookup builds a new object.
// - Building: FromFactory/FromMethod(f(Resolver&)), FromNew<Args...>() (make_shared with each Arg
//   resolved, see di_detail::ArgOf), or by default make_shared<Impl>() when Impl is default-constructible.
//   FromNew and the default also call the object's injection method (see Resolver.h); a factory does its
//   own. Creation order is behaviour (the first to ask builds a service), and C++ leaves the order of
//   function arguments open: a factory that resolves several services resolves them into locals first.
//   FromNew resolves its arguments left to right.
// - WithId("x"): only Resolve<T>("x") finds it; the binding stays out of unnamed lookups and lifecycle lists.
// - WhenInjectedInto<A, B...>(): only while building A or B (a factory of A or B running, or injecting into
//   an A or B) may it be resolved; a lookup from outside, and the lifecycle lists, never see it. Among
//   several matches the restricted one wins, as a more specific binding.
// - NonLazy(): created by Build. A binding whose contracts include a lifecycle interface (Lifecycle.h) and
//   that has no id and no restriction is created by Build as well, because the lifecycle lists need it.
// - Child containers: a child sees its parent's bindings; at each lookup the nearest container with a
//   match wins, so a child's binding shadows the parent's. A parent's binding is built in the parent, from
//   the parent's bindings. ResolveAll gives the child's matches first, then the parent's. Lifecycle lists
//   and AsSingle instances are per container.
//
// Build() creates, in binding order, the NonLazy services and those of the lifecycle lists (each
// dependency is created first by its consumer's factory), then calls Initialize on the start-up list in
// binding order, and attaches the tick lists to Phase::Tick / FixedTick / LateTick of
// Application::Current() (only lists that are not empty, so a container without tickables needs no
// Application). Ticks run in binding order; an exception from one tickable is logged and the others still
// run. Dispose() (also the destructor) disposes the child containers first, detaches the ticks, calls
// Dispose on the disposal list newest-created first, then releases every service newest-created first.
// A service that appears in a list through two bindings is listed once.
//
// Not thread-safe: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/Lifecycle.h"
#include "engine/di/Resolver.h"

namespace engine {

class Installer;
template <class T, class... Params>
class Factory;

namespace di_detail {

using Provider = std::function<std::shared_ptr<void>(Resolver&)>;  // returns the Impl object as void

// One built object. `order` is when it was first handed out (the container's counter).
struct Slot {
    std::shared_ptr<void> instance;
    bool created = false;
    std::uint64_t order = 0;
};

struct Contract {
    const std::type_info* type;
    std::shared_ptr<void> (*cast)(const std::shared_ptr<void>& impl);  // Impl object -> contract subobject
};

enum class Lifetime { Transient, Single, Cached };

struct Binding {
    std::vector<Contract> contracts;
    const std::type_info* impl = nullptr;
    Lifetime lifetime = Lifetime::Transient;
    bool given = false;  // slot.instance is the given object
    Provider provider;
    Slot slot;  // cached and given instances
    std::optional<std::string> id;
    std::vector<const std::type_info*> receivers;  // empty: unrestricted
    bool nonLazy = false;
};

template <class Impl, class C>
std::shared_ptr<void> CastContract(const std::shared_ptr<void>& impl) {
    return std::shared_ptr<C>(std::static_pointer_cast<Impl>(impl));
}

template <class Impl, class... Contracts>
void SetContracts(Binding& b) {
    static_assert((std::is_convertible_v<Impl*, Contracts*> && ...),
                  "every contract must be the implementation's class or an unambiguous public base of it");
    b.impl = &typeid(Impl);
    b.contracts = {Contract{&typeid(Contracts), &CastContract<Impl, Contracts>}...};
}

template <class Impl>
Provider DefaultProvider() {
    if constexpr (std::is_default_constructible_v<Impl> && !std::is_abstract_v<Impl>) {
        return [](Resolver& r) -> std::shared_ptr<void> {
            auto object = std::make_shared<Impl>();
            InjectWith(r, *object);
            return object;
        };
    } else {
        return nullptr;
    }
}

}  // namespace di_detail

template <class Impl, class... Contracts>
class BindingBuilder {
public:
    BindingBuilder(Container& container, di_detail::Binding& binding)
        : _container(&container), _binding(&binding) {}

    template <class TImpl>
    BindingBuilder<TImpl, Contracts...> To() {
        di_detail::SetContracts<TImpl, Contracts...>(*_binding);
        _binding->provider = di_detail::DefaultProvider<TImpl>();
        _binding->given = false;
        _binding->slot = {};
        return {*_container, *_binding};
    }
    template <class... I>
    BindingBuilder<Impl, Contracts..., I...> WithInterfaces() {
        di_detail::SetContracts<Impl, Contracts..., I...>(*_binding);
        return {*_container, *_binding};
    }
    template <class... I>
    BindingBuilder<Impl, I...> AsInterfacesOnly() {
        static_assert(sizeof...(I) > 0, "a binding needs at least one contract");
        di_detail::SetContracts<Impl, I...>(*_binding);
        return {*_container, *_binding};
    }

    BindingBuilder& AsSingle() { return SetLifetime(di_detail::Lifetime::Single); }
    BindingBuilder& AsCached() { return SetLifetime(di_detail::Lifetime::Cached); }
    BindingBuilder& AsTransient() { return SetLifetime(di_detail::Lifetime::Transient); }

    // The given object is handed out as it is; null is allowed (it fails where it is used).
    BindingBuilder& FromInstance(std::shared_ptr<Impl> instance) {
        _binding->given = true;
        _binding->slot = {};
        _binding->slot.instance = std::move(instance);
        return *this;
    }
    // The given object, not owned: it must outlive the container (a scene object bound by its scene).
    BindingBuilder& FromInstance(Impl& instance) {
        return FromInstance(std::shared_ptr<Impl>(std::shared_ptr<void>(), &instance));
    }
    // `factory(Resolver&)` returns a std::shared_ptr to Impl or a class derived from it. Constructor
    // arguments of the installer are captured by the factory.
    template <class F>
    BindingBuilder& FromFactory(F factory) {
        static_assert(std::is_invocable_v<F&, Resolver&>, "a factory takes (Resolver&)");
        static_assert(std::is_convertible_v<std::invoke_result_t<F&, Resolver&>, std::shared_ptr<Impl>>,
                      "a factory returns a std::shared_ptr to the implementation");
        _binding->given = false;
        _binding->provider = [f = std::move(factory)](Resolver& r) mutable -> std::shared_ptr<void> {
            std::shared_ptr<Impl> object = f(r);
            return object;
        };
        return *this;
    }
    template <class F>
    BindingBuilder& FromMethod(F method) {
        return FromFactory(std::move(method));
    }
    // make_shared<Impl>(each Arg resolved, left to right), then the injection method.
    template <class... Args>
    BindingBuilder& FromNew() {
        _binding->given = false;
        _binding->provider = [](Resolver& r) -> std::shared_ptr<void> {
            auto object = di_detail::CallWith<Args...>(r, [](auto&&... args) {
                return std::make_shared<Impl>(std::forward<decltype(args)>(args)...);
            });
            di_detail::InjectWith(r, *object);
            return object;
        };
        return *this;
    }

    BindingBuilder& WithId(std::string id) {
        _binding->id = std::move(id);
        return *this;
    }
    template <class... Receivers>
    BindingBuilder& WhenInjectedInto() {
        (_binding->receivers.push_back(&typeid(Receivers)), ...);
        return *this;
    }
    BindingBuilder& NonLazy() {
        _binding->nonLazy = true;
        return *this;
    }

private:
    BindingBuilder& SetLifetime(di_detail::Lifetime lifetime) {
        _binding->lifetime = lifetime;
        return *this;
    }

    Container* _container;
    di_detail::Binding* _binding;
};

// A factory binding: Factory<T, Params...> as a service (one per binding).
template <class T, class... Params>
class FactoryBindingBuilder {
public:
    explicit FactoryBindingBuilder(di_detail::Binding& binding) : _binding(&binding) {}

    // `method(Resolver&, Params...)` returns a std::shared_ptr to T; the resolver has T as receiving class.
    template <class F>
    FactoryBindingBuilder& FromMethod(F method) {
        typename Factory<T, Params...>::Method m = std::move(method);
        _binding->provider = [m = std::move(m)](Resolver& r) -> std::shared_ptr<void> {
            return std::make_shared<Factory<T, Params...>>(r.GetContainer(), m);
        };
        return *this;
    }
    template <class... Receivers>
    FactoryBindingBuilder& WhenInjectedInto() {
        (_binding->receivers.push_back(&typeid(Receivers)), ...);
        return *this;
    }

private:
    di_detail::Binding* _binding;
};

class Container {
public:
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Adds a binding at the end of the binding order; contracts: T itself. Throws once built.
    template <class T>
    BindingBuilder<T, T> Bind() {
        auto& binding = AddBinding();
        di_detail::SetContracts<T, T>(binding);
        binding.provider = di_detail::DefaultProvider<T>();
        return {*this, binding};
    }
    // Bind<Impl>().AsInterfacesOnly<I...>().
    template <class Impl, class... I>
    BindingBuilder<Impl, I...> BindInterfacesTo() {
        return Bind<Impl>().template AsInterfacesOnly<I...>();
    }
    // Binds Factory<T, Params...>, whose Create(params...) builds a new T each call. Without FromMethod it
    // uses make_shared<T>(params...) and T's injection method.
    template <class T, class... Params>
    FactoryBindingBuilder<T, Params...> BindFactory();

    // Runs the installer's InstallBindings against this container.
    void Install(Installer& installer);
    template <class TInstaller, class... Args>
    void Install(Args&&... args) {
        TInstaller installer(std::forward<Args>(args)...);
        Install(static_cast<Installer&>(installer));
    }

    // See the header comment. Throws InvalidOperationException when called twice or after Dispose.
    void Build();
    void Dispose();
    [[nodiscard]] bool IsBuilt() const { return _built; }
    [[nodiscard]] bool IsDisposed() const { return _disposed; }

    // A container that sees this one's bindings. It is disposed with this one at the latest.
    [[nodiscard]] std::unique_ptr<Container> CreateChild();
    [[nodiscard]] Container* Parent() const { return _parent; }

    // Lookups from outside any factory (no receiving class). See Resolver.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return RootResolver().Resolve<T>();
    }
    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id) {
        return RootResolver().Resolve<T>(id);
    }
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return RootResolver().TryResolve<T>();
    }
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id) {
        return RootResolver().TryResolve<T>(id);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        return RootResolver().ResolveAll<T>();
    }
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll(std::string_view id) {
        return RootResolver().ResolveAll<T>(id);
    }

    // Injection into an existing object: calls its Construct(...) and/or Inject(...) with each parameter
    // resolved here, T being the receiving class. The content layer keeps an Injector per component type
    // (InjectorFor<T>()) and calls the type-erased form for each component of an instantiated template.
    template <class T>
    T& Inject(T& object) {
        return RootResolver().Inject(object);
    }
    void Inject(const Injector& injector, void* object) { RootResolver().Inject(injector, object); }

    // A resolver whose receiving class is T: what a factory of T uses when it builds outside a lookup.
    template <class T>
    Resolver ResolverFor() {
        ThrowIfDisposed();
        return Resolver(this, &typeid(T), nullptr, nullptr);
    }

private:
    friend class Resolver;
    template <class T, class... Params>
    friend class Factory;
    struct Match {
        di_detail::Binding* binding;
        Container* owner;
        const di_detail::Contract* contract;
    };
    struct Lookup {
        std::vector<Match> matches;
        std::vector<const di_detail::Binding*> refused;  // restricted to other receivers
    };

    Resolver RootResolver() {
        ThrowIfDisposed();
        return Resolver(this, nullptr, nullptr, nullptr);
    }
    void ThrowIfDisposed() const;
    di_detail::Binding& AddBinding();
    void FindLocal(const std::type_info& contract, const std::string_view* id, const std::type_info* receiver,
                   Lookup& out);
    std::shared_ptr<void> ResolveOne(const Resolver& requester, const std::type_info& contract,
                                     const std::string_view* id, bool optional);
    std::vector<std::shared_ptr<void>> ResolveAll(const Resolver& requester, const std::type_info& contract,
                                                  const std::string_view* id);
    // The binding's object (built when needed); `order` receives when it was first handed out.
    std::shared_ptr<void> Provide(di_detail::Binding& binding, const Resolver& requester,
                                  std::uint64_t& order);

    std::vector<std::unique_ptr<di_detail::Binding>> _bindings;
    std::unordered_map<std::type_index, di_detail::Slot> _singles;  // by implementation class
    std::vector<std::shared_ptr<void>> _created;                    // owned objects, creation order
    std::uint64_t _nextOrder = 1;

    std::vector<std::shared_ptr<IInitializable>> _initializables;
    std::vector<std::shared_ptr<ITickable>> _tickables;
    std::vector<std::shared_ptr<IFixedTickable>> _fixedTickables;
    std::vector<std::shared_ptr<ILateTickable>> _lateTickables;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<IDisposable>>> _disposables;
    std::vector<std::shared_ptr<void>> _phaseHandles;

    Container* _parent = nullptr;
    std::vector<Container*> _children;
    std::shared_ptr<bool> _alive;  // expires on Dispose; factories and tick handlers check it
    bool _built = false;
    bool _disposed = false;
};

// Builds a new T per Create call from the runtime parameters and the container's services. It belongs to
// the container that bound it and throws ObjectDisposedException once that container is disposed.
template <class T, class... Params>
class Factory {
public:
    using Method = std::function<std::shared_ptr<T>(Resolver&, Params...)>;

    Factory(Container& container, Method method)
        : _container(&container), _alive(container._alive), _method(std::move(method)) {}

    std::shared_ptr<T> Create(Params... params) {
        if (_alive.expired()) {
            throw ObjectDisposedException("The container of the factory of '" + TypeDisplayName(typeid(T)) +
                                          "' has been disposed");
        }
        if (!_method) throw ResolveException("No way to create '" + TypeDisplayName(typeid(T)) + "'");
        Resolver r = _container->ResolverFor<T>();
        return _method(r, std::forward<Params>(params)...);
    }

private:
    Container* _container;
    std::weak_ptr<bool> _alive;
    Method _method;
};

template <class T, class... Params>
FactoryBindingBuilder<T, Params...> Container::BindFactory() {
    using F = Factory<T, Params...>;
    auto& binding = AddBinding();
    di_detail::SetContracts<F, F>(binding);
    binding.lifetime = di_detail::Lifetime::Cached;
    FactoryBindingBuilder<T, Params...> builder(binding);
    if constexpr (std::is_constructible_v<T, Params...> && !std::is_abstract_v<T>) {
        builder.FromMethod([](Resolver& r, Params... params) {
            auto object = std::make_shared<T>(std::forward<Params>(params)...);
            di_detail::InjectWith(r, *object);
            return object;
        });
    } else {
        binding.provider = [](Resolver& r) -> std::shared_ptr<void> {
            return std::make_shared<F>(r.GetContainer(), typename F::Method());
        };
    }
    return builder;
}

}  // namespace engine
