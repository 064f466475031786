/*
 * Checks which puzzle targets accept which items, first pair by pair and then through a real use
 * by the player. The fixture builds a player with working hands on the walking test scene, and its
 * helpers turn an item or target type into a table row that can be called without knowing the
 * type. The table test drives TryApplyTo directly over the whole grid, with nothing in the hands.
 * The prop tests go the longer way: pick an item up, let time pass, interact with the chains, then
 * look at the chains, the hands and the refusal counter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "../player/PlayerRig.h"
#include "engine/content/Content.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/data/PlayerData.h"
#include "game/items/Backpack.h"
#include "game/items/BackpackModel.h"
#include "game/items/CharacterInventory.h"
#include "game/items/ItemKinds.h"
#include "game/items/PositionPreset.h"
#include "game/items/Workbench.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/puzzles/ItemTargetProps.h"
#include "game/puzzles/PuzzleItems.h"
#include "game/puzzles/PuzzleTargets.h"
#include "game/ui/puzzles/BoomboxInteraction.h"
#include "game/ui/puzzles/TapeItem.h"

namespace {

namespace Items = MainGame::Items;
namespace Interaction = MainGame::Interaction;
using MainGame::Character::Player;

using SilentSound = MainGame::Character::SilentPlayer;

class NoLines final : public MainGame::Character::IPickupPhrases {
public:
    void PlayPhrase(const std::string&) override {}
};

// Counts its invocations and reports success, so a test can tell how often a list of events was
// run.
class CountingEvent final : public MainGame::Events::IEvent {
public:
    explicit CountingEvent(int& count) : _count(count) {}
    bool TryInvoke() override {
        ++_count;
        return true;
    }

private:
    // Held by reference, so the counter has to live for as long as the event can still be invoked.
    int& _count;
};

// A player on the walking test scene with real hands, and items whose preset lets the hands take them.
class ItemTargetTest : public ::testing::Test {
protected:
    // One item kind. `make` puts a new item on the scene with every call, and `targets` holds the
    // names of the targets that must accept it, spelled exactly as in TargetRow::name.
    struct KindRow {
        std::string name;
        std::function<Items::Item&()> make;
        std::set<std::string> targets;
    };
    // `apply` hides the concrete target type behind a plain function, so rows for different types
    // fit in one vector while the item is still handed its target under the real type.
    struct TargetRow {
        std::string name;
        std::function<bool(Items::Item&, Player&)> apply;
    };

    // The order matters: the hands are built from the loaded data and the item point, and the
    // player dereferences the hands and the shake, so both must be set before it is created.
    ItemTargetTest() {
        engine::Content::RegisterAsset<MainGame::Data::Characters::PlayerData>("PlayerData");
        auto data = engine::Content::LoadAsset<MainGame::Data::Characters::PlayerData>("Hands/PlayerData");
        auto& scene = rig.scenes.ActiveScene();
        auto& itemPoint = scene.CreateGameObject("ItemPoint", rig.camera).transform();
        hands = std::make_unique<Items::CharacterInventory>(
            std::make_shared<Items::Backpack>(std::make_shared<Items::BackpackModel>()), &itemPoint,
            rig.camera, data);
        shake = &scene.CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        player = std::make_unique<Player>(input, *rig.bindings, *hands, nullptr, *shake, sound, lines);
        preset->SetValidTypes(Items::StorageType::Hands);
        preset->SerializePreset({Items::StorageType::Hands, {{0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}, true}});
    }
    // The body runs while the members are still alive, so Dispose can still reach the hands, the
    // input and the scene.
    ~ItemTargetTest() override { player->Dispose(); }

    // Returns a reference to a component on the scene, which dangles once the object is destroyed.
    // A test that uses an item up has to watch it through an engine::Ref.
    template <class T>
    T& Add(const std::string& name) {
        auto& component = rig.scenes.ActiveScene().CreateGameObject(name).AddComponent<T>();
        // Resolved at compile time, so a T that is not an item needs no SetPositionPreset.
        if constexpr (std::is_base_of_v<Items::Item, T>) component.SetPositionPreset(preset);
        return component;
    }

    // Splits `targets` at whitespace: "YsoldeBeforeCureInteraction YsoldeInvestigationInteraction"
    // gives two names, and "" gives an empty set, meaning that no target may accept the kind.
    template <class T>
    KindRow Kind(const char* name, const std::string& targets) {
        std::set<std::string> names;
        std::istringstream words(targets);
        for (std::string word; words >> word;) names.insert(word);
        // Nothing is created until `make` is called. The lambda keeps the bare `name` pointer,
        // which works for the string literals used here but would dangle for the buffer of a
        // temporary string.
        return {name, [this, name]() -> Items::Item& { return Add<T>(name); }, names};
    }

    // Unlike Kind, this creates the object at once and the lambda keeps its address, so one target
    // object meets every item in the table.
    template <class T>
    TargetRow Target(const char* name) {
        T* target = &Add<T>(name);
        return {name, [target](Items::Item& item, Player& actor) { return item.TryApplyTo(*target, actor); }};
    }

    // Members are destroyed in reverse order: the player goes first, then the hands, and the rig
    // with its scene last. The player and the hands are built from members declared above them, so
    // keep this order.
    hush_test::PlayerRig rig;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    SilentSound sound;
    NoLines lines;
    MainGame::Character::CameraShake* shake = nullptr;
    std::shared_ptr<MainGame::Data::Presets::PositionPreset> preset =
        std::make_shared<MainGame::Data::Presets::PositionPreset>();
    std::unique_ptr<Items::CharacterInventory> hands;
    std::unique_ptr<Player> player;
};

// Tries 60 kinds on 17 targets, 1020 pairs, of which 21 must be accepted. Refusals are checked as
// strictly as acceptances, so a kind that starts to answer one target too many fails as well.
TEST_F(ItemTargetTest, EveryKindAnswersExactlyItsOwnTargets) {
    const std::vector<KindRow> kinds = {
        Kind<Items::AlcoholItem>("AlcoholItem", ""),
        Kind<Items::BandageItem>("BandageItem", ""),
        Kind<Items::BatteryItem>("BatteryItem", ""),
        Kind<Items::Brick>("Brick", ""),
        Kind<Items::CardboardItem>("CardboardItem", ""),
        Kind<Items::ChamomileItem>("ChamomileItem", ""),
        Kind<Items::ChipItem>("ChipItem", ""),
        Kind<Items::DandelionsItem>("DandelionsItem", ""),
        Kind<Items::DonateStatueItem>("DonateStatueItem", ""),
        Kind<Items::ElixirItem>("ElixirItem", ""),
        Kind<Items::LavenderItem>("LavenderItem", ""),
        Kind<Items::LEDStripItem>("LEDStripItem", ""),
        Kind<Items::MossItem>("MossItem", ""),
        Kind<Items::ResinItem>("ResinItem", ""),
        Kind<Items::SleepingFlowerItem>("SleepingFlowerItem", ""),
        Kind<Items::SpeakerItem>("SpeakerItem", ""),
        Kind<Items::SpellBreakerItem>("SpellBreakerItem", ""),
        Kind<Items::SprayCanItem>("SprayCanItem", ""),
        Kind<Items::Stone>("Stone", ""),
        Kind<Items::SulfurItem>("SulfurItem", ""),
        Kind<Items::SuperGlueItem>("SuperGlueItem", ""),
        Kind<Items::ToadstoolBrothItem>("ToadstoolBrothItem", ""),
        Kind<Items::WaterGunItem>("WaterGunItem", ""),
        Kind<Items::GasCutter>("GasCutter", ""),
        Kind<Items::KeyMedicalRoom>("KeyMedicalRoom", ""),
        Kind<Items::KeySchool>("KeySchool", ""),
        Kind<Items::Magnet>("Magnet", ""),
        Kind<Items::Picklock>("Picklock", ""),
        Kind<Items::Repellent>("Repellent", ""),
        Kind<Items::Rope>("Rope", ""),
        Kind<Items::RubberBoots>("RubberBoots", ""),
        Kind<Items::Shovel>("Shovel", ""),
        Kind<Items::SleepingPill>("SleepingPill", ""),
        Kind<Items::Wrench>("Wrench", ""),
        Kind<Items::Lighter>("Lighter", ""),
        Kind<Items::Basketball>("Basketball", ""),
        Kind<Items::OreBag>("OreBag", ""),
        Kind<Items::StickyTrapItem>("StickyTrapItem", ""),
        Kind<Items::SleepingSprayItem>("SleepingSprayItem", ""),
        Kind<Items::PetardBoxItem>("PetardBoxItem", ""),
        Kind<Items::BlueprintItem>("BlueprintItem", "Workbench"),
        Kind<Items::BoltCutterItem>("BoltCutterItem", "Chains"),
        Kind<Items::BookSymbolsItem>("BookSymbolsItem", "YsoldeInvestigationInteraction"),
        Kind<Items::BoomboxItem>("BoomboxItem", "TableInteraction"),
        Kind<Items::CanisterGasolineItem>("CanisterGasolineItem", "Pump"),
        Kind<Items::EmptyCanister>("EmptyCanister", "GasolineTank"),
        Kind<Items::FotoSymbolsItem>("FotoSymbolsItem", "YsoldeInvestigationInteraction"),
        Kind<Items::FuseItem>("FuseItem", "FuseBox"),
        Kind<Items::GreaseItem>("GreaseItem", "StuckZipper"),
        Kind<Items::GunpowderItem>("GunpowderItem", "CircusCannon"),
        Kind<Items::HealingBandageItem>("HealingBandageItem", "YsoldeBeforeCureInteraction"),
        Kind<Items::RustRemoverItem>("RustRemoverItem", "PlateValves"),
        Kind<Items::SawItem>("SawItem", "BurntTree"),
        Kind<Items::SickleItem>("SickleItem", "ReedBeds"),
        Kind<Items::StatueBallItem>("StatueBallItem", "CircusCannon"),
        Kind<Items::SteelCableItem>("SteelCableItem", "Fan"),
        Kind<Items::TapeItem>("TapeItem", "BoomboxInteraction"),
        Kind<Items::ToadstoolsItem>("ToadstoolsItem", "Cauldron"),
        Kind<Items::ValveItem>("ValveItem", "PipeNoValve"),
        Kind<Items::WreathForYsolItem>("WreathForYsolItem",
                                       "YsoldeBeforeCureInteraction YsoldeInvestigationInteraction"),
    };
    const std::vector<TargetRow> targets = {
        Target<Interaction::Workbench>("Workbench"),
        Target<Interaction::YsoldeBeforeCureInteraction>("YsoldeBeforeCureInteraction"),
        Target<Interaction::YsoldeInvestigationInteraction>("YsoldeInvestigationInteraction"),
        Target<Interaction::BurntTree>("BurntTree"),
        Target<Interaction::FuseBox>("FuseBox"),
        Target<Interaction::ReedBeds>("ReedBeds"),
        Target<Interaction::CircusCannon>("CircusCannon"),
        Target<Interaction::Fan>("Fan"),
        Target<Interaction::PipeNoValve>("PipeNoValve"),
        Target<Interaction::PlateValves>("PlateValves"),
        Target<Interaction::GasolineTank>("GasolineTank"),
        Target<Interaction::Pump>("Pump"),
        Target<Interaction::StuckZipper>("StuckZipper"),
        Target<Interaction::Chains>("Chains"),
        Target<Interaction::Cauldron>("Cauldron"),
        Target<Interaction::TableInteraction>("TableInteraction"),
        Target<Interaction::BoomboxInteraction>("BoomboxInteraction"),
    };
    // The loops cover just what is listed, so a lost target row would silently shrink the grid.
    // Change this number together with the table.
    ASSERT_EQ(targets.size(), 17u);
    for (const KindRow& kind : kinds) {
        // One item goes through all the targets, even after one has accepted it: BlueprintItem is
        // taken by the first row, Workbench, and must still be refused by the other 16.
        Items::Item& item = kind.make();
        for (const TargetRow& target : targets) {
            SCOPED_TRACE(kind.name + " on " + target.name);
            // The item is passed in without being picked up, so an acceptance that required it to
            // be held would fail here.
            EXPECT_EQ(target.apply(item, *player), kind.targets.count(target.name) == 1);
        }
    }
}

// The bolt cutter and the chains stand for every prop that wants one item.
class ItemTargetPropTest : public ItemTargetTest {
protected:
    // The body runs after `chains` and `refused` below are initialised, so the event can bind to
    // the counter. The first list is the one the chains run on a refusal.
    ItemTargetPropTest() { chains.SetEvents({std::make_shared<CountingEvent>(refused)}, {}); }

    // Holds `item` in the hands and uses the chains.
    void UseChainsWith(Items::Item* item) {
        // Null stands for empty hands: the pick-up is skipped and the chains are used as the hands
        // are.
        if (item) {
            item->Interact(*player);  // picked up by interaction
            // A fatal assertion leaves only this helper; the calling test goes on with its own
            // checks.
            ASSERT_EQ(player->HeldItem(), item);
        }
        rig.StepSeconds(0.5);  // the pick-up move ends
        chains.Interact(*player);
        rig.StepSeconds(0.1);  // deferred destroys
    }

    Interaction::Chains& chains = Add<Interaction::Chains>("Chains");
    int refused = 0;
};

TEST_F(ItemTargetPropTest, TheRightItemUsesThePropUpAndIsDestroyed) {
    auto& cutter = Add<Items::BoltCutterItem>("BoltCutter");
    // The plain reference must not be used after the destroy, while the Ref then yields null,
    // which the test can check.
    engine::Ref<Items::BoltCutterItem> cutterRef(cutter);
    int disposed = 0;
    chains.OnDisposed().Subscribe([&] { ++disposed; });

    UseChainsWith(&cutter);
    EXPECT_TRUE(chains.IsDisposed());
    EXPECT_FALSE(chains.IsAvailable());
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(player->HeldItem(), nullptr);
    EXPECT_EQ(cutterRef.Get(), nullptr);

    // Used up for good: a second cutter is neither taken nor refused.
    auto& second = Add<Items::BoltCutterItem>("BoltCutter2");
    // The helper expects the new cutter to end up in the hands, which works because using up the
    // first one emptied them.
    UseChainsWith(&second);
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(player->HeldItem(), &second);
}

TEST_F(ItemTargetPropTest, AWrongItemOrEmptyHandsRunOnlyTheRefusal) {
    // The counter is not reset between the two uses, so it reads 1 after the empty hands and 2
    // after the stone.
    UseChainsWith(nullptr);
    EXPECT_EQ(refused, 1);

    auto& stone = Add<Items::Stone>("Stone");
    UseChainsWith(&stone);
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(player->HeldItem(), &stone);
    EXPECT_FALSE(chains.IsDisposed());
    EXPECT_TRUE(chains.IsAvailable());
}

}  // namespace
