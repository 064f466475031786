// Scenes loaded by path: single and additive loads, the asynchronous load's progress and activation, the
// unload notice, and a scene's own container under the project's.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/SceneContext.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::FloatEq;

namespace scene_loading_test {

// One log for all the types below, so a test can check the order of events across them. Being
// global it outlives each test, so the fixture clears it first.
std::vector<std::string> g_trace;

struct ProjectClock {
    int ticks = 0;
};

// Lives in the scene's container but takes its clock from the project's, which shows that the one
// can reach into the other.
class RoomService : public IInitializable, public IDisposable {
public:
    explicit RoomService(std::shared_ptr<ProjectClock> clock) : clock(std::move(clock)) {}
    void Initialize() override { g_trace.push_back("room initialized"); }
    void Dispose() override { g_trace.push_back("room disposed"); }
    std::shared_ptr<ProjectClock> clock;
};

class Lamp : public Behaviour {
public:
    static void Describe(Fields<Lamp>&) {}
    // Runs only when the scene has a container to inject from. Awake then logs whether the room
    // was already there.
    void Construct(RoomService& room) { _room = &room; }
    void Awake() override { g_trace.push_back(_room ? "lamp awake with room" : "lamp awake"); }
    void OnDestroy() override { g_trace.push_back("lamp destroyed"); }
    RoomService* _room = nullptr;
};

class RoomInstaller : public MonoInstaller {
public:
    static void Describe(Fields<RoomInstaller>& f) { f.Ref("_lamp", &RoomInstaller::_lamp); }
    void InstallBindings() override {
        // The text depends on the ref, which shows that the scene's refs are already filled when
        // the bindings are installed.
        g_trace.push_back(_lamp ? "install with lamp" : "install");
        // Binding the room under both interfaces as well lets it be found for Initialize and
        // Dispose. The type given to FromNew matches the parameter of its constructor.
        Bind<RoomService>()
            .WithInterfaces<IInitializable, IDisposable>()
            .AsSingle()
            .FromNew<std::shared_ptr<ProjectClock>>();
    }
    Ref<Lamp> _lamp;
};

class SceneLoadingTest : public ::testing::Test {
protected:
    SceneLoadingTest() {
        g_trace.clear();
        SceneContext::RegisterContent();
        Content::RegisterComponent<Lamp>("TestLamp");
        Content::RegisterComponent<RoomInstaller>("TestRoomInstaller");
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        // Connects the scene manager to the content, so that LoadScene can take content paths.
        SceneContext::InstallSceneSource(scenes);
        project.Bind<ProjectClock>().AsSingle();
        project.Build();
        // Set before any test loads a scene, because the scene's room needs the clock from this
        // container.
        SceneContext::SetProjectContainer(&project);
        unloaded = scenes.sceneUnloaded.Subscribe(
            [](const std::string& path) { g_trace.push_back("unloaded " + path); });
    }
    // The project container was handed over by address and is a member here. This body runs before
    // the members are destroyed, so the address is taken back while it is still valid.
    ~SceneLoadingTest() override {
        scenes.sceneUnloaded.Unsubscribe(unloaded);
        SceneContext::SetProjectContainer(nullptr);
    }

    Application app;
    SceneManager scenes{app};
    Container project;
    EventToken unloaded;
};

TEST_F(SceneLoadingTest, ASceneContainerSeesTheProjectAndGoesWithItsSceneBeforeItsObjects) {
    Scene& first = scenes.LoadScene("loading/First");
    EXPECT_EQ(&scenes.ActiveScene(), &first);
    EXPECT_EQ(first.path(), "loading/First");
    Container* container = SceneContext::Of(first);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Resolve<RoomService>()->clock, project.Resolve<ProjectClock>());
    // The starting scene goes first. Then the bindings are installed and the services initialized,
    // and only after that do objects wake, so Awake can count on a ready room.
    EXPECT_THAT(g_trace, ElementsAre("unloaded Untitled", "install with lamp", "room initialized",
                                     "lamp awake with room"));

    g_trace.clear();
    scenes.LoadScene("loading/Plain");
    // On leaving, the services are disposed while the scene's objects still exist, then the
    // objects are destroyed, and the unload notice comes last. The new lamp wakes after all of
    // that.
    EXPECT_THAT(g_trace,
                ElementsAre("room disposed", "lamp destroyed", "unloaded loading/First", "lamp awake"));
    // A scene without a context of its own has no container, so callers must expect null.
    EXPECT_EQ(SceneContext::Of(scenes.ActiveScene()), nullptr);
}

TEST_F(SceneLoadingTest, AnAsynchronousLoadReportsProgressAndWaitsForActivation) {
    scenes.LoadScene("loading/Plain");
    g_trace.clear();
    auto load = scenes.LoadSceneAsync("loading/First");
    load->allowSceneActivation = false;
    std::vector<float> progress;
    // Progress grows by 0.3 a step up to 0.9 and stays there for as long as activation is held
    // back.
    for (int i = 0; i < 5; ++i) {
        app.Step(1.0 / 60);
        progress.push_back(load->progress());
    }
    EXPECT_THAT(progress,
                ElementsAre(FloatEq(0.3f), FloatEq(0.6f), FloatEq(0.9f), FloatEq(0.9f), FloatEq(0.9f)));
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(scenes.ActiveScene().path(), "loading/Plain");
    // Neither scene has logged anything yet: the old one is whole and no object of the new one has
    // woken.
    EXPECT_TRUE(g_trace.empty());

    load->allowSceneActivation = true;
    // One step is enough to finish a load that was only waiting for permission.
    app.Step(1.0 / 60);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(scenes.ActiveScene().path(), "loading/First");
    EXPECT_EQ(g_trace.at(1), "unloaded loading/Plain");
}

TEST_F(SceneLoadingTest, AdditiveLoadsKeepTheActiveSceneAndUnknownPathsAreRefused) {
    Scene& plain = scenes.LoadScene("loading/Plain");
    scenes.LoadScene("loading/First", LoadSceneMode::Additive);
    EXPECT_EQ(&scenes.ActiveScene(), &plain);
    EXPECT_EQ(scenes.sceneCount(), 2);
    EXPECT_THROW(scenes.LoadScene("loading/Missing"), ArgumentException);
    // Refused even though the path would lead back to an existing scene, and refused by the call
    // itself, not in a later step.
    EXPECT_THROW(scenes.LoadSceneAsync("../scenes/loading/First"), ArgumentException);
    EXPECT_THROW(scenes.LoadScene(""), ArgumentException);
}

TEST_F(SceneLoadingTest, ObjectsThatOutliveLoadsStay) {
    scenes.LoadScene("loading/Plain");
    GameObject& keeper = scenes.ActiveScene().CreateGameObject("Keeper");
    DontDestroyOnLoad(keeper);
    // Tested in place of the plain reference, which would dangle if the load had destroyed the
    // object.
    Ref<GameObject> kept(&keeper);
    scenes.LoadScene("loading/First");
    EXPECT_TRUE(kept);
}

}  // namespace scene_loading_test
