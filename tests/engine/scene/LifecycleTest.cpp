/*
 * Drives behaviours through whole frames and compares the exact order of their callbacks. Recorder
 * components write their label and the callback's name into one shared trace, while Hook
 * components run a lambda at a chosen point, to destroy or add things in the middle of a loop.
 * Tests mostly clear the trace after the set-up, so that only the step in question is compared. On
 * an active object Awake and OnEnable run inside AddComponent; Start waits for the next frame and
 * comes before the first FixedUpdate, and deferred destruction closes the frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "SceneFixture.h"
#include "engine/core/Log.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace scene_test {
namespace {

using Lifecycle = SceneTest;

// Runs a callback from one of its frame methods.
class Hook : public Behaviour {
public:
    // Each callback may be left empty. The overrides test for that first, because calling an empty
    // std::function throws.
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    std::function<void()> onDestroy;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

TEST_F(Lifecycle, RunsTheCallbacksInFrameOrderAndDestroysAtTheEndOfTheFrame) {
    GameObject& object = scene.CreateGameObject("A");
    Recorder& recorder = object.AddComponent<Recorder>(trace, "A");
    EXPECT_THAT(trace, ElementsAre("A.Awake", "A.OnEnable"));
    EXPECT_TRUE(recorder.isActiveAndEnabled());

    trace.clear();
    Frame();
    EXPECT_THAT(trace, ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));

    trace.clear();
    // Added after a full frame, so the recorder has already started and the next trace holds no
    // Start.
    Hook& hook = object.AddComponent<Hook>();
    Ref<Recorder> ref = recorder;
    bool validInLateUpdate = false;
    // Destroy only schedules the end, so LateUpdate still runs in this frame and can look at the
    // recorder through the reference.
    hook.onUpdate = [&] { Destroy(object); };
    hook.onLateUpdate = [&] { validInLateUpdate = ref && !ref->IsDestroyed(); };
    Frame();
    // The destroyed object lives out its frame.
    EXPECT_THAT(trace,
                ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"));
    EXPECT_TRUE(validInLateUpdate);
    EXPECT_FALSE(ref);
    // A reference to a destroyed component must act as empty in both forms, as a condition and
    // compared with nullptr.
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(scene.rootCount(), 0);

    trace.clear();
    Frame();
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Lifecycle, AwakeWaitsForAnActiveObjectAndStartForAnEnabledBehaviour) {
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& child = scene.CreateGameObject("Child", &parent.transform());
    // Switched off before the recorder is added, so that AddComponent does not run Awake.
    parent.SetActive(false);
    Recorder& asleep = child.AddComponent<Recorder>(trace, "C");
    Frame();
    EXPECT_THAT(trace, IsEmpty()) << "nothing runs on an object inactive in the hierarchy";

    GameObject& other = scene.CreateGameObject("Other");
    // This one sits on an active object, so it wakes and is enabled at once; only its Start is
    // still due when it is disabled.
    Recorder& disabled = other.AddComponent<Recorder>(trace, "D");
    trace.clear();
    disabled.SetEnabled(false);
    EXPECT_THAT(trace, ElementsAre("D.OnDisable"));
    trace.clear();
    Frame();
    EXPECT_THAT(trace, IsEmpty()) << "a disabled behaviour neither starts nor updates";

    parent.SetActive(true);  // the child's Awake comes with the parent's activation
    EXPECT_THAT(trace, ElementsAre("C.Awake", "C.OnEnable"));
    EXPECT_TRUE(asleep.isActiveAndEnabled());
    trace.clear();
    disabled.SetEnabled(true);
    EXPECT_THAT(trace, ElementsAre("D.OnEnable"));
    trace.clear();
    Frame();
    // C comes first although D woke earlier: the order follows the creation of the components, not
    // their activation.
    EXPECT_THAT(trace, ElementsAre("C.Start", "D.Start", "C.FixedUpdate", "D.FixedUpdate", "C.Update",
                                   "D.Update", "C.LateUpdate", "D.LateUpdate"));
}

TEST_F(Lifecycle, FixedUpdateRunsOncePerFixedStepAndStartComesFirst) {
    // A step of 0.03 holds three fixed steps of 0.01, hence three FixedUpdate calls before the
    // single Update. The later step of 0.005 is too short for another one, so that frame has only
    // Update and LateUpdate.
    app.GetClock().fixedDeltaTime = 0.01f;
    scene.CreateGameObject("A").AddComponent<Recorder>(trace, "A");
    trace.clear();
    app.Step(0.03);
    EXPECT_THAT(trace, ElementsAre("A.Start", "A.FixedUpdate", "A.FixedUpdate", "A.FixedUpdate", "A.Update",
                                   "A.LateUpdate"));
    trace.clear();
    app.Step(0.005);
    EXPECT_THAT(trace, ElementsAre("A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, BehavioursRunInCreationOrderAndLateAddedOnesWaitForTheNextFrame) {
    GameObject& first = scene.CreateGameObject("First");
    GameObject& second = scene.CreateGameObject("Second");
    // The second object gets its recorder first, so S leads every phase: the creation order of
    // components counts, not that of their objects.
    second.AddComponent<Recorder>(trace, "S");
    first.AddComponent<Recorder>(trace, "F");
    Hook& spawner = first.AddComponent<Hook>();
    bool spawned = false;
    spawner.onUpdate = [&] {
        // std::exchange returns the old value, so N is added on the first Update and not again in
        // the second frame.
        if (!std::exchange(spawned, true)) second.AddComponent<Recorder>(trace, "N");
    };
    Frame();
    Frame();
    // N is added during the Update loop, after F's turn. It wakes at once but gets no Update or
    // LateUpdate in that frame; its Start opens the next one, before the fixed updates.
    EXPECT_THAT(trace, ElementsAre("S.Awake", "S.OnEnable", "F.Awake", "F.OnEnable",              //
                                   "S.Start", "F.Start", "S.FixedUpdate", "F.FixedUpdate",        //
                                   "S.Update", "F.Update", "N.Awake", "N.OnEnable",               //
                                   "S.LateUpdate", "F.LateUpdate",                                //
                                   "N.Start", "S.FixedUpdate", "F.FixedUpdate", "N.FixedUpdate",  //
                                   "S.Update", "F.Update", "N.Update", "S.LateUpdate", "F.LateUpdate",
                                   "N.LateUpdate"));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheChildrenThatWereActive) {
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& child = scene.CreateGameObject("Child", &root.transform());
    GameObject& grandchild = scene.CreateGameObject("Grandchild", &child.transform());
    child.AddComponent<Recorder>(trace, "C");
    grandchild.AddComponent<Recorder>(trace, "G");
    trace.clear();

    root.SetActive(false);
    EXPECT_THAT(trace, ElementsAre("C.OnDisable", "G.OnDisable"));
    // Only the root's own flag was changed. The child keeps its flag and is inactive just because
    // of its parent.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_FALSE(grandchild.activeInHierarchy());

    trace.clear();
    child.SetActive(false);  // already inactive in the hierarchy: no callbacks
    // The child's own flag is off by now, so the root's return reaches neither it nor the
    // grandchild.
    root.SetActive(true);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_TRUE(root.activeInHierarchy());
    EXPECT_FALSE(grandchild.activeInHierarchy());

    child.SetActive(true);
    // One change of the child's flag wakes the whole branch, parent before child.
    EXPECT_THAT(trace, ElementsAre("C.OnEnable", "G.OnEnable"));

    // Moving under an inactive object counts as deactivation.
    trace.clear();
    GameObject& off = scene.CreateGameObject("Off");
    off.SetActive(false);
    // The grandchild was active under the child, and its own flag is not touched; the new parent
    // alone makes it inactive.
    grandchild.transform().SetParent(&off.transform());
    EXPECT_THAT(trace, ElementsAre("G.OnDisable"));
    EXPECT_FALSE(grandchild.activeInHierarchy());
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsChildrenAndAComponentCanGoAlone) {
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& child = scene.CreateGameObject("Child", &parent.transform());
    parent.AddComponent<Recorder>(trace, "P");
    child.AddComponent<Recorder>(trace, "C");
    // Sits on the parent but was created after the child's recorder, so it runs third, behind P
    // and C.
    Recorder& extra = parent.AddComponent<Recorder>(trace, "X");
    Ref<GameObject> childRef = child;
    Frame();
    trace.clear();

    // Destroying a component leaves its object and its siblings in place, so P goes on running.
    Destroy(extra);
    EXPECT_EQ(parent.GetComponents<Recorder>().size(), 2u) << "still there until the end of the frame";
    Frame();
    EXPECT_THAT(trace, ElementsAre("P.FixedUpdate", "C.FixedUpdate", "X.FixedUpdate", "P.Update", "C.Update",
                                   "X.Update", "P.LateUpdate", "C.LateUpdate", "X.LateUpdate", "X.OnDisable",
                                   "X.OnDestroy"));
    EXPECT_EQ(parent.GetComponents<Recorder>().size(), 1u);

    trace.clear();
    DestroyImmediate(parent);
    // The immediate form finishes before it returns. The whole subtree is disabled before the
    // first OnDestroy, and the parent goes before the child in both passes.
    EXPECT_THAT(trace, ElementsAre("P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene.rootCount(), 0);
}

TEST_F(Lifecycle, OnDestroyRunsOnlyAfterAwake) {
    GameObject& object = scene.CreateGameObject("Asleep");
    // Inactive before the recorder is added, so Awake never runs and there is nothing for
    // OnDestroy to answer.
    object.SetActive(false);
    object.AddComponent<Recorder>(trace, "A");
    DestroyImmediate(object);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Lifecycle, ADestroyInsideACallbackIsSafeAndTheFrameGoesOn) {
    GameObject& doomed = scene.CreateGameObject("Doomed");
    // Created before D, so its Update destroys the object while D's Update in the same loop is
    // still to come.
    Hook& self = doomed.AddComponent<Hook>();
    doomed.AddComponent<Recorder>(trace, "D");
    GameObject& other = scene.CreateGameObject("Other");
    other.AddComponent<Recorder>(trace, "O");
    GameObject& target = scene.CreateGameObject("Target");
    Ref<GameObject> targetRef = target;
    // Destroys its own object, and another from its own OnDestroy, while the Update loop runs.
    self.onUpdate = [&] { DestroyImmediate(self.gameObject()); };
    // Runs nested inside the destruction of the first object, so two objects vanish from under one
    // Update loop.
    self.onDestroy = [&] { DestroyImmediate(targetRef.Get()); };
    Frame();
    trace.clear();
    Frame();
    // Only the second frame is compared. The loop must have dropped the hook and D and kept O, the
    // one root that is left.
    EXPECT_THAT(trace, ElementsAre("O.FixedUpdate", "O.Update", "O.LateUpdate"));
    EXPECT_FALSE(targetRef);
    EXPECT_EQ(scene.rootCount(), 1);
}

TEST_F(Lifecycle, DestroyingAnAncestorFromAChildsOnDestroyFinishesBoth) {
    GameObject& parent = scene.CreateGameObject("Parent");
    GameObject& child = scene.CreateGameObject("Child", &parent.transform());
    parent.AddComponent<Recorder>(trace, "P");
    Hook& hook = child.AddComponent<Hook>();
    child.AddComponent<Recorder>(trace, "C");
    Ref<GameObject> parentRef = parent;
    // The parent is destroyed while its child is already halfway through its own destruction, so
    // the inner call meets an object that is being taken down.
    hook.onDestroy = [&] { DestroyImmediate(parentRef.Get()); };
    trace.clear();
    DestroyImmediate(child);
    // C is disabled by the outer call. The hook was added before C's recorder, so its OnDestroy
    // runs first and takes P through both callbacks; C.OnDestroy then follows, once and not twice.
    EXPECT_THAT(trace, ElementsAre("C.OnDisable", "P.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(scene.rootCount(), 0);
}

TEST_F(Lifecycle, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    // Keeps the expected exceptions off the standard error stream. The switch is static, so it is
    // turned on again after the two frames; the capture still receives the entries.
    Log::SetStandardErrorEnabled(false);
    GameObject& object = scene.CreateGameObject("A");
    Hook& thrower = object.AddComponent<Hook>();
    thrower.onUpdate = [] { throw InvalidOperationException("broken door"); };
    object.AddComponent<Recorder>(trace, "A");
    trace.clear();
    Frame();
    Frame();
    Log::SetStandardErrorEnabled(true);
    // One entry per frame: a behaviour that threw is not taken out of the loop and is called again
    // in the next frame.
    EXPECT_EQ(log.Count(LogType::Exception), 2u);
    EXPECT_TRUE(log.Contains("broken door"));
    // Ends the test if nothing was logged, since front() on an empty list is undefined.
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().front().context, &thrower);
    // This recorder comes after the thrower on the same object, and still got its Update in both
    // frames.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "A.Update"), 2);
}

// Overrides only LateUpdate: the base FixedUpdate/Update it never had must not cost it its LateUpdate.
class LateOnly : public Behaviour {
public:
    int late = 0;

protected:
    void LateUpdate() override { ++late; }
};

// Its parent overrides Update; calling the parent's version keeps it in the frame.
class Counter : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};
class DerivedCounter : public Counter {
public:
    int own = 0;

protected:
    void Update() override {
        // The override replaces the parent's method, so without this call updates would stay 0
        // while own went on counting.
        Counter::Update();
        ++own;
    }
};

TEST_F(Lifecycle, BehavioursKeepTheFrameMethodsTheyOverride) {
    GameObject& object = scene.CreateGameObject("A");
    LateOnly& late = object.AddComponent<LateOnly>();
    DerivedCounter& counter = object.AddComponent<DerivedCounter>();
    // Three frames must give three calls each; a behaviour entered twice for a method it inherits
    // and overrides would count 6.
    app.StepFrames(3, 0.02);
    EXPECT_EQ(late.late, 3);
    EXPECT_EQ(counter.updates, 3);
    EXPECT_EQ(counter.own, 3);
}

TEST_F(Lifecycle, UnloadingTheSceneAndEndingTheManagerDestroyEveryObject) {
    {
        // The inner scope ends the manager before the application and before the fixture's trace,
        // which the last callbacks still write to.
        Application app2;
        SceneManager manager(app2);
        manager.ActiveScene().CreateGameObject("A").AddComponent<Recorder>(trace, "A");
        Scene& level = manager.CreateScene("Level");
        level.CreateGameObject("L").AddComponent<Recorder>(trace, "L");
        GameObject& keeper = level.CreateGameObject("K");
        keeper.AddComponent<Recorder>(trace, "K");
        // Takes K out of the level's fate: the unloading below ends L alone.
        DontDestroyOnLoad(keeper);
        EXPECT_TRUE(keeper.dontDestroyOnLoad());
        trace.clear();

        manager.UnloadScene(level);
        EXPECT_THAT(trace, ElementsAre("L.OnDisable", "L.OnDestroy"));
        // One scene is counted although K is still alive, so the place where kept objects live is
        // not part of the count.
        EXPECT_EQ(manager.sceneCount(), 1);
        trace.clear();
        // The last remaining scene cannot be unloaded, and A must survive the attempt.
        EXPECT_THROW(manager.UnloadScene(manager.ActiveScene()), InvalidOperationException);
    }
    // The manager's end destroys the ordinary scene's A first and the kept K after it.
    EXPECT_THAT(trace, ElementsAre("A.OnDisable", "A.OnDestroy", "K.OnDisable", "K.OnDestroy"));
}

}  // namespace
}  // namespace scene_test
