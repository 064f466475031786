#pragma once
// Components live on game objects. Behaviours add the enabled flag and the lifecycle callbacks:
//
//   Awake        once, when the object is first active in the hierarchy (also for a disabled behaviour)
//   OnEnable     each time the behaviour becomes enabled on an object active in the hierarchy
//   Start        once, before its first FixedUpdate/Update (run at the start of those phases)
//   FixedUpdate  each fixed step; Update and LateUpdate each frame; only while active and enabled,
//                in the order the behaviours were created
//   OnDisable    each time it stops being active and enabled, including just before destruction
//   OnDestroy    once, when it (or its object) is destroyed, if Awake ran
//   OnApplicationQuit  once, when the application announces it is ending (Application::applicationQuitting),
//                to every behaviour whose Awake ran, enabled or not; the teardown's OnDisable/OnDestroy
//                follow
//
// Destroying an object destroys its subtree, with one way out: an OnDestroy of that destruction may move a
// descendant onto a living parent (or to the scene's roots) with SetParent, and then that descendant and its
// own subtree live on: they get no OnDestroy and are enabled again as their flags say. Pools use it to take
// back the effects they lent to a dying object. A scene that unloads (or the application's end) spares
// nothing: an object moved out then still dies.
//
// A behaviour that does not override Update/FixedUpdate/LateUpdate costs nothing per frame: the base
// versions mark it on their first call and it is dropped from that frame list. An override therefore must not
// call Behaviour::Update (and so on) itself. Exceptions thrown by callbacks are logged with the behaviour as
// context; the frame goes on.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class CloneMap;
class Collider;
struct Collision;
class Collider2D;
struct Collision2D;

// The non-template core of the hierarchy lookups: called per component, returns true to stop.
using ComponentVisitor = bool (*)(Component& component, void* context);

class Component : public Object {
public:
    ~Component() override;

    // Set before the constructor body runs, so a constructor may use it.
    [[nodiscard]] GameObject& gameObject() const;
    [[nodiscard]] Transform& transform() const;
    // The object's name and tag.
    [[nodiscard]] const std::string& name() const override;
    void SetName(std::string name) override;
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Instantiate's copy of this component for `target`; null (the default) when the type cannot be copied.
    // HUSH_CLONABLE(Type) gives copy-construction.
    virtual std::unique_ptr<Component> CloneInto(GameObject& target) const;
    // Called on every copy once the whole hierarchy is copied, before any Awake: references into the copied
    // hierarchy can be pointed at the copies here.
    virtual void OnCloned(const CloneMap& map);

protected:
    Component();
    Component(const Component& other);

private:
    friend class SceneInternals;
    friend class Transform;
    friend class Behaviour;
    explicit Component(GameObject& owner);

    GameObject* _gameObject;
};

// Inside a component class with copyable members: its Instantiate copy is a copy-construction.
#define HUSH_CLONABLE(Type)                                                                \
    std::unique_ptr<::engine::Component> CloneInto(::engine::GameObject&) const override { \
        return std::make_unique<Type>(*this);                                              \
    }

class Behaviour : public Component {
public:
    [[nodiscard]] bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True from just before OnEnable to just before OnDisable.
    [[nodiscard]] bool isActiveAndEnabled() const { return _activeAndEnabled; }

    // Physics messages (engine/physics), sent in the PhysicsMessages phase of a fixed step to every
    // behaviour, enabled or not, on the object of either collider and on the object of its attached
    // rigidbody. `other` and the collision's pointers are valid for the call only.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // The 2D messages: engine/physics/Physics2D.h delivers them (there is no 2D simulation).
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    // Particles of a system hit a collider (engine/render/ParticleSystem.h): sent to the behaviours on the
    // system's object with the hit object, and to those on the hit object with the system's object, enabled
    // or not. ParticleSystem::GetCollisionEvents gives the events of the call.
    virtual void OnParticleCollision(GameObject& /*other*/) {}

protected:
    Behaviour() = default;
    // A copy keeps the enabled flag; its lifecycle starts afresh.
    Behaviour(const Behaviour& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneInternals;
    friend class BehaviourList;

    int _slots[4] = {-1, -1, -1, -1};  // index in each of the manager's lists (BehaviourSlot), -1 when absent
    unsigned _notOverridden = 0;       // bits of the per-frame methods found to be the base versions
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _activeAndEnabled = false;
    bool _destroyCalled = false;
};

}  // namespace engine

// The lookup templates need GameObject; including either header gives both.
#include "engine/scene/GameObject.h"
