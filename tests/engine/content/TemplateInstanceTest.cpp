// Template instances inside scenes and templates (refs within each copy, scene refs reaching into them),
// dictionaries keyed by enumeration members, and the errors both give.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using ::testing::HasSubstr;

namespace template_instance_test {

// Declared in this namespace so that the unqualified name means this empty type and not the
// engine's own Clock, which the using-directive above also makes visible. Phase below hides the
// engine's Phase in the same way.
struct Clock {};

class RigCamera final : public Behaviour {
public:
    HUSH_CLONABLE(RigCamera)
    static void Describe(Fields<RigCamera>& f) { f.Field("_fov", &RigCamera::_fov); }
    float _fov = 60;
};

// Sits on the root of a rig and points at two objects below it, so a test can tell whether a
// copy's refs land in that copy or in another one.
class RigFacade : public Behaviour {
public:
    // The two refs are the described members. _clock is filled by Construct and cameraAtAwake by
    // Awake, so neither is meant to come from the content files.
    static void Describe(Fields<RigFacade>& f) {
        f.Ref("_camera", &RigFacade::_camera).Ref("_head", &RigFacade::_head);
    }
    // Keeps a bare pointer, which stays valid because the fixture binds Clock as a single that the
    // container holds. Where no container is passed to the build, _clock stays null.
    void Construct(Clock& clock) { _clock = &clock; }
    // Records what the ref held at the moment of waking. Reading _camera later could not tell a
    // ref set before Awake from one set after it.
    void Awake() override { cameraAtAwake = _camera.Get(); }
    Ref<RigCamera> _camera;
    Ref<Transform> _head;
    Clock* _clock = nullptr;
    RigCamera* cameraAtAwake = nullptr;
};

// Its refs reach into template instances from outside them, either from another scene object or
// from the root of a template that holds instances.
class Watcher : public Behaviour {
public:
    static void Describe(Fields<Watcher>& f) {
        f.Ref("_camera", &Watcher::_camera).Ref("_player", &Watcher::_player);
    }
    Ref<RigCamera> _camera;
    Ref<RigFacade> _player;
};

enum class Phase { Start = 0, Middle = 1, End = 2 };
// The names listed here are the keys a dictionary in the content may use. A number is refused as a
// key: "0" is an error although Start has the value 0.
HUSH_ENUM_NAMES(Phase, Start, Middle, End)

class Phases : public Behaviour {
public:
    // _states goes through Ref because its values are refs to components, _counts through Field
    // because its values are plain numbers. Both are keyed by the member names of Phase.
    static void Describe(Fields<Phases>& f) {
        f.Ref("_states", &Phases::_states).Field("_counts", &Phases::_counts);
    }
    std::map<Phase, Ref<RigCamera>> _states;
    // Unordered where _states is ordered, so reading is tried with both kinds of map.
    std::unordered_map<Phase, int> _counts;
};

// The virtual destructor makes the type polymorphic, which the dynamic_cast from ICue back to Cues
// needs.
class ICue {
public:
    virtual ~ICue() = default;
};

// An inline object with a dictionary of refs, which a copy must point into the copied hierarchy.
struct Cues final : ICue {
    static void Describe(Fields<Cues>& f) { f.Ref("_cameras", &Cues::_cameras); }
    std::map<Phase, Ref<RigCamera>> _cameras;
};

class CueHolder final : public Behaviour {
public:
    HUSH_CLONABLE(CueHolder)
    static void Describe(Fields<CueHolder>& f) { f.Field("_cue", &CueHolder::_cue); }
    // Gives the copied component its own cue, with refs translated through the map: a ref to an
    // object inside the copied hierarchy moves to that object's copy, any other ref keeps its
    // target.
    void OnCloned(const CloneMap& map) override { CloneValue(_cue, map); }
    std::shared_ptr<ICue> _cue;
};

// Sets up what the tests need before content is read: the type names the files use, the content
// root and a container with one Clock. CueHolder is not registered because its test adds it in
// code.
class TemplateInstanceTest : public ::testing::Test {
protected:
    TemplateInstanceTest() {
        Content::RegisterComponent<RigCamera>("TestRigCamera");
        Content::RegisterComponent<RigFacade>("TestRigFacade");
        Content::RegisterComponent<Watcher>("TestWatcher");
        Content::RegisterComponent<Phases>("TestPhases");
        Content::RegisterValue<Cues, ICue>("TestCues");
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/content/content");
        // Must be a single: tests compare a facade's _clock with the address of a later
        // Resolve<Clock>(), which would be another object if each request built a new one.
        container.Bind<Clock>().AsSingle();
    }
    // The content functions are static, so what they cache would outlive the fixture and could be
    // seen by the next test.
    ~TemplateInstanceTest() override { Content::ClearCache(); }

    // The loaded scene's root by name.
    static GameObject& Root(const std::vector<GameObject*>& roots, const std::string& name) {
        // The first root with the name wins. A missing one throws instead of giving null, so the
        // test ends with the name in its message and callers may use the reference unchecked.
        for (GameObject* root : roots) {
            if (root->name() == name) return *root;
        }
        throw InvalidOperationException("no root " + name);
    }

    // The order of these members matters: scenes is built from app and scene is taken from scenes.
    // Destruction runs backwards, so the scene manager is gone before the application it refers
    // to.
    Application app;
    SceneManager scenes{app};
    Scene& scene = scenes.ActiveScene();
    Container container;
};

TEST_F(TemplateInstanceTest, ASceneInstancePointsInsideItselfAndTheSceneReachesIntoIt) {
    Content::CheckScene("rig/Level");
    const auto roots = Content::LoadSceneInto("rig/Level", scene, &container);
    // The four are Player, Watch, Holder and Team, each looked up by name below.
    ASSERT_EQ(roots.size(), 4u);

    GameObject& player = Root(roots, "Player");
    EXPECT_EQ(player.tag(), "Player");                                              // the template's
    EXPECT_TRUE(Vector::Equal(player.transform().position(), Vector3(5, 0, 0)));    // the instance's part
    EXPECT_NEAR(Rotation::EulerAngles(player.transform().rotation()).y, 90, 1e-3);  // the template's part
    Transform* head = player.transform().Find("Head");
    ASSERT_NE(head, nullptr);
    auto* camera = head->Find("Camera")->GetComponent<RigCamera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->_fov, 70);

    auto* facade = player.GetComponent<RigFacade>();
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(facade->_camera.Get(), camera);
    EXPECT_EQ(facade->_head.Get(), head);
    // If refs were filled after waking, cameraAtAwake would still be null here although the check
    // on _camera passes.
    EXPECT_EQ(facade->cameraAtAwake, camera) << "refs are set before anything wakes";
    EXPECT_EQ(facade->_clock, container.Resolve<Clock>().get()) << "instances are injected like the rest";

    auto* watcher = Root(roots, "Watch").GetComponent<Watcher>();
    EXPECT_EQ(watcher->_camera.Get(), camera);
    EXPECT_EQ(watcher->_player.Get(), facade);

    // Unnamed, under a parent: the template's name and local pose; its refs stay inside its own copy.
    Transform* nested = Root(roots, "Holder").transform().Find("Rig");
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(Vector::Equal(nested->localPosition(), Vector3(0, 1, 0)));
    auto* nestedFacade = nested->GetComponent<RigFacade>();
    EXPECT_EQ(nestedFacade->_camera.Get(), nested->Find("Head/Camera")->GetComponent<RigCamera>());
    // Both rigs have a camera at the same path, so matching the path alone is not enough: the
    // nested facade must hold a different object from the Player's.
    EXPECT_NE(nestedFacade->_camera.Get(), camera);

    // A template of instances: its own refs reach into them; the instance keeps its "active".
    GameObject& team = Root(roots, "Team");
    EXPECT_FALSE(team.activeSelf());
    Transform* second = team.transform().Find("Second");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->gameObject().activeSelf());
    auto* teamWatcher = team.GetComponent<Watcher>();
    EXPECT_EQ(teamWatcher->_camera.Get(), second->Find("Head/Camera")->GetComponent<RigCamera>());
    EXPECT_EQ(teamWatcher->_player.Get(), team.transform().Find("First")->GetComponent<RigFacade>());
    EXPECT_EQ(second->GetComponent<RigFacade>()->_camera.Get(),
              second->Find("Head/Camera")->GetComponent<RigCamera>());
}

TEST_F(TemplateInstanceTest, InstantiatingATemplateOfInstancesBuildsEachCopyApart) {
    const auto squad = Content::LoadTemplate("rig/Squad");
    // One copy is built with the container and the other without, which is why the two _clock
    // checks below differ: a gets the shared Clock, b keeps null.
    GameObject& a = Content::Instantiate(*squad, nullptr, &container);
    GameObject& b = Content::Instantiate(*squad);
    EXPECT_EQ(a.name(), "Squad(Clone)");
    auto* aFirst = a.transform().Find("First")->GetComponent<RigFacade>();
    auto* bFirst = b.transform().Find("First")->GetComponent<RigFacade>();
    // Each copy's watcher must reach the First of its own squad. A ref resolved once for the
    // template and then reused would make a and b share a target.
    EXPECT_EQ(a.GetComponent<Watcher>()->_player.Get(), aFirst);
    EXPECT_EQ(b.GetComponent<Watcher>()->_player.Get(), bFirst);
    EXPECT_EQ(aFirst->_camera.Get(), a.transform().Find("First/Head/Camera")->GetComponent<RigCamera>());
    EXPECT_EQ(bFirst->_camera.Get(), b.transform().Find("First/Head/Camera")->GetComponent<RigCamera>());
    EXPECT_EQ(aFirst->_clock, container.Resolve<Clock>().get());
    EXPECT_EQ(bFirst->_clock, nullptr);

    // A template that is itself an instance: the other's objects under its own name and pose, and its root's
    // components visible to readers of the template data.
    const auto guard = Content::LoadTemplate("rig/Guard");
    ASSERT_EQ(guard->Root().components.size(), 1u);
    GameObject& g = Content::Instantiate(*guard);
    EXPECT_EQ(g.name(), "Guard(Clone)");
    EXPECT_TRUE(Vector::Equal(g.transform().position(), Vector3(0, 0, 0)));
    EXPECT_EQ(g.GetComponent<RigFacade>()->_camera.Get(),
              g.transform().Find("Head/Camera")->GetComponent<RigCamera>());
}

TEST_F(TemplateInstanceTest, DictionariesKeyedByEnumerationMembersReadEachEntry) {
    const auto roots = Content::LoadSceneInto("rig/Phases", scene);
    auto* phases = Root(roots, "Plot").GetComponent<Phases>();
    auto* camera = Root(roots, "Player").transform().Find("Head/Camera")->GetComponent<RigCamera>();
    ASSERT_EQ(phases->_states.size(), 2u);
    EXPECT_EQ(phases->_states.at(Phase::Start).Get(), camera);
    // Start and End lead to the same camera. Equal values under different keys are fine; it is a
    // repeated key that is an error.
    EXPECT_EQ(phases->_states.at(Phase::End).Get(), camera);
    EXPECT_FALSE(phases->_states.contains(Phase::Middle));
    EXPECT_EQ(phases->_counts, (std::unordered_map<Phase, int>{{Phase::Middle, 2}, {Phase::End, 3}}));

    // A copied inline dictionary points into the copy; a ref outside the copied hierarchy stays.
    GameObject& holder = scene.CreateGameObject("Holder");
    // Being a child of holder puts this camera inside the hierarchy that gets copied, while the
    // Player's camera lies outside it. The two entries of _cameras thus cover both outcomes of the
    // mapping.
    auto& own = scene.CreateGameObject("Own", &holder.transform()).AddComponent<RigCamera>();
    auto cues = std::make_shared<Cues>();
    cues->_cameras = {{Phase::Start, Ref<RigCamera>(own)}, {Phase::End, Ref<RigCamera>(camera)}};
    holder.AddComponent<CueHolder>()._cue = cues;
    // Copies a live object with its children, unlike Content::Instantiate, which builds from a
    // loaded template.
    GameObject& copy = Instantiate(holder);
    auto* copied = dynamic_cast<Cues*>(copy.GetComponent<CueHolder>()->_cue.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, cues.get());
    EXPECT_EQ(copied->_cameras.at(Phase::Start).Get(), copy.GetComponentInChildren<RigCamera>());
    EXPECT_EQ(copied->_cameras.at(Phase::End).Get(), camera);
    // The source must be left as it was. Mapping the refs in place on a shared cue would make the
    // original point into the copy.
    EXPECT_EQ(cues->_cameras.at(Phase::Start).Get(), &own);
}

TEST_F(TemplateInstanceTest, BadInstancesAndKeysNameTheFileAndThePlace) {
    // message holds the file and the place where the outer error is reported. inner is given where
    // that error wraps another one, raised in a template file.
    struct Case {
        const char* scene;
        const char* message;
        const char* inner = "";
    };
    // Places are zero-based paths from the file's top value: $[1].children[0].template is the
    // template member of the second root's first child. In the rig/Loop case the scene reports the
    // outer place and the template adds its own, two levels down.
    const Case cases[] = {
        {"rig/MissingTemplate", "scenes/rig/MissingTemplate.json: $[1].children[0].template: ",
         "templates/rig/Nope.json: file not found"},
        {"rig/InstanceComponents",
         "scenes/rig/InstanceComponents.json: $[0].components: unknown member of a template instance"},
        {"rig/Loop", "scenes/rig/Loop.json: $[0].template: ",
         "templates/rig/Loop.json: $.children[0].children[0].template: "},
        {"rig/DanglingIntoInstance",
         "scenes/rig/DanglingIntoInstance.json: $[0].components[0]._camera: no object \"Player/Nope\" in the "
         "file"},
        {"rig/Repeated", "scenes/rig/Repeated.json: $[1].components[0]: repeated member \"_camera\""},
        {"rig/RepeatedPhase",
         "scenes/rig/RepeatedPhase.json: $[0].components[0]._states: repeated member \"Start\""},
        {"rig/UnknownPhase",
         "scenes/rig/UnknownPhase.json: $[0].components[0]._counts[\"Later\"]: \"Later\" is not a member of "
         "template_instance_test::Phase"},
        {"rig/NumberPhase",
         "scenes/rig/NumberPhase.json: $[0].components[0]._counts[\"0\"]: \"0\" is not a member of "},
        {"rig/PhasesNotObject",
         "scenes/rig/PhasesNotObject.json: $[0].components[0]._counts: expected an object keyed by member "
         "names of template_instance_test::Phase, found an array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Runs one read and checks its error. Failures are recorded without leaving the loop, so
        // the remaining cases still run; an exception of another type is not caught here and ends
        // the test.
        auto expectError = [&](const auto& read) {
            try {
                read();
                ADD_FAILURE() << "no error";
            } catch (const ContentException& error) {
                // The content root starts with a directory that differs between machines, so the
                // path is matched from tests/ onwards.
                EXPECT_THAT(error.what(),
                            HasSubstr(std::string("tests/engine/content/content/") + c.message));
                EXPECT_THAT(error.what(), HasSubstr(c.inner));
            }
        };
        // Checking and loading must report the same error, so a scene that passes the check does
        // not fail later for one of these reasons.
        expectError([&] { Content::CheckScene(c.scene); });
        expectError([&] { (void)Content::LoadSceneInto(c.scene, scene); });
    }
    // Loads the looping template directly, without a scene around it, to reach the innermost text
    // that explains the loop.
    try {
        (void)Content::LoadTemplate("rig/Loop");
        ADD_FAILURE() << "no error";
    } catch (const ContentException& error) {
        EXPECT_THAT(error.what(), HasSubstr("the template holds an instance of itself"));
    }
    // Every failed load above was aimed at this one scene, so a count of zero shows that none of
    // them left objects behind.
    EXPECT_EQ(scene.rootCount(), 0);
    EXPECT_FALSE(Content::TemplateExists("rig/Nope"));
}

}  // namespace template_instance_test
