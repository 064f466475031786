// The pool hands out the oldest returned object before making a new one and raises its events in the
// documented order; the factories give back the template's component, or an error and nothing in the scene.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Exception.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/core/spawn/DefaultFactory.h"
#include "game/core/spawn/SimplePooler.h"
#include "support/World.h"

namespace {

using MainGame::Spawn::IFactory;
using MainGame::Spawn::SimplePooler;
using ::testing::ElementsAre;

class PooledEgg : public engine::Behaviour {};

// Makes numbered eggs in the world's scene; the template is only passed through.
class EggFactory final : public IFactory<PooledEgg> {
public:
    explicit EggFactory(engine::Scene& scene) : _scene(scene) {}
    // The address is stored before the name is built, so the list's size serves as the running
    // number: the first call finds size 1 and names its object "Egg1", the second "Egg2". Tests
    // read the same list to see how often the pool asked for a new object.
    PooledEgg& Create(const engine::ObjectTemplate& original) override {
        templates.push_back(&original);
        return _scene.CreateGameObject("Egg" + std::to_string(templates.size())).AddComponent<PooledEgg>();
    }
    std::vector<const engine::ObjectTemplate*> templates;

private:
    engine::Scene& _scene;
};

class SimplePoolerTest : public ::testing::Test {
protected:
    // The body runs after the members below are built, so the pool exists by the time the handlers
    // subscribe. The handlers share one list, which is what lets a test check the order across
    // different events.
    SimplePoolerTest() {
        pool.OnSpawn.Subscribe([this](PooledEgg& e) { events.push_back("spawn " + e.name()); });
        pool.OnGet.Subscribe([this](PooledEgg& e) { events.push_back("get " + e.name()); });
        pool.OnReturn.Subscribe([this](PooledEgg& e) { events.push_back("return " + e.name()); });
    }

    // Declaration order matters from here down: the factory takes its scene from the world, and
    // the pool takes the template and the factory.
    hush_test::World world;
    std::shared_ptr<const engine::ObjectTemplate> eggTemplate =
        std::make_shared<engine::ObjectTemplate>("Eggs/Egg", "Egg.json");
    std::shared_ptr<EggFactory> factory = std::make_shared<EggFactory>(world.Scene());
    SimplePooler<PooledEgg> pool{eggTemplate, factory};
    std::vector<std::string> events;
};

TEST_F(SimplePoolerTest, ANewObjectIsSpawnedThenGotAndCountsAsOut) {
    PooledEgg& egg = pool.Get();
    EXPECT_THAT(events, ElementsAre("spawn Egg1", "get Egg1"));
    EXPECT_EQ(pool.EnabledCount(), 1);
    // Comparing addresses shows that the pool passes on the very template it was built with.
    EXPECT_THAT(factory->templates, ElementsAre(eggTemplate.get()));
    EXPECT_EQ(egg.name(), "Egg1");
}

TEST_F(SimplePoolerTest, TheOldestReturnedObjectComesBackWithoutASpawn) {
    PooledEgg& a = pool.Get();
    PooledEgg& b = pool.Get();
    // The order of these two calls decides the order of the later Gets: a is returned first, so it
    // must come out first.
    pool.Return(&a);
    pool.Return(&b);
    EXPECT_EQ(pool.EnabledCount(), 0);
    // Clearing drops the spawn, get and return entries of the first round, so a spawn in the
    // second round would show up.
    events.clear();

    EXPECT_EQ(&pool.Get(), &a);
    EXPECT_THAT(events, ElementsAre("get Egg1"));
    EXPECT_EQ(&pool.Get(), &b);
    EXPECT_EQ(pool.EnabledCount(), 2);
    EXPECT_EQ(factory->templates.size(), 2u) << "nothing new was made";
}

TEST_F(SimplePoolerTest, ReturningTwiceOrNullIsIgnored) {
    PooledEgg& a = pool.Get();
    events.clear();
    pool.Return(&a);
    pool.Return(&a);
    pool.Return(nullptr);
    // Three calls leave one event, and the count below ends at 0, not -1, so a repeated return may
    // not be counted twice.
    EXPECT_THAT(events, ElementsAre("return Egg1"));
    EXPECT_EQ(pool.EnabledCount(), 0);
}

TEST_F(SimplePoolerTest, ReturnAllBringsBackTheObjectsStillOutInMakingOrder) {
    PooledEgg& a = pool.Get();
    pool.Get();
    pool.Get();
    pool.Return(&a);
    events.clear();
    // Egg1 is already waiting and must raise no second event. Afterwards the queue reads Egg1,
    // Egg2, Egg3, which is why the next Get yields Egg1.
    pool.ReturnAll();
    EXPECT_THAT(events, ElementsAre("return Egg2", "return Egg3"));
    EXPECT_EQ(pool.EnabledCount(), 0);
    pool.Get();
    EXPECT_THAT(events.back(), "get Egg1") << "the first returned still leads";
}

TEST_F(SimplePoolerTest, AWaitingObjectTheSceneDestroyedIsPassedOver) {
    PooledEgg& a = pool.Get();
    pool.Return(&a);
    // The object dies while the pool still holds it as waiting. From here on the reference a must
    // not be used, so the check below goes by name: "Egg2" can only come from a second call to the
    // factory.
    engine::DestroyImmediate(a.gameObject());
    PooledEgg& next = pool.Get();
    EXPECT_EQ(next.name(), "Egg2");
    EXPECT_EQ(pool.EnabledCount(), 1);
}

TEST(SimplePoolerMaking, AMissingTemplateMakesNoPool) {
    auto factory = std::make_shared<MainGame::Spawn::SimpleFactory<PooledEgg>>();
    // A try block is used instead of EXPECT_THROW because the message is checked as well as the
    // type.
    try {
        SimplePooler<PooledEgg> pool(nullptr, factory);
        FAIL() << "a pool without a template was made";
    } catch (const engine::ArgumentNullException& error) {
        EXPECT_STREQ(error.what(), "Pooling objects cannot be null");
    }
}

// A component that asks the container for a service, so the factories show whether it was injected.
struct SpawnTestService {
    int id = 7;
};
// Construct receives the service and Awake notes whether it had arrived by then, so one flag shows
// both that injection took place and that it came before Awake.
class InjectedProbe : public engine::Behaviour {
public:
    static void Describe(engine::Fields<InjectedProbe>&) {}
    void Construct(std::shared_ptr<SpawnTestService> service) { _service = std::move(service); }
    void Awake() override { injectedBeforeAwake = _service != nullptr; }
    std::shared_ptr<SpawnTestService> _service;
    bool injectedBeforeAwake = false;
};

class SpawnFactories : public ::testing::Test {
protected:
    // The component name must be registered before a template that uses it is loaded, and the
    // service bound before Build. The factory member already refers to the container at this
    // point, because members are built before this body runs.
    SpawnFactories() {
        engine::Content::RegisterComponent<InjectedProbe>("SpawnTestProbe");
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        world.container->Bind<SpawnTestService>().AsSingle();
        world.container->Build();
    }

    hush_test::World world;
    MainGame::Spawn::DefaultFactory<InjectedProbe> factory{*world.container};
    engine::GameObject& parent = world.Scene().CreateGameObject("Items");
};

TEST_F(SpawnFactories, DefaultFactoryInjectsTheCopyAtItsPoseUnderTheParent) {
    const auto original = engine::Content::LoadTemplate("spawn/Probe");
    // Moving the parent to x = 10 separates world space from local space: a pose of x = 1 taken as
    // local would end at 11 and fail the check.
    parent.transform().SetPosition({10, 0, 0});
    InjectedProbe& probe =
        factory.Create(*original, {1, 2, 3}, engine::Quaternion(1, 0, 0, 0), &parent.transform());
    EXPECT_TRUE(probe.injectedBeforeAwake);
    EXPECT_EQ(probe.transform().parent(), &parent.transform());
    EXPECT_NEAR(probe.transform().position().x, 1, 1e-5) << "the pose is in world space";
    EXPECT_NEAR(probe.transform().position().z, 3, 1e-5);

    // Without a pose the copy keeps the template's own offset under the parent: 10 from the parent
    // plus 0.5 from the template gives 10.5.
    InjectedProbe& local = factory.Create(*original, &parent.transform());
    EXPECT_TRUE(local.injectedBeforeAwake);
    EXPECT_NEAR(local.transform().position().x, 10.5, 1e-5) << "the template's local pose under the parent";
}

TEST_F(SpawnFactories, ATemplateWithoutTheComponentLeavesNothingBehind) {
    const auto original = engine::Content::LoadTemplate("spawn/Plain");
    // The plain factory makes root copies and the other one makes children of the parent, so a
    // leftover could appear in either place and both counts are checked at the end.
    const int before = world.Scene().rootCount();
    MainGame::Spawn::SimpleFactory<InjectedProbe> plain;
    EXPECT_THROW(plain.Create(*original), engine::InvalidOperationException);
    try {
        factory.Create(*original, &parent.transform());
        FAIL() << "a copy without the component was accepted";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("The template spawn/Plain has no component"));
    }
    // One step passes before counting, so a copy whose destruction waits for the end of the frame
    // is gone by then.
    world.Step();
    EXPECT_EQ(world.Scene().rootCount(), before);
    EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST_F(SpawnFactories, SimpleFactoryMakesAPlainRootCopy) {
    const auto original = engine::Content::LoadTemplate("spawn/Probe");
    InjectedProbe& probe = MainGame::Spawn::SimpleFactory<InjectedProbe>().Create(*original);
    // This factory is given no container, so Construct is not called and Awake finds no service.
    EXPECT_FALSE(probe.injectedBeforeAwake);
    EXPECT_EQ(probe.transform().parent(), nullptr);
}

}  // namespace
