/*
 * Checks how a knock material turns interaction data into results. A tag mask picks the
 * interaction sets whose filters accept it, and the interactions of those sets fill a buffer in
 * list order. MaterialRig holds the material and its fake interactions and collects the results by
 * name, so that tests can compare the selection, the order and how often each interaction was
 * asked. The remaining tests cover a full buffer, invalid results returning to their pool, and
 * edits to the lists.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "game/environment/knock_core/KnockCoreFakes.h"
#include "support/World.h"

namespace knock_material_tests {

using Knock::Materials::KnockMaterial;
using Knock::Materials::KnockMaterialInteractionSet;
using Knock::Materials::TagMaskFilter;
using Knock::TagLibrary::KnockTagMask;
using knock_core_fakes::FakeInteraction;
using knock_core_fakes::Journal;

// Builds a set from its filters alone. A test that leaves out the exclude filter gets a default
// one, which excludes nothing.
KnockMaterialInteractionSet Set(TagMaskFilter include, TagMaskFilter exclude = {}) {
    KnockMaterialInteractionSet set;
    set.SetIncludeTagsFilter(include);
    set.SetExcludeTagsFilter(exclude);
    return set;
}

// A set applies when the include filter matches and the exclude filter does not. A plain filter
// matches on any shared bit, an exact one only on equal masks. With include 3 and exclude 2, mask
// 3 is rejected because 3 & 2 is 2, while mask 1 applies because 1 & 2 is 0.
TEST(KnockMaterialSets, FiltersCompareTheMaskValues) {
    struct Case {
        TagMaskFilter include;
        TagMaskFilter exclude;
        int mask;
        bool applies;
    };
    const Case cases[] = {
        {{KnockTagMask(0), false}, {}, 5, false},                        // include 0 selects nothing
        {{KnockTagMask(0), false}, {}, 0, false},                        //
        {{KnockTagMask(0), true}, {}, 0, true},                          // exact 0: only the empty mask
        {{KnockTagMask(0), true}, {}, 1, false},                         //
        {{KnockTagMask(1), false}, {KnockTagMask(0), false}, 1, true},   // exclude 0 excludes nothing
        {{KnockTagMask(3), false}, {KnockTagMask(2), false}, 3, false},  // shares the excluded bit
        {{KnockTagMask(3), false}, {KnockTagMask(2), false}, 1, true},   //
        {{KnockTagMask(3), false}, {KnockTagMask(3), true}, 3, false},   // exact exclude: that mask only
        {{KnockTagMask(3), false}, {KnockTagMask(3), true}, 1, true},    //
        {{KnockTagMask(6), true}, {}, 6, true},                          //
        {{KnockTagMask(6), true}, {}, 2, false},                         // exact include: equal, not a subset
    };
    for (const auto& c : cases) {
        // Labels a failing row with its filters, writing "=" for an exact match and "&" for a
        // shared bit.
        SCOPED_TRACE(testing::Message()
                     << "include " << c.include.TagMask.Value << (c.include.ExactMatch ? "=" : "&")
                     << " exclude " << c.exclude.TagMask.Value << " mask " << c.mask);
        EXPECT_EQ(Set(c.include, c.exclude).CompareTagMaskFilters(KnockTagMask(c.mask)), c.applies);
    }
}

// Holds one material in its own world and clears the shared journal, so that a test sees only its
// own entries. It requests no manager, as collecting results does not need one.
class MaterialRig {
public:
    MaterialRig() { Journal().clear(); }

    std::shared_ptr<FakeInteraction> Interaction(const std::string& name, bool valid = true) {
        auto interaction = std::make_shared<FakeInteraction>(name, valid);
        // Kept in creation order, so tests can read the counters of an interaction by its index,
        // including one that was later removed from a set.
        interactions.push_back(interaction);
        return interaction;
    }
    // Results written to a buffer of `length`, by name.
    std::vector<std::string> Collect(const Knock::Data::InteractionData& data, std::size_t length = 8) {
        std::vector<Knock::Interactions::IInteractionResult*> buffer(length, nullptr);
        const int count = material.GetInteractionResultsNonAlloc(data, buffer);
        std::vector<std::string> names;
        // Only the first count entries were written. The cast holds because the interactions used
        // here produce plain FakeResult objects.
        for (int i = 0; i < count; ++i)
            names.push_back(static_cast<knock_core_fakes::FakeResult*>(buffer[i])->name);
        return names;
    }

    hush_test::World world;
    KnockMaterial material;
    std::vector<std::shared_ptr<FakeInteraction>> interactions;
};

// Mask 3 has the bits of both sets, so both answer in the order they were added. A mask of 0 still
// counts as given: it does not bring in the fallback, and it matches neither set.
TEST(KnockMaterialResults, ADataMaskWinsOverTheFallbackWhichServesDataWithoutOne) {
    MaterialRig rig;
    auto stone = Set({KnockTagMask(1), false});
    stone.AddInteraction(rig.Interaction("stone"));
    auto wood = Set({KnockTagMask(2), false});
    wood.AddInteraction(rig.Interaction("wood"));
    rig.material.AddInteractionSet(stone);
    rig.material.AddInteractionSet(wood);
    rig.material.SetFallbackTagMask(KnockTagMask(2));

    Knock::Data::InteractionData data;
    EXPECT_EQ(rig.Collect(data), (std::vector<std::string>{"wood"}));
    data.TagMask = KnockTagMask(3);
    EXPECT_EQ(rig.Collect(data), (std::vector<std::string>{"stone", "wood"}));
    data.TagMask = KnockTagMask(0);
    EXPECT_TRUE(rig.Collect(data).empty());
}

TEST(KnockMaterialResults, AFullBufferStopsAskingAndInvalidResultsGoBackToTheirPool) {
    MaterialRig rig;
    // Two sets of five interactions, named 0 to 9. A buffer of eight therefore fills up inside the
    // second set, after "7", which shows that the limit holds across sets.
    for (int s = 0; s < 2; ++s) {
        auto set = Set({KnockTagMask(1), false});
        for (int i = 0; i < 5; ++i) set.AddInteraction(rig.Interaction(std::to_string(s * 5 + i)));
        rig.material.AddInteractionSet(set);
    }
    Knock::Data::InteractionData data;
    data.TagMask = KnockTagMask(1);
    EXPECT_EQ(rig.Collect(data), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(rig.interactions[8]->asked, 0);
    EXPECT_EQ(rig.interactions[9]->asked, 0);
    // With no room at all, not even the first interaction is asked: its counter stays at 1 from
    // the call before.
    EXPECT_EQ(rig.Collect(data, 0), (std::vector<std::string>{}));
    EXPECT_EQ(rig.interactions[0]->asked, 1);

    rig.material.ClearInteractionSets();
    auto set = Set({KnockTagMask(1), false});
    set.AddInteraction(rig.Interaction("silent", false));
    set.AddInteraction(rig.Interaction("loud"));
    rig.material.AddInteractionSet(set);
    Journal().clear();
    EXPECT_EQ(rig.Collect(data), (std::vector<std::string>{"loud"}));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"dispose silent"}));
    // "silent" went back to the pool at once, so "loud" took the same object: nine made in all.
    auto& pool =
        Knock::KnockManagerInstance::CreateInteractionResultPool<knock_core_fakes::FakeResult>("FakeResult");
    // Eight results came from the first collection and are still out. "silent" added the ninth,
    // which "loud" then reused.
    EXPECT_EQ(pool.Count(), 9u);
}

TEST(KnockMaterialSets, EditingTheListsKeepsTheirOrder) {
    MaterialRig rig;
    KnockMaterialInteractionSet set;
    set.AddInteraction(rig.Interaction("a"));
    set.AddInteraction(rig.Interaction("b"));
    set.AddInteraction(rig.Interaction("c"));
    // Removes "b", so "c" moves up to index 1. Index 2 now equals the count and has to throw.
    set.RemoveInteraction(1);
    ASSERT_EQ(set.InteractionCount(), 2);
    EXPECT_EQ(set[1], rig.interactions[2]);
    EXPECT_THROW((void)set[2], engine::ArgumentOutOfRangeException);

    rig.material.AddInteractionSet(set);
    // An empty set has nothing to preload and must not disturb the pass over the others.
    rig.material.AddInteractionSet(KnockMaterialInteractionSet{});
    rig.material.Preload();  // every interaction of every set, once
    EXPECT_EQ(rig.interactions[0]->preloaded, 1);
    // "b" was taken out before the set was added to the material, so preloading does not reach it.
    EXPECT_EQ(rig.interactions[1]->preloaded, 0);
    EXPECT_EQ(rig.interactions[2]->preloaded, 1);
    // The name marks the second set, so the check after the removal shows that this set moved to
    // index 0 and the first one is gone.
    rig.material[1].SetName("second");
    rig.material.RemoveInteractionSet(0);
    ASSERT_EQ(rig.material.InteractionSetCount(), 1);
    EXPECT_EQ(rig.material[0].Name(), "second");
}

}  // namespace knock_material_tests
