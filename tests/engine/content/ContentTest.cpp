// Designer data: assets, templates and scenes read from tests/content, refs and injection on instantiation,
// and the errors bad content gives.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace content_test {

enum class Mode { Slow, Fast };
// Gives content the member names to read the enum by. The test settings come back as Mode::Fast,
// and a string such as "Sideways" is refused as no member name.
HUSH_ENUM_NAMES(Mode, Slow, Fast)

struct DoorSettings {
    float speed = 1;
    Mode mode = Mode::Slow;
    Color tint;
    std::vector<std::string> sounds;
    Quaternion turn{1, 0, 0, 0};
    SceneReference exit;
    // Lists the fields under the names a file uses for them. A name in a file that Describe does
    // not list is an error, so a new member needs an entry here before content can set it.
    static void Describe(Fields<DoorSettings>& f) {
        f.Field("speed", &DoorSettings::speed)
            .Field("mode", &DoorSettings::mode)
            .Field("tint", &DoorSettings::tint)
            .Field("sounds", &DoorSettings::sounds)
            .Field("turn", &DoorSettings::turn)
            .Field("exit", &DoorSettings::exit);
    }
};

struct LampSettings {
    // Held through a pointer to const because the asset is shared: loading the lamp yields the
    // same cached DoorSettings object that a direct load by path returns.
    std::shared_ptr<const DoorSettings> door;
    static void Describe(Fields<LampSettings>& f) { f.Asset("door", &LampSettings::door); }
};

struct GameClock {
    int ticks = 0;
};

// Not a Behaviour, so a ref declared with this type shows that refs can be filled by interface as
// well as by component class.
class IOpenable {
public:
    virtual ~IOpenable() = default;
};

class Hinge : public Behaviour {
public:
    static void Describe(Fields<Hinge>& f) { f.Field("_axis", &Hinge::_axis); }
    // The default differs from the (0, 0, 1) that the door template gives, so a value that was
    // never read would show.
    Vector3 _axis{0, 1, 0};
};

// A plain struct inside a component's list. It has its own Describe, which lets refs be filled
// inside list elements and lets errors name a place such as _steps[0].point.
struct Step {
    Ref<Transform> point;
    float delay = 0;
    static void Describe(Fields<Step>& f) { f.Ref("point", &Step::point).Field("delay", &Step::delay); }
};

// The fixture does not register this class. Its field reaches content through Door's Describe, and
// the inspection test uses it to find a Door by its base class.
class DoorBase : public Behaviour {
public:
    static void Describe(Fields<DoorBase>& f) { f.Field("_openDuration", &DoorBase::_openDuration); }
    float _openDuration = 0.5f;
};

// What Awake found, to show that refs and injection are in place before anything wakes.
struct AwakeView {
    bool hingeSet = false;
    GameClock* clock = nullptr;
};

class Door : public DoorBase, public IOpenable {
public:
    static void Describe(Fields<Door>& f) {
        // Takes in the base's fields, so a TestDoor entry may set _openDuration next to its own.
        // Without this line that name would be an unknown field.
        f.Base<DoorBase>()
            .Ref("_hinge", &Door::_hinge)
            .Ref("_openable", &Door::_openable)
            .Ref("_frame", &Door::_frame)
            .Ref("_points", &Door::_points)
            .Field("_steps", &Door::_steps)
            .Asset("_settings", &Door::_settings)
            .Asset("_spawns", &Door::_spawns);
    }
    // Called by injection, with the clock resolved from the container passed to Instantiate.
    // Without a container it is not called and _clock stays null. The pointer does not own the
    // clock.
    void Construct(GameClock& clock) { _clock = &clock; }
    // Records the state at this moment. The fields alone, looked at after Instantiate returns,
    // could not tell whether they were filled before or after Awake.
    void Awake() override { awake = AwakeView{static_cast<bool>(_hinge), _clock}; }

    Ref<Hinge> _hinge;
    Ref<IOpenable> _openable;
    Ref<GameObject> _frame;
    std::vector<Ref<Transform>> _points;
    std::vector<Step> _steps;
    std::shared_ptr<const DoorSettings> _settings;
    std::shared_ptr<const ObjectTemplate> _spawns;
    GameClock* _clock = nullptr;
    // Empty until Awake has run, which tells a door that never woke from one that woke with
    // nothing set.
    std::optional<AwakeView> awake;
};

class ContentTest : public ::testing::Test {
protected:
    // Runs anew for each test, so the same names are registered again and again. That works
    // because repeating an identical name and type pair is accepted, as the registration test
    // checks.
    ContentTest() {
        Content::RegisterComponent<Hinge>("TestHinge");
        Content::RegisterComponent<Door>("TestDoor");
        Content::RegisterAsset<DoorSettings>("TestDoorSettings");
        Content::RegisterAsset<LampSettings>("TestLampSettings");
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        // A single binding, so a later Resolve in a test returns the very clock that was injected
        // and the pointers can be compared.
        container.Bind<GameClock>().AsSingle();
    }

    Application app;
    // Declared after app, which it is built from, and before scene, which refers into it. Members
    // are initialized in the order of declaration.
    SceneManager scenes{app};
    Scene& scene = scenes.ActiveScene();
    Container container;
};

TEST_F(ContentTest, InstantiateBuildsTheTemplateWithRefsIntoTheNewObjectsAndInjects) {
    const auto door = Content::LoadTemplate("test/Door");
    // Only the first instance gets a container. The second shows that a door can also be built
    // without one, its clock then staying null.
    GameObject& first = Content::Instantiate(*door, nullptr, &container);
    GameObject& second = Content::Instantiate(*door);

    EXPECT_EQ(first.name(), "Door(Clone)");
    EXPECT_EQ(first.tag(), "Finish");
    EXPECT_EQ(first.layer(), 2);  // "Ignore Raycast"
    EXPECT_TRUE(Vector::Equal(first.transform().position(), Vector3(1, 2, 3)));
    // Compared with a tolerance because the angle passes through a quaternion in floating point.
    EXPECT_NEAR(Rotation::EulerAngles(first.transform().rotation()).y, 90, 1e-3);
    Transform* hingeObject = first.transform().Find("Frame/Hinge");
    ASSERT_NE(hingeObject, nullptr);
    EXPECT_TRUE(Vector::Equal(hingeObject->parent()->localPosition(), Vector3(0, 1, 0)));

    auto* component = first.GetComponent<Door>();
    ASSERT_NE(component, nullptr);
    EXPECT_FLOAT_EQ(component->_openDuration, 0.75f);  // a base class's field
    Hinge* hinge = hingeObject->GetComponent<Hinge>();
    EXPECT_EQ(component->_hinge.Get(), hinge);
    EXPECT_FALSE(hinge->enabled());
    EXPECT_TRUE(Vector::Equal(hinge->_axis, Vector3(0, 0, 1)));
    // The ref holds the IOpenable part of the door, which need not lie at the door's own address.
    // The cast makes both sides the same kind of pointer.
    EXPECT_EQ(component->_openable.Get(),
              static_cast<IOpenable*>(component));  // the object's first IOpenable
    EXPECT_EQ(component->_frame.Get(), &hingeObject->parent()->gameObject());
    // The refs keep the order of the file: the frame first, then the hinge below it.
    EXPECT_THAT(component->_points, ElementsAre(hingeObject->parent(), hingeObject));
    ASSERT_EQ(component->_steps.size(), 1u);
    EXPECT_EQ(component->_steps[0].point.Get(), hingeObject);
    EXPECT_FLOAT_EQ(component->_steps[0].delay, 0.25f);
    // Compares pointers, not values: the component must hold the cached asset itself.
    EXPECT_EQ(component->_settings, Content::LoadAsset<DoorSettings>("test/DoorSettings"));
    EXPECT_EQ(component->_spawns, door);  // a template may name itself

    // Each instance points into itself; only the asset is shared.
    auto* other = second.GetComponent<Door>();
    // Each instance is searched for its own hinge, so a ref that still led into the first instance
    // would fail here.
    EXPECT_EQ(other->_hinge.Get(), second.GetComponentInChildren<Hinge>(true));
    EXPECT_NE(other->_hinge.Get(), component->_hinge.Get());
    EXPECT_EQ(other->_settings, component->_settings);

    // Refs and services were there when Awake ran; without a container nothing is injected.
    ASSERT_TRUE(component->awake && other->awake);
    EXPECT_TRUE(component->awake->hingeSet);
    EXPECT_EQ(component->awake->clock, container.Resolve<GameClock>().get());
    EXPECT_EQ(other->awake->clock, nullptr);
}

TEST_F(ContentTest, InstantiatePlacesUnderAParentOrAtAPoseAndKeepsAnInactiveTemplateAsleep) {
    const auto door = Content::LoadTemplate("test/Door");
    GameObject& parent = scene.CreateGameObject("Parent");
    parent.transform().SetPosition({10, 0, 0});
    GameObject& child = Content::Instantiate(*door, &parent.transform());
    EXPECT_EQ(child.transform().parent(), &parent.transform());
    // The template's position counts as local to the parent: (10, 0, 0) plus (1, 2, 3) gives (11,
    // 2, 3).
    EXPECT_TRUE(Vector::Equal(child.transform().position(), Vector3(11, 2, 3)));

    // A pose passed in replaces the template's own position, so the result is (0, 0, 5) with
    // nothing of (1, 2, 3) added.
    GameObject& placed = Content::Instantiate(*door, Vector3(0, 0, 5), Rotation::identity);
    EXPECT_TRUE(Vector::Equal(placed.transform().position(), Vector3(0, 0, 5)));

    GameObject& closed = Content::Instantiate(*Content::LoadTemplate("test/Closed"));
    EXPECT_FALSE(closed.activeSelf());
    // An inactive object still gets its components, and they can be looked up before it is ever
    // activated.
    EXPECT_NE(closed.GetComponent<Hinge>(), nullptr);
}

TEST_F(ContentTest, AssetsAndTemplatesAreReadOnceAndSharedUntilTheRootChanges) {
    const auto settings = Content::LoadAsset<DoorSettings>("test/DoorSettings");
    EXPECT_FLOAT_EQ(settings->speed, 2.5f);
    EXPECT_EQ(settings->mode, Mode::Fast);
    EXPECT_EQ(settings->tint, (Color{1, 0.5f, 0, 1}));  // alpha 1 when left out
    EXPECT_THAT(settings->sounds, ElementsAre("creak", "slam"));
    EXPECT_NEAR(Rotation::EulerAngles(settings->turn).y, 90, 1e-3);  // [x, y, z, w], normalised
    EXPECT_EQ(settings->exit.path, "test/Room");
    // The same pointer means that the second load came from the cache.
    EXPECT_EQ(Content::LoadAsset<DoorSettings>("test/DoorSettings"), settings);
    EXPECT_EQ(Content::LoadAsset<LampSettings>("test/Lamp")->door, settings);
    EXPECT_EQ(Content::LoadTemplate("test/Door"), Content::LoadTemplate("test/Door"));

    // The trailing slash names the same folder but makes a different root string, and that change
    // is enough to drop the cache. The variable settings keeps the old asset alive, so the newly
    // read one cannot turn up at the same address and pass for it.
    Content::SetRoot(HUSH_SOURCE_DIR "/tests/content/");
    EXPECT_NE(Content::LoadAsset<DoorSettings>("test/DoorSettings"), settings);
}

TEST_F(ContentTest, SceneFileBuildsItsRootsWithRefsAcrossThem) {
    const std::size_t before = static_cast<std::size_t>(scene.rootCount());
    // Reads the scene without making objects, which lets a caller find bad content before it loads
    // anything.
    Content::CheckScene("test/Room");
    EXPECT_EQ(static_cast<std::size_t>(scene.rootCount()), before) << "a check builds nothing";
    // The roots come back in the order of the file: the lever first, then the door it refers to.
    const auto roots = Content::LoadSceneInto("test/Room", scene, &container);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(static_cast<std::size_t>(scene.rootCount()), before + 2);
    EXPECT_EQ(roots[0]->name(), "Lever");
    auto* lever = roots[0]->GetComponent<Door>();
    // The lever stands before its target in the file, so this ref can only be filled once the
    // later root exists. Filling refs while the roots are still being built would break it.
    EXPECT_EQ(lever->_frame.Get(), roots[1]);
    EXPECT_EQ(lever->_hinge.Get(), roots[1]->GetComponentInChildren<Hinge>(true));
    EXPECT_EQ(lever->_clock, container.Resolve<GameClock>().get());
    EXPECT_FALSE(roots[1]->activeSelf());
    EXPECT_TRUE(Content::SceneExists("test/Room"));
    EXPECT_FALSE(Content::SceneExists("test/Nope"));
    // A path that leaves the scenes folder is answered with false here, whereas the load functions
    // throw for such a path.
    EXPECT_FALSE(Content::SceneExists("../Room"));
}

TEST_F(ContentTest, AFailedInstantiationLeavesNothingInTheScene) {
    const int before = scene.rootCount();
    // A ref to a component of the wrong type shows once there are objects to check it against.
    const auto wrong = Content::LoadTemplate("test/WrongRefType");
    // Loading has already succeeded above, so the error must come from Instantiate. Catching it by
    // hand, not with EXPECT_THROW, allows the message to be checked too.
    try {
        Content::Instantiate(*wrong);
        ADD_FAILURE() << "no error";
    } catch (const ContentException& error) {
        EXPECT_THAT(error.what(), HasSubstr("tests/content/templates/test/WrongRefType.json: "
                                            "$.components[0]._hinge: \"Door:Transform\" is not a "
                                            "content_test::Hinge"));
    }
    Container empty;  // no GameClock: Construct cannot be called
    // Here the template and its refs are fine and injection is what fails, so the exception is the
    // container's and not a content error.
    EXPECT_THROW(Content::Instantiate(*Content::LoadTemplate("test/Door"), nullptr, &empty),
                 ResolveException);
    // Covers both failures at once: whatever was built before the throw has to be gone again.
    EXPECT_EQ(scene.rootCount(), before);
}

// One bad file and the error it must give. The message begins after "tests/content/". When the
// fault lies in a file named by this one, message gives the place that names it and inner gives
// the other file's own error.
struct BrokenCase {
    const char* kind;  // "template", "asset" or "scene"
    const char* path;
    const char* message;
    const char* inner = "";  // for an error in a file that this one names
};

TEST_F(ContentTest, BrokenContentNamesTheFileAndThePlaceInIt) {
    // In the messages $ is the whole document and indexes count from 0, so $.components[1].type is
    // the type of the second component. A scene file is a list of roots, so its places start with
    // an index: $[1] is the second root.
    const BrokenCase cases[] = {
        {"template", "broken/UnknownComponent",
         "templates/broken/UnknownComponent.json: $.components[1].type: unknown component type \"Nope\""},
        {"template", "broken/UnknownField",
         "templates/broken/UnknownField.json: $.children[0].components[0]._angle: unknown field of "
         "TestHinge"},
        {"template", "broken/WrongKind",
         "templates/broken/WrongKind.json: $.components[1]._openDuration: expected a number, found a string"},
        {"template", "broken/ShortVector",
         "templates/broken/ShortVector.json: $.components[0]._axis: expected an array of 3 numbers, found 2"},
        {"template", "broken/DanglingRef",
         "templates/broken/DanglingRef.json: $.components[0]._steps[0].point: no object \"Door/Nope\" in the "
         "file"},
        {"template", "broken/AmbiguousRef",
         "templates/broken/AmbiguousRef.json: $.components[0]._frame: \"Door/Frame\" names more than one "
         "object"},
        {"template", "broken/NoSuchComponent",
         "templates/broken/NoSuchComponent.json: $.components[0]._hinge: \"Door\" has no component "
         "\"TestHinge\""},
        {"template", "broken/UnknownLayer",
         "templates/broken/UnknownLayer.json: $.layer: unknown layer \"Nope\""},
        {"template", "broken/Malformed", "templates/broken/Malformed.json: Malformed JSON"},
        {"template", "broken/Missing", "templates/broken/Missing.json: file not found"},
        {"template", "broken/MissingAsset", "templates/broken/MissingAsset.json: $.components[0]._settings: ",
         "tests/content/assets/broken/None.json: file not found"},
        {"template", "broken/EscapingAsset",
         "templates/broken/EscapingAsset.json: $.components[0]._settings: Invalid resources path "
         "\"../../secret\": has a '..' part"},
        {"template", "broken/WrongAssetType",
         "templates/broken/WrongAssetType.json: $.components[0]._settings: ",
         "assets/test/Lamp.json: a TestLampSettings asset is not a content_test::DoorSettings"},
        {"asset", "broken/UnknownType",
         "assets/broken/UnknownType.json: $.type: unknown asset type \"Nope\""},
        {"asset", "broken/WrongKind",
         "assets/broken/WrongKind.json: $.mode: \"Sideways\" is not a member name"},
        {"asset", "broken/ZeroRotation",
         "assets/broken/ZeroRotation.json: $.turn: a rotation needs a non-zero, finite quaternion"},
        {"asset", "broken/NoScene", "assets/broken/NoScene.json: $.exit: no scene \"test/Hall\""},
        {"scene", "broken/DanglingRef",
         "scenes/broken/DanglingRef.json: $[1].components[0]._frame: no object \"Lever/Handle\" in the file"},
        {"scene", "broken/NotAList",
         "scenes/broken/NotAList.json: $: expected an array of objects, found an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Made a std::string so that the comparisons below compare text and not pointer values.
        const std::string kind = c.kind;
        // Takes any callable, so one check serves all three kinds. Only InvalidDataException is
        // caught: an exception of another kind leaves the test and fails it.
        auto expectError = [&](const auto& read) {
            try {
                read();
                ADD_FAILURE() << "no error";
            } catch (const InvalidDataException& error) {
                // A substring match, because the real path starts with the source directory, which
                // differs between machines.
                EXPECT_THAT(error.what(), HasSubstr(std::string("tests/content/") + c.message));
                EXPECT_THAT(error.what(), HasSubstr(c.inner));
            }
        };
        if (kind == "template") {
            // Nothing is instantiated here, so each template error in the table has to show on
            // reading alone.
            expectError([&] { (void)Content::LoadTemplate(c.path); });
        } else if (kind == "asset") {
            expectError([&] { (void)Content::LoadAsset<DoorSettings>(c.path); });
        } else {
            // The check a start makes before the first scene loads finds what the load would.
            expectError([&] { Content::CheckScene(c.path); });
            // Must give the same message as the check above, so that a check and a load cannot
            // disagree about a file.
            expectError([&] { (void)Content::LoadSceneInto(c.path, scene); });
        }
    }
    // This test creates no objects itself, so the count can be compared with 0 directly.
    EXPECT_EQ(scene.rootCount(), 0);  // a scene that fails half-built leaves nothing behind
}

TEST_F(ContentTest, ResourcePathsAreNamesInsideTheContentNeverFilePaths) {
    // Among the refused forms are a ".." part at the start or in the middle, a leading or trailing
    // slash, a backslash, a drive letter, a doubled slash, a "." part and a line break.
    const char* bad[] = {
        "",      "../secret", "Items/../../etc/passwd", "/etc/passwd", "Items\\Key", "C:/x", "Items//Key",
        "./Key", "Key/",      "Key\nForged log line"};
    for (const char* path : bad) {
        SCOPED_TRACE(path);
        // The check reports a problem as an optional text, while the loaders turn a bad path into
        // an exception. Both are asked, so they have to agree.
        EXPECT_TRUE(ResourcePathProblem(path).has_value());
        EXPECT_THROW((void)Content::LoadTemplate(path), ContentException);
        EXPECT_THROW((void)Content::LoadAsset<DoorSettings>(path), ContentException);
    }
    // Spaces and dots within a name are allowed: "Key 2.v1" passes although the parts "." and ".."
    // do not.
    EXPECT_FALSE(ResourcePathProblem("Items/Key 2.v1").has_value());
}

TEST_F(ContentTest, RegistrationIsOncePerNameAndType) {
    // The fixture has already registered this pair, so this is a repeat, and it must stay
    // harmless.
    EXPECT_NO_THROW(Content::RegisterComponent<Hinge>("TestHinge"));
    // A name that is taken cannot move to another type, and on the next line a type cannot get a
    // second name. Each name thus stands for one type and each type for one name.
    EXPECT_THROW(Content::RegisterComponent<Door>("TestHinge"), InvalidOperationException);
    EXPECT_THROW(Content::RegisterComponent<Hinge>("OtherHinge"), InvalidOperationException);
    EXPECT_EQ(Content::FindComponentType("TestHinge")->type, &typeid(Hinge));
    // An unknown name gives null and no exception, so a caller has to check before using the
    // result.
    EXPECT_EQ(Content::FindComponentType("Nope"), nullptr);
}

}  // namespace content_test

namespace content_test {

TEST_F(ContentTest, LoadAssetsReadsAFolderInPathOrder) {
    std::vector<float> speeds;
    // The order goes by character code, in which the capital "S" of "Sub/c" (83) comes before "a"
    // (97). The speeds 3, 1 and 2 therefore belong to Sub/c, a and b.
    for (const auto& settings : Content::LoadAssets<DoorSettings>("test/Folder"))
        speeds.push_back(settings->speed);
    EXPECT_THAT(speeds, ElementsAre(3, 1, 2));  // "Sub/c" sorts before "a" and "b"; README.txt is no asset
    // Loading a folder and loading by path share one cache, so both give the same object.
    EXPECT_EQ(Content::LoadAssets<DoorSettings>("test/Folder")[1],
              Content::LoadAsset<DoorSettings>("test/Folder/a"));
    // A missing folder gives an empty list, unlike a missing file, which is an error when loaded
    // by path.
    EXPECT_TRUE(Content::LoadAssets<DoorSettings>("test/NoSuchFolder").empty());

    try {
        (void)Content::LoadAssets<DoorSettings>("test/Mixed");
        // One asset of another type fails the whole call; it is not skipped. FAIL also leaves the
        // test function at once.
        FAIL() << "expected a ContentException";
    } catch (const ContentException& error) {
        EXPECT_THAT(error.what(), HasSubstr("assets/test/Mixed/b.json: a TestLampSettings asset is not a"));
    }
    // A badly formed folder path still throws, so it cannot be mistaken for a folder that is
    // merely absent.
    EXPECT_THROW((void)Content::LoadAssets<DoorSettings>("../test"), ContentException);
}

// What an inspection reads of a door: a field of its base and an asset, no refs.
struct DoorView {
    // The names listed below must match those the door's own Describe uses, since the view is
    // filled from the door's data. The default of 0 differs from the 2 expected, so an unread
    // field would show.
    float _openDuration = 0;
    std::shared_ptr<const DoorSettings> _settings;
    static void Describe(Fields<DoorView>& f) {
        f.Field("_openDuration", &DoorView::_openDuration).Asset("_settings", &DoorView::_settings);
    }
};

TEST_F(ContentTest, InspectionReadsTheRootComponentAsDataWithoutBuildingIt) {
    // Both templates must give the same view, so the loop holds them to identical expectations.
    for (const char* path : {"test/Inspected", "test/InspectedInstance"}) {
        SCOPED_TRACE(path);
        const auto original = Content::LoadTemplate(path);
        // Asked by a base class: the registered TestDoor derives from it.
        const auto door = Content::InspectRootComponent<DoorBase, DoorView>(*original);
        // An assertion, because the lines below dereference the result.
        ASSERT_TRUE(door.has_value());
        EXPECT_EQ(door->_openDuration, 2);
        EXPECT_EQ(door->_settings, Content::LoadAsset<DoorSettings>("test/DoorSettings"));
        // Another base of it finds the same component.
        EXPECT_TRUE((Content::InspectRootComponent<IOpenable, DoorView>(*original)).has_value());
    }
    // The views were filled from the templates' data alone: no object was made in the scene on the
    // way.
    EXPECT_EQ(scene.rootCount(), 0);
    // Only the root counts: the door template's hinge sits on a child.
    EXPECT_FALSE(
        (Content::InspectRootComponent<Hinge, DoorView>(*Content::LoadTemplate("test/Door"))).has_value());
}

}  // namespace content_test
