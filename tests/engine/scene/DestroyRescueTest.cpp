// Destroying an object while its OnDestroy hands a child back to a living owner (a pool taking back the decal
// it lent), and the application's quitting notice that tells a teardown from a scene change.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "SceneFixture.h"
#include "engine/core/Log.h"

using namespace engine;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace scene_test {
namespace {

using DestroyRescue = SceneTest;

// Runs a callback from its OnDestroy.
class OnDestroyHook : public Behaviour {
public:
    std::function<void()> onDestroy;

protected:
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

// A floor with two marks on it, one of which carries a child, and a pool beside it.
struct Floor {
    explicit Floor(Scene& scene, Scene& poolScene, std::vector<std::string>& trace)
        : pool(poolScene.CreateGameObject("Pool")),
          floor(scene.CreateGameObject("Floor")),
          hook(floor.AddComponent<OnDestroyHook>()),
          decal(scene.CreateGameObject("Decal", &floor.transform())),
          mark(scene.CreateGameObject("Mark", &decal.transform())),
          stain(scene.CreateGameObject("Stain", &floor.transform())) {
        decal.AddComponent<Recorder>(trace, "D");
        mark.AddComponent<Recorder>(trace, "M");
        stain.AddComponent<Recorder>(trace, "S");
    }
    GameObject& pool;
    GameObject& floor;
    OnDestroyHook& hook;
    GameObject& decal;
    GameObject& mark;
    GameObject& stain;
};

TEST_F(DestroyRescue, AChildMovedOntoALivingParentByAnOnDestroySurvivesIt) {
    struct Case {
        const char* what;
        bool immediate;
        bool toRoots;      // moved to the scene's roots rather than under the pool
        bool deactivated;  // the pool switches the decal off as it takes it back
        std::vector<std::string> decalTrace;
    };
    const Case cases[] = {
        {"deferred, into the pool, switched off", false, false, true, {"D.OnDisable", "M.OnDisable"}},
        {"immediate, into the pool, switched off", true, false, true, {"D.OnDisable", "M.OnDisable"}},
        {"immediate, to the roots, left on",
         true,
         true,
         false,
         {"D.OnDisable", "M.OnDisable", "D.OnEnable", "M.OnEnable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trace.clear();
        Floor f(scene, scene, trace);
        f.hook.onDestroy = [&] {
            if (c.deactivated) f.decal.SetActive(false);
            f.decal.transform().SetParent(c.toRoots ? nullptr : &f.pool.transform(), false);
        };
        Ref<GameObject> floor = f.floor, decal = f.decal, mark = f.mark, stain = f.stain;
        trace.clear();
        if (c.immediate) {
            DestroyImmediate(f.floor);
        } else {
            Destroy(f.floor);
            Frame();
        }

        EXPECT_FALSE(floor);
        EXPECT_FALSE(stain) << "a child left in place dies with its parent";
        ASSERT_TRUE(decal);
        ASSERT_TRUE(mark) << "the saved child keeps its own subtree";
        EXPECT_EQ(f.mark.transform().parent(), &f.decal.transform());
        EXPECT_EQ(f.decal.transform().parent(), c.toRoots ? nullptr : &f.pool.transform());
        std::vector<std::string> decalTrace;
        for (const std::string& line : trace) {
            const bool enabling = line.find(".OnEnable") != std::string::npos ||
                                  line.find(".OnDisable") != std::string::npos ||
                                  line.find(".OnDestroy") != std::string::npos;
            if ((line[0] == 'D' || line[0] == 'M') && enabling) decalTrace.push_back(line);
        }
        EXPECT_EQ(decalTrace, c.decalTrace) << "no OnDestroy for the saved ones";
        EXPECT_THAT(trace, Contains("S.OnDestroy"));

        // It is a plain living object again: it works, and a later destruction ends it as usual.
        trace.clear();
        f.decal.SetActive(true);
        Frame();
        EXPECT_THAT(trace, Contains("D.Update"));
        DestroyImmediate(f.decal);
        EXPECT_FALSE(mark);
        EXPECT_THAT(trace, Contains("M.OnDestroy"));
        DestroyImmediate(f.pool);
    }
}

TEST_F(DestroyRescue, AChildMovedOutAfterItsOwnOnDestroyRanStillDies) {
    GameObject& pool = scene.CreateGameObject("Pool");
    GameObject& floor = scene.CreateGameObject("Floor");
    GameObject& decal = scene.CreateGameObject("Decal", &floor.transform());
    // The decal's own OnDestroy (too late to save it) moves it out.
    decal.AddComponent<OnDestroyHook>().onDestroy = [&] { decal.transform().SetParent(&pool.transform()); };
    Ref<GameObject> ref = decal;
    DestroyImmediate(floor);
    EXPECT_FALSE(ref);
    EXPECT_EQ(pool.transform().childCount(), 0) << "nothing dead is left under the pool";
}

TEST_F(DestroyRescue, AnUnloadingSceneSparesNothing) {
    LogCapture log;
    Scene& level = scenes.CreateScene("Level");
    Floor f(level, scenes.DontDestroyOnLoadScene(), trace);
    f.hook.onDestroy = [&] {
        f.decal.SetActive(false);
        f.decal.transform().SetParent(&f.pool.transform(), false);
    };
    Ref<GameObject> decal = f.decal, mark = f.mark;
    trace.clear();

    scenes.UnloadScene(level);
    EXPECT_FALSE(decal) << "the pool sees its copy gone and rebuilds it";
    EXPECT_FALSE(mark);
    EXPECT_EQ(f.pool.transform().childCount(), 0);
    EXPECT_THAT(trace, Contains("D.OnDestroy"));
    EXPECT_THAT(trace, Contains("M.OnDestroy"));
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0u) << "the move itself is no error";
}

// Notes OnApplicationQuit and the teardown that follows.
class QuitListener : public Behaviour {
public:
    explicit QuitListener(std::vector<std::string>& trace) : _trace(&trace) {}

protected:
    void OnApplicationQuit() override { _trace->push_back(name() + ".OnApplicationQuit"); }
    void OnDestroy() override { _trace->push_back(name() + ".OnDestroy"); }

private:
    std::vector<std::string>* _trace;
};

TEST_F(DestroyRescue, TheQuittingNoticeComesOnceAndBeforeTheTeardown) {
    {
        Application app2;
        // A service's handle, alive through the manager's end; it hears the notice after the manager did.
        Subscription service;
        SceneManager manager(app2);
        service = app2.applicationQuitting.Connect([&] { trace.push_back("service"); });
        manager.ActiveScene().CreateGameObject("Awake").AddComponent<QuitListener>(trace);
        GameObject& off = manager.ActiveScene().CreateGameObject("Off");
        off.AddComponent<QuitListener>(trace).SetEnabled(false);
        GameObject& parked = manager.ActiveScene().CreateGameObject("Parked");
        parked.AddComponent<QuitListener>(trace);
        parked.SetActive(false);  // awoke before it was parked
        GameObject& asleep = manager.ActiveScene().CreateGameObject("Asleep");
        asleep.SetActive(false);
        asleep.AddComponent<QuitListener>(trace);  // never woke
        DontDestroyOnLoad(manager.ActiveScene().CreateGameObject("Kept").AddComponent<QuitListener>(trace));
        EXPECT_FALSE(app2.isQuitting());
        // The manager's end raises the notice itself when nobody did.
    }
    EXPECT_THAT(trace, ElementsAre("Awake.OnApplicationQuit", "Off.OnApplicationQuit",
                                   "Parked.OnApplicationQuit", "Kept.OnApplicationQuit", "service",
                                   "Awake.OnDestroy", "Off.OnDestroy", "Parked.OnDestroy", "Kept.OnDestroy"));

    trace.clear();
    scene.CreateGameObject("Q").AddComponent<QuitListener>(trace);
    app.NotifyQuitting();
    app.NotifyQuitting();
    EXPECT_TRUE(app.isQuitting());
    EXPECT_THAT(trace, ElementsAre("Q.OnApplicationQuit")) << "once";
}

}  // namespace
}  // namespace scene_test
