/*
 * Drives the knock manager through its static facade and checks what comes out: which manager is
 * registered, how many events a step admits, which material a collider maps to, and what happens
 * to each interaction result. Most tests build a ManagerRig, report contacts against materials
 * made of fake interactions, then read the shared journal, the fakes' counters, the pool sizes and
 * the slot count. A world has to exist before a manager is requested, and continuous contacts have
 * to be reported again after each FixedUpdate to stay alive. The last group checks the rules for
 * intensity, contact keys and priority.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"
#include "game/environment/collision_effects/manager/KnockInteractionUtilities.h"
#include "game/environment/collision_effects/manager/KnockManager.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "game/environment/collision_effects/objects/KnockObject.h"
#include "game/environment/knock_core/KnockCoreFakes.h"
#include "support/World.h"

namespace knock_manager_tests {

using Knock::KnockManager;
using Knock::KnockManagerInstance;
using Knock::Data::InteractionData;
using Knock::Materials::KnockMaterial;
using Knock::Materials::KnockMaterialInteractionSet;
using Knock::TagLibrary::KnockTagMask;
using knock_core_fakes::FakeInteraction;
using knock_core_fakes::Journal;

// Sets up a fresh world with one registered manager and one object, self, that takes part in the
// reported contacts. The members are initialised in declaration order before the constructor body
// runs, so the world exists by the time the manager is requested.
class ManagerRig {
public:
    ManagerRig() {
        // The journal is shared by the tests, and several of them compare it as a whole, so
        // entries left by an earlier test would make those comparisons fail.
        Journal().clear();
        manager = KnockManagerInstance::GetInstance(true);
    }

    // A material whose one set (every tag) holds these interactions.
    std::shared_ptr<KnockMaterial> Material(std::vector<std::shared_ptr<FakeInteraction>> list) {
        // Results come out in the order of the list, because the set keeps the order in which
        // interactions are added. Tests that compare the whole journal depend on this.
        auto material = std::make_shared<KnockMaterial>();
        KnockMaterialInteractionSet set;
        // A mask of -1 has every bit set and the match is not exact, so one shared bit is enough:
        // any mask other than 0 selects this set.
        set.SetIncludeTagsFilter({KnockTagMask(-1), false});
        for (auto& interaction : list) set.AddInteraction(interaction);
        material->AddInteractionSet(set);
        // Contacts built here carry no tag mask, so the material uses this fallback instead. It
        // has to be non-zero, since a mask of 0 shares no bit with the include filter and would
        // yield no results.
        material->SetFallbackTagMask(KnockTagMask(1));
        return material;
    }
    // Contacts made here differ only in the other object, so with one material each distinct
    // object counts as a separate contact with its own key.
    InteractionData Slide(engine::GameObject& other) {
        InteractionData data;
        data.InteractionType = InteractionData::InteractionTypeSlide;
        data.ThisObject = &self;
        data.OtherObject = &other;
        return data;
    }
    // Returns pointers to objects named O0, O1 and so on. The scene creates them, and the vector
    // only refers to them.
    std::vector<engine::GameObject*> Objects(int count) {
        std::vector<engine::GameObject*> objects;
        for (int i = 0; i < count; ++i)
            objects.push_back(&world.Scene().CreateGameObject("O" + std::to_string(i)));
        return objects;
    }

    hush_test::World world;
    // Has to stay declared after world, because its initialiser creates the object in that world's
    // scene.
    engine::GameObject& self = world.Scene().CreateGameObject("Self");
    KnockManager* manager = nullptr;
};

// Covers the whole life of the registration: created on request, replaced by a newer manager,
// cleared on destruction and set again by hand.
TEST(KnockManagerFacade, MakesOneManagerOnFirstUseAndForgetsItWhenItIsDestroyed) {
    hush_test::World world;
    // With false the call only looks up the registered manager, so a fresh world gives null. With
    // true it creates one when none is registered.
    EXPECT_EQ(KnockManagerInstance::GetInstance(false), nullptr);
    auto* made = KnockManagerInstance::GetInstance(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Knock Manager");
    EXPECT_TRUE(made->gameObject().dontDestroyOnLoad());
    EXPECT_EQ(KnockManagerInstance::GetInstance(true), made);
    EXPECT_EQ(made->InteractionResultBuffer().size(), 8u);
    EXPECT_EQ(made->MaterialCompositionBuffer().size(), 8u);
    EXPECT_EQ(made->ActiveContinuousInteractions(), 16);

    // Another manager registers itself on creation; clearing a manager that is not registered does nothing.
    auto& other = world.Scene().CreateGameObject("Other").AddComponent<KnockManager>();
    // The newest manager takes over the registration, although the first one is still alive.
    EXPECT_EQ(KnockManagerInstance::GetInstance(false), &other);
    // Clearing takes effect only when the argument is the registered manager. Without that check,
    // an old manager going away would unregister its successor.
    KnockManagerInstance::ClearInstance(made);
    EXPECT_EQ(KnockManagerInstance::GetInstance(false), &other);
    engine::DestroyImmediate(other.gameObject());
    // Destroying the registered manager leaves nothing registered. The facade does not fall back
    // to the first manager, which still exists and can therefore be registered again below.
    EXPECT_FALSE(KnockManagerInstance::HasInstance());
    EXPECT_EQ(KnockManagerInstance::GetInstance(false), nullptr);
    KnockManagerInstance::SetInstance(made);
    EXPECT_EQ(KnockManagerInstance::GetInstance(false), made);
}

// With no manager available, the facade has to answer with neutral values instead of dereferencing
// null.
TEST(KnockManagerFacade, MakesNothingWhileTheApplicationQuitsAndStaysSafeToCall) {
    hush_test::World world;
    world.app.NotifyQuitting();
    EXPECT_EQ(KnockManagerInstance::GetInstance(true), nullptr);
    // The two limits answer differently without a manager: the continuous one counts as reached,
    // so no new contact is admitted, while the physics one counts as not reached.
    EXPECT_TRUE(KnockManagerInstance::HasReachedContinuousInteractionLimit());
    EXPECT_FALSE(KnockManagerInstance::HasReachedPhysicsInteractionsLimit());
    EXPECT_TRUE(KnockManagerInstance::InteractionResultBuffer().empty());
    KnockManagerInstance::ProcessInteraction(InteractionData{}, nullptr);
    knock_core_fakes::FakeResult* result = nullptr;
    // Result pools work without a manager, so code that runs during shutdown can still take a
    // result and give it back.
    EXPECT_TRUE(KnockManagerInstance::TryGetInteractionResultFromPool("FakeResult", result));
    ASSERT_NE(result, nullptr);
    result->Dispose();
}

// The limit is compared with the number of events already counted, and is reached only once that
// count exceeds it. With a limit of 2, the events that find counts of 0, 1 and 2 pass, and the
// fourth finds 3 and is turned away. A limit of zero or below switches the check off, so all ten
// events pass.
TEST(KnockManagerLimit, ALimitOfLLetsLPlusOneEventsThroughEachStep) {
    ManagerRig rig;
    struct Case {
        int limit;
        int passed;
    };
    for (const auto& c : {Case{2, 3}, Case{1, 2}, Case{0, 10}, Case{-3, 10}}) {
        SCOPED_TRACE(c.limit);
        rig.manager->SetPhysicsInteractionsLimit(c.limit);
        // The second round shows that FixedUpdate really resets the count. Without the reset, a
        // limit of 2 would let no event through in that round.
        for (int step = 0; step < 2; ++step) {
            int passed = 0;
            for (int event = 0; event < 10; ++event) {
                // The check comes before the increment, so a refused event is not counted.
                if (KnockManagerInstance::HasReachedPhysicsInteractionsLimit()) continue;
                KnockManagerInstance::IncrementPhysicsInteractionsLimit();
                ++passed;
            }
            EXPECT_EQ(passed, c.passed);
            rig.manager->FixedUpdate();  // the count restarts
        }
    }
    // The engine's fixed step restarts it too.
    rig.manager->SetPhysicsInteractionsLimit(1);
    // Incrementing does not check the limit itself. Three calls bring the count to 3, which is
    // above the limit of 1.
    for (int event = 0; event < 3; ++event) KnockManagerInstance::IncrementPhysicsInteractionsLimit();
    EXPECT_TRUE(KnockManagerInstance::HasReachedPhysicsInteractionsLimit());
    rig.world.StepSeconds(0.1);
    EXPECT_FALSE(KnockManagerInstance::HasReachedPhysicsInteractionsLimit());
}

TEST(KnockManagerMapping, APhysicsMaterialMapsToTheFirstEntryNamingItWhenMappingIsOn) {
    ManagerRig rig;
    auto wood = std::make_shared<engine::PhysicMaterial>("Wood");
    auto felt = std::make_shared<engine::PhysicsMaterial2D>("Felt");
    auto first = std::make_shared<KnockMaterial>();
    auto second = std::make_shared<KnockMaterial>();
    auto flat = std::make_shared<KnockMaterial>();
    // The lists hold two traps: an entry without a physics material at the front, which must not
    // match a collider that has none, and duplicate entries for wood and felt, where the earlier
    // one has to win.
    rig.manager->SetMaterialMaps({{nullptr, second}, {wood, first}, {wood, second}},
                                 {{felt, flat}, {felt, first}});
    auto& floor = rig.world.Scene().CreateGameObject("Floor").AddComponent<engine::BoxCollider>();
    floor.SetSharedMaterial(wood);
    auto& bare = rig.world.Scene().CreateGameObject("Bare").AddComponent<engine::BoxCollider>();
    auto& board = rig.world.Scene().CreateGameObject("Board").AddComponent<engine::Collider2D>();
    board.SetSharedMaterial(felt);

    // Starts out non-null, so the check for null below proves that a failed lookup overwrites the
    // output rather than leaving the old value in place.
    const Knock::Materials::IKnockMaterial* found = first.get();
    EXPECT_FALSE(KnockManagerInstance::TryGetKnockMaterialFromMapping(floor, found));  // mapping off
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(KnockManagerInstance::TryGetKnockMaterialFromMapping(wood->GetInstanceID(), found));

    KnockManagerInstance::SetUseMaterialMapping(true);
    EXPECT_TRUE(KnockManagerInstance::TryGetKnockMaterialFromMapping(floor, found));
    EXPECT_EQ(found, first.get());
    // Looking up by instance ID has to agree with looking up by collider, including which
    // duplicate wins.
    EXPECT_TRUE(KnockManagerInstance::TryGetKnockMaterialFromMapping(wood->GetInstanceID(), found));
    EXPECT_EQ(found, first.get());
    EXPECT_TRUE(KnockManagerInstance::TryGetKnockMaterialFromMapping(board, found));
    EXPECT_EQ(found, flat.get());
    // This collider has no shared material. The entry with a null key is skipped, so the result is
    // a miss and not second.
    EXPECT_FALSE(KnockManagerInstance::TryGetKnockMaterialFromMapping(bare, found));
    // An ID of 0 belongs to no listed material and must not be taken for the null entry either.
    EXPECT_FALSE(KnockManagerInstance::TryGetKnockMaterialFromMapping(0, found));
}

TEST(KnockManagerProcessing, ACollisionProcessesEachResultOfTheObjectsMaterialInOrder) {
    ManagerRig rig;
    auto material = rig.Material({std::make_shared<FakeInteraction>("sound"),
                                  std::make_shared<FakeInteraction>("mute", false),
                                  std::make_shared<FakeInteraction>("dust")});
    auto& object = rig.self.AddComponent<Knock::Objects::KnockObjectSingleMaterial>();
    object.SetMaterial(material);
    InteractionData data;
    data.ThisObject = &rig.self;

    KnockManagerInstance::ProcessInteraction(data, &object);
    // The disposal comes first although mute is second in the list. The material collects all
    // results before any of them is processed, and it disposes an invalid one while collecting.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"dispose mute", "process sound", "process dust"}));

    // Nothing without an object or a material, and no error either.
    Journal().clear();
    KnockManagerInstance::ProcessInteraction(data, nullptr);
    KnockManagerInstance::ProcessInteraction(data, nullptr, &object);
    KnockManagerInstance::ProcessContinuousInteraction(data, nullptr);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(rig.world.log.Count(engine::LogType::Error), 0u);
}

// Follows contacts through the default 16 slots: filling them, refusing one too many, keeping
// running ones alive, letting one lapse and reusing its slot. Slots are freed by FixedUpdate, not
// by the reports.
TEST(KnockManagerContinuous, SeventeenContactsOnSixteenSlots) {
    ManagerRig rig;
    // The third argument makes the fake's results continuous, so they occupy slots. The plain one
    // beside it shows that results without slots are unaffected by the limit.
    auto slide = std::make_shared<FakeInteraction>("s", true, true);
    auto once = std::make_shared<FakeInteraction>("once");
    auto material = rig.Material({slide, once});
    const auto others = rig.Objects(17);
    const auto report = [&](int i) {
        KnockManagerInstance::ProcessContinuousInteraction(rig.Slide(*others[i]), material.get(), nullptr);
    };

    for (int i = 0; i < 17; ++i) report(i);
    // Sixteen took slots; the seventeenth was refused before a result was taken; plain results run once.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "process s"), 16);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "process once"), 17);
    // The seventeenth contact was still asked, so the refusal happens inside the interaction. The
    // pool count of 16 below shows that no result was taken for it.
    EXPECT_EQ(slide->asked, 17);
    EXPECT_EQ(rig.manager->ActiveContinuousInteractionCount(), 16);
    EXPECT_TRUE(KnockManagerInstance::HasReachedContinuousInteractionLimit());
    // Asking again for a pool under the same name gives the existing one, so its count covers the
    // results taken by the reports above.
    auto& pool = KnockManagerInstance::CreateInteractionResultPool<knock_core_fakes::FakeContinuousResult>(
        "FakeContinuousResult");
    EXPECT_EQ(pool.Count(), 16u);

    // Running contacts are still admitted with every slot taken: kept alive, their new results disposed.
    for (int step = 0; step < 2; ++step) {
        // Starts a new step, in which every running contact has to be reported again to stay
        // alive.
        rig.manager->FixedUpdate();
        Journal().clear();
        for (int i = 0; i < 16; ++i) report(i);
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "keep s"), 16);
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "dispose s"), 16);
    }
    EXPECT_EQ(pool.Count(), 17u);  // one spare, taken and given back each report

    // Contact 0 stops being reported: its result ends on the next step and leaves its slot on the one after.
    rig.manager->FixedUpdate();
    for (int i = 1; i < 16; ++i) report(i);
    // Cleared after the reports, not before: each report of a running contact disposes its own
    // spare result, which writes the same "dispose s" entry that is counted after the step.
    Journal().clear();
    rig.manager->FixedUpdate();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "dispose s"), 0);
    // The other contacts have to be reported in this step as well, or they would lapse too and the
    // single disposal expected below would not hold.
    for (int i = 1; i < 16; ++i) report(i);
    Journal().clear();
    rig.manager->FixedUpdate();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "dispose s"), 1);
    EXPECT_EQ(rig.manager->ActiveContinuousInteractionCount(), 15);
    Journal().clear();
    // The contact refused at the start now finds the slot that contact 0 left, which brings the
    // count back to 16.
    report(16);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "process s"), 1);
    EXPECT_EQ(rig.manager->ActiveContinuousInteractionCount(), 16);
}

TEST(KnockManagerContinuous, AResultWithoutAFreeSlotIsDisposedAndADestroyedManagerDisposesItsSlots) {
    ManagerRig rig;
    // The middle argument sets the number of continuous slots, here one, so the second result
    // finds no room.
    rig.manager->SetBufferSizes(8, 1, 8);
    auto& pool =
        KnockManagerInstance::CreateInteractionResultPool<knock_core_fakes::FakeContinuousResult>("C");
    auto* first = pool.GetObject<knock_core_fakes::FakeContinuousResult>();
    first->name = "first";
    // The two keys differ, so the second result counts as another contact that needs its own slot
    // and not as an update of the first.
    first->key = 7;
    auto* second = pool.GetObject<knock_core_fakes::FakeContinuousResult>();
    second->name = "second";
    second->key = 8;
    KnockManagerInstance::AddOrUpdateContinuousInteractionResult(nullptr, first);
    KnockManagerInstance::AddOrUpdateContinuousInteractionResult(nullptr, second);
    // The manager takes over a result handed to it even when it cannot run it. The second is
    // disposed unprocessed, because otherwise it would never return to its pool.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"process first", "dispose second"}));
    EXPECT_TRUE(KnockManagerInstance::HasActiveContinuousInteractionWithKey(7));
    EXPECT_FALSE(KnockManagerInstance::HasActiveContinuousInteractionWithKey(8));

    Journal().clear();
    // Results still running are disposed along with the manager, since no later step would end
    // them.
    engine::DestroyImmediate(rig.manager->gameObject());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"dispose first"}));
    EXPECT_EQ(KnockManagerInstance::GetInstance(false), nullptr);
}

// Compares intensities by type, angle and influence. Type 0 weighs the speed by how directly it
// meets the surface, while types 1 and 2 count only motion along it.
TEST(KnockInteractionRules, CollisionIntensityWeighsTheSpeedByTheAngle) {
    struct Case {
        int type;
        engine::Vector3 velocity;
        engine::Vector3 normal;
        // Blends between the plain speed at 0 and the angle-weighted speed at 1. For a grazing
        // speed of 4, whose weighted value is 0, an influence of 0.5 gives 2.
        float influence;
        float expected;
    };
    // The cosine of 45 degrees, about 0.7071. The velocity (2, -2, 0) has a speed of 2.828, and
    // 2.828 * 0.7071 gives the expected 2.
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {0, {0, 0, 0}, {0, 1, 0}, 1, 0},               // no speed, no intensity
        {0, {0, -4, 0}, {0, 0, 0}, 1, 4},              // no normal: the plain speed
        {0, {0, -4, 0}, {0, 1, 0}, 1, 4},              // head-on collision
        {0, {4, 0, 0}, {0, 1, 0}, 1, 0},               // grazing collision
        {0, {2, -2, 0}, {0, 1, 0}, 1, 2 * s * 2 * s},  // 45 degrees: speed * cos
        {0, {4, 0, 0}, {0, 1, 0}, 0, 4},               // no influence: the plain speed
        {0, {4, 0, 0}, {0, 1, 0}, 0.5f, 2},            //
        {1, {4, 0, 0}, {0, 1, 0}, 1, 4},               // a slide counts what runs along the surface
        {2, {0, -4, 0}, {0, 1, 0}, 1, 0},              //
    };
    for (const auto& c : cases) {
        InteractionData data;
        data.InteractionType = c.type;
        data.Velocity = c.velocity;
        data.Normal = c.normal;
        EXPECT_NEAR(Knock::KnockInteractionUtilities::GetCollisionIntensity(data, c.influence), c.expected,
                    1e-5f);
    }
}

TEST(KnockInteractionRules, TheCantorKeyWrapsIn64BitsInsteadOfOverflowing) {
    using Knock::KnockInteractionUtilities::CantorPair;
    EXPECT_EQ(CantorPair(0, 0), 0u);
    EXPECT_EQ(CantorPair(1, 0), 1u);
    EXPECT_EQ(CantorPair(0, 1), 2u);
    // The key is b + (a + b)(a + b + 1) / 2, here 4 + 28 = 32. The order of the arguments matters,
    // as the pairs (1, 0) and (0, 1) above show.
    EXPECT_EQ(CantorPair(3, 4), 4u + 7u * 8u / 2u);
    // The pairing of the wrapped sum, exact modulo 2^64: no bit of the product is lost before halving.
    const auto exact = [](std::uint64_t a, std::uint64_t b) {
        // The sum wraps to 64 bits first, and only then does the 128-bit type hold the full
        // product. For 2^32 and 2^32 the sum is 2^33 and the product exceeds 2^66, so halving a
        // 64-bit product would give a different key.
        const unsigned __int128 sum = static_cast<std::uint64_t>(a + b);
        return static_cast<std::uint64_t>(b + sum * (sum + 1) / 2);
    };
    // The second pair wraps in the sum itself: the largest 64-bit value plus 5 is 4, so the key is
    // 5 + 4 * 5 / 2 = 15.
    for (const auto& [a, b] : {std::pair<std::uint64_t, std::uint64_t>{1ull << 32, 1ull << 32},
                               {~0ull, 5},
                               {0xFFFFFFFF00000001ull, 12345},
                               {1ull << 40, (1ull << 40) + 1}}) {
        EXPECT_EQ(CantorPair(a, b), exact(a, b));
    }
}

TEST(KnockInteractionRules, KeysTellContactsApartAndANewOneIsRefusedOnlyWhenTheSlotsAreFull) {
    ManagerRig rig;
    rig.manager->SetBufferSizes(8, 1, 8);
    const FakeInteraction interaction("k");
    const auto others = rig.Objects(2);
    InteractionData data = rig.Slide(*others[0]);
    // Starts at 1 so that the 0 expected for a collision proves the key was written. Collisions
    // hold no slot and need no key to tell them apart.
    std::uint64_t key = 1;

    InteractionData collision = data;
    collision.InteractionType = InteractionData::InteractionTypeCollision;
    EXPECT_TRUE(Knock::KnockInteractionUtilities::GetKeyAndValidate(collision, interaction, key));
    EXPECT_EQ(key, 0u);

    // The first key is the base contact. Each of the others changes one thing only: the
    // interaction type, the tag mask, the other object or the interaction.
    std::uint64_t keys[5];
    ASSERT_TRUE(Knock::KnockInteractionUtilities::GetKeyAndValidate(data, interaction, keys[0]));
    InteractionData variant = data;
    variant.InteractionType = InteractionData::InteractionTypeRoll;
    ASSERT_TRUE(Knock::KnockInteractionUtilities::GetKeyAndValidate(variant, interaction, keys[1]));
    variant = data;
    variant.TagMask = KnockTagMask(4);
    ASSERT_TRUE(Knock::KnockInteractionUtilities::GetKeyAndValidate(variant, interaction, keys[2]));
    // This contact with the second object is used again at the end as the new contact that has to
    // be refused.
    variant = rig.Slide(*others[1]);
    ASSERT_TRUE(Knock::KnockInteractionUtilities::GetKeyAndValidate(variant, interaction, keys[3]));
    const FakeInteraction another("k2");
    ASSERT_TRUE(Knock::KnockInteractionUtilities::GetKeyAndValidate(data, another, keys[4]));
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 5; ++j) EXPECT_NE(keys[i], keys[j]) << i << " " << j;
    }

    auto* running =
        KnockManagerInstance::CreateInteractionResultPool<knock_core_fakes::FakeContinuousResult>("C")
            .GetObject<knock_core_fakes::FakeContinuousResult>();
    // Gives the running result the base contact's key, so it fills the only slot on behalf of that
    // contact.
    running->key = keys[0];
    KnockManagerInstance::AddOrUpdateContinuousInteractionResult(nullptr, running);
    // A contact whose key is already running passes even with the slots full, because it needs no
    // new one. Only the unknown contact after it is refused.
    EXPECT_TRUE(Knock::KnockInteractionUtilities::GetKeyAndValidate(data, interaction, key));
    EXPECT_FALSE(Knock::KnockInteractionUtilities::GetKeyAndValidate(variant, interaction, key));
}

TEST(KnockInteractionRules, PriorityComesFromTheOverrideThenTheObject) {
    hush_test::World world;
    auto& object =
        world.Scene().CreateGameObject("Bottle").AddComponent<Knock::Objects::KnockObjectSingleMaterial>();
    object.SetPriority(4);
    // An override wins even over an object with its own priority. Without an override the object's
    // value counts, and without an object the priority is 0.
    EXPECT_EQ(Knock::InteractionResultExtensions::GetPriority(9, &object), 9);
    EXPECT_EQ(Knock::InteractionResultExtensions::GetPriority(std::nullopt, &object), 4);
    EXPECT_EQ(Knock::InteractionResultExtensions::GetPriority(std::nullopt, nullptr), 0);
}

}  // namespace knock_manager_tests
