/*
 * Builds a ForestDefault component in a test world, writes its underscore fields directly, and
 * checks when it reports an antagonist as present and which spawn point it returns.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/composition/plots/ForestStates.h"
#include "support/World.h"

namespace MainGame::States {
namespace {

TEST(BaseState, TheAntagonistsPresenceIsFixedOrRolledAnewOnEachRead) {
    struct Case {
        const char* name;
        bool random;
        bool fixed;
        int chance;
        bool present;
    };
    const Case cases[] = {
        {"fixed present", false, true, 0, true},
        {"fixed absent", false, false, 100, false},
        {"rolled, chance 100", true, false, 100, true},
        {"rolled, chance 0", true, true, 0, false},
    };
    hush_test::World world;
    auto& state = world.Scene().CreateGameObject("Default").AddComponent<ForestDefault>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state._enableAntagonistRandom = c.random;
        state._enableAntagonist = c.fixed;
        state._enableChance = c.chance;
        // Chances 0 and 100 leave the roll one outcome, so 200 reads need no seed. The last case
        // has the fixed flag true and still expects false: while random is on, the fixed flag has
        // no say.
        for (int roll = 0; roll < 200; ++roll) ASSERT_EQ(state.EnableAntagonist(), c.present);
    }
}

TEST(BaseState, NoAntagonistSpawnPointMeansNoSpawn) {
    hush_test::World world;
    auto& state = world.Scene().CreateGameObject("Default").AddComponent<ForestDefault>();
    EXPECT_EQ(state.GetAntagonistSpawn(), nullptr);

    auto& point = world.Scene().CreateGameObject("Spawn").transform();
    // With a single entry in the list the answer is certain, however the point is picked.
    state._antagonistSpawnPoints.push_back(&point);
    EXPECT_EQ(state.GetAntagonistSpawn(), &point);
}

}  // namespace
}  // namespace MainGame::States
