/*
 * Builds and tears down a game object's component list, switches its active flag and walks the
 * hierarchy for the header's lookup templates. AddComponent holds a PendingOwner while the
 * component is constructed, then passes the result to AttachComponent. The child and parent
 * lookups hand a type-testing visitor and a result pointer to the two Visit methods.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneInternals.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/UiRevision.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : Object(std::move(name)), _scene(&scene) {
    auto transform = std::unique_ptr<Transform>(new Transform(*this));
    _transform = transform.get();
    _components.push_back(std::move(transform));
    UiRevision::Touch();
}

GameObject::~GameObject() {
    UiRevision::Touch();
    // Newest first, the Transform (and with it the children) last.
    while (!_components.empty()) {
        // Moved out and popped first, so the component's destructor, run at the end of this pass,
        // no longer finds it in the list.
        std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw ArgumentOutOfRangeException(Format("Layer {0} of '{1}' is outside 0..31", layer, name()));
    }
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UiRevision::Touch();
    // A destroyed object keeps the new flag but gets no hierarchy update.
    if (IsDestroyed()) return;
    SceneInternals::UpdateActiveInHierarchy(*this);
}

bool GameObject::dontDestroyOnLoad() const {
    return _scene == &_scene->manager().DontDestroyOnLoadScene();
}

GameObject::PendingOwner::PendingOwner(GameObject& owner) {
    SceneInternals::SetPendingOwner(&owner);
}

// Also runs when the component's constructor throws, so no stale owner is left behind.
GameObject::PendingOwner::~PendingOwner() {
    SceneInternals::SetPendingOwner(nullptr);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    SceneInternals::AddComponent(*this, std::move(component));
}

bool GameObject::VisitInChildren(bool includeInactive, ComponentVisitor visitor, void* context) const {
    if (!includeInactive && !_activeInHierarchy) return false;  // every descendant is inactive too
    auto visit = [&](auto& self, const GameObject& node) -> bool {
        if (!includeInactive && !node._activeInHierarchy) return false;
        for (const auto& component : node._components) {
            if (!component->IsDestroyed() && visitor(*component, context)) return true;
        }
        for (const auto& child : SceneInternals::Children(*node._transform)) {
            if (self(self, *child)) return true;
        }
        return false;
    };
    return visit(visit, *this);
}

bool GameObject::VisitInParents(bool includeInactive, ComponentVisitor visitor, void* context) const {
    for (const GameObject* node = this; node; node = SceneInternals::ParentObject(*node)) {
        // An inactive object is skipped without ending the walk, since its ancestors may still be
        // active: from an inactive child of an active parent, the parent's components are still
        // visited.
        if (!includeInactive && !node->_activeInHierarchy) continue;
        for (const auto& component : node->_components) {
            if (!component->IsDestroyed() && visitor(*component, context)) return true;
        }
    }
    return false;
}

}  // namespace engine
