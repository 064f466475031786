/*
 * Drives the life of scene objects: waking and enabling behaviours, cloning and attaching trees,
 * running the frame lists and destroying. Flags on objects and behaviours say what should hold,
 * and Refresh compares them with what was last reported to decide which callback is due.
 * Destruction marks objects dead, takes them off the lists and out of the hierarchy, then hands
 * their memory to the graveyard globals, which are emptied when the dispatch depth falls back to
 * zero. Code that runs callbacks therefore holds a DispatchScope and can still read an object that
 * a callback has killed. The globals have no lock, so all of this has to stay on one thread.
 */
#include "engine/scene/SceneInternals.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Number of open DispatchScopes, plus one while the graveyard is being emptied. Buried memory is
// kept as long as this is above zero.
int g_depth = 0;
std::vector<std::unique_ptr<Object>> g_deadObjects;
std::vector<std::unique_ptr<Scene>> g_deadScenes;
// Hand-over slot between code about to construct a component and whoever calls TakePendingOwner;
// taking the value empties it.
GameObject* g_pendingOwner = nullptr;

void FreeGraveyard() {
    // A destructor that reaches back into the engine must not free the rest under our feet.
    ++g_depth;
    // Destructors may bury more, so each pass moves a list into a local and destroys that, while
    // new arrivals land in the emptied global and are picked up by the next pass. Objects go
    // before scenes within a pass because a GameObject keeps a raw pointer to its Scene.
    while (!g_deadObjects.empty() || !g_deadScenes.empty()) {
        auto objects = std::move(g_deadObjects);
        g_deadObjects.clear();
        objects.clear();
        auto scenes = std::move(g_deadScenes);
        g_deadScenes.clear();
        scenes.clear();
    }
    // Lowered by hand, not through a DispatchScope, whose destructor would call this function
    // again.
    --g_depth;
}

// Restores the pending owner even when a component constructor throws.
class OwnerScope {
public:
    explicit OwnerScope(GameObject* owner) { SceneInternals::SetPendingOwner(owner); }
    // Sets null, not the value from before the scope, so one scope must not be opened inside
    // another whose owner is still needed.
    ~OwnerScope() { SceneInternals::SetPendingOwner(nullptr); }
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;
};

}  // namespace

DispatchScope::DispatchScope() {
    ++g_depth;
}

DispatchScope::~DispatchScope() {
    // Nested scopes leave the freeing to the outermost one. With RunDestroys at depth 1,
    // DestroyNow at 2 and KillComponent at 3, the component buried at 3 is freed when RunDestroys
    // leaves and the count reaches 0.
    if (--g_depth == 0) FreeGraveyard();
}

// --- BehaviourList ---------------------------------------------------------------------------------------

void BehaviourList::Add(Behaviour& behaviour) {
    // A behaviour's slot entry is its index in this list, negative when it is not in it. A second
    // Add therefore changes nothing and the behaviour keeps its place.
    if (behaviour._slots[_slot] >= 0) return;
    behaviour._slots[_slot] = static_cast<int>(_items.size());
    _items.push_back(&behaviour);
}

void BehaviourList::Remove(Behaviour& behaviour) {
    int& index = behaviour._slots[_slot];
    if (index < 0) return;
    // Nulling the entry keeps the others at their indexes. Removing B from [A, B, C] during a loop
    // gives [A, null, C], so the loop still meets C at 2; Compact later makes it [A, C] and sets
    // C's index to 1.
    _items[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    ++_holes;
    if (_loops == 0) Compact();
}

void BehaviourList::EndLoop() {
    // Loops over the same list may nest, and an inner one ending must not shift entries under the
    // outer one. Each BeginLoop needs its EndLoop, or the holes stay for good.
    if (--_loops == 0 && _holes > 0) Compact();
}

void BehaviourList::Compact() {
    std::size_t kept = 0;
    for (Behaviour* behaviour : _items) {
        if (!behaviour) continue;
        behaviour->_slots[_slot] = static_cast<int>(kept);
        // Writing into the vector being read works because kept never passes the read position: an
        // entry moves to its own place or an earlier one, and nothing is reallocated.
        _items[kept++] = behaviour;
    }
    _items.resize(kept);
    _holes = 0;
}

// Resets the stored indexes too, otherwise a later Remove would write to a place that no longer
// exists. Must not run inside a loop with a fixed count such as RunFrameMethod's, since At does no
// range check.
void BehaviourList::Clear() {
    for (Behaviour* behaviour : _items) {
        if (behaviour) behaviour->_slots[_slot] = -1;
    }
    _items.clear();
    _holes = 0;
}

// --- Lifecycle -------------------------------------------------------------------------------------------

void SceneInternals::Call(Behaviour& behaviour, void (Behaviour::*method)()) {
    // Catching here lets the remaining behaviours of a pass run. Callers set their flags before
    // the call, so a callback that throws counts as done: a failed Awake is not repeated, and
    // OnEnable may still follow.
    try {
        (behaviour.*method)();
    } catch (...) {
        Log::Exception(std::current_exception(), &behaviour);
    }
}

// Opens no DispatchScope itself, although it reads the behaviour again after Awake; the caller
// must hold one so that the memory outlives a callback that destroys it.
void SceneInternals::Refresh(Behaviour& behaviour) {
    if (behaviour.IsDestroyed() || !behaviour._gameObject) return;
    GameObject& object = *behaviour._gameObject;
    // A lambda, not a stored value, because Awake can start the destruction and the answer is
    // needed again afterwards.
    auto dying = [&] { return behaviour._destroying || object._destroying; };
    if (!behaviour._awoken) {
        // A behaviour that was never awake has never been enabled either, so leaving here skips no
        // OnDisable that is due.
        if (!object._activeInHierarchy || dying()) return;
        behaviour._awoken = true;
        Call(behaviour, &Behaviour::Awake);
        if (behaviour.IsDestroyed()) return;
    }
    // Dying counts as not wanted. This is how the kill functions get OnDisable: they set
    // _destroying first and then call Refresh.
    const bool wanted = object._activeInHierarchy && behaviour._enabled && !dying();
    if (wanted == behaviour._activeAndEnabled) return;
    // Stored before the callback, so a Refresh nested inside OnEnable or OnDisable compares with
    // the new state and does not send the same callback twice.
    behaviour._activeAndEnabled = wanted;
    if (wanted) {
        // Start runs once in a lifetime, so a started behaviour is not queued again. One disabled
        // and enabled again before its Start keeps its first place in the queue.
        if (!behaviour._started && !behaviour._startQueued) {
            behaviour._startQueued = true;
            // Queued before OnEnable runs, so behaviours that OnEnable itself enables get their
            // Start after this one.
            List(ManagerOf(object), StartSlot).Add(behaviour);
        }
        Call(behaviour, &Behaviour::OnEnable);
    } else {
        Call(behaviour, &Behaviour::OnDisable);
    }
}

void SceneInternals::RefreshComponents(GameObject& object) {
    DispatchScope scope;
    // A snapshot: callbacks may add or destroy components; destroyed ones stay in memory until the scope
    // ends.
    std::vector<Behaviour*> behaviours;
    for (auto& component : object._components) {
        if (Behaviour* behaviour = AsBehaviour(*component)) behaviours.push_back(behaviour);
    }
    // Behaviours added by these callbacks are not in the snapshot and need not be: AddComponent
    // refreshes them itself.
    for (Behaviour* behaviour : behaviours) Refresh(*behaviour);
}

// Works in two passes: first the flags of the whole affected subtree, then the callbacks, so no
// callback sees a half-updated hierarchy.
void SceneInternals::UpdateActiveInHierarchy(GameObject& object) {
    DispatchScope scope;
    std::vector<GameObject*> changed;
    auto propagate = [&changed](auto& self, GameObject& node, bool parentActive) -> void {
        const bool active = parentActive && node._activeSelf;
        // An unchanged node ends the descent, as its children depend on its value and their own
        // _activeSelf. Switching off a parent whose child was already off leaves that child's
        // subtree alone.
        if (active == node._activeInHierarchy) return;
        node._activeInHierarchy = active;
        changed.push_back(&node);
        for (auto& child : node._transform->_children) self(self, *child, active);
    };
    GameObject* parent = ParentObject(object);
    propagate(propagate, object, parent ? parent->_activeInHierarchy : true);
    for (GameObject* node : changed) {
        // Earlier callbacks may have destroyed a node or switched it back. Refresh goes by the
        // flags of the moment, so a node that is back in its old state gets no callbacks.
        if (!node->IsDestroyed()) RefreshComponents(*node);
    }
}

void SceneInternals::Register(Behaviour& behaviour) {
    SceneManager& manager = ManagerOf(*behaviour._gameObject);
    for (int slot : {FixedUpdateSlot, UpdateSlot, LateUpdateSlot}) {
        // Bit number `slot` of _notOverridden marks a method known to be the base version.
        // UpdateSlot is 2, so its mask is 4: a behaviour with the value 4 joins the FixedUpdate
        // and LateUpdate lists but not the Update list. Inactive behaviours are listed too and are
        // skipped when the loop runs.
        if (!(behaviour._notOverridden & (1u << slot))) List(manager, slot).Add(behaviour);
    }
}

void SceneInternals::Unregister(Behaviour& behaviour) {
    // A behaviour in no list is done here, without looking up its manager.
    if (std::none_of(std::begin(behaviour._slots), std::end(behaviour._slots), [](int i) { return i >= 0; }))
        return;
    SceneManager& manager = ManagerOf(*behaviour._gameObject);
    for (int slot = 0; slot < SlotCount; ++slot) List(manager, slot).Remove(behaviour);
}

void SceneInternals::AddComponent(GameObject& object, std::unique_ptr<Component> component) {
    // The owner must already be set when the component arrives; this function does not fill it in.
    if (component->_gameObject != &object) {
        throw InvalidOperationException("A component must be constructed by AddComponent");
    }
    DispatchScope scope;
    Component& added = *component;
    object._components.push_back(std::move(component));
    Behaviour* behaviour = AsBehaviour(added);
    // The object owns the component even when dying, but it gets no callbacks and joins no list. A
    // kill in progress marks it dead with the others.
    if (!behaviour || object._destroying || object.IsDestroyed()) return;
    // The mark may sit on an ancestor, so the walk goes up to the top of the tree.
    for (const GameObject* node = &object; node; node = ParentObject(*node)) {
        if (node->_detached) return;  // Instantiate registers the copy once it is attached
    }
    Register(*behaviour);
    // Must follow Register. Awake may destroy the behaviour, and Unregister then has to find it in
    // the lists; registering afterwards would leave a dead pointer in them.
    Refresh(*behaviour);
}

// --- Destruction -----------------------------------------------------------------------------------------

void SceneInternals::RequestDestroy(Object& object) {
    // The flag keeps an object from being queued twice, however often destruction is requested
    // before the queue runs.
    if (object.IsDestroyed() || object._destroyRequested) return;
    GameObject* owner = dynamic_cast<GameObject*>(&object);
    if (!owner) {
        auto* component = dynamic_cast<Component*>(&object);
        if (!component) {
            // Not a scene object: nothing defers its end.
            MarkDead(object);
            return;
        }
        if (dynamic_cast<Transform*>(component)) {
            Log::Error(Format("Cannot destroy the Transform of '{0}'; destroy the object instead",
                              component->name()),
                       component);
            return;
        }
        owner = component->_gameObject;
    }
    object._destroyRequested = true;
    // The life record goes along with the raw pointer because the object may die and be freed
    // before its turn; RunDestroys checks the record before it touches the pointer.
    ManagerOf(*owner)._destroyQueue.push_back({object.Life(), &object});
}

void SceneInternals::RequestDestroyAfter(Object& object, float seconds) {
    // Written as a negation so that NaN takes this branch as well as zero and negative delays.
    if (!(seconds > 0)) {
        RequestDestroy(object);
        return;
    }
    // _destroyRequested is tested but not set, so a plain request can still overtake a timed one.
    // Several timed requests may wait for one object; the earliest to fall due wins and the others
    // are dropped once it is dead.
    if (object.IsDestroyed() || object._destroyRequested) return;
    GameObject* owner = dynamic_cast<GameObject*>(&object);
    if (!owner) {
        auto* component = dynamic_cast<Component*>(&object);
        // Transforms and plain objects get RequestDestroy's answer when due; plain ones have no manager.
        if (!component) {
            RequestDestroy(object);
            return;
        }
        owner = component->_gameObject;
    }
    SceneManager& manager = ManagerOf(*owner);
    // Stores an absolute time: at clock 10 with a delay of 2.5 the object is due at 12.5, and goes
    // in the first RunDestroys that sees 12.5 or later.
    manager._timedDestroys.push_back(
        {object.Life(), &object, manager.application().GetClock().time + seconds});
}

void SceneInternals::DestroyNow(Object& object) {
    if (object.IsDestroyed()) return;
    DispatchScope scope;
    // The order of the casts matters: a Transform is also a Component, so it has to be recognised
    // before the Component branch, which would remove it from its object.
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        KillGameObject(*gameObject);
    } else if (auto* transform = dynamic_cast<Transform*>(&object)) {
        Log::Error(
            Format("Cannot destroy the Transform of '{0}'; destroy the object instead", transform->name()),
            transform);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        KillComponent(*component);
    } else {
        MarkDead(object);
    }
}

// Goes in phases: mark the subtree, OnDisable for all, OnDestroy node by node with rescue, mark
// dead, take out of the hierarchy, then wake the saved nodes. Callbacks may move, add or destroy
// objects in between, so each phase looks at the flags and parents again.
void SceneInternals::KillGameObject(GameObject& root, bool rescue) {
    if (root.IsDestroyed() || root._destroying) return;
    DispatchScope scope;
    // The nodes this call destroys, in depth-first order. A node already dying belongs, with its subtree, to
    // a destruction further up the stack, which finishes it.
    std::vector<GameObject*> nodes;
    auto collect = [&nodes](auto& self, GameObject& node) -> void {
        if (node._destroying || node.IsDestroyed()) return;
        // Set before any callback, so a nested kill of the same node returns at once and Refresh
        // sees it as dying.
        node._destroying = true;
        nodes.push_back(&node);
        for (auto& child : node._transform->_children) self(self, *child);
    };
    collect(collect, root);
    // Marks nodes that die because of an ancestor; the root stays unmarked. A saved node loses the
    // mark, which is how the burial loop below tells it from a dying one that was moved.
    for (std::size_t i = 1; i < nodes.size(); ++i) nodes[i]->_carried = true;
    std::vector<GameObject*> sorted = nodes;
    // Sorted by address only for the binary search in `ours`; `nodes` keeps the depth-first order
    // that the callbacks need.
    std::sort(sorted.begin(), sorted.end());
    auto ours = [&sorted](const GameObject* node) {
        return std::binary_search(sorted.begin(), sorted.end(), node);
    };
    // Whether a node still hangs under the root, or an OnDestroy has moved it (or a node above it) out.
    auto underRoot = [&](const GameObject& node) {
        // Climbs through this call's nodes and stops at the first foreign one. With root R, child
        // A and grandchild B, moving A under an outside object X makes B climb to A and then X, so
        // B has left along with A.
        const GameObject* up = &node;
        while (up && up != &root && ours(up)) up = ParentObject(*up);
        return up == &root;
    };
    // A node moved out onto a living parent (or to the roots) is saved; one moved into some other dying
    // object is not.
    auto saves = [&](const GameObject& node) {
        if (!rescue || underRoot(node)) return false;
        const GameObject* up = ParentObject(node);
        // Passes over nodes of this call to the first outside ancestor, which decides. If A was
        // moved under living X, A is saved first, and its child B then climbs through A to X and
        // is saved as well. Reaching null means the tree now stands among the roots.
        for (; up && ours(up); up = ParentObject(*up)) {
            if (up->IsDestroyed()) return false;  // saved earlier, then destroyed by a callback
        }
        return !up || !(up->_destroying || up->IsDestroyed());
    };

    // Snapshots: callbacks may add or destroy components; destroyed ones stay in memory until the scope ends.
    std::vector<Behaviour*> behaviours;
    std::vector<std::size_t> firstOfNode;  // index into `behaviours` of each node's first behaviour
    for (GameObject* node : nodes) {
        firstOfNode.push_back(behaviours.size());
        for (auto& component : node->_components) {
            if (Behaviour* behaviour = AsBehaviour(*component)) behaviours.push_back(behaviour);
        }
    }
    // A closing entry, so that node n owns the range from entry n up to entry n + 1. Nodes with 2,
    // 0 and 1 behaviours give 0, 2, 2, 3, and the middle node's range is empty.
    firstOfNode.push_back(behaviours.size());
    for (Behaviour* behaviour : behaviours) Refresh(*behaviour);  // OnDisable

    // OnDestroy node by node, so a node moved out by an earlier one is judged before its own would run. The
    // move must come from an ancestor's (or an earlier node's) OnDestroy: once a node's OnDestroy ran, it
    // dies.
    std::vector<GameObject*> saved;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        GameObject& node = *nodes[n];
        // The root is what the caller asked to destroy, so moving it elsewhere does not save it.
        if (&node != &root && saves(node)) {
            // At once, so later callbacks treat it as the living object it is (DestroyImmediate works on it).
            node._destroying = false;
            node._carried = false;
            saved.push_back(&node);
            continue;
        }
        for (std::size_t b = firstOfNode[n]; b < firstOfNode[n + 1]; ++b) {
            Behaviour& behaviour = *behaviours[b];
            // OnDestroy pairs with Awake, so a behaviour that never woke gets none. _destroyCalled
            // covers one whose OnDestroy is already running further up the stack and led to this
            // kill.
            if (behaviour.IsDestroyed() || !behaviour._awoken || behaviour._destroyCalled) continue;
            behaviour._destroyCalled = true;
            Call(behaviour, &Behaviour::OnDestroy);
        }
    }

    // Marking waits until the OnDestroy calls are over, so those callbacks can still reach the
    // other nodes of the subtree.
    for (GameObject* node : nodes) {
        if (!node->_destroying) continue;
        for (auto& component : node->_components) {
            // Reads the component list itself, not the snapshot, to include components added by
            // callbacks. The frame lists hold raw pointers, so behaviours must leave them before
            // their memory goes.
            if (Behaviour* behaviour = AsBehaviour(*component)) Unregister(*behaviour);
            MarkDead(*component);
        }
        MarkDead(*node);
    }
    // A dying node moved out of the root's subtree (too late, or where nothing is saved) leaves the hierarchy
    // by itself, unless it hangs under another such node, which takes it along.
    for (std::size_t n = 1; n < nodes.size(); ++n) {
        GameObject& node = *nodes[n];
        if (!node._carried || underRoot(node)) continue;  // saved, or goes with the root
        const GameObject* parent = ParentObject(node);
        // Only the topmost moved-out node is detached; ownership takes its dying children along.
        // If A and its child B both left the root, A is buried here and B goes with it.
        if (parent && ours(parent) && parent->_carried && !underRoot(*parent)) continue;
        Bury(Detach(node));
    }
    Bury(Detach(root));
    // Comes last, so OnEnable runs when the dead nodes have already left the hierarchy.
    for (GameObject* node : saved) {
        if (!node->IsDestroyed()) RefreshComponents(*node);  // OnEnable again, as its flags say
    }
}

void SceneInternals::KillComponent(Component& component) {
    if (component.IsDestroyed() || component._destroying) return;
    DispatchScope scope;
    // Stops a nested kill of the same component and makes the Refresh below send OnDisable.
    component._destroying = true;
    Behaviour* behaviour = AsBehaviour(component);
    if (behaviour) {
        Refresh(*behaviour);  // OnDisable
        if (!behaviour->IsDestroyed() && behaviour->_awoken && !behaviour->_destroyCalled) {
            behaviour->_destroyCalled = true;
            Call(*behaviour, &Behaviour::OnDestroy);
        }
    }
    // Its object may have been destroyed meanwhile; then the component went with it.
    if (component.IsDestroyed()) return;
    if (behaviour) Unregister(*behaviour);
    MarkDead(component);
    auto& components = component._gameObject->_components;
    auto it = std::find_if(components.begin(), components.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (it == components.end()) return;
    // Moved out before the erase, which would otherwise delete the component while its own
    // callback may still be on the stack.
    std::unique_ptr<Component> owned = std::move(*it);
    components.erase(it);
    Bury(std::move(owned));
}

void SceneInternals::KillScene(Scene& scene) {
    DispatchScope scope;
    scene._loaded = false;  // nothing new can enter it now
    UiRevision::Touch();
    while (!scene._attachments.empty()) {
        auto last = std::move(scene._attachments.back());
        // Taken off the list before it is released, so code run by the release no longer finds it
        // there.
        scene._attachments.pop_back();
        try {
            last.reset();
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
    // A copy, because each kill takes its root out of _roots and callbacks may remove others. A
    // root already killed that way is still readable under the scope, and KillGameObject returns
    // at once for it.
    std::vector<GameObject*> roots;
    for (auto& root : scene._roots) roots.push_back(root.get());
    for (GameObject* root : roots) KillGameObject(*root, false);
}

void SceneInternals::SendApplicationQuit(SceneManager& manager) {
    DispatchScope scope;
    struct Receiver {
        Behaviour* behaviour;
        std::shared_ptr<const ObjectLife> life;
    };
    // Receivers are gathered before the first call, since a callback may change the scenes being
    // walked. The life record then skips those destroyed by an earlier receiver. Inactive
    // behaviours are included if they were ever awake.
    std::vector<Receiver> receivers;
    for (Scene* scene : manager.AllScenes()) {
        for (Behaviour* behaviour : scene->FindObjectsOfType<Behaviour>(true)) {
            if (behaviour->_awoken) receivers.push_back({behaviour, behaviour->Life()});
        }
    }
    for (const Receiver& receiver : receivers) {
        if (receiver.life->alive) Call(*receiver.behaviour, &Behaviour::OnApplicationQuit);
    }
}

// --- Hierarchy -------------------------------------------------------------------------------------------

std::unique_ptr<GameObject> SceneInternals::Detach(GameObject& object) {
    Transform* parent = object._transform->_parent;
    // A root has no parent, and its owner is the scene's root list instead.
    auto& siblings = parent ? parent->_children : object._scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const std::unique_ptr<GameObject>& o) { return o.get() == &object; });
    if (it == siblings.end())
        throw InvalidOperationException(Format("'{0}' is not in the hierarchy", object.name()));
    // Ownership passes to the caller, who has to Attach or Bury the result; merely dropping it
    // frees the subtree at once, even under a running callback. _scene stays set, so ManagerOf
    // still works on a detached object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    object._transform->_parent = nullptr;
    UiRevision::Touch();
    return owned;
}

void SceneInternals::Attach(std::unique_ptr<GameObject> object, Transform* parent, Scene& scene, int index) {
    GameObject& node = *object;
    // The parent's scene wins over the `scene` argument. Nothing is checked or refreshed here:
    // Instantiate calls CheckDestination before and UpdateActiveInHierarchy after.
    Scene& target = parent ? *parent->_gameObject->_scene : scene;
    auto& siblings = parent ? parent->_children : target._roots;
    const int count = static_cast<int>(siblings.size());
    // Out-of-range indexes mean the end. With 3 siblings, -1 and 7 both become 3, while 1 inserts
    // before the second.
    const int at = index < 0 || index > count ? count : index;
    siblings.insert(siblings.begin() + at, std::move(object));
    node._transform->_parent = parent;
    UiRevision::Touch();
    // The objects of a tree share one scene, so comparing the top node is enough to skip the walk.
    if (node._scene != &target) {
        auto move = [&target](auto& self, GameObject& n) -> void {
            n._scene = &target;
            for (auto& child : n._transform->_children) self(self, *child);
        };
        move(move, node);
    }
}

void SceneInternals::CheckDestination(Transform* parent, Scene& scene) {
    // Mirrors Attach: with a parent, its own scene is the one tested and `scene` is ignored.
    if (parent) {
        GameObject& owner = parent->gameObject();
        if (owner.IsDestroyed() || owner._destroying) {
            throw InvalidOperationException(
                Format("Cannot put an object under '{0}': it is being destroyed", owner.name()));
        }
        if (!owner._scene->_loaded) {
            throw InvalidOperationException(
                Format("Cannot put an object under '{0}': its scene is unloaded", owner.name()));
        }
    } else if (!scene._loaded) {
        throw InvalidOperationException(
            Format("Cannot put an object into scene '{0}': it is unloaded", scene.name()));
    }
}

void SceneInternals::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    // Appends parents before their children and does not clear `out` first.
    out.push_back(&root);
    for (auto& child : root._transform->_children) CollectSubtree(*child, out);
}

GameObject* SceneInternals::ParentObject(const GameObject& object) {
    Transform* parent = object._transform->_parent;
    return parent ? parent->_gameObject : nullptr;
}

// --- Instantiate -----------------------------------------------------------------------------------------

std::unique_ptr<GameObject> SceneInternals::CloneTree(const GameObject& original, Scene& scene,
                                                      CloneMap& map) {
    auto copy = std::unique_ptr<GameObject>(new GameObject(original.name(), scene));
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    // Until Instantiate clears this, AddComponent on the copy only stores the component, so no
    // callback runs in a half-built tree.
    copy->_detached = true;
    Transform& transform = *copy->_transform;
    const Transform& source = *original._transform;
    transform._localPosition = source._localPosition;
    transform._localRotation = source._localRotation;
    transform._localScale = source._localScale;
    // Pairs each original with its copy. OnCloned receives the finished map and can look up copies
    // through it.
    map.Add(original, *copy);
    map.Add(source, transform);

    for (const auto& component : original._components) {
        // The new GameObject already has a Transform, whose values were copied above.
        if (component.get() == original._transform || component->IsDestroyed()) continue;
        const Component& from = *component;
        std::unique_ptr<Component> cloned;
        {
            OwnerScope owner(copy.get());
            cloned = from.CloneInto(*copy);
        }
        if (!cloned) {
            throw InvalidOperationException(
                Format("Cannot instantiate '{0}': {1} cannot be cloned (no CloneInto)", original.name(),
                       TypeName(typeid(from))));
        }
        cloned->_gameObject = copy.get();
        map.Add(from, *cloned);
        copy->_components.push_back(std::move(cloned));
    }
    for (const auto& child : source._children) {
        auto childCopy = CloneTree(*child, scene, map);
        // Linked by hand rather than through Attach: the copy was made for this scene and the tree
        // is not in the hierarchy yet. If a later clone throws, the unique_ptrs free what was
        // built.
        childCopy->_transform->_parent = &transform;
        transform._children.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject& SceneInternals::Instantiate(const GameObject& original, Transform* parent,
                                        const Vector3* position, const Quaternion* rotation, CloneMap& map) {
    if (original.IsDestroyed()) {
        throw ObjectDisposedException(
            Format("Cannot instantiate '{0}': it has been destroyed", original.name()));
    }
    // Without a parent the copy goes into the active scene, which need not be the original's.
    Scene& scene = parent ? parent->gameObject().scene() : ManagerOf(original).ActiveScene();
    CheckDestination(parent, scene);
    DispatchScope scope;
    std::unique_ptr<GameObject> root = CloneTree(original, scene, map);
    root->SetName(original.name() + "(Clone)");

    std::vector<GameObject*> nodes;
    CollectSubtree(*root, nodes);
    // Runs after the whole tree is cloned, so the map also holds objects that come later in the
    // tree than the one asking.
    for (GameObject* node : nodes) {
        // By index: OnCloned may add components.
        for (std::size_t i = 0; i < node->_components.size(); ++i) node->_components[i]->OnCloned(map);
    }
    if (!parent) {
        // The copied local values were relative to the original's parent. With an unrotated,
        // unscaled parent at x = 5 and a local x of 1, the copy among the roots gets 6. The local
        // scale is kept as copied.
        root->_transform->_localPosition = original._transform->position();
        root->_transform->_localRotation = original._transform->rotation();
    }
    GameObject& result = *root;
    Attach(std::move(root), parent, scene);
    for (GameObject* node : nodes) node->_detached = false;
    // Set after Attach, because the result depends on the new parent.
    if (position) result._transform->SetPosition(*position);
    if (rotation) result._transform->SetRotation(*rotation);
    // The whole tree is registered before the first Awake below, for a callback may destroy some
    // of these behaviours and they must then already be in the lists.
    for (GameObject* node : nodes) {
        for (auto& component : node->_components) {
            if (Behaviour* behaviour = AsBehaviour(*component)) Register(*behaviour);
        }
    }
    UpdateActiveInHierarchy(result);
    return result;
}

// --- Frame -----------------------------------------------------------------------------------------------

BehaviourList& SceneInternals::List(SceneManager& manager, int slot) {
    return *manager._lists[static_cast<std::size_t>(slot)];
}

void SceneInternals::RunStarts(SceneManager& manager) {
    DispatchScope scope;
    BehaviourList& list = List(manager, StartSlot);
    list.BeginLoop();
    // Behaviours enabled by a Start start in the same pass.
    for (std::size_t i = 0; i < list.Size(); ++i) {
        Behaviour* behaviour = list.At(i);
        if (!behaviour) continue;
        // Leaves a hole, since the loop is open, so the index stays right. Taken out before Start
        // runs, and also when inactive: clearing _startQueued lets the next enable queue it again.
        list.Remove(*behaviour);
        behaviour->_startQueued = false;
        if (behaviour->_activeAndEnabled && !behaviour->_started) {
            behaviour->_started = true;
            Call(*behaviour, &Behaviour::Start);
        }
    }
    list.EndLoop();
}

void SceneInternals::RunFrameMethod(SceneManager& manager, int slot) {
    // Indexed by slot. StartSlot has no entry to call, as RunStarts handles it, so it must not be
    // passed here.
    static constexpr void (Behaviour::*methods[SlotCount])() = {nullptr, &Behaviour::FixedUpdate,
                                                                &Behaviour::Update, &Behaviour::LateUpdate};
    DispatchScope scope;
    BehaviourList& list = List(manager, slot);
    const unsigned bit = 1u << slot;
    list.BeginLoop();
    // Behaviours added during the loop run from the next frame on.
    const std::size_t count = list.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = list.At(i);
        // Requiring _started keeps a behaviour's frame methods from running before its Start.
        if (!behaviour || !behaviour->_activeAndEnabled || !behaviour->_started) continue;
        // The callback may remove its own behaviour, and the entry at i is then null. Compaction
        // waits for EndLoop, so no other behaviour can have moved into that place.
        Call(*behaviour, methods[slot]);
        // The base version ran: the behaviour has no such method and leaves the list for good.
        if ((behaviour->_notOverridden & bit) && list.At(i) == behaviour) list.Remove(*behaviour);
    }
    list.EndLoop();
}

void SceneInternals::RunDestroys(SceneManager& manager) {
    DispatchScope scope;
    // Due timed destroys join the queue first, in call order; dead ones are dropped.
    const double now = manager.application().GetClock().time;
    // RequestDestroy appends to _destroyQueue and leaves _timedDestroys alone, so it may be called
    // while that vector is being filtered.
    std::erase_if(manager._timedDestroys, [now](const SceneManager::TimedDestroy& timed) {
        if (!timed.life->alive) return true;
        if (timed.due > now) return false;
        RequestDestroy(*timed.object);
        return true;
    });
    auto& queue = manager._destroyQueue;
    // The size is read again each time, so requests made by an OnDestroy in this pass are carried
    // out in the same pass.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const SceneManager::DestroyRequest request = queue[i];  // a copy: destruction may queue more
        if (request.life->alive) DestroyNow(*request.object);
    }
    queue.clear();
}

// --- Misc ------------------------------------------------------------------------------------------------

void SceneInternals::Bury(std::unique_ptr<Object> object) {
    if (!object) return;
    g_deadObjects.push_back(std::move(object));
    // With no scope open, no later scope end is coming to free the object, so it happens now.
    if (g_depth == 0) FreeGraveyard();
}

void SceneInternals::Bury(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    g_deadScenes.push_back(std::move(scene));
    if (g_depth == 0) FreeGraveyard();
}

void SceneInternals::SetPendingOwner(GameObject* owner) {
    g_pendingOwner = owner;
}

GameObject* SceneInternals::TakePendingOwner() {
    // Emptied on reading, so one owner serves a single construction.
    return std::exchange(g_pendingOwner, nullptr);
}

SceneManager& SceneInternals::ManagerOf(const GameObject& object) {
    return *object._scene->_manager;
}

std::string SceneInternals::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc buffer, hence std::free as the deleter. For engine::Scene it
    // turns "N6engine5SceneE" into "engine::Scene"; if it fails, the raw name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace engine
