#pragma once
// An installer adds bindings to the container it is installed into. Arguments an installer passes to the
// services it binds (designer data, scene objects) are its own constructor arguments or fields, captured by
// the bindings' factories.

#include <utility>

#include "engine/di/Container.h"

namespace engine {

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings() = 0;

protected:
    // The container being installed into; throws InvalidOperationException outside InstallBindings.
    Container& GetContainer() const;

    template <class T>
    BindingBuilder<T, T> Bind() const {
        return GetContainer().Bind<T>();
    }
    template <class Impl, class... I>
    BindingBuilder<Impl, I...> BindInterfacesTo() const {
        return GetContainer().BindInterfacesTo<Impl, I...>();
    }
    template <class T, class... Params>
    FactoryBindingBuilder<T, Params...> BindFactory() const {
        return GetContainer().BindFactory<T, Params...>();
    }
    // Installs a sub-installer into the same container, at this point of the binding order.
    template <class TInstaller, class... Args>
    void Install(Args&&... args) const {
        GetContainer().Install<TInstaller>(std::forward<Args>(args)...);
    }

private:
    friend class Container;
    Container* _container = nullptr;
};

}  // namespace engine
