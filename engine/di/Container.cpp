/*
 * Finds, builds, caches and tears down services for a tree of containers. A lookup walks from the
 * requesting container up through its parents, matches bindings by contract, id and receiver, and
 * has the container that owns the match build or return the object. Each build passes a new
 * resolver to the provider, so nested lookups form a chain that exposes cycles. A creation counter
 * shared by lookups and Build later gives Dispose its order. Bindings must be added before Build;
 * after Dispose, lookups throw.
 */
#include "engine/di/Container.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/di/Installer.h"

namespace engine {
namespace {

bool HasContract(const di_detail::Binding& binding, const std::type_info& type) {
    // Compares the type_info objects, not their addresses, since one type may have several
    // type_info objects in a program.
    return std::any_of(binding.contracts.begin(), binding.contracts.end(),
                       [&](const di_detail::Contract& c) { return *c.type == type; });
}

// Looks at the contracts, not at the class: an implementation that derives from ITickable but is
// bound only to itself has no role and is not ticked.
bool HasLifecycleRole(const di_detail::Binding& binding) {
    return HasContract(binding, typeid(IInitializable)) || HasContract(binding, typeid(ITickable)) ||
           HasContract(binding, typeid(IFixedTickable)) || HasContract(binding, typeid(ILateTickable)) ||
           HasContract(binding, typeid(IDisposable));
}

template <class I>
void AddOnce(std::vector<std::shared_ptr<I>>& list, const std::shared_ptr<void>& object) {
    auto service = std::static_pointer_cast<I>(object);
    if (!service) return;
    if (std::any_of(list.begin(), list.end(), [&](const auto& s) { return s.get() == service.get(); }))
        return;
    list.push_back(std::move(service));
}

// The handler runs the list in order; it stops as soon as the container is disposed (even from inside one
// of the calls), and an exception from one service is logged so the others still run.
template <class I>
std::shared_ptr<void> AttachList(Phase phase, std::vector<std::shared_ptr<I>>& list, void (I::*method)(),
                                 std::weak_ptr<bool> alive) {
    // The list is captured by reference and belongs to the container, so the loop must test alive
    // before it reads the list's size.
    return Application::Current().AddPhaseHandler(phase, [&list, method, alive] {
        for (std::size_t i = 0; !alive.expired() && i < list.size(); ++i) {
            // This copy keeps the service alive through its own call, even if that call disposes
            // the container and clears the list.
            std::shared_ptr<I> service = list[i];
            try {
                ((*service).*method)();
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
    });
}

}  // namespace

// Handlers and factories hold weak pointers to this flag; its expiry is the signal, not its value.
Container::Container() : _alive(std::make_shared<bool>(true)) {}

Container::~Container() {
    Dispose();
    // Children are owned by whoever called CreateChild and may outlive this object, so both
    // directions of the link are cut here.
    for (Container* child : _children) child->_parent = nullptr;
    if (_parent) std::erase(_parent->_children, this);
}

void Container::ThrowIfDisposed() const {
    if (_disposed) throw ObjectDisposedException("The container has been disposed");
}

di_detail::Binding& Container::AddBinding() {
    ThrowIfDisposed();
    if (_built) throw InvalidOperationException("Bindings cannot be added to a container that is built");
    // Each binding has its own allocation because builders keep a pointer to it while later
    // bindings make the vector grow.
    _bindings.push_back(std::make_unique<di_detail::Binding>());
    return *_bindings.back();
}

void Container::Install(Installer& installer) {
    ThrowIfDisposed();
    // Restored on both exits, so an installer that is installed again during its own
    // InstallBindings gets the outer container back.
    Container* previous = installer._container;
    installer._container = this;
    try {
        installer.InstallBindings();
    } catch (...) {
        installer._container = previous;
        throw;
    }
    installer._container = previous;
}

std::unique_ptr<Container> Container::CreateChild() {
    ThrowIfDisposed();
    auto child = std::make_unique<Container>();
    child->_parent = this;
    _children.push_back(child.get());
    return child;
}

void Container::FindLocal(const std::type_info& contract, const std::string_view* id,
                          const std::type_info* receiver, Lookup& out) {
    for (auto& binding : _bindings) {
        auto c = std::find_if(binding->contracts.begin(), binding->contracts.end(),
                              [&](const di_detail::Contract& x) { return *x.type == contract; });
        if (c == binding->contracts.end()) continue;
        // With an id, only an equal id matches; without one, only bindings that have no id do.
        if (id ? (!binding->id || *binding->id != *id) : binding->id.has_value()) continue;
        if (!binding->receivers.empty()) {
            const bool allowed =
                receiver && std::any_of(binding->receivers.begin(), binding->receivers.end(),
                                        [&](const std::type_info* r) { return *r == *receiver; });
            if (!allowed) {
                out.refused.push_back(binding.get());
                continue;
            }
        }
        out.matches.push_back({binding.get(), this, &*c});
    }
}

std::shared_ptr<void> Container::ResolveOne(const Resolver& requester, const std::type_info& contract,
                                            const std::string_view* id, bool optional) {
    ThrowIfDisposed();
    Lookup lookup;
    for (Container* level = this; level; level = level->_parent) {
        // Only the matches are reset per level. Refused bindings pile up over the levels, so the
        // final error can name the receivers from all of them.
        lookup.matches.clear();
        level->FindLocal(contract, id, requester.Receiver(), lookup);
        if (lookup.matches.empty()) continue;
        const Match* chosen = &lookup.matches.front();
        if (lookup.matches.size() > 1) {
            // A binding restricted to this receiver is more specific than the unrestricted ones.
            chosen = nullptr;
            int restricted = 0;
            for (const Match& m : lookup.matches) {
                if (m.binding->receivers.empty()) continue;
                chosen = &m;
                ++restricted;
            }
            // Of three matches, exactly one restricted binding wins; with none or two, the lookup
            // is ambiguous. This throws even for an optional lookup, which forgives only a missing
            // binding.
            if (restricted != 1) {
                throw ResolveException("Unable to resolve " + requester.Describe(contract, id) + ": " +
                                       std::to_string(lookup.matches.size()) +
                                       " bindings match where one was expected");
            }
        }
        std::uint64_t order = 0;
        // The owner builds the object, so a parent's service gets its dependencies from the
        // parent, not from the child that asked. The cast then moves from the implementation to
        // the contract's subobject, whose address can differ under multiple inheritance.
        return chosen->contract->cast(chosen->owner->Provide(*chosen->binding, requester, order));
    }
    if (optional) return nullptr;
    std::string message = "Unable to resolve " + requester.Describe(contract, id);
    if (!lookup.refused.empty()) {
        std::vector<const std::type_info*> receivers;
        for (const auto* binding : lookup.refused) {
            for (const auto* r : binding->receivers) {
                if (std::none_of(receivers.begin(), receivers.end(), [&](auto* x) { return *x == *r; })) {
                    receivers.push_back(r);
                }
            }
        }
        message += ": it is restricted to ";
        for (std::size_t i = 0; i < receivers.size(); ++i) {
            if (i > 0) message += ", ";
            message += '\'' + TypeDisplayName(*receivers[i]) + '\'';
        }
    }
    throw ResolveException(message);
}

std::vector<std::shared_ptr<void>> Container::ResolveAll(const Resolver& requester,
                                                         const std::type_info& contract,
                                                         const std::string_view* id) {
    ThrowIfDisposed();
    Lookup lookup;
    for (Container* level = this; level; level = level->_parent) {
        // Matches add up over the levels, with no shadowing and no ambiguity error; no match gives
        // an empty vector.
        level->FindLocal(contract, id, requester.Receiver(), lookup);
    }
    std::vector<std::shared_ptr<void>> out;
    out.reserve(lookup.matches.size());
    for (const Match& m : lookup.matches) {
        std::uint64_t order = 0;
        out.push_back(m.contract->cast(m.owner->Provide(*m.binding, requester, order)));
    }
    return out;
}

std::shared_ptr<void> Container::Provide(di_detail::Binding& binding, const Resolver& requester,
                                         std::uint64_t& order) {
    di_detail::Slot* slot = nullptr;
    if (binding.given || binding.lifetime == di_detail::Lifetime::Cached) {
        slot = &binding.slot;
    } else if (binding.lifetime == di_detail::Lifetime::Single) {
        // The pointer stays valid while nested builds add other classes, because unordered_map
        // does not move its elements when it rehashes.
        slot = &_singles[std::type_index(*binding.impl)];
    }
    // Tests the flag rather than the instance, so a null result counts as created and its factory
    // is not run again.
    if (slot && slot->created) {
        order = slot->order;
        return slot->instance;
    }
    if (binding.given) {
        // A given object takes its number when first handed out and stays out of _created, as the
        // container did not build it.
        slot->created = true;
        order = slot->order = _nextOrder++;
        return slot->instance;
    }

    // What is being built: the shared instance, or for a transient binding the binding itself.
    const void* building = slot ? static_cast<const void*>(slot) : static_cast<const void*>(&binding);
    // If A needs B and B needs A, the second request for A finds A's slot two resolvers up and
    // throws instead of recursing forever. Two AsSingle bindings of one class share a slot, so a
    // cycle through both is caught too.
    for (const Resolver* r = &requester; r; r = r->_parent) {
        if (r->_building == building) {
            throw ResolveException("Circular dependency on '" + TypeDisplayName(*binding.impl) +
                                   "' while building " + requester.Chain());
        }
    }
    if (!binding.provider) {
        throw ResolveException(
            "No way to create '" + TypeDisplayName(*binding.impl) +
            "': it is not default-constructible and has no factory" +
            (requester.Chain().empty() ? "" : " (while building " + requester.Chain() + ")"));
    }

    Resolver resolver(this, binding.impl, &requester, building);
    std::shared_ptr<void> object = binding.provider(resolver);
    // Numbered after the provider returns, so dependencies come first: if A's factory resolves a
    // new B, B gets 1 and A gets 2. If the provider throws, the slot stays uncreated and the next
    // lookup tries again.
    order = _nextOrder++;
    if (slot) {
        slot->instance = object;
        slot->created = true;
        slot->order = order;
        _created.push_back(object);
    }
    return object;
}

void Container::Build() {
    ThrowIfDisposed();
    if (_built) throw InvalidOperationException("The container is already built");
    // Set before anything is built, so a factory cannot add bindings while the loop below runs.
    _built = true;

    Resolver root = RootResolver();
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        di_detail::Binding& binding = *_bindings[i];
        // A transient binding can be listed too: the object built here gets the lifecycle calls,
        // while those from later lookups do not.
        const bool listed = !binding.id && binding.receivers.empty() && HasLifecycleRole(binding);
        if (!binding.nonLazy && !listed) continue;
        std::uint64_t order = 0;
        std::shared_ptr<void> object = Provide(binding, root, order);
        if (!listed) continue;
        for (const di_detail::Contract& c : binding.contracts) {
            const std::type_info& type = *c.type;
            if (type == typeid(IInitializable)) AddOnce(_initializables, c.cast(object));
            if (type == typeid(ITickable)) AddOnce(_tickables, c.cast(object));
            if (type == typeid(IFixedTickable)) AddOnce(_fixedTickables, c.cast(object));
            if (type == typeid(ILateTickable)) AddOnce(_lateTickables, c.cast(object));
            if (type == typeid(IDisposable)) {
                auto service = std::static_pointer_cast<IDisposable>(c.cast(object));
                const bool known = std::any_of(_disposables.begin(), _disposables.end(), [&](const auto& d) {
                    return d.second.get() == service.get();
                });
                if (service && !known) _disposables.emplace_back(order, std::move(service));
            }
        }
    }

    // Works on a copy because an Initialize that disposes the container clears the member list. An
    // exception from Initialize leaves Build before any ticks are attached.
    const auto initializables = _initializables;
    for (const auto& service : initializables) {
        service->Initialize();
        if (_disposed) return;  // an Initialize ended the container (its scene was unloaded)
    }

    if (!_fixedTickables.empty()) {
        _phaseHandles.push_back(
            AttachList(Phase::FixedTick, _fixedTickables, &IFixedTickable::FixedTick, _alive));
    }
    if (!_tickables.empty()) {
        _phaseHandles.push_back(AttachList(Phase::Tick, _tickables, &ITickable::Tick, _alive));
    }
    if (!_lateTickables.empty()) {
        _phaseHandles.push_back(
            AttachList(Phase::LateTick, _lateTickables, &ILateTickable::LateTick, _alive));
    }
}

void Container::Dispose() {
    if (_disposed) return;
    // Set first, so a service that calls back into Dispose returns at once and new lookups throw
    // during teardown.
    _disposed = true;
    _alive.reset();

    const auto children = _children;
    // Children go first because their services may still use those of this container.
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Dispose();

    _phaseHandles.clear();

    auto disposables = std::move(_disposables);
    _disposables.clear();
    // Orders 1, 3, 2 are disposed as 3, 2, 1, so a consumer goes before the dependencies its
    // factory resolved.
    std::stable_sort(disposables.begin(), disposables.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& entry : disposables) {
        try {
            entry.second->Dispose();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    disposables.clear();
    _initializables.clear();
    _tickables.clear();
    _fixedTickables.clear();
    _lateTickables.clear();

    // Release what the container built, newest first, then the bindings (given objects, factories' captures).
    auto created = std::move(_created);
    _created.clear();
    // Slots and lists must let go first. Then the local vector holds the container's last
    // references to what it built, and popping it from the back sets the release order.
    _singles.clear();
    for (auto& binding : _bindings) {
        if (!binding->given) binding->slot = {};
    }
    while (!created.empty()) created.pop_back();
    while (!_bindings.empty()) _bindings.pop_back();
}

// Works only inside InstallBindings, so a factory that runs later must capture what it needs
// instead of calling this.
Container& Installer::GetContainer() const {
    if (!_container) {
        throw InvalidOperationException("An installer has a container only while it installs its bindings");
    }
    return *_container;
}

}  // namespace engine
