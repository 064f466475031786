#pragma once
// A game object: a name, tag, layer and active flag, a Transform and the components it owns.
// Objects are made by Scene::CreateGameObject or Instantiate and owned by their scene (roots) or parent.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    [[nodiscard]] Transform& transform() const { return *_transform; }
    [[nodiscard]] Scene& scene() const { return *_scene; }

    [[nodiscard]] const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return _tag == tag; }
    // A layer index 0..31 (LayerMask::NameToLayer gives it by name); out of range throws.
    [[nodiscard]] int layer() const { return _layer; }
    void SetLayer(int layer);

    // Changing it runs OnEnable/OnDisable on this object and the descendants whose activeInHierarchy changes.
    void SetActive(bool active);
    [[nodiscard]] bool activeSelf() const { return _activeSelf; }
    [[nodiscard]] bool activeInHierarchy() const { return _activeInHierarchy; }
    // True while the object lives in the scene that survives scene loads (see DontDestroyOnLoad).
    [[nodiscard]] bool dontDestroyOnLoad() const;

    // Adds a component built from `args`. On an object active in the hierarchy its Awake (and OnEnable when
    // enabled) run before this returns. The Transform cannot be added: every object has one.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    // Lookups by type or interface (dynamic_cast), in component order; children depth first. Without
    // `includeInactive` only objects active in the hierarchy are searched.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Calls `visit(T&)` for each of them, in component order, without making a list.
    template <class T, class F>
    void ForEachComponent(F&& visit) const {
        for (const auto& component : _components) {
            if (component->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(component.get())) visit(*t);
        }
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

private:
    friend class SceneInternals;
    friend class Scene;

    // Makes `owner` the object of the next component constructed, for the length of one AddComponent.
    class PendingOwner {
    public:
        explicit PendingOwner(GameObject& owner);
        ~PendingOwner();
        PendingOwner(const PendingOwner&) = delete;
        PendingOwner& operator=(const PendingOwner&) = delete;
    };

    GameObject(std::string name, Scene& scene);
    void AttachComponent(std::unique_ptr<Component> component);
    // True when the visitor stopped the walk.
    bool VisitInChildren(bool includeInactive, ComponentVisitor visitor, void* context) const;
    bool VisitInParents(bool includeInactive, ComponentVisitor visitor, void* context) const;

    std::vector<std::unique_ptr<Component>> _components;  // the Transform first
    Transform* _transform = nullptr;
    Scene* _scene;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _detached = false;  // an Instantiate copy not yet in its scene: nothing registers with the frame yet
    bool _carried = false;   // dying only with an ancestor: an OnDestroy may still move it out and so save it
};

namespace scene_detail {
template <class T>
bool FindFirst(Component& component, void* context) {
    if (auto* found = dynamic_cast<T*>(&component)) {
        *static_cast<T**>(context) = found;
        return true;
    }
    return false;
}
template <class T>
bool CollectAll(Component& component, void* context) {
    if (auto* found = dynamic_cast<T*>(&component)) static_cast<std::vector<T*>*>(context)->push_back(found);
    return false;
}
}  // namespace scene_detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::derived_from<T, Component>, "AddComponent<T> needs a component type");
    static_assert(!std::is_same_v<T, Transform>, "every game object already has its Transform");
    std::unique_ptr<T> component;
    {
        PendingOwner owner(*this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (component->IsDestroyed()) continue;
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (component->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(component.get())) found.push_back(t);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitInChildren(includeInactive, &scene_detail::FindFirst<T>, &found);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitInChildren(includeInactive, &scene_detail::CollectAll<T>, &found);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    VisitInParents(includeInactive, &scene_detail::FindFirst<T>, &found);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> found;
    VisitInParents(includeInactive, &scene_detail::CollectAll<T>, &found);
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject().template GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject().template GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject().template GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject().template GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject().template GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject().template GetComponentsInParent<T>(includeInactive);
}

}  // namespace engine

#include "engine/scene/Transform.h"
