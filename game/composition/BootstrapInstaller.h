#pragma once
// The installer of the project-wide container: every long-lived service of the game, bound once per process
// in groups (those of ads, rating and game data bind nothing yet, so they have no method). The order of the
// groups and of the rows inside them is behaviour: lists of one contract come in binding order, and
// GameProgress loads, saves and clears its records in that order.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/di/Installer.h"
#include "engine/platform/AdNetwork.h"
#include "engine/scene/Ref.h"
#include "game/game_state/LoadScreen.h"

namespace MainGame::Data::Items {
class ItemsDataCollection;
}
namespace MainGame::Serialization {
class InteractionsDataSet;
}
namespace MainGame::Character {
class PickupPhrasesConfig;
}

class PlatformSettings;
namespace MainGame::AntagonistBrain {
class SceneStatsData;
class PathTeleportConfig;
class AntagonistIndicatorsConfig;
}  // namespace MainGame::AntagonistBrain
namespace MainGame::Items {
struct WorkbenchConfig;
class BlueprintConfig;
}  // namespace MainGame::Items
namespace MainGame::Character {
struct SleepingSprayConfig;
struct PetardsConfig;
}  // namespace MainGame::Character
namespace MainGame::Traps {
class TrapsConfig;
}
namespace MainGame::Puzzles {
struct ElectricTrapsConfig;
class PlayerWallsConfig;
struct PipesMiniGameConfig;
class SymbolsConfig;
struct TapeConfig;
}  // namespace MainGame::Puzzles
namespace MainGame::Data::Hints {
struct HintDataSet;
class HintCountSet;
}  // namespace MainGame::Data::Hints
namespace MainGame::Hints {
struct TaskData;
}
namespace MainGame::Data {
class DifficultyData;
class GraphicsData;
}  // namespace MainGame::Data
namespace MainGame::Data::Scenes {
class ScenesData;
}
namespace MainGame::Input {
class InputSettings;
}
namespace MainGame::Data::Sounds {
class SoundsDataInstaller;
}
namespace MainGame {
class OtherSettingsInstaller;
}
namespace MainGame::Data::Scenes {
class PlayerDataInstaller;
}

namespace CompositeRoot {

// The installer's designer data (a null asset is bound as null and fails where it is first used).
struct BootstrapData {
    std::shared_ptr<const MainGame::Data::Items::ItemsDataCollection> _itemsData;
    std::shared_ptr<const MainGame::Serialization::InteractionsDataSet> _interactionsData;
    std::shared_ptr<const MainGame::Data::Items::ItemsDataCollection> _respawnDataSet;
    std::shared_ptr<const MainGame::Character::PickupPhrasesConfig> _pickupPhrasesData;
    std::shared_ptr<const MainGame::AntagonistBrain::SceneStatsData> _sceneStatsData;
    std::shared_ptr<const MainGame::AntagonistBrain::PathTeleportConfig> _pathTeleportConfig;
    std::shared_ptr<const MainGame::AntagonistBrain::AntagonistIndicatorsConfig> _antagonistIndicatorsConfig;
    std::shared_ptr<const ::PlatformSettings> _platformSettings;
    std::shared_ptr<const MainGame::Items::WorkbenchConfig> _workbenchData;
    std::shared_ptr<const MainGame::Character::SleepingSprayConfig> _sleepingSprayConfig;
    std::shared_ptr<const MainGame::Traps::TrapsConfig> _trapsConfig;
    std::shared_ptr<const MainGame::Character::PetardsConfig> _petardsConfig;
    // The trap template's instance (the numbers come with the difficulty) and the walls' numbers.
    std::shared_ptr<const MainGame::Puzzles::ElectricTrapsConfig> _electricTrapsConfig;
    std::shared_ptr<const MainGame::Puzzles::PlayerWallsConfig> _playerWallsConfig;
    std::shared_ptr<const MainGame::Puzzles::SymbolsConfig> _symbolsConfig;
    std::vector<std::shared_ptr<const MainGame::Items::BlueprintConfig>> _blueprints;  // the "Craft" folder
    std::vector<std::shared_ptr<const MainGame::Puzzles::TapeConfig>> _tapes;  // the "BoomboxTapes" folder
    std::shared_ptr<const MainGame::Data::Hints::HintDataSet> _hintsData;
    std::shared_ptr<const MainGame::Data::Hints::HintDataSet> _lockHintsData;
    std::shared_ptr<const MainGame::Data::Hints::HintCountSet> _hintCountSet;
    // The ad network and its ids ("Ads/AdNetwork"); null: the local network with its defaults.
    std::shared_ptr<const engine::AdNetworkConfig> _adNetwork;
    std::vector<std::shared_ptr<const MainGame::Hints::TaskData>> _tasks;
    std::shared_ptr<const MainGame::Puzzles::PipesMiniGameConfig> _miniGameConfig;
    std::shared_ptr<const MainGame::Data::DifficultyData> _difficultyData;
    std::shared_ptr<const MainGame::Data::GraphicsData> _graphicsData;
    std::shared_ptr<const MainGame::Input::InputSettings> _inputSettings;
    // Bound by the scenes' configuration installer, which runs before this one.
    std::shared_ptr<const MainGame::Data::Scenes::ScenesData> _scenesData;
    // The other configuration installers, run before this one in this order (a null one is left out).
    std::shared_ptr<const MainGame::Data::Sounds::SoundsDataInstaller> _soundsData;
    std::shared_ptr<const MainGame::Data::Scenes::PlayerDataInstaller> _playerData;
    std::shared_ptr<const MainGame::OtherSettingsInstaller> _otherSettings;
    // The project's own objects (they outlive every scene); any may be absent.
    engine::Ref<engine::AudioSource> _gameplayMusic;
    engine::Ref<engine::AudioSource> _menuMusic;
    engine::Ref<engine::AudioSource> _uiAudio;
    engine::Ref<MainGame::Scenes::LoadScreen> _loadScreen;

    // Every asset present, with its designers' defaults: what the shipped game starts from.
    static BootstrapData Defaults();
};

class BootstrapInstaller final : public engine::Installer {
public:
    explicit BootstrapInstaller(BootstrapData data) : _data(std::move(data)) {}
    void InstallBindings() override;

private:
    void BindPlatform();
    void BindSoundsPlayer();
    void BindAds();
    void BindSceneTransfer();
    void BindInput();
    void BindSerializers();
    void BindPlot();
    void BindGameSettings();
    void BindItemsRespawner();
    void BindHints();
    void BindTime();
    void BindMiniGameModel();
    void BindGameData();

    BootstrapData _data;
};

}  // namespace CompositeRoot
