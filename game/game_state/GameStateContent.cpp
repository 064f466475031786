/*
 * Binds the game state's C++ types to the string names by which content data asks for them. Three
 * independent functions split the list into run-state data, difficulty data and graphics, and each
 * hands its types straight to engine::Content without keeping anything here. Data records go
 * through RegisterAsset, scene components through RegisterComponent. Content that uses one of
 * these names needs the matching function to have run first, so registration belongs before
 * loading.
 */
#include "game/game_state/GameStateContent.h"

#include "engine/content/Content.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/VisualSettings.h"
#include "game/game_state/cutscenes/CutScenePlayerContent.h"
#include "game/game_state/data/AntagonistEyesData.h"
#include "game/game_state/data/CameraSettings.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/DifficultySettings.h"
#include "game/game_state/data/ElectricTrapsConfig.h"
#include "game/game_state/data/FinalSettings.h"
#include "game/game_state/data/GraphicsData.h"
#include "game/game_state/data/GraphicsSettings.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/game_state/data/ItemsDataSet.h"
#include "game/game_state/data/ItemsFilter.h"
#include "game/game_state/data/PhraseData.h"
#include "game/game_state/data/PlayerDataInstaller.h"
#include "game/game_state/data/PlayerWallsConfig.h"
#include "game/game_state/data/Randomizer.h"
#include "game/game_state/data/ScenesDataInstaller.h"
#include "game/game_state/data/StreamersCollection.h"
#include "game/game_state/graphics/ChangeCameraGraphics.h"
#include "game/game_state/graphics/SwitchLightBeam.h"
#include "game/game_state/save/InteractionsDataSet.h"
#include "game/game_state/save/TransportableEntity.h"
#include "game/game_state/zones/GameZone.h"

namespace MainGame {

using engine::Content;

// The strings are part of the content format: renaming one breaks content that still carries the
// old name, whatever the C++ type is called.
void RegisterGameStateContent() {
    Content::RegisterAsset<Data::CameraSettings>("CameraSettings");
    Content::RegisterAsset<Data::GraphicsSettings>("GraphicsSettings");
    Content::RegisterAsset<Data::GraphicsData>("GraphicsData");
    Content::RegisterAsset<Data::StreamersCollection>("StreamersCollection");
    Content::RegisterAsset<Data::Phrases::PhraseData>("PhraseData");
    Content::RegisterAsset<Data::Characters::AntagonistEyesData>("AntagonistEyesData");
    Content::RegisterAsset<Data::Scenes::PlayerDataInstaller>("PlayerDataInstaller");
    Content::RegisterAsset<Data::Scenes::ScenesDataInstaller>("ScenesDataInstaller");
    Content::RegisterAsset<Data::Items::ItemsDataCollection>("ItemsDataCollection");
    // The type arguments after the first list the other types this asset goes by, here the
    // interface that filter users work with.
    Content::RegisterAsset<Data::Items::ItemsFilter, Data::Items::IItemsFilter>("ItemsFilter");
    // Both levels are spelled out, the ItemsFilter parent and the IItemsFilter interface; a new
    // kind of filter needs the same full list.
    Content::RegisterAsset<Data::Items::PathFilter, Data::Items::ItemsFilter, Data::Items::IItemsFilter>(
        "PathFilter");
    Content::RegisterAsset<Data::Items::Randomizer>("Randomizer");
    Content::RegisterAsset<Data::Items::ItemsDataSet>("ItemsDataSet");
    Content::RegisterAsset<Serialization::InteractionsDataSet>("InteractionsDataSet");
    Content::RegisterComponent<Environment::GameZone>("GameZone");
    Content::RegisterComponent<Serialization::TransportableEntity>("TransportableEntity");
    // The cutscene types are registered by their own function; chaining it here spares callers a
    // separate call.
    Cutscenes::RegisterCutScenePlayerContent();
}

// Kept apart from the run-state list, so a caller that needs these types must call this function
// too.
void RegisterDifficultyContent() {
    Content::RegisterAsset<Data::DifficultyData>("DifficultyData");
    Content::RegisterAsset<Data::DifficultySettings>("DifficultySettings");
    Content::RegisterAsset<Puzzles::ElectricTrapsConfig>("ElectricTrapsConfig");
    Content::RegisterAsset<Puzzles::PlayerWallsConfig>("PlayerWallsConfig");
    Content::RegisterAsset<Data::FinalSettings>("FinalSettings");
}

void RegisterGraphicsContent() {
    Content::RegisterAsset<VisualSettings>("VisualSettings");
    Content::RegisterComponent<Graphics::ChangeCameraGraphics>("ChangeCameraGraphics");
    Content::RegisterComponent<Graphics::SwitchLightBeam>("SwitchLightBeam");
}

}  // namespace MainGame
