// Build, start-up calls, ticks from the frame loop, disposal, child containers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace di_test {

using engine::Container;
using engine::Resolver;
using ::testing::ElementsAre;

// Checks the order in which a container creates, initializes, ticks, disposes and releases its
// services, by having them write text entries into one global journal. Actor implements all the
// lifecycle roles, and the interfaces named in a binding decide which of them the container sees.
// The tests compare the journal with an exact sequence, so an extra, missing or swapped call
// fails. Since the journal is shared, the fixture empties it around each test, and tests empty it
// again before the step they want to examine alone.
std::vector<std::string> journal;

struct IMarker {
    virtual ~IMarker() = default;
    virtual std::string Name() const = 0;
};

class Actor : public IMarker,
              public engine::IInitializable,
              public engine::ITickable,
              public engine::IFixedTickable,
              public engine::ILateTickable,
              public engine::IDisposable {
public:
    explicit Actor(std::string name, bool failTick = false) : _name(std::move(name)), _failTick(failTick) {
        journal.push_back("new " + _name);
    }
    ~Actor() override { journal.push_back("delete " + _name); }
    std::string Name() const override { return _name; }
    void Initialize() override { journal.push_back("init " + _name); }
    void Tick() override {
        journal.push_back("tick " + _name);
        // Thrown after the entry is written, so a failing tick still shows up in the journal.
        if (_failTick) throw std::runtime_error("tick failed");
    }
    void FixedTick() override { journal.push_back("fixed " + _name); }
    void LateTick() override { journal.push_back("late " + _name); }
    void Dispose() override { journal.push_back("dispose " + _name); }

private:
    std::string _name;
    bool _failTick;
};

// Captures the name by value because the lambda runs later, in Build or Resolve, when this
// function's argument no longer exists.
auto MakeActor(std::string name) {
    return [name](Resolver&) { return std::make_shared<Actor>(name); };
}

struct Store {
    Store() { journal.push_back("new store"); }
};
struct Unused {
    Unused() { journal.push_back("new unused"); }
};
struct Progress {
    Progress() { journal.push_back("new progress"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // Containers that are locals of a test body are destroyed before this runs, so their last
    // entries are cleared too.
    void TearDown() override { journal.clear(); }
};

TEST_F(LifecycleTest, BuildCreatesEagerAndLifecycleServicesInBindingOrderThenInitializes) {
    Container c;
    c.Bind<Store>().AsSingle();
    c.Bind<Unused>().AsSingle();
    c.Bind<Actor>().AsInterfacesOnly<engine::IInitializable>().AsCached().FromFactory(MakeActor("input"));
    // NonLazy makes Build create this one although it has no lifecycle role. Its factory resolves
    // first and constructs last, which gives "new store", "new late", "new progress". Unused is a
    // lazy single that nobody requests, so it leaves no entry.
    c.Bind<Progress>().AsSingle().NonLazy().FromFactory([](Resolver& r) {
        r.Resolve<Store>();
        r.Resolve<IMarker>();  // bound further down: built first, as a dependency
        return std::make_shared<Progress>();
    });
    // Already created as a dependency of Progress when its own turn comes, so it is not built
    // twice, yet it keeps its place after "input" for Initialize.
    c.Bind<Actor>().AsInterfacesOnly<IMarker, engine::IInitializable>().AsCached().FromFactory(
        MakeActor("late"));
    // Out of the lifecycle lists: named, restricted, or bound without the role's interface.
    c.Bind<Actor>().AsInterfacesOnly<engine::IInitializable>().AsCached().WithId("named").FromFactory(
        MakeActor("named"));
    c.Bind<Actor>()
        .AsInterfacesOnly<engine::IInitializable>()
        .AsCached()
        .WhenInjectedInto<Unused>()
        .FromFactory(MakeActor("restricted"));
    c.Bind<Actor>().AsCached().FromFactory(MakeActor("self only"));

    EXPECT_TRUE(journal.empty());
    c.Build();
    EXPECT_THAT(journal,
                ElementsAre("new input", "new store", "new late", "new progress", "init input", "init late"));
    // Build works once and also closes the container for further bindings.
    EXPECT_THROW(c.Build(), engine::InvalidOperationException);
    EXPECT_THROW(c.Bind<Unused>(), engine::InvalidOperationException);
}

TEST_F(LifecycleTest, TicksRunInBindingOrderFromTheFrameLoop) {
    // Declared before the container, so the container is destroyed first, while the frame loop
    // that drives its ticks still exists.
    engine::Application app;
    engine::LogCapture log;
    Container c;
    c.Bind<Actor>()
        .AsInterfacesOnly<engine::ITickable, engine::IFixedTickable, engine::ILateTickable>()
        .AsCached()
        .FromFactory(MakeActor("a"));
    // Has no fixed tick, hence the gap between "fixed a" and "fixed c", and throws from its normal
    // tick.
    c.Bind<Actor>().AsInterfacesOnly<engine::ITickable, engine::ILateTickable>().AsCached().FromFactory(
        [](Resolver&) { return std::make_shared<Actor>("b", true); });
    c.Bind<Actor>().AsInterfacesOnly<engine::IFixedTickable, engine::ITickable>().AsCached().FromFactory(
        MakeActor("c"));
    c.Build();
    journal.clear();

    // A step of exactly one fixed interval gives one fixed pass, followed by the tick pass and the
    // late pass. Each pass goes through its own list in binding order.
    app.Step(app.GetClock().fixedDeltaTime);
    EXPECT_THAT(journal, ElementsAre("fixed a", "fixed c", "tick a", "tick b", "tick c", "late a", "late b"));
    EXPECT_TRUE(log.Contains("tick failed"));  // logged; the ticks after it still ran

    // The application lives on, so the empty journal after the next step shows that disposal took
    // the container out of the frame loop.
    c.Dispose();
    journal.clear();
    app.Step(app.GetClock().fixedDeltaTime);
    EXPECT_TRUE(journal.empty());
}

// A scene unloaded from one of its own tickables (a scene change from a tick).
struct Unloader : engine::ITickable {
    // Points at the test's own unique_ptr, not at the container, so that Tick can end the
    // container by resetting it.
    std::unique_ptr<Container>* scene = nullptr;
    void Tick() override {
        journal.push_back("unload");
        // Has to stay the last statement: it destroys the container that holds this object, so
        // members should not be touched afterwards.
        scene->reset();
    }
};

TEST_F(LifecycleTest, ATickThatEndsItsContainerStopsTheRestOfItsList) {
    engine::Application app;
    Container project;
    auto scene = project.CreateChild();
    scene->Bind<Unloader>().AsInterfacesOnly<engine::ITickable>().AsCached().FromFactory([&](Resolver&) {
        auto unloader = std::make_shared<Unloader>();
        unloader->scene = &scene;
        return unloader;
    });
    scene->Bind<Actor>().AsInterfacesOnly<engine::ITickable>().AsCached().FromFactory(MakeActor("after"));
    scene->Build();
    journal.clear();
    app.Step(1.0 / 60);
    // The second actor is released without having ticked. There is no "dispose after" because it
    // was bound as ITickable only.
    EXPECT_THAT(journal, ElementsAre("unload", "delete after"));
    EXPECT_EQ(scene, nullptr);
}

TEST_F(LifecycleTest, ContainerWithoutTickablesNeedsNoApplication) {
    Container c;
    // No Application exists in this test; with only an initializable bound, Build has no need of a
    // frame loop.
    c.Bind<Actor>().AsInterfacesOnly<engine::IInitializable>().AsCached().FromFactory(MakeActor("a"));
    EXPECT_NO_THROW(c.Build());
}

TEST_F(LifecycleTest, DisposeCallsTheDisposalListNewestFirstThenReleasesNewestFirst) {
    {
        Container c;
        // Bound first but finished second: its factory resolves "b" before constructing "a".
        // Creation therefore runs b, a, c, and disposal in reverse runs c, a, b, so "a" is
        // disposed while its dependency is still usable.
        c.Bind<Actor>().AsInterfacesOnly<engine::IDisposable>().AsCached().FromFactory([](Resolver& r) {
            r.Resolve<IMarker>();
            return std::make_shared<Actor>("a");
        });
        c.Bind<Actor>().AsInterfacesOnly<IMarker, engine::IDisposable>().AsCached().FromFactory(
            MakeActor("b"));
        c.Bind<Actor>().AsInterfacesOnly<engine::IDisposable>().AsCached().FromFactory(MakeActor("c"));
        c.Bind<Actor>().AsInterfacesOnly<engine::IDisposable>().AsCached().WithId("n").FromFactory(
            MakeActor("n"));
        c.Bind<Actor>().AsSingle().NonLazy().FromFactory(MakeActor("s"));  // own class only: not disposed
        c.Build();
        // Created on request after Build, so it is the newest object and the first released. Being
        // named, it is not in the disposal list, even though it was resolved as IDisposable.
        c.Resolve<engine::IDisposable>("n");
        EXPECT_THAT(journal, ElementsAre("new b", "new a", "new c", "new s", "new n"));
        journal.clear();
    }
    // Two separate passes: the Dispose calls all finish before the first object is deleted, so a
    // service being disposed can still reach the others.
    EXPECT_THAT(journal, ElementsAre("dispose c", "dispose a", "dispose b", "delete n", "delete s",
                                     "delete c", "delete a", "delete b"));
}

TEST_F(LifecycleTest, OneServiceListedThroughTwoBindingsIsDisposedOnce) {
    Container c;
    c.Bind<Actor>().WithInterfaces<engine::IDisposable>().AsSingle().FromFactory(MakeActor("a"));
    // Has no factory of its own. Both bindings are singles of Actor and share one object, which
    // the pointer comparison below confirms.
    c.Bind<IMarker>().To<Actor>().WithInterfaces<engine::IDisposable>().AsSingle();
    c.Build();
    // The cast moves the Actor pointer to its IMarker base, so both sides compare the address of
    // the same subobject.
    EXPECT_EQ(c.Resolve<IMarker>().get(), static_cast<IMarker*>(c.Resolve<Actor>().get()));
    journal.clear();
    c.Dispose();
    EXPECT_THAT(journal, ElementsAre("dispose a", "delete a"));
    EXPECT_THROW(c.Resolve<Actor>(), engine::ObjectDisposedException);
}

struct Config {
    std::string name;
};

TEST_F(LifecycleTest, ChildSeesItsParentShadowsItAndIsDisposedAlone) {
    Container project;
    project.Bind<Store>().AsSingle();
    project.Bind<Config>().FromInstance(std::make_shared<Config>(Config{"project"}));
    project.Bind<Unused>().AsSingle();
    project.Bind<Actor>().AsInterfacesOnly<IMarker, engine::IDisposable>().AsCached().FromFactory(
        MakeActor("p"));
    project.Build();

    auto scene = project.CreateChild();
    scene->Bind<Config>().FromInstance(std::make_shared<Config>(Config{"scene"}));
    // A single is one per container that binds it, so this gives the scene its own Unused. Store
    // is not bound here and comes from the project.
    scene->Bind<Unused>().AsSingle();
    scene->Bind<Actor>().AsInterfacesOnly<IMarker, engine::IDisposable>().AsCached().FromFactory(
        MakeActor("s"));
    scene->Build();

    EXPECT_EQ(scene->Resolve<Store>(), project.Resolve<Store>());
    EXPECT_EQ(scene->Resolve<Config>()->name, "scene");
    EXPECT_EQ(project.Resolve<Config>()->name, "project");
    EXPECT_NE(scene->Resolve<Unused>(), project.Resolve<Unused>());  // its singles are its own
    std::vector<std::string> names;
    for (auto& m : scene->ResolveAll<IMarker>()) names.push_back(m->Name());
    // The child's own services come before its parent's. The parent does not look down into
    // children, so it still finds one marker.
    EXPECT_THAT(names, ElementsAre("s", "p"));
    EXPECT_EQ(project.ResolveAll<IMarker>().size(), 1u);

    journal.clear();
    scene.reset();
    EXPECT_THAT(journal, ElementsAre("dispose s", "delete s"));
    EXPECT_NE(project.Resolve<Store>(), nullptr);

    // A scene still alive when the project container ends is disposed before it.
    auto next = project.CreateChild();
    next->Bind<Actor>().AsInterfacesOnly<engine::IDisposable>().AsCached().FromFactory(MakeActor("s2"));
    next->Build();
    journal.clear();
    project.Dispose();
    // The child is disposed and released completely before the parent starts, so scene services
    // can still use project services while they shut down. The test's unique_ptr then holds a
    // container that exists but reports itself disposed.
    EXPECT_THAT(journal, ElementsAre("dispose s2", "delete s2", "dispose p", "delete p"));
    EXPECT_TRUE(next->IsDisposed());
}

}  // namespace di_test
