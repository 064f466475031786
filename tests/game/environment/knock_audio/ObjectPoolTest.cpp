/*
 * Pins down how pooled copies of a template component are handed out, taken over when the pool is
 * full, given back and rebuilt after a scene load, and how plain-object pools and two lookup
 * helpers behave. Most tests build a PoolRig, whose world holds one template, and ask the static
 * pool group for the pool that belongs to it. Retrieval order matters throughout, because the
 * search for a copy resumes at the one found last. The group is shared by the whole process, while
 * each rig brings its own template and so gets its own pool.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "game/environment/collision_effects/pools/ClassPool.h"
#include "game/environment/collision_effects/pools/Extensions.h"
#include "game/environment/collision_effects/pools/ObjectPool.h"
#include "support/World.h"

namespace knock_pool_tests {

using namespace Knock::Utility::ObjectPool;
// Named: the game's own namespace Extensions is at global scope too when a unity batch brings it in.
using Knock::Utility::ObjectPool::Extensions;

class Effect final : public PooledObject {
public:
    HUSH_CLONABLE(Effect)
};

class EffectPool final : public GroupedObjectPool<EffectPool, Effect> {
public:
    // The scene-load test depends on this call in Awake: it expects copies that died with a scene
    // to be made again without asking the pool for it.
    void Awake() override { RebuildAfterSceneLoads(); }
};

// An inactive template, as content templates are built.
struct PoolRig {
    PoolRig() {
        auto& object = world.Scene().CreateGameObject("Spark");
        // Switched off before the component is added, so the template's Effect is at no point
        // added to an active object.
        object.SetActive(false);
        templateEffect = &object.AddComponent<Effect>();
    }

    EffectPool& Pool(std::int32_t size, ObjectPoolFallbackMode mode) {
        EffectPool* pool = nullptr;
        // EXPECT rather than ASSERT, because gtest's fatal checks can only be used in functions
        // that return void.
        EXPECT_TRUE(EffectPool::PoolGroup().GetOrCreatePool(templateEffect, size, mode, pool));
        return *pool;
    }

    // Takes the copies of a full pool one frame apart, so each has its own retrieval frame.
    std::vector<Effect*> Fill(EffectPool& pool, std::int32_t priority) {
        // On a pool whose copies are all free and untouched, the result is in pool order: entry i
        // is the copy at index i. The fallback cases rely on that when they name the expected copy
        // by index.
        std::vector<Effect*> taken;
        for (std::int32_t i = 0; i < pool.PoolSize(); ++i) {
            Effect* effect = nullptr;
            EXPECT_TRUE(pool.GetObject(priority, effect));
            taken.push_back(effect);
            // Without the step the copies would share one retrieval frame, and the Oldest mode
            // would have no earlier one to pick.
            world.Step();
        }
        return taken;
    }

    hush_test::World world;
    Effect* templateEffect = nullptr;
};

TEST(ObjectPool, MakesNamedFreeCopiesUnderItsOwnSurvivingObject) {
    PoolRig rig;
    EffectPool& pool = rig.Pool(3, ObjectPoolFallbackMode::None);

    EXPECT_EQ(pool.gameObject().name(), "Object Pool (Spark)");
    EXPECT_TRUE(pool.gameObject().dontDestroyOnLoad());
    for (int i = 0; i < 3; ++i) {
        Effect* copy = pool.GetPooledObject(i);
        ASSERT_NE(copy, nullptr);
        // The number in the name is the index that GetPooledObject takes, so copy 2 is "Spark_2".
        EXPECT_EQ(copy->gameObject().name(), "Spark_" + std::to_string(i));
        EXPECT_TRUE(copy->IsAvailable());
        EXPECT_EQ(copy->Priority(), PooledObject::kAvailablePriority);
        EXPECT_EQ(copy->OriginalParent(), &pool.transform());
        EXPECT_EQ(copy->transform().parent(), &pool.transform());
    }
}

TEST(ObjectPool, OneGroupPoolPerTemplateSizedByItsFirstRequest) {
    PoolRig rig;
    EffectPool& first = rig.Pool(2, ObjectPoolFallbackMode::None);
    // The template already has a pool, so this request still succeeds but its size 5 and mode
    // Oldest are ignored; the pool keeps 2 and None.
    EffectPool& second = rig.Pool(5, ObjectPoolFallbackMode::Oldest);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.PoolSize(), 2);
    EXPECT_EQ(first.FallbackMode(), ObjectPoolFallbackMode::None);

    // Size 0 is a valid request and yields a real pool; the refusal comes later, from GetObject,
    // even in a mode that may take busy copies. A null template, by contrast, yields no pool at
    // all.
    EffectPool* empty = nullptr;
    auto& hollow = rig.world.Scene().CreateGameObject("Hollow");
    ASSERT_TRUE(EffectPool::PoolGroup().GetOrCreatePool(&hollow.AddComponent<Effect>(), 0,
                                                        ObjectPoolFallbackMode::Oldest, empty));
    Effect* nothing = nullptr;
    EXPECT_FALSE(empty->GetObject(1, nothing)) << "a pool without entries hands out nothing";

    EffectPool* none = nullptr;
    EXPECT_FALSE(EffectPool::PoolGroup().GetOrCreatePool(nullptr, 2, ObjectPoolFallbackMode::None, none));
    EXPECT_EQ(none, nullptr);
}

TEST(ObjectPool, FullPoolFallsBackByItsMode) {
    struct Case {
        const char* name;
        ObjectPoolFallbackMode mode;
        std::int32_t request;
        int expected;  // index of the copy handed out again, -1 for a refusal
    };
    // Both copies are busy at priority 5 when the request comes. Oldest takes over copy 0 although
    // 5 is not higher than 5, LowerPriority needs a strictly lower holder and so refuses 5 but
    // grants 6, and None refuses even 100.
    const Case cases[] = {
        {"oldest takes the earlier retrieval", ObjectPoolFallbackMode::Oldest, 5, 0},
        {"lower priority refuses an equal one", ObjectPoolFallbackMode::LowerPriority, 5, -1},
        // The scan starts at the copy found last (1), so 1 comes before 0.
        {"lower priority takes the first lower in scan order", ObjectPoolFallbackMode::LowerPriority, 6, 1},
        {"none refuses", ObjectPoolFallbackMode::None, 100, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case gives a new template and so a new pool; reusing one would return
        // the first case's pool with its mode.
        PoolRig rig;
        EffectPool& pool = rig.Pool(2, c.mode);
        const std::vector<Effect*> busy = rig.Fill(pool, 5);
        // Saved before the extra request, so a refusal can be shown to leave the lease of copy 0
        // alone.
        const std::uint64_t firstLease = busy[0]->RetrievalId();

        Effect* third = nullptr;
        EXPECT_EQ(pool.GetObject(c.request, third), c.expected >= 0);
        if (c.expected < 0) {
            EXPECT_EQ(third, nullptr);
            EXPECT_EQ(busy[0]->RetrievalId(), firstLease);
        } else {
            EXPECT_EQ(third, busy[static_cast<std::size_t>(c.expected)]);
            // The copy takes on the priority of its new user, which decides who may take it next.
            EXPECT_EQ(third->Priority(), c.request);
            EXPECT_NE(third->RetrievalId(), firstLease);  // its earlier user can tell it lost it
        }
    }
}

TEST(ObjectPool, LowerPriorityTakesTheLowestBusyCopyFirstInScanOrder) {
    PoolRig rig;
    EffectPool& pool = rig.Pool(3, ObjectPoolFallbackMode::LowerPriority);
    std::vector<Effect*> busy;
    // Taken in this order, copy 0 holds 4 and copies 1 and 2 hold 2 each, with copy 2 found last.
    for (std::int32_t priority : {4, 2, 2}) {
        Effect* effect = nullptr;
        ASSERT_TRUE(pool.GetObject(priority, effect));
        busy.push_back(effect);
    }
    // The scan runs 2, 0, 1 (from the copy found last): 2 is the first of the two lowest.
    Effect* taken = nullptr;
    ASSERT_TRUE(pool.GetObject(3, taken));
    EXPECT_EQ(taken, busy[2]);
    // Copy 2 now holds 3 from the last request, so copy 1 is the one left below 3.
    ASSERT_TRUE(pool.GetObject(3, taken));
    EXPECT_EQ(taken, busy[1]);
    EXPECT_FALSE(pool.GetObject(3, taken)) << "priorities now 4, 3, 3: none below 3";
}

TEST(ObjectPool, HandsOutFromWhereTheLastFreeCopyWasFound) {
    PoolRig rig;
    EffectPool& pool = rig.Pool(3, ObjectPoolFallbackMode::None);
    Effect* a = nullptr;
    Effect* b = nullptr;
    ASSERT_TRUE(pool.GetObject(0, a));
    ASSERT_TRUE(pool.GetObject(0, b));
    EXPECT_EQ(a, pool.GetPooledObject(0));
    EXPECT_EQ(b, pool.GetPooledObject(1));
    // The template is inactive, so an active copy shows that it was switched on by the time it was
    // handed out.
    EXPECT_TRUE(b->gameObject().activeSelf());

    // Copy 0 is free again, but the last find was copy 1, so the scan runs 1 (busy), 2 (free) and
    // stops there. The request after that starts at 2 (busy) and wraps round to 0, which is a.
    a->MakeAvailable();
    Effect* c = nullptr;
    ASSERT_TRUE(pool.GetObject(0, c));
    EXPECT_EQ(c, pool.GetPooledObject(2)) << "the scan starts at the last copy found, not at 0";
    Effect* d = nullptr;
    ASSERT_TRUE(pool.GetObject(0, d));
    EXPECT_EQ(d, a);
}

TEST(ObjectPool, MakeAvailablePutsTheCopyBackUnderItsPool) {
    PoolRig rig;
    EffectPool& pool = rig.Pool(1, ObjectPoolFallbackMode::None);
    auto& crate = rig.world.Scene().CreateGameObject("Crate");
    crate.transform().SetPosition({5, 0, 0});
    Effect* effect = nullptr;
    ASSERT_TRUE(pool.GetObject(1, effect));
    // With false the local pose is kept while attaching; the local x of 1 then puts the copy at
    // world x 5 + 1 = 6. Going back to the pool must leave the 1 as it is rather than turn it into
    // a value that preserves the 6.
    effect->transform().SetParent(&crate.transform(), false);
    effect->transform().SetLocalPosition({1, 0, 0});

    effect->MakeAvailable();
    EXPECT_EQ(effect->transform().parent(), &pool.transform());
    EXPECT_FLOAT_EQ(effect->transform().localPosition().x, 1) << "the local pose stays, not the world pose";
    EXPECT_TRUE(effect->IsAvailable());
    // A free copy has the id 0, so a former user that compares its saved id can see that its lease
    // has ended.
    EXPECT_EQ(effect->RetrievalId(), 0u);
}

TEST(ObjectPool, ASceneLoadRebuildsCopiesThatDiedWithTheScene) {
    PoolRig rig;
    // The pool clones from the template again after the load, so the template has to outlive the
    // scene.
    engine::DontDestroyOnLoad(rig.templateEffect->gameObject());  // as content templates are kept
    EffectPool& pool = rig.Pool(2, ObjectPoolFallbackMode::Oldest);
    auto& crate = rig.world.Scene().CreateGameObject("Crate");
    Effect* effect = nullptr;
    ASSERT_TRUE(pool.GetObject(0, effect));
    // Attaching to the crate moves the copy out from under the surviving pool object and into the
    // scene about to be unloaded.
    effect->transform().SetParent(&crate.transform());
    // A Ref can be tested after its object has died, which the raw pointer cannot.
    const engine::Ref<Effect> attached = effect;

    // Accepts any scene name and adds nothing to the new scene, so the copies found after the load
    // can only come from the pool.
    rig.world.scenes.SetSceneSource(
        {[](std::string_view) { return true; }, [](std::string_view, engine::Scene&) {}});
    rig.world.scenes.LoadScene("Next");

    ASSERT_NE(pool.GetPooledObject(0), nullptr) << "made again once the next scene was loaded";
    EXPECT_FALSE(attached) << "the attached copy died with its scene";
    EXPECT_EQ(pool.GetPooledObject(0)->gameObject().name(), "Spark_0");
    EXPECT_TRUE(pool.GetPooledObject(0)->IsAvailable());
    EXPECT_EQ(pool.GetPooledObject(0)->transform().parent(), &pool.transform());
    EXPECT_NE(pool.GetPooledObject(1), nullptr);
    Effect* again = nullptr;
    EXPECT_TRUE(pool.GetObject(0, again));
}

TEST(ObjectPool, ADestroyedPoolLeavesItsGroupAndTakesItsCopies) {
    PoolRig rig;
    EffectPool& pool = rig.Pool(2, ObjectPoolFallbackMode::None);
    engine::Ref<Effect> copy = pool.GetPooledObject(0);
    engine::Destroy(pool.gameObject());
    // Lets a frame pass after Destroy before the copies and the group are checked.
    rig.world.Step();

    EXPECT_FALSE(copy);
    EffectPool* found = nullptr;
    EXPECT_FALSE(EffectPool::PoolGroup().GetPool(rig.templateEffect, found));
    // The group is static, so this also requires pools from tests run earlier in the same process
    // to have left it.
    EXPECT_TRUE(EffectPool::PoolGroup().pools.empty());
}

// Starts out free, so finding a new object taken proves that the pool called Retrieve on it before
// handing it out.
class Result final : public IPoolable {
public:
    void Retrieve() override { _available = false; }
    void MakeAvailable() override { _available = true; }
    [[nodiscard]] bool IsAvailable() const override { return _available; }

private:
    bool _available = true;
};

TEST(ClassPool, ReusesFreeObjectsAndGrowsOnlyWhenAllAreTaken) {
    ClassPool pool;
    Result* a = pool.GetObject<Result>();
    Result* b = pool.GetObject<Result>();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a->IsAvailable());
    EXPECT_EQ(pool.Count(), 2u);

    // The count stays at 2 while freed objects are reused. Once a and b are both taken again, the
    // next request finds none free and raises it to 3.
    a->MakeAvailable();
    EXPECT_EQ(pool.GetObject<Result>(), a);
    EXPECT_EQ(pool.Count(), 2u);
    b->MakeAvailable();
    EXPECT_EQ(pool.GetObject<Result>(), b);
    EXPECT_NE(pool.GetObject<Result>(), nullptr);
    EXPECT_EQ(pool.Count(), 3u);
}

TEST(PoolExtensions, GetOrAddComponentLooksWhereItIsTold) {
    hush_test::World world;
    auto& parent = world.Scene().CreateGameObject("Crate");
    auto& child = world.Scene().CreateGameObject("Lid", &parent.transform());
    Effect& onParent = parent.AddComponent<Effect>();

    // This call has to come first: the child has no Effect of its own yet, so with true the
    // parent's is found. With false the parent is passed over and one is added to the child, which
    // the repeated call then finds.
    EXPECT_EQ(&Extensions::GetOrAddComponent<Effect>(child, true), &onParent);
    Effect& added = Extensions::GetOrAddComponent<Effect>(child, false);
    EXPECT_NE(&added, &onParent);
    EXPECT_EQ(&Extensions::GetOrAddComponent<Effect>(child, false), &added);

    const int values[] = {3, 5, 7};
    // Both 5 and 7 pass the test; the index of the first match is returned, and -1 when none
    // match.
    EXPECT_EQ(Extensions::IndexOf(std::span<const int>(values), [](int v) { return v > 4; }), 1);
    EXPECT_EQ(Extensions::IndexOf(std::span<const int>(values), [](int v) { return v > 9; }), -1);
}

}  // namespace knock_pool_tests
