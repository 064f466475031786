/*
 * Builds small hierarchies in a fresh world for each test and reads them back through the engine's
 * scene API: references, ids, layers, lookups, copying and unloading. Door is the shared probe: it
 * counts its Awakes, holds one reference for a target inside the copied hierarchy and one for a
 * target outside, and can also be found as an IOpenable. Setup calls such as CreateGameObject and
 * SetActive take effect at once, whereas Destroy needs a Frame to finish, so the order of calls
 * around Frame matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/Layers.h"

using namespace engine;
using ::testing::ElementsAre;

namespace scene_test {
namespace {

using Objects = SceneTest;

// Not derived from Component, so a lookup or a Ref by this type has to work from the concrete
// object behind it.
class IOpenable {
public:
    virtual ~IOpenable() = default;
    virtual void Open() = 0;
};

// Copyable fields and a reference that Instantiate points at the copied hierarchy.
class Door : public Behaviour, public IOpenable {
public:
    // Supplies what Instantiate needs to copy the component; without it a copy throws, as with
    // Unclonable below.
    HUSH_CLONABLE(Door)
    void Open() override { open = true; }
    // Both references go through the map because the door can't tell which target was copied.
    // Remap redirects one whose target has a copy and leaves the other as it was.
    void OnCloned(const CloneMap& map) override {
        map.Remap(hinge);
        map.Remap(outside);
    }

    bool open = false;
    float speed = 1;
    // Copied like any other field, so an active copy starts at the original's count and adds its
    // own Awake: 1 + 1 = 2.
    int awakes = 0;
    Ref<Transform> hinge;
    Ref<Transform> outside;

protected:
    void Awake() override { ++awakes; }
};

// No CloneInto: cannot be copied.
class Unclonable : public Component {};

TEST_F(Objects, ARefReadsNullOnceItsObjectIsDestroyed) {
    GameObject& object = scene.CreateGameObject("Door");
    Door& door = object.AddComponent<Door>();
    Ref<GameObject> objectRef = object;
    Ref<Door> doorRef = door;
    // The interface is a second base, so this pointer may differ from the Door's own address; the
    // Ref must still notice when the object dies.
    Ref<IOpenable> openable = static_cast<IOpenable*>(&door);
    // Made from another Ref rather than from the object, yet both this one and the const copy must
    // turn null together with it.
    Ref<Behaviour> widened = doorRef;
    const Ref<Door> copy = doorRef;
    EXPECT_TRUE(openable);
    EXPECT_EQ(widened.Get(), &door);
    openable->Open();
    EXPECT_TRUE(door.open);

    // Only marks the object, so every reference stays usable up to the next Frame. After that
    // frame only the Refs are read, no longer `object` or `door`.
    Destroy(object);
    EXPECT_TRUE(object.IsDestroyRequested());
    EXPECT_TRUE(objectRef && doorRef && openable) << "valid until the frame's Destroy phase";
    Frame();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(doorRef);
    EXPECT_FALSE(copy);
    EXPECT_EQ(openable.Get(), nullptr);
    EXPECT_EQ(widened, nullptr);
    // Two different errors: a Ref whose object has died throws ObjectDisposedException, one that
    // was never set throws InvalidOperationException.
    EXPECT_THROW(doorRef->Open(), ObjectDisposedException);
    EXPECT_THROW(*Ref<Door>(), InvalidOperationException);

    GameObject& second = scene.CreateGameObject("Second");
    Ref<Door> immediate = second.AddComponent<Door>();
    // Takes effect without a Frame, both for the Ref and for the owner's component list.
    DestroyImmediate(immediate.Get());
    EXPECT_FALSE(immediate);
    EXPECT_EQ(second.GetComponent<Door>(), nullptr);
}

TEST_F(Objects, InstanceIdsAreUniqueAndObjectsHaveNamesTagsAndLayers) {
    GameObject& a = scene.CreateGameObject("A");
    GameObject& b = scene.CreateGameObject("B");
    EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
    // A Transform has an id of its own, while its name and tag are those of its game object.
    EXPECT_NE(a.GetInstanceID(), a.transform().GetInstanceID());
    EXPECT_EQ(a.transform().name(), "A");
    EXPECT_EQ(a.tag(), "Untagged");
    a.SetTag("Player");
    EXPECT_TRUE(a.transform().CompareTag("Player"));

    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    // Reading a name outside the layer range is tolerated, but Define and SetLayer throw for such
    // an index.
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    Layers::Define(9, "Door");
    EXPECT_EQ(LayerMask::NameToLayer("Door"), 9);
    EXPECT_EQ(LayerMask::LayerToName(9), "Door");
    // Default gives bit 0 and Door bit 9, so the mask is 1 + 512 = 513. The unknown name adds no
    // bit, although NameToLayer reports -1 for it.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Door", "Nowhere"}), (1 << 0) | (1 << 9));
    EXPECT_THROW(Layers::Define(32, "Bad"), ArgumentOutOfRangeException);
    a.SetLayer(LayerMask::NameToLayer("Door"));
    EXPECT_EQ(a.layer(), 9);
    EXPECT_THROW(a.SetLayer(-1), ArgumentOutOfRangeException);
}

TEST_F(Objects, ComponentLookupsFollowTheHierarchyAndSkipInactiveObjects) {
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& child = scene.CreateGameObject("Child", &root.transform());
    GameObject& hidden = scene.CreateGameObject("Hidden", &child.transform());
    Door& rootDoor = root.AddComponent<Door>();
    Door& childDoor = child.AddComponent<Door>();
    Door& hiddenDoor = hidden.AddComponent<Door>();
    // Only this object is switched off, so each difference between a plain lookup and one passing
    // true comes from it.
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponent<IOpenable>(), &rootDoor);
    EXPECT_EQ(root.GetComponent<Transform>(), &root.transform());
    EXPECT_EQ(child.GetComponent<Unclonable>(), nullptr);
    EXPECT_EQ(childDoor.GetComponentInParent<Door>(), &childDoor);
    EXPECT_EQ(hiddenDoor.GetComponentInParent<Door>(), &childDoor) << "the inactive object itself is skipped";
    EXPECT_EQ(hiddenDoor.GetComponentInParent<Door>(true), &hiddenDoor);
    // ElementsAre checks the order too: downward searches list a parent before its child, the
    // upward one below starts at the object itself and ends at the root.
    EXPECT_THAT(root.GetComponentsInChildren<IOpenable>(), ElementsAre(&rootDoor, &childDoor));
    EXPECT_THAT(root.GetComponentsInChildren<Door>(true), ElementsAre(&rootDoor, &childDoor, &hiddenDoor));
    EXPECT_EQ(hidden.GetComponentInChildren<Door>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Door>(true), &hiddenDoor);
    EXPECT_THAT(hiddenDoor.GetComponentsInParent<Door>(true),
                ElementsAre(&hiddenDoor, &childDoor, &rootDoor));
}

TEST_F(Objects, FindsObjectsOfATypeAndByNameOrPath) {
    GameObject& level = scene.CreateGameObject("Level");
    GameObject& hall = scene.CreateGameObject("Hall", &level.transform());
    GameObject& cellar = scene.CreateGameObject("Cellar", &level.transform());
    GameObject& yard = scene.CreateGameObject("Yard");
    Door& hallDoor = hall.AddComponent<Door>();
    Door& cellarDoor = cellar.AddComponent<Door>();
    Door& yardDoor = yard.AddComponent<Door>();
    cellar.SetActive(false);
    Scene& other = scenes.CreateScene("Other");
    Door& otherDoor = other.CreateGameObject("Shed").AddComponent<Door>();

    EXPECT_THAT(scene.FindObjectsOfType<Door>(), ElementsAre(&hallDoor, &yardDoor));
    EXPECT_THAT(scene.FindObjectsOfType<IOpenable>(true), ElementsAre(&hallDoor, &cellarDoor, &yardDoor));
    EXPECT_EQ(scene.FindObjectOfType<Door>(), &hallDoor);
    EXPECT_EQ(scene.FindObjectOfType<Unclonable>(true), nullptr);
    // The manager searches across its scenes, whereas the calls on `scene` above never report the
    // Shed's door.
    EXPECT_THAT(scenes.FindObjectsOfType<Door>(), ElementsAre(&hallDoor, &yardDoor, &otherDoor));

    // A bare name also matches a nested object; a path names each step from the root, with or
    // without the leading slash.
    EXPECT_EQ(scene.Find("Hall"), &hall);
    EXPECT_EQ(scene.Find("Level/Hall"), &hall);
    EXPECT_EQ(scene.Find("/Level/Hall"), &hall);
    EXPECT_EQ(scene.Find("Cellar"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(scene.Find("Level/Cellar"), nullptr);
    EXPECT_EQ(scene.Find("Shed"), nullptr) << "another scene";
}

TEST_F(Objects, InstantiateCopiesTheHierarchyAndPointsInnerReferencesAtTheCopy) {
    GameObject& outsider = scene.CreateGameObject("Outsider");
    GameObject& prefab = scene.CreateGameObject("Door");
    prefab.SetTag("Door");
    prefab.SetLayer(4);
    prefab.transform().SetPosition({1, 2, 3});
    prefab.transform().SetRotation(Rotation::Euler(0, 90, 0));
    GameObject& hinge = scene.CreateGameObject("Hinge", &prefab.transform());
    hinge.transform().SetLocalPosition({0.5f, 0, 0});
    GameObject& handle = scene.CreateGameObject("Handle", &hinge.transform());
    // Switched off before its Door is added, so that Door never wakes and its count stays 0. In
    // the other order the copied count checked at the end would no longer be 0.
    handle.SetActive(false);
    Door& door = prefab.AddComponent<Door>();
    door.speed = 2.5f;
    door.hinge = hinge.transform();
    door.outside = outsider.transform();
    handle.AddComponent<Door>();

    GameObject& copy = Instantiate(prefab);
    EXPECT_EQ(copy.name(), "Door(Clone)");
    EXPECT_NE(copy.GetInstanceID(), prefab.GetInstanceID());
    EXPECT_EQ(copy.tag(), "Door");
    EXPECT_EQ(copy.layer(), 4);
    EXPECT_EQ(scene.GetRootGameObjects().back(), &copy);
    ASSERT_EQ(copy.transform().childCount(), 1);
    Transform& hingeCopy = copy.transform().GetChild(0);
    EXPECT_EQ(hingeCopy.name(), "Hinge");
    ASSERT_NE(hingeCopy.Find("Handle"), nullptr);
    EXPECT_FALSE(hingeCopy.Find("Handle")->gameObject().activeSelf());
    // The copy keeps the prefab's pose, so both hinges sit at the same world point: (0.5, 0, 0)
    // turned 90 degrees about Y and moved by (1, 2, 3) is (1, 2, 2.5).
    EXPECT_NEAR(Vector::Distance(hingeCopy.position(), hinge.transform().position()), 0, 1e-5f);

    Door* doorCopy = copy.GetComponent<Door>();
    ASSERT_NE(doorCopy, nullptr);
    EXPECT_NE(doorCopy, &door);
    EXPECT_EQ(doorCopy->speed, 2.5f);
    EXPECT_EQ(doorCopy->awakes, door.awakes + 1) << "fields copied, then an Awake of its own";
    EXPECT_EQ(doorCopy->hinge.Get(), &hingeCopy);
    EXPECT_EQ(doorCopy->outside.Get(), &outsider.transform()) << "outside references stay";
    EXPECT_EQ(copy.GetComponentsInChildren<Door>(true).size(), 2u);
    // Index 0 is the door on the copy's root, index 1 the one on the inactive handle.
    EXPECT_EQ(copy.GetComponentsInChildren<Door>(true)[1]->awakes, 0) << "inactive copies sleep";

    // Under a parent the local pose is kept; a component original returns the copy's component.
    Transform& shelf = scene.CreateGameObject("Shelf").transform();
    shelf.SetPosition({0, 10, 0});
    // The prefab's (1, 2, 3) becomes the local position below the shelf at (0, 10, 0), which gives
    // (1, 12, 3) in the world.
    Door& placed = Instantiate(door, &shelf);
    EXPECT_EQ(placed.transform().parent(), &shelf);
    EXPECT_NEAR(Vector::Distance(placed.transform().position(), Vector3(1, 12, 3)), 0, 1e-5f);

    GameObject& posed = Instantiate(prefab, {5, 0, 0}, Rotation::identity);
    EXPECT_NEAR(Vector::Distance(posed.transform().position(), Vector3(5, 0, 0)), 0, 1e-5f);

    // One uncopyable component: an error and nothing created.
    hinge.AddComponent<Unclonable>();
    // The uncopyable component sits on a child, so the unchanged root count shows that no partly
    // built copy of the parent is left behind.
    const int roots = scene.rootCount();
    EXPECT_THROW(Instantiate(prefab), InvalidOperationException);
    EXPECT_EQ(scene.rootCount(), roots);
}

TEST_F(Objects, DontDestroyOnLoadKeepsARootObjectThroughAnUnload) {
    LogCapture log;
    // LogCapture still counts the warning while standard error is off. The switch belongs to Log
    // and not to the fixture, so it has to be turned on again below.
    Log::SetStandardErrorEnabled(false);
    Scene& level = scenes.CreateScene("Level");
    GameObject& keeper = level.CreateGameObject("Keeper");
    GameObject& child = level.CreateGameObject("Child", &keeper.transform());
    Ref<GameObject> keeperRef = keeper;
    DontDestroyOnLoad(child);  // only a warning
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    // A component stands for its game object here, and the child moves along with its root.
    DontDestroyOnLoad(keeper.transform());
    Log::SetStandardErrorEnabled(true);
    EXPECT_TRUE(child.dontDestroyOnLoad());
    EXPECT_EQ(&keeper.scene(), &scenes.DontDestroyOnLoadScene());

    // Unloading the active scene makes the manager fall back to the first one.
    scenes.SetActiveScene(level);
    scenes.UnloadScene(level);
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(&scenes.ActiveScene(), &scene);
    // `scene` is empty and `level` is gone, so the first Transform found is the keeper's: the
    // search covers the DontDestroyOnLoad scene as well.
    EXPECT_EQ(scenes.FindObjectOfType<Transform>(), &keeper.transform());
    EXPECT_EQ(&SceneManager::Current(), &scenes);
}

}  // namespace
}  // namespace scene_test
