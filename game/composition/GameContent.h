#pragma once
// The game's content types, and the project installer's designer data read from the content root.
//
// Start-up, before any content is read:
//   engine::Content::SetRoot(<source>/content);
//   CompositeRoot::RegisterGameContent();
//   CompositeRoot::ProjectContext project(CompositeRoot::LoadBootstrapData());
//
// The installer's assets are named by the asset "Project/ProjectContext" (ProjectContextAsset below):
//
//   {"type": "ProjectContext", "_platformSettings": "Project/PlatformSettings", ...,
//    "_tasks": ["Tasks/FindTheKey"]}
//
// The recipes and the boombox tapes are not listed: they are every asset of the folders "Craft" and
// "BoomboxTapes", in path order (Content::LoadAssets).
//
// Every member may be left out: a single asset then has its standard path (the defaults below), a list is
// empty.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "game/composition/BootstrapInstaller.h"

namespace CompositeRoot {

// Where the project installer's assets are. Single assets are named by path, so that a missing one can
// fall back to its defaults; the lists are loaded with this asset, in the order written.
struct ProjectContextAsset {
    static constexpr const char* kPath = "Project/ProjectContext";

    std::string _platformSettings = "Project/PlatformSettings";
    std::string _itemsData = "Project/ItemsData";
    std::string _respawnDataSet = "Project/RespawnData";
    std::string _interactionsData = "Project/InteractionsData";
    std::string _pickupPhrasesData = "Project/PickupPhrases";
    std::string _workbenchData = "Project/Workbench";
    std::string _hintsData = "Project/HintsData";
    std::string _lockHintsData = "Project/LockHintsData";
    std::string _hintCountSet = "Project/HintCountSet";
    std::string _adNetwork = "Ads/AdNetwork";
    std::string _miniGameConfig = "Project/PipesMiniGameConfig";
    std::string _sceneStatsData = "Data/SceneStatsData";
    std::string _pathTeleportConfig = "Data/PathTeleportConfig";
    std::string _antagonistIndicatorsConfig = "Data/AntagonistIndicatorsConfig";
    std::string _sleepingSprayConfig = "Data/SleepingSprayConfig";
    std::string _trapsConfig = "Data/TrapsConfig";
    std::string _petardsConfig = "Data/PetardsConfig";
    std::string _electricTrapsConfig = "Data/ElectricTrapsConfig";
    std::string _playerWallsConfig = "Data/PlayerWallsConfig";
    std::string _symbolsConfig = "Data/SymbolsConfig";
    std::string _difficultyData = "DifficultyData";
    std::string _inputSettings = "Input/InputSettings";
    std::string _scenesData = "Data/ScenesDataInstaller";
    std::string _soundsData = "Data/SoundsDataInstaller";
    std::string _playerData = "Data/PlayerDataInstaller";
    std::string _otherSettings = "Data/OtherSettingsInstaller";
    std::string _graphicsData = "Data/Graphics/GraphicsData";
    std::vector<std::shared_ptr<const MainGame::Hints::TaskData>> _tasks;

    static void Describe(engine::Fields<ProjectContextAsset>& f);
};

// Registers every content type of the game with engine::Content under its class name ("EntityData",
// "CameraSettings", ..., and "ProjectContext" for ProjectContextAsset). Safe to call more than once.
void RegisterGameContent();

// The project installer's data from the content root (Content::SetRoot; registers the game's types
// first). A single asset whose file is missing, or whose path is "", starts from its defaults
// (BootstrapData::Defaults) with a warning; so does the whole set when "Project/ProjectContext" is missing.
// A malformed asset, or a list entry that names a missing one, throws engine::ContentException naming the
// file and the place in it.
[[nodiscard]] BootstrapData LoadBootstrapData();

}  // namespace CompositeRoot
