#pragma once
// Internal to engine/scene: the lifecycle state machine, destruction and the per-frame behaviour lists.
//
// Destruction has two steps. Killing runs OnDisable/OnDestroy, marks the objects dead (Refs read null),
// takes them off the frame lists and out of the hierarchy into a graveyard. The graveyard is freed when the
// outermost engine call (DispatchScope) returns, so a callback that destroys its own object, or the one whose
// loop is calling it, never runs on freed memory.

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UiRevision.h"

namespace engine {

class SceneManager;

class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

enum BehaviourSlot : int { StartSlot, FixedUpdateSlot, UpdateSlot, LateUpdateSlot, SlotCount };

// Behaviours in the order they were added. Removal leaves a hole (so a loop in progress is not disturbed),
// filled in by Compact once no loop runs; each behaviour knows its index, so removal costs O(1).
class BehaviourList {
public:
    explicit BehaviourList(int slot) : _slot(slot) {}
    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    [[nodiscard]] std::size_t Size() const { return _items.size(); }
    [[nodiscard]] Behaviour* At(std::size_t index) const { return _items[index]; }
    void BeginLoop() { ++_loops; }
    void EndLoop();
    void Clear();

private:
    void Compact();
    std::vector<Behaviour*> _items;
    std::size_t _holes = 0;
    int _loops = 0;
    int _slot;
};

class SceneInternals {
public:
    // Runs one callback; an exception is logged with the behaviour as context.
    static void Call(Behaviour& behaviour, void (Behaviour::*method)());
    // Brings a behaviour's lifecycle in line with its flags: Awake, then OnEnable or OnDisable.
    static void Refresh(Behaviour& behaviour);
    static void RefreshComponents(GameObject& object);
    // Recomputes activeInHierarchy under `object` and refreshes the objects whose value changed.
    static void UpdateActiveInHierarchy(GameObject& object);
    static void Register(Behaviour& behaviour);
    // AddComponent's second half: takes ownership, registers and runs Awake/OnEnable when due.
    static void AddComponent(GameObject& object, std::unique_ptr<Component> component);
    static void Unregister(Behaviour& behaviour);

    static void RequestDestroy(Object& object);
    static void RequestDestroyAfter(Object& object, float seconds);
    static void DestroyNow(Object& object);
    // Kills `object` with its subtree. With `rescue`, a descendant that an OnDestroy moved onto a living
    // parent survives (see Component.h); without, it dies where it went.
    static void KillGameObject(GameObject& object, bool rescue = true);
    static void KillComponent(Component& component);
    // Kills every root of the scene and marks it unloaded. Nothing is saved from an unload: objects that
    // OnDestroy moves out of the scene die too.
    static void KillScene(Scene& scene);
    // OnApplicationQuit to every awoken behaviour of every scene.
    static void SendApplicationQuit(SceneManager& manager);

    static std::unique_ptr<GameObject> Detach(GameObject& object);
    // Inserts under `parent` (or among `scene`'s roots) at `index` (-1: last); moves the subtree's scene.
    static void Attach(std::unique_ptr<GameObject> object, Transform* parent, Scene& scene, int index = -1);
    // Throws when nothing may be put under `parent` or into `scene`.
    static void CheckDestination(Transform* parent, Scene& scene);
    static void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);

    static GameObject& Instantiate(const GameObject& original, Transform* parent, const Vector3* position,
                                   const Quaternion* rotation, CloneMap& map);
    static std::unique_ptr<GameObject> CloneTree(const GameObject& original, Scene& scene, CloneMap& map);

    // The frame work of a manager.
    static void RunStarts(SceneManager& manager);
    static void RunFrameMethod(SceneManager& manager, int slot);
    static void RunDestroys(SceneManager& manager);
    static BehaviourList& List(SceneManager& manager, int slot);

    static void Bury(std::unique_ptr<Object> object);
    static void Bury(std::unique_ptr<Scene> scene);

    static void SetPendingOwner(GameObject* owner);
    static GameObject* TakePendingOwner();
    static SceneManager& ManagerOf(const GameObject& object);
    static std::string TypeName(const std::type_info& type);

    // Access for the implementation files.
    static bool Destroying(const Object& object) { return object._destroying; }
    static bool Carried(const GameObject& object) { return object._carried; }
    static void SetDestroyRequested(Object& object) { object._destroyRequested = true; }
    static void MarkDead(Object& object) {
        object._life->alive = false;
        UiRevision::Touch();
    }
    static std::vector<std::unique_ptr<Component>>& Components(GameObject& object) {
        return object._components;
    }
    static std::vector<std::unique_ptr<GameObject>>& Children(Transform& t) { return t._children; }
    static std::vector<std::unique_ptr<GameObject>>& Roots(Scene& scene) { return scene._roots; }
    static GameObject* ParentObject(const GameObject& object);
    static Behaviour* AsBehaviour(Component& component) { return dynamic_cast<Behaviour*>(&component); }
};

}  // namespace engine
