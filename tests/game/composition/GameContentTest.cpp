// The game's content types: each loads from designer data, the shipped content loads, records made without
// designer data have their defaults, and the project installer's data falls back or fails clearly.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/json/JsonValue.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "game/antagonist/indicator/AntagonistIndicatorsConfig.h"
#include "game/antagonist/stats/SceneStatsData.h"
#include "game/antagonist/teleport/PathTeleportConfig.h"
#include "game/composition/GameContent.h"
#include "game/composition/OtherSettingsInstaller.h"
#include "game/core/EntityData.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/VisualSettings.h"
#include "game/game_state/data/AntagonistEyesData.h"
#include "game/game_state/data/CameraSettings.h"
#include "game/game_state/data/ElectricTrapsConfig.h"
#include "game/game_state/data/FinalSettings.h"
#include "game/game_state/data/GraphicsData.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/game_state/data/PhraseData.h"
#include "game/game_state/data/PlayerDataInstaller.h"
#include "game/game_state/data/PlayerWallsConfig.h"
#include "game/game_state/data/Randomizer.h"
#include "game/game_state/data/ScenesDataInstaller.h"
#include "game/game_state/data/SoundsDataInstaller.h"
#include "game/game_state/data/StreamersCollection.h"
#include "game/game_state/save/InteractionsDataSet.h"
#include "game/items/BlueprintConfig.h"
#include "game/items/traps/TrapsConfig.h"
#include "game/player/PickupPhrasesConfig.h"
#include "game/player/gadgets/PetardsConfig.h"
#include "game/player/gadgets/SleepingSprayConfig.h"
#include "game/puzzles/PipesMiniGameConfig.h"
#include "game/puzzles/SymbolsConfig.h"
#include "game/puzzles/TapeConfig.h"
#include "game/ui/feedback/VibrationDatas.h"
#include "game/ui/hints/HintCountSet.h"
#include "game/ui/hints/HintData.h"
#include "game/ui/hints/TaskData.h"
#include "support/TempFolder.h"

namespace game_content_test {

using namespace MainGame;
using CompositeRoot::BootstrapData;
using CompositeRoot::LoadBootstrapData;
using CompositeRoot::ProjectContextAsset;
using engine::Content;
using engine::ContentException;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Shorthand for the tests below. Loading one path twice gives the same object while the cache
// holds it, which is why many expectations compare pointers. The function's address also serves as
// a loader in LoadAsItsType.
template <class T>
std::shared_ptr<const T> Load(const std::string& path) {
    return Content::LoadAsset<T>(path);
}

class GameContentTest : public ::testing::Test {
protected:
    // Runs for each test, so registration is repeated many times in one process;
    // RegisteringAgainChangesNothing covers that this is harmless. A derived fixture picks another
    // root in its own constructor, which runs after this one.
    GameContentTest() {
        CompositeRoot::RegisterGameContent();
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }
    // Puts the root back after the derived part is gone, so a root chosen by a derived fixture
    // does not leak into the next test.
    ~GameContentTest() override { Content::SetRoot(HUSH_SOURCE_DIR "/tests/content"); }

    // Built before the constructor body runs, so messages from the registration are captured too
    // and count in the tests that expect an empty log.
    engine::LogCapture log;
};

// One test asset per registered type, and what it must read back as.
struct TypeCase {
    // Relative to the root's assets folder and without the extension: "Game/Entity" is
    // assets/Game/Entity.json.
    const char* path;
    // Receives the path as an argument, so the trace and the load cannot name different assets.
    std::function<void(const std::string& path)> check;
};

TEST_F(GameContentTest, EveryRegisteredTypeLoadsFromItsAsset) {
    const TypeCase cases[] = {
        {"Game/Entity",
         [](const std::string& p) {
             // Asked for through the interface, while the shipped content is loaded as EntityData:
             // an asset can be requested by a base type of its record.
             const auto entity = Load<IEntityData>(p);
             EXPECT_EQ(entity->Name(), "Items/Key");
             EXPECT_EQ(entity->InteractionIcon().name, "Icons/Hand");
             EXPECT_EQ(entity->Id(), "key");
         }},
        {"Game/PlatformSettings",
         [](const std::string& p) { EXPECT_TRUE(Load<PlatformSettings>(p)->IsPC()); }},
        {"Game/CameraSettings",
         [](const std::string& p) {
             const auto camera = Load<Data::CameraSettings>(p);
             EXPECT_FLOAT_EQ(camera->Fow(), 75);
             EXPECT_FLOAT_EQ(camera->ClippingPlanesNear(), 0.1f);
             EXPECT_FLOAT_EQ(camera->ClippingPlanesFar(), 500);
             EXPECT_FLOAT_EQ(camera->ChangeDuration(), 1);
         }},
        {"Game/GraphicsData",
         [](const std::string& p) {
             const auto graphics = Load<Data::GraphicsData>(p);
             ASSERT_TRUE(graphics->Low() && graphics->High());
             EXPECT_EQ(graphics->Low()->Shader(), "Shaders/Low");
             EXPECT_FALSE(graphics->Low()->LaightBeam());
             EXPECT_EQ(graphics->Medium(), nullptr);  // left out
             EXPECT_TRUE(graphics->High()->PostProcessing());
             EXPECT_TRUE(graphics->High()->FlareLair());
             EXPECT_TRUE(graphics->High()->LaightBeam());
             // Pointer equality: the reference inside the asset leads to the same object as a
             // direct load, not to a second copy.
             EXPECT_EQ(graphics->High(), Load<Data::GraphicsSettings>("Game/GraphicsHigh"));
         }},
        {"Game/Streamers",
         [](const std::string& p) {
             const auto streamers = Load<Data::StreamersCollection>(p);
             EXPECT_EQ(streamers->DefaultMaterial(), "Logos/Default");
             EXPECT_EQ(streamers->GetStreamers().size(), 3u);
         }},
        {"Game/Vibrations",
         [](const std::string& p) {
             const auto vibrations = Load<Vibrations::VibrationDatas>(p);
             // The fall and throw records cover both values of SetVibrationPresset: true with a
             // preset and a priority, false with explicit amplitude, frequency and duration.
             EXPECT_TRUE(vibrations->FallVibration.SetVibrationPresset);
             EXPECT_EQ(vibrations->FallVibration.PresetType, engine::HapticPreset::HeavyImpact);
             EXPECT_EQ(vibrations->FallVibration.Priority, 3);
             const auto& thrown = vibrations->ThrowVibration;
             EXPECT_FALSE(thrown.SetVibrationPresset);
             EXPECT_FLOAT_EQ(thrown.VibrationDataConstants.Amplitude, 0.5f);
             EXPECT_FLOAT_EQ(thrown.VibrationDataConstants.Frequency, 0.25f);
             EXPECT_FLOAT_EQ(thrown.VibrationDataConstants.Duration, 0.2f);
             EXPECT_TRUE(thrown.PlayDelayed);
             EXPECT_FLOAT_EQ(thrown.DelayTime, 0.1f);
             EXPECT_EQ(vibrations->DropVibration.PresetType, engine::HapticPreset::Selection);
         }},
        {"Game/Phrase",
         [](const std::string& p) {
             const auto phrase = Load<Data::Phrases::PhraseData>(p);
             EXPECT_EQ(phrase->Clip(), "Voice/FoundKey");
             EXPECT_EQ(phrase->Message(), "Subtitles/FoundKey");
         }},
        {"Game/Eyes",
         [](const std::string& p) {
             const auto eyes = Load<Data::Characters::AntagonistEyesData>(p);
             EXPECT_EQ(eyes->Mask(), 5);
             EXPECT_FLOAT_EQ(eyes->DeltaRayH(), 10);
             EXPECT_FLOAT_EQ(eyes->DeltaRayV(), 0.6f);  // left out: the default
             EXPECT_EQ(eyes->LookRays(), 3);
         }},
        {"Game/PlayerDataInstaller",
         [](const std::string& p) {
             // The asset is itself an installer, so its values are reached by installing it into a
             // container and resolving the data it binds.
             engine::Container container;
             container.Install<Data::Scenes::PlayerDataInstaller>(
                 *Load<Data::Scenes::PlayerDataInstaller>(p));
             const auto data = container.Resolve<Data::Characters::PlayerData>();
             // A second resolve gives the same object, so the data is bound as a single instance.
             EXPECT_EQ(container.Resolve<Data::Characters::PlayerData>(), data);
             EXPECT_FLOAT_EQ(data->DropForce(), 3);
             EXPECT_FLOAT_EQ(data->WallDropDuration(), 0.2f);
             EXPECT_FLOAT_EQ(data->AnimationDuration(), 0.3f);
             EXPECT_FLOAT_EQ(data->RaycastDistance(), 2.5f);
             EXPECT_EQ(data->UpdateDelay(), 150);
         }},
        {"Game/ScenesDataInstaller",
         [](const std::string& p) {
             engine::Container container;
             container.Install<Data::Scenes::ScenesDataInstaller>(
                 *Load<Data::Scenes::ScenesDataInstaller>(p));
             const auto scenes = container.Resolve<Data::Scenes::ScenesData>();
             EXPECT_EQ(scenes->Menu().path, "test/Room");
             EXPECT_EQ(scenes->Start().path, "test/Room");
             // A scene reference may be empty; that is no load error.
             EXPECT_TRUE(scenes->Boot().empty());
             EXPECT_EQ(scenes->Abduction().path, "test/Room");
         }},
        {"Game/ItemsData",
         [](const std::string& p) {
             EXPECT_THAT(Load<Data::Items::ItemsDataCollection>(p)->GetItemsByScenes(), IsEmpty());
         }},
        {"Game/Interactions",
         [](const std::string& p) {
             const auto& set = Load<Serialization::InteractionsDataSet>(p)->DataSet();
             ASSERT_EQ(set.size(), 2u);
             EXPECT_EQ(set[0].Id(), "lever");
             EXPECT_THAT(set[0].Scenes(), ElementsAre("Farm", "Lair"));
             EXPECT_EQ(set[1].Id(), "crate");
             // An entry without scenes is kept in the set with an empty list, not dropped.
             EXPECT_THAT(set[1].Scenes(), IsEmpty());
         }},
        {"Game/PickupPhrases",
         [](const std::string& p) {
             const auto config = Load<Character::PickupPhrasesConfig>(p);
             EXPECT_EQ(config->PhrasesPriority(), 4);
             // The lookup by item id hands back the shared phrase asset, so the pointers match.
             EXPECT_EQ(config->GetPhrase("key"), Load<Data::Phrases::PhraseData>("Game/Phrase"));
         }},
        {"Game/Workbench",
         [](const std::string& p) {
             const auto workbench = Load<Items::WorkbenchConfig>(p);
             EXPECT_EQ(workbench->CrfatElementsNumber, 2);
             ASSERT_EQ(workbench->GetDefaultBlueprints().size(), 1u);
             const auto& blueprint = *workbench->GetDefaultBlueprints()[0];
             EXPECT_EQ(blueprint.Id(), "axe");
             EXPECT_TRUE(blueprint.OneOff());
             EXPECT_EQ(blueprint.NameTerm(), "Items/Axe");
             EXPECT_EQ(blueprint.ResultItemPath(), "Workbench/Axe");
             // The config keeps a path and also resolves it: the result must be the very template
             // that a direct load of "Workbench/Axe" gives.
             EXPECT_EQ(blueprint.ResultItem(), Content::LoadTemplate("Workbench/Axe"));
             // Fatal, because elements 0 and 1 are indexed next.
             ASSERT_EQ(blueprint.RequiredItemsCount(), 2);
             const auto& first = blueprint.GetRequiredIComponents()[0];
             EXPECT_EQ(first.ItemPrefab, Content::LoadTemplate("Workbench/Stick"));
             EXPECT_EQ(first.Sprite, engine::Sprite{"Icons/Stick"});
             EXPECT_FALSE(first.CanAddByAds);
             EXPECT_TRUE(blueprint.GetRequiredIComponents()[1].CanAddByAds);
         }},
        {"Game/Tape", [](const std::string& p) { EXPECT_EQ(Load<Puzzles::TapeConfig>(p)->Id, "tape-1"); }},
        {"Game/PipesMiniGame",
         [](const std::string& p) {
             const auto& valves = Load<Puzzles::PipesMiniGameConfig>(p)->GetIdentifiers();
             ASSERT_EQ(valves.size(), 1u);
             EXPECT_EQ(valves[0]->Guid, "valve-1");
             EXPECT_EQ(valves[0]->TargetPressure, Puzzles::PressureType::High);
         }},
        {"Game/Hints",
         [](const std::string& p) {
             const auto set = Load<Data::Hints::HintDataSet>(p);
             EXPECT_FLOAT_EQ(set->SelectHintTime(), 3);
             ASSERT_EQ(set->GetHints().size(), 2u);
             const auto& hint = *set->GetHints()[0];
             // The linked hint is loaded once here and then compared twice: as the first hint's
             // CopyeFrom and as the second entry of the set.
             const auto linked = Load<Data::Hints::HintData>("Game/HintLinked");
             EXPECT_EQ(hint.Id(), "axe");
             EXPECT_EQ(hint.Sprite(), "Hints/Axe");
             EXPECT_EQ(hint.CopyeFrom(), linked);
             EXPECT_EQ(hint.Description(), "Hints/AxeText");
             EXPECT_EQ(hint.Tab(), Hints::HintsTab::Tasks);
             EXPECT_EQ(hint.DefaultVisibleType(), Hints::VisualizationType::Locked);
             EXPECT_EQ(hint.Opening(), (Hints::HintOpening{false, true, false}));
             EXPECT_THAT(hint.GetLinksKeys(), ElementsAre("stick"));
             // The default is true, so false here proves that the field was read from the asset.
             // The same holds for the Tasks tab and the Locked type, whose defaults are Items and
             // Visible.
             EXPECT_FALSE(hint.CompleteIfLinksCompleted());
             EXPECT_EQ(set->GetHints()[1], linked);
             EXPECT_EQ(linked->DefaultScene(), "Farm");
         }},
        {"Game/Task",
         [](const std::string& p) {
             const auto task = Load<Hints::TaskData>(p);
             EXPECT_EQ(task->TaskName, "Tasks/Axe");
             ASSERT_EQ(task->GetTasks().size(), 1u);
             const auto& element = *task->GetTasks()[0];
             EXPECT_EQ(element.Id, "craft-axe");
             EXPECT_EQ(element.Type, Hints::TaskElementType::WorkbenchBlueprint);
             EXPECT_EQ(element.LinkTo, Load<Data::Hints::HintData>("Game/Hint"));
             // The two references are independent: this workbench element has a blueprint and a
             // LinkTo hint, and its own HintData stays null without an error.
             EXPECT_EQ(element.HintData, nullptr);
             EXPECT_EQ(element.BlueprintConfig, Load<Items::BlueprintConfig>("Craft/Axe"));
         }},
        {"Game/ProjectContext",
         [](const std::string& p) {
             const auto context = Load<ProjectContextAsset>(p);
             // The context keeps its single assets as path strings, to be loaded later by
             // LoadBootstrapData, but its tasks as loaded objects. A bad task therefore already
             // fails while the context itself is read.
             EXPECT_EQ(context->_platformSettings, "Game/PlatformSettings");
             EXPECT_EQ(context->_itemsData, "Project/ItemsData");  // left out: the standard path
             EXPECT_THAT(context->_tasks, ElementsAre(Load<Hints::TaskData>("Game/Task")));
         }},
    };
    for (const auto& c : cases) {
        // Names the asset in each failure. A fatal assertion inside a check returns from that
        // lambda alone, so the remaining cases still run.
        SCOPED_TRACE(c.path);
        c.check(c.path);
    }
    // Reading designer data that is in order must log nothing at all, not even a warning.
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(GameContentTest, RegisteringAgainChangesNothing) {
    // Held across the second registration, so the last comparison shows that the cached object
    // survived and was not read again.
    const auto camera = Load<Data::CameraSettings>("Game/CameraSettings");
    EXPECT_NO_THROW(CompositeRoot::RegisterGameContent());
    EXPECT_EQ(Content::FindAssetType("CameraSettings")->type, &typeid(Data::CameraSettings));
    EXPECT_EQ(Load<Data::CameraSettings>("Game/CameraSettings"), camera);
}

TEST_F(GameContentTest, RecordsMadeWithoutDesignerDataHaveTheirDefaults) {
    const Data::CameraSettings camera;
    EXPECT_FLOAT_EQ(camera.Fow(), 60);
    EXPECT_FLOAT_EQ(camera.ClippingPlanesNear(), 0.01f);
    EXPECT_FLOAT_EQ(camera.ClippingPlanesFar(), 200);
    EXPECT_FLOAT_EQ(camera.ChangeDuration(), 0.5f);

    // The DeltaRayV default of 0.6 is also what the Game/Eyes case expects for its omitted field,
    // so a changed default touches both tests.
    const Data::Characters::AntagonistEyesData eyes;
    EXPECT_EQ(eyes.Mask(), 0);
    EXPECT_FLOAT_EQ(eyes.DeltaRayH(), 12);
    EXPECT_FLOAT_EQ(eyes.DeltaRayV(), 0.6f);
    EXPECT_FLOAT_EQ(eyes.DeltaRayY(), 0.75f);
    EXPECT_FLOAT_EQ(eyes.SmoothAimTime(), 0.4f);
    EXPECT_FLOAT_EQ(eyes.FrustumAddition(), 8);
    EXPECT_EQ(eyes.LookRays(), 2);

    // A hint completes with its links, lists under Items and has every part closed.
    const Data::Hints::HintData hint;
    EXPECT_TRUE(hint.CompleteIfLinksCompleted());
    EXPECT_EQ(hint.Tab(), Hints::HintsTab::Items);
    EXPECT_EQ(hint.Opening(), (Hints::HintOpening{false, false, false}));
    EXPECT_EQ(hint.DefaultVisibleType(), Hints::VisualizationType::Visible);
    EXPECT_EQ(hint.Description(), "");
    EXPECT_THAT(hint.GetHints(), IsEmpty());

    const Data::GraphicsData graphics;
    EXPECT_EQ(graphics.Low(), nullptr);
    const Data::StreamersCollection streamers;
    // Filled beforehand to show that a failed lookup leaves the output argument alone and does not
    // empty it.
    std::string material = "untouched";
    EXPECT_FALSE(streamers.TryGetMaterialBy("anyone", material));
    EXPECT_EQ(material, "untouched");
    EXPECT_EQ(streamers.DefaultMaterial(), "");
}

TEST_F(GameContentTest, AStreamerIsFoundByNicknameInAnyCase) {
    const auto streamers = Load<Data::StreamersCollection>("Game/Streamers");
    // The Cyrillic pair needs case folding beyond ASCII: a bytewise tolower would leave the two
    // spellings different.
    const std::pair<const char*, const char*> found[] = {
        {"Alice", "Logos/Alice"},   {"alice", "Logos/Alice"}, {"ALICE", "Logos/Alice"},
        {"aLiCe", "Logos/Alice"},   {"BOB_42", "Logos/Bob"},  {"ЁЖИК", "Logos/Hedgehog"},
        {"ёжик", "Logos/Hedgehog"},
    };
    for (const auto& [nickname, logo] : found) {
        std::string material;
        EXPECT_TRUE(streamers->TryGetMaterialBy(nickname, material)) << nickname;
        EXPECT_EQ(material, logo) << nickname;
    }
    // "Alicia" shares a beginning with a known name and "bob" is the beginning of "BOB_42", so a
    // match must cover the whole nickname.
    for (const char* unknown : {"Alicia", "", "bob"}) {
        std::string material;
        EXPECT_FALSE(streamers->TryGetMaterialBy(unknown, material)) << unknown;
        EXPECT_EQ(material, "") << unknown;
    }

    // The designers' check lowers every nickname, and refuses two that differ only in case.
    Data::StreamersCollection checked = *streamers;
    // Called on a copy, since the check rewrites the nicknames in place and the loaded asset is
    // shared and const.
    EXPECT_TRUE(checked.ValidateInput());
    EXPECT_EQ(checked.GetStreamers().begin()->first, "alice");
    std::string material;
    // The lookup must still ignore case once the stored keys are lowered.
    EXPECT_TRUE(checked.TryGetMaterialBy("ALICE", material));

    Data::StreamersCollection clash = *Load<Data::StreamersCollection>("Game/StreamersClash");
    try {
        // Both nicknames become "alice" when lowered, so the second one hits an existing key; the
        // message shows the lowered form, not the designer's spelling.
        clash.ValidateInput();
        // Reached when nothing was thrown; without it a check that accepts the clash would pass
        // the test.
        ADD_FAILURE() << "no error";
    } catch (const engine::ArgumentException& error) {
        EXPECT_THAT(error.what(), HasSubstr("An item with the same key has already been added. Key: alice"));
    }
}

TEST_F(GameContentTest, BrokenAssetsNameTheFileAndTheField) {
    // Each message is matched as a part of the error text, so it starts at the assets folder and
    // leaves out the root before it. The location is a JSON path: $._requiredItems[0].Count is the
    // field Count of the first element. The task case stops after the location and leaves the
    // reason open.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { (void)Load<Data::CameraSettings>("Game/Broken/CameraSettings"); },
         "assets/Game/Broken/CameraSettings.json: $._fow: expected a number, found a string"},
        {[] { (void)Load<Items::BlueprintConfig>("Game/Broken/Blueprint"); },
         "assets/Game/Broken/Blueprint.json: $._requiredItems[0].Count: unknown field of "
         "MainGame::Items::BlueprintConfig::ComponentData"},
        {[] { (void)Load<Hints::TaskData>("Game/Broken/Task"); },
         "assets/Game/Broken/Task.json: $._tasks[0]: "},
        {[] { (void)Load<PlatformSettings>("Game/Broken/Platform"); },
         "assets/Game/Broken/Platform.json: $._forcedPlatform: \"Phone\" is not a member name"},
    };
    for (const auto& [load, message] : cases) {
        SCOPED_TRACE(message);
        try {
            load();
            ADD_FAILURE() << "no error";
        } catch (const ContentException& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

// The shipped content: every asset reads, and the installer's data is all there without a warning.
class ShippedContentTest : public GameContentTest {
protected:
    // The project's layers too: the item placement reads the item templates.
    ShippedContentTest() {
        // Replaces the test root set by the base constructor; the base destructor restores it.
        Content::SetRoot(HUSH_SOURCE_DIR "/content");
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
    }

    // Loads an asset as the type its file names; false when that is not one of the game's types here.
    static bool LoadAsItsType(const std::string& path, const std::string& type) {
        // Built on the first call and kept. The keys are the "type" strings written in the asset
        // files, and the loaders' results are dropped because reading without an exception is what
        // counts. A type that is missing here makes its assets under Project/ or Data/ fail the
        // test below, while elsewhere they are skipped.
        static const std::map<std::string, std::function<void(const std::string&)>> loaders = {
            {"EntityData", &Load<EntityData>},
            {"PlatformSettings", &Load<PlatformSettings>},
            {"ProjectContext", &Load<ProjectContextAsset>},
            {"CameraSettings", &Load<Data::CameraSettings>},
            {"GraphicsSettings", &Load<Data::GraphicsSettings>},
            {"GraphicsData", &Load<Data::GraphicsData>},
            {"StreamersCollection", &Load<Data::StreamersCollection>},
            {"VibrationDatas", &Load<Vibrations::VibrationDatas>},
            {"PhraseData", &Load<Data::Phrases::PhraseData>},
            {"AntagonistEyesData", &Load<Data::Characters::AntagonistEyesData>},
            {"PlayerDataInstaller", &Load<Data::Scenes::PlayerDataInstaller>},
            {"ScenesDataInstaller", &Load<Data::Scenes::ScenesDataInstaller>},
            {"SoundsDataInstaller", &Load<Data::Sounds::SoundsDataInstaller>},
            {"OtherSettingsInstaller", &Load<OtherSettingsInstaller>},
            {"FinalSettings", &Load<Data::FinalSettings>},
            {"VisualSettings", &Load<VisualSettings>},
            {"ItemsDataCollection", &Load<Data::Items::ItemsDataCollection>},
            {"Randomizer", &Load<Data::Items::Randomizer>},
            {"InteractionsDataSet", &Load<Serialization::InteractionsDataSet>},
            {"PickupPhrasesConfig", &Load<Character::PickupPhrasesConfig>},
            {"BlueprintConfig", &Load<Items::BlueprintConfig>},
            {"WorkbenchConfig", &Load<Items::WorkbenchConfig>},
            {"TapeConfig", &Load<Puzzles::TapeConfig>},
            {"PipesMiniGameIdentifier", &Load<Puzzles::PipesMiniGameIdentifier>},
            {"PipesMiniGameConfig", &Load<Puzzles::PipesMiniGameConfig>},
            {"HintData", &Load<Data::Hints::HintData>},
            {"HintDataSet", &Load<Data::Hints::HintDataSet>},
            {"TaskElementData", &Load<Hints::TaskElementData>},
            {"TaskData", &Load<Hints::TaskData>},
            {"SceneStatsData", &Load<AntagonistBrain::SceneStatsData>},
            {"PathTeleportConfig", &Load<AntagonistBrain::PathTeleportConfig>},
            {"AntagonistIndicatorsConfig", &Load<AntagonistBrain::AntagonistIndicatorsConfig>},
            {"PetardsConfig", &Load<Character::PetardsConfig>},
            {"ElectricTrapsConfig", &Load<Puzzles::ElectricTrapsConfig>},
            {"PlayerWallsConfig", &Load<Puzzles::PlayerWallsConfig>},
            {"SymbolsConfig", &Load<Puzzles::SymbolsConfig>},
            {"SleepingSprayConfig", &Load<Character::SleepingSprayConfig>},
            {"TrapsConfig", &Load<Traps::TrapsConfig>},
            {"HintCountSet", &Load<Data::Hints::HintCountSet>},
        };
        const auto loader = loaders.find(type);
        // Unknown is not yet an error: the caller decides by the folder whether the asset may be
        // of another kind.
        if (loader == loaders.end()) return false;
        // A broken asset leaves by exception, so true means that it was read completely.
        loader->second(path);
        return true;
    }
};

// Every shipped asset of the game's types reads; the project's and the records' folders hold no other kind.
// (Types that other registrations own are read by their own tests.)
TEST_F(ShippedContentTest, EveryAssetOfTheGamesTypesLoads) {
    const auto assets = std::filesystem::path(HUSH_SOURCE_DIR "/content/assets");
    int loaded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        // The walk also yields directories, and files that are not JSON; neither is an asset
        // description.
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Turns a file into its asset path: assets/Project/PlatformSettings.json becomes
        // "Project/PlatformSettings". The generic form uses forward slashes on Windows too, which
        // the prefix tests below rely on.
        const std::string path = entry.path().lexically_relative(assets).replace_extension().generic_string();
        SCOPED_TRACE(path);
        // Inside the loop, so one bad asset is reported under its path and the walk goes on to the
        // next.
        try {
            std::ifstream in(entry.path(), std::ios::binary);
            // The parentheses around the first iterator keep the statement from being parsed as a
            // function declaration.
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A file without a "type", or with one that is not a string, throws here and is
            // reported by the handler below.
            const std::string type = engine::json::Parse(text).at("type").get<std::string>();
            if (LoadAsItsType(path, type)) {
                ++loaded;
            } else if (path.starts_with("Project/") || path.starts_with("Data/")) {
                ADD_FAILURE() << "\"" << type << "\" is not one of the game's content types";
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    // Keeps the test from passing when the walk finds next to nothing, for instance because the
    // type names no longer match the table.
    EXPECT_GE(loaded, 20);
}

TEST_F(ShippedContentTest, TheInstallersDataIsAllThere) {
    const BootstrapData data = LoadBootstrapData();
    // Checked before the direct loads below, so the empty log speaks for the installer's data
    // alone.
    EXPECT_THAT(log.Messages(), IsEmpty());
    EXPECT_EQ(data._platformSettings, Load<PlatformSettings>("Project/PlatformSettings"));
    EXPECT_TRUE(data._platformSettings->IsMobile());  // not forced
    EXPECT_TRUE(data._itemsData && data._respawnDataSet && data._interactionsData &&
                data._pickupPhrasesData && data._workbenchData && data._hintsData && data._lockHintsData &&
                data._miniGameConfig);
    // The pairs have to come from different assets; equal pointers would mean that one path was
    // used for both fields.
    EXPECT_NE(data._itemsData, data._respawnDataSet);
    EXPECT_NE(data._hintsData, data._lockHintsData);
    EXPECT_EQ(data._antagonistIndicatorsConfig,
              Load<AntagonistBrain::AntagonistIndicatorsConfig>("Data/AntagonistIndicatorsConfig"));

    // The other settings are bound as the shipped assets, the final chase's among them.
    ASSERT_TRUE(data._otherSettings);
    engine::Container container;
    container.Install<OtherSettingsInstaller>(*data._otherSettings);
    container.Build();
    // Binding must pass on the loaded asset itself, hence the comparison with a direct load and
    // not with its values.
    EXPECT_EQ(container.Resolve<Data::FinalSettings>(), Load<Data::FinalSettings>("Data/FinalSettings"));
}

// A content root of its own, written by the test.
class ProjectContentTest : public GameContentTest {
protected:
    // The folder is a member, so it exists by the time this body runs. It starts empty: a test
    // sees the assets it writes and no others.
    ProjectContentTest() { Content::SetRoot(folder.Path()); }

    // Takes an asset path as the game does: "Broken/Hints" is written to assets/Broken/Hints.json
    // below the folder. Missing parent folders are made, and an existing file is replaced, which
    // lets a test rewrite the project context. The stream closes at the end of its statement, so
    // the text can be read at once.
    void Write(const std::string& path, const std::string& text) {
        const auto file = folder.Path() / "assets" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    hush_test::TempDataFolder folder;
};

TEST_F(ProjectContentTest, MissingAssetsStartFromTheirDefaultsWithAWarning) {
    // No project context at all: the standard paths, where only the platform settings are.
    Write("Project/PlatformSettings", R"({"type": "PlatformSettings", "_isForcedPlatform": true,
                                          "_forcedPlatform": "Console"})");
    BootstrapData data = LoadBootstrapData();
    // Console comes from the written file, which proves that the standard path is still read when
    // there is no project context.
    EXPECT_TRUE(data._platformSettings->IsConsole());
    // A missing asset gives a default object and not a null pointer, so users of the data need no
    // check for it.
    ASSERT_TRUE(data._itemsData && data._workbenchData && data._miniGameConfig && data._hintsData);
    EXPECT_EQ(data._workbenchData->CrfatElementsNumber, 0);
    EXPECT_THAT(data._blueprints, IsEmpty());
    const auto warnings = log.Messages(engine::LogType::Warning);
    // With the graphics levels, the sounds, the player, the other settings, the scenes' stats, the path
    // teleport, the antagonist's indicators, the sleeping spray, the player's traps, the petards, the
    // electric traps, the player walls, the symbols, the hint budgets and the ad network.
    ASSERT_EQ(warnings.size(), 27u);
    EXPECT_EQ(warnings[0],
              "The project asset \"Project/ProjectContext\" is missing: the project's assets are read from "
              "their standard paths");
    EXPECT_EQ(warnings[1],
              "The project asset \"Project/ItemsData\" (_itemsData) is missing: using the defaults");

    // A context that points elsewhere and names nothing for one asset.
    log.Clear();
    // Without this the second load could be answered from objects cached by the first. The log is
    // emptied for the same reason: the checks below must see the second load's warnings.
    Content::ClearCache();
    Write("Project/ProjectContext", R"({"type": "ProjectContext", "_platformSettings": "Other/Platform",
                                        "_hintsData": ""})");
    // Tapes and recipes are whatever their folders hold.
    Write("BoomboxTapes/One", R"({"type": "TapeConfig", "Id": "one"})");
    data = LoadBootstrapData();
    // The Console file still lies at the standard path, but the context now names
    // "Other/Platform". That asset is missing, so the defaults apply, and they give mobile: a
    // named path does not fall back to the standard one.
    EXPECT_TRUE(data._platformSettings->IsMobile());
    // The context does not mention the tape; it is found because it lies in the BoomboxTapes
    // folder.
    ASSERT_EQ(data._tapes.size(), 1u);
    EXPECT_EQ(data._tapes[0]->Id, "one");
    EXPECT_TRUE(log.Contains(
        "The project asset \"Other/Platform\" (_platformSettings) is missing: using the defaults"));
    // An empty name is a case of its own: nothing is looked up, and the warning names the field
    // without a path.
    EXPECT_TRUE(log.Contains("The project names no asset for _hintsData: using the defaults"));
}

TEST_F(ProjectContentTest, ABrokenAssetIsAnErrorNamingWhereItWasNamed) {
    // One faulty project context and the part of the error text that must tell where the fault is.
    struct Case {
        std::string context;  // the project context's fields
        std::string message;
    };
    // Well-formed JSON with a value of the wrong kind, while the hints asset below breaks off in
    // the middle of an array and fails in the parser.
    Write("Broken/Workbench", R"({"type": "WorkbenchConfig", "CrfatElementsNumber": "three"})");
    Write("Broken/Hints", R"({"type": "HintDataSet", "_hints": [)");
    // An error in a named asset is reported as a chain: the context file and its field first, then
    // the asset file and the place inside it. A path that leads out of the assets folder is
    // refused as invalid, not reported as missing. A missing entry of _tasks is an error, unlike a
    // missing single asset such as _itemsData, which gives a warning and the defaults.
    const Case cases[] = {
        {R"("_workbenchData": "Broken/Workbench")",
         "assets/Project/ProjectContext.json: $._workbenchData: " + folder.Path().string() +
             "/assets/Broken/Workbench.json: $.CrfatElementsNumber: expected an integer, found a string"},
        {R"("_hintsData": "Broken/Hints")", "/assets/Broken/Hints.json: "},
        {R"("_miniGameConfig": "../Outside")",
         "assets/Project/ProjectContext.json: $._miniGameConfig: Invalid resources path \"../Outside\""},
        {R"("_tasks": ["Tasks/Missing"])",
         "assets/Project/ProjectContext.json: $._tasks[0]: " + folder.Path().string() +
             "/assets/Tasks/Missing.json: file not found"},
        {R"("_platformSettings": 5)",
         "assets/Project/ProjectContext.json: $._platformSettings: expected a string, found an integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        // All cases write to the same asset path, so a context cached by the previous case must go
        // before the new one is read.
        Content::ClearCache();
        // The case's field is spliced into the object, giving for instance {"type":
        // "ProjectContext", "_hintsData": "Broken/Hints"}.
        Write("Project/ProjectContext", R"({"type": "ProjectContext", )" + c.context + "}");
        try {
            (void)LoadBootstrapData();
            // The listed faults must stop the load; falling back to defaults here would hide a
            // designer's mistake.
            ADD_FAILURE() << "no error";
        } catch (const ContentException& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
    // An asset of another type where the installer expects one is an error too.
    Content::ClearCache();
    // The path exists and its asset reads well as a TapeConfig, so the mismatch with the expected
    // type is the sole reason to fail. The defaults are for absent assets, not for wrong ones.
    Write("Project/ProjectContext", R"({"type": "ProjectContext", "_itemsData": "Tapes/One"})");
    Write("Tapes/One", R"({"type": "TapeConfig", "Id": "one"})");
    EXPECT_THROW((void)LoadBootstrapData(), ContentException);
}

}  // namespace game_content_test
