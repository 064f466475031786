/*
 * Builds a complete hints system from the game's own classes, so tests exercise the real wiring.
 * The member initialisers create the data, stores and game state; the constructor then fills in
 * the three hints, picks platform and difficulty, and builds the system last. A test usually
 * changes crossScene, tracking or store, calls Clear or TryDeserialize on the system, and reads
 * the result through State. The parts are shared pointers, so a change made through the fixture
 * reaches the system that holds them.
 */
#pragma once
// A small hint set over a private data folder: "key" (default scene Farm, description open from the start),
// "door" (linked to "key", shown locked at first) and "copy" (takes the scene of "key"'s entity). The budget
// of opened parts is 2 on Low (the difficulty in play) and 0 on every other difficulty.

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/GameState.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/DifficultySettings.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/ActiveCrossSceneInteractables.h"
#include "game/game_state/save/ItemsTracking.h"
#include "game/save/GeneralSerializationData.h"
#include "game/ui/hints/HintCountSet.h"
#include "game/ui/hints/HintsSerializer.h"
#include "game/ui/hints/HintsSystem.h"
#include "support/TempFolder.h"

namespace hush_test {

using MainGame::Data::Hints::HintData;
using MainGame::Data::Hints::HintDataSet;

struct HintsFixture {
    // The system is built here but neither cleared nor loaded; a test does one of the two before
    // it looks at hints.
    explicit HintsFixture(Platforms platform = Platforms::Mobile) {
        key->_id = "key";
        key->_defaultScene = "Farm";
        key->_opening.IsDescriptionOpen = true;
        door->_id = "door";
        door->_defaultScene = "Barn";
        door->_defaultVisibleType = MainGame::Hints::VisualizationType::Locked;
        // The link makes "door" depend on "key": completing "key" completes "door" as well.
        door->_hints = {key};
        copy->_id = "copy";
        copy->_defaultScene = "Lair";
        copy->_copyeFrom = key;
        // This order is also the order of the hints in the system's list and in its saved record.
        dataSet->_hints = {key, door, copy};
        crossScene->Clear();
        settings = std::make_shared<PlatformSettings>(platform != Platforms::Mobile, platform);
        // Low is the one difficulty with an entry in counts, so this choice is what gives the
        // system a budget of 2.
        gameSettings->ChangeDifficulty(MainGame::Difficulty::Low);
        // Comes last because MakeSystem passes on settings, which is still null until the
        // constructor sets it.
        system = MakeSystem();
    }

    // Each call returns a new system with its own serializer over the same tracking, data, store
    // and game state. That lets a test save with one system and load the text into another, as
    // after a restart.
    std::shared_ptr<MainGame::Hints::HintsSystem> MakeSystem() {
        auto serializer =
            std::make_shared<MainGame::Serialization::HintsSerializer>(tracking, dataSet, crossScene, store);
        return std::make_shared<MainGame::Hints::HintsSystem>(serializer, tracking, dataSet, counts, settings,
                                                              gameState);
    }

    // Searches the system's present list on each call, so it also fits a list replaced by a load.
    // Returns null for an id that is not listed: after loading a record with "door" alone,
    // State("key") finds nothing.
    std::shared_ptr<MainGame::Hints::IExecutableHintState> State(const std::string& id) const {
        for (auto& state : system->GetHints())
            if (state->Id() == id) return state;
        return nullptr;
    }

    // First member, so the private folder is in place before the other members are created and
    // goes away after them.
    TempDataFolder folder;
    engine::LogCapture log;
    std::shared_ptr<HintData> key = std::make_shared<HintData>();
    std::shared_ptr<HintData> door = std::make_shared<HintData>();
    std::shared_ptr<HintData> copy = std::make_shared<HintData>();
    std::shared_ptr<HintDataSet> dataSet = std::make_shared<HintDataSet>();
    std::shared_ptr<MainGame::Serialization::GeneralSerializationData> store =
        std::make_shared<MainGame::Serialization::GeneralSerializationData>();
    std::shared_ptr<MainGame::Serialization::ActiveCrossSceneInteractables> crossScene =
        std::make_shared<MainGame::Serialization::ActiveCrossSceneInteractables>(
            std::make_shared<MainGame::Serialization::InteractionsDataSet>());
    // Empty: no item kind is tracked, so the cross-scene choice and the default scenes decide.
    std::shared_ptr<MainGame::Serialization::ItemsTracking> tracking =
        std::make_shared<MainGame::Serialization::ItemsTracking>(
            std::make_shared<MainGame::Scenes::SceneTransfer>(
                std::make_shared<MainGame::Data::Scenes::ScenesData>()),
            std::make_shared<MainGame::Data::Items::ItemsDataCollection>());
    // A difficulty without an entry has a budget of 0.
    std::shared_ptr<MainGame::Data::Hints::HintCountSet> counts =
        std::make_shared<MainGame::Data::Hints::HintCountSet>(
            std::vector<MainGame::Data::Hints::HintCountSet::Entry>{{MainGame::Difficulty::Low, 2}});
    // One settings object serves all four difficulties, so they differ here in their hint budget
    // alone.
    std::shared_ptr<const MainGame::Data::DifficultySettings> difficulty =
        std::make_shared<MainGame::Data::DifficultySettings>();
    std::shared_ptr<MainGame::GameSettings> gameSettings = std::make_shared<MainGame::GameSettings>(
        std::make_shared<MainGame::Data::DifficultyData>(difficulty, difficulty, difficulty, difficulty));
    // Has a SceneTransfer of its own, apart from the one given to tracking, so a scene change
    // raised on one does not reach the other.
    std::shared_ptr<MainGame::GameState> gameState =
        std::make_shared<MainGame::GameState>(gameSettings,
                                              std::make_shared<MainGame::Scenes::SceneTransfer>(
                                                  std::make_shared<MainGame::Data::Scenes::ScenesData>()),
                                              std::make_shared<MainGame::Data::Scenes::ScenesData>());
    // Left null here because it depends on the constructor's platform argument, as does system,
    // which is built from it.
    std::shared_ptr<PlatformSettings> settings;
    std::shared_ptr<MainGame::Hints::HintsSystem> system;
};

}  // namespace hush_test
