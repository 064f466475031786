#pragma once
// Lifecycle roles of container services. A binding takes part in a role when the role's interface is one
// of its contracts (Bind<X>().WithInterfaces<ITickable>()), not merely because the class implements it:
// a class bound to its own class only is never ticked or disposed by the container.

namespace engine {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    // Called once by Container::Build, after every eager and lifecycle service exists.
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;  // Phase::Tick, once per frame
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;  // Phase::FixedTick, once per fixed step
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;  // Phase::LateTick, once per frame
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;  // when the container is disposed, newest service first
};

}  // namespace engine
