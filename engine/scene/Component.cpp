/*
 * Ties a component to its game object on construction, forwards name, tag and transform calls to
 * that owner, and touches UiRevision when a component is made, destroyed or switched. The default
 * and copy constructors take the owner from SceneInternals, so it has to be pending before they
 * run. Behaviour adds the enabled flag and a bit mask of frame methods.
 */
#include "engine/scene/Component.h"

#include "engine/core/Exception.h"
#include "engine/scene/SceneInternals.h"
#include "engine/scene/UiRevision.h"

namespace engine {

Component::Component() : _gameObject(SceneInternals::TakePendingOwner()) {
    UiRevision::Touch();
}

// The copy takes its own pending owner; the source's owner is not carried over.
Component::Component(const Component& other)
    : Object(other), _gameObject(SceneInternals::TakePendingOwner()) {
    UiRevision::Touch();
}

Component::Component(GameObject& owner) : _gameObject(&owner) {
    UiRevision::Touch();
}

Component::~Component() {
    UiRevision::Touch();
}

GameObject& Component::gameObject() const {
    if (!_gameObject)
        throw InvalidOperationException("The component is not on a game object (use AddComponent)");
    return *_gameObject;
}

Transform& Component::transform() const {
    return gameObject().transform();
}

const std::string& Component::name() const {
    return gameObject().name();
}

void Component::SetName(std::string name) {
    gameObject().SetName(std::move(name));
}

const std::string& Component::tag() const {
    return gameObject().tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}

std::unique_ptr<Component> Component::CloneInto(GameObject&) const {
    return nullptr;
}

void Component::OnCloned(const CloneMap&) {}

Behaviour::Behaviour(const Behaviour& other)
    : Component(other), _notOverridden(other._notOverridden), _enabled(other._enabled) {}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    UiRevision::Touch();
    // Without a live owner only the flag changes, and there is nothing to refresh.
    if (!_gameObject || IsDestroyed()) return;
    DispatchScope scope;
    SceneInternals::Refresh(*this);
}

// This body runs when a class has no override, and so records that fact in the mask; an override
// that calls it sets the bit too.
void Behaviour::FixedUpdate() {
    _notOverridden |= 1u << FixedUpdateSlot;
}
void Behaviour::Update() {
    _notOverridden |= 1u << UpdateSlot;
}
void Behaviour::LateUpdate() {
    _notOverridden |= 1u << LateUpdateSlot;
}

}  // namespace engine
