/*
 * Forwards the service lookups of a receiving class to its container and builds the text of
 * resolution errors. Each lookup passes this resolver along, so the container knows on whose
 * behalf it is made. Nested resolvers are linked by parent pointers, which Describe follows
 * through Chain to say what was being built.
 */
#include "engine/di/Resolver.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/di/Container.h"

namespace engine {

// __cxa_demangle returns a malloc'ed buffer, hence the free deleter; when demangling fails, the
// mangled name is returned.
std::string TypeDisplayName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// A nested resolver points back to this one, so it must not outlive it. Reusing the same receiver
// keeps a class from appearing twice in a row in Chain.
Resolver Resolver::Nested(const std::type_info& receiver) const {
    if (_receiver && *_receiver == receiver) return *this;
    return Resolver(_container, &receiver, this, nullptr);
}

void Resolver::Inject(const Injector& injector, void* object) const {
    if (!injector || !object) return;
    Resolver nested = Nested(*injector.type);
    injector.inject(nested, object);
}

std::string Resolver::Chain() const {
    std::string out;
    for (const Resolver* r = this; r; r = r->_parent) {
        // A lookup from outside any factory has no receiver and adds nothing to the text.
        if (!r->_receiver) continue;
        if (!out.empty()) out += " <- ";
        out += '\'' + TypeDisplayName(*r->_receiver) + '\'';
    }
    return out;
}

std::string Resolver::Describe(const std::type_info& contract, const std::string_view* id) const {
    std::string out = '\'' + TypeDisplayName(contract) + '\'';
    if (id) out += " with id '" + std::string(*id) + '\'';
    const std::string chain = Chain();
    if (!chain.empty()) out += " while building " + chain;
    return out;
}

void Resolver::ThrowNull(const std::type_info& contract, std::string_view id) const {
    throw ResolveException("The bound instance of " + Describe(contract, id.empty() ? nullptr : &id) +
                           " is null");
}

std::shared_ptr<void> Resolver::ResolveRaw(const std::type_info& contract, const std::string_view* id,
                                           bool optional) const {
    return _container->ResolveOne(*this, contract, id, optional);
}

std::vector<std::shared_ptr<void>> Resolver::ResolveAllRaw(const std::type_info& contract,
                                                           const std::string_view* id) const {
    return _container->ResolveAll(*this, contract, id);
}

}  // namespace engine
