/*
 * Turns the project context asset, a record of asset paths, into the BootstrapData the game starts
 * with. LoadBootstrapData registers the content types first, then reads the context, then starts
 * from the built-in defaults and replaces them with the assets that the paths name. A missing
 * asset costs a warning and leaves a default in place, while an asset that is there but cannot be
 * loaded stops the start with an exception. The content root has to be set before the load begins.
 */
#include "game/composition/GameContent.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/input/InputMapping.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/AdNetwork.h"
#include "engine/render/Camera.h"
#include "game/antagonist/AntagonistContent.h"
#include "game/antagonist/death/DeathContent.h"
#include "game/antagonist/indicator/AntagonistIndicatorsConfig.h"
#include "game/antagonist/stats/SceneStatsData.h"
#include "game/antagonist/teleport/PathTeleportConfig.h"
#include "game/antagonist/voice/VoiceContent.h"
#include "game/composition/OtherSettingsInstaller.h"
#include "game/composition/SceneContent.h"
#include "game/core/CoreContent.h"
#include "game/core/EntityData.h"
#include "game/core/PlatformSettings.h"
#include "game/environment/EnvironmentContent.h"
#include "game/game_state/GameStateContent.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/ElectricTrapsConfig.h"
#include "game/game_state/data/GraphicsData.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/game_state/data/PlayerDataInstaller.h"
#include "game/game_state/data/PlayerWallsConfig.h"
#include "game/game_state/data/ScenesDataInstaller.h"
#include "game/game_state/data/SoundsDataInstaller.h"
#include "game/game_state/save/InteractionsDataSet.h"
#include "game/interaction/DoorsContent.h"
#include "game/interaction/InteractionContent.h"
#include "game/interaction/StateContent.h"
#include "game/items/BlueprintConfig.h"
#include "game/items/HandsContent.h"
#include "game/items/ItemsContent.h"
#include "game/items/collectables/CollectablesContent.h"
#include "game/items/traps/TrapsConfig.h"
#include "game/player/InputSettings.h"
#include "game/player/MovementContent.h"
#include "game/player/PickupPhrasesConfig.h"
#include "game/player/PlayerContent.h"
#include "game/player/gadgets/PetardsConfig.h"
#include "game/player/gadgets/SleepingSprayConfig.h"
#include "game/presentation/PresentationContent.h"
#include "game/puzzles/PipesMiniGameConfig.h"
#include "game/puzzles/PuzzlesContent.h"
#include "game/puzzles/SymbolsConfig.h"
#include "game/puzzles/TapeConfig.h"
#include "game/ui/billboards/PasswordVariants.h"
#include "game/ui/cutscenes/IsolatedCutsceneContent.h"
#include "game/ui/feedback/VibrationsContent.h"
#include "game/ui/gameover/GameOverContent.h"
#include "game/ui/hints/HintData.h"
#include "game/ui/hints/HintsContent.h"
#include "game/ui/hints/TaskData.h"
#include "game/ui/hud/HudContent.h"
#include "game/ui/options/OptionsContent.h"
#include "game/ui/puzzles/PipesPuzzle.h"
#include "game/ui/puzzles/PuzzlesUiContent.h"
#include "game/ui/timeline/TimelineTracksContent.h"

namespace CompositeRoot {

using engine::Content;

// The names given here are the keys in the context's JSON, and LoadBootstrapData repeats the same
// names in its warnings and errors, so a renamed key has to change in both places. The entries
// added with Field are paths that are loaded later, one by one; _tasks is declared as an asset
// reference instead and goes into the bootstrap data as it is, with no fallback.
void ProjectContextAsset::Describe(engine::Fields<ProjectContextAsset>& f) {
    f.Field("_platformSettings", &ProjectContextAsset::_platformSettings)
        .Field("_itemsData", &ProjectContextAsset::_itemsData)
        .Field("_respawnDataSet", &ProjectContextAsset::_respawnDataSet)
        .Field("_interactionsData", &ProjectContextAsset::_interactionsData)
        .Field("_pickupPhrasesData", &ProjectContextAsset::_pickupPhrasesData)
        .Field("_workbenchData", &ProjectContextAsset::_workbenchData)
        .Field("_hintsData", &ProjectContextAsset::_hintsData)
        .Field("_lockHintsData", &ProjectContextAsset::_lockHintsData)
        .Field("_hintCountSet", &ProjectContextAsset::_hintCountSet)
        .Field("_adNetwork", &ProjectContextAsset::_adNetwork)
        .Field("_miniGameConfig", &ProjectContextAsset::_miniGameConfig)
        .Field("_sceneStatsData", &ProjectContextAsset::_sceneStatsData)
        .Field("_pathTeleportConfig", &ProjectContextAsset::_pathTeleportConfig)
        .Field("_antagonistIndicatorsConfig", &ProjectContextAsset::_antagonistIndicatorsConfig)
        .Field("_sleepingSprayConfig", &ProjectContextAsset::_sleepingSprayConfig)
        .Field("_trapsConfig", &ProjectContextAsset::_trapsConfig)
        .Field("_petardsConfig", &ProjectContextAsset::_petardsConfig)
        .Field("_electricTrapsConfig", &ProjectContextAsset::_electricTrapsConfig)
        .Field("_playerWallsConfig", &ProjectContextAsset::_playerWallsConfig)
        .Field("_symbolsConfig", &ProjectContextAsset::_symbolsConfig)
        .Field("_difficultyData", &ProjectContextAsset::_difficultyData)
        .Field("_inputSettings", &ProjectContextAsset::_inputSettings)
        .Field("_scenesData", &ProjectContextAsset::_scenesData)
        .Field("_soundsData", &ProjectContextAsset::_soundsData)
        .Field("_playerData", &ProjectContextAsset::_playerData)
        .Field("_otherSettings", &ProjectContextAsset::_otherSettings)
        .Field("_graphicsData", &ProjectContextAsset::_graphicsData)
        .Asset("_tasks", &ProjectContextAsset::_tasks);
}

// Has to run before the first LoadAsset call: the project context's own type is registered in here
// too. A new content area needs its call added to this list.
void RegisterGameContent() {
    using namespace MainGame;
    // Each area registers its own types; the order is the order of the areas' first appearance in files.
    RegisterCoreContent();
    Content::RegisterAsset<ProjectContextAsset>("ProjectContext");
    RegisterGameStateContent();
    Vibrations::RegisterVibrationsContent();
    Character::RegisterPickupPhrasesContent();
    Items::RegisterItemsContent();
    Items::RegisterHandsContent();
    Puzzles::RegisterPuzzlesContent();
    UI::RegisterPuzzlesUiContent();
    Puzzles::RegisterPipesPuzzleContent();
    Hints::RegisterHintsContent();
    RegisterDifficultyContent();
    engine::RegisterInputContent();
    engine::RegisterRenderContent();
    engine::Physics::RegisterContent();
    Character::RegisterPlayerContent();
    Character::RegisterMovementContent();
    Interaction::RegisterInteractionContent();
    Environment::RegisterEnvironmentContent();
    RegisterGraphicsContent();
    Content::RegisterAsset<OtherSettingsInstaller>("OtherSettingsInstaller");
    Data::Sounds::RegisterSoundsContent();
    UI::RegisterOptionsContent();
    UI::RegisterHudContent();
    UI::RegisterTimelineTracksContent();
    Serialization::RegisterStateContent();
    Interaction::RegisterDoorsContent();
    engine::Navigation::RegisterContent();
    engine::RegisterAnimationContent();
    Events::RegisterEventsContent();
    AntagonistBrain::RegisterAntagonistContent();
    AntagonistBrain::RegisterVoiceContent();
    RegisterDeathContent();
    Items::RegisterCollectablesContent();
    UI::RegisterGameOverContent();
    Cutscenes::RegisterIsolatedCutsceneContent();
    Billboards::RegisterBillboardsContent();
    Presentation::RegisterPresentationContent();
    RegisterSceneContent();
}

namespace {

// Whether content/assets/<path>.json is there. A bad path is the loader's error, so it counts as there.
bool AssetExists(const std::string& path) {
    // A malformed path answers true even when no root is set, so the callers go on to the load,
    // where the problem is raised as an error instead of passing for a missing file with defaults.
    if (engine::ResourcePathProblem(path)) return true;
    const auto& root = Content::Root();
    // An unset root would make every asset look missing and the game would start on defaults
    // alone, so it is an error. LoadBootstrapData meets this check on its first lookup, before it
    // has loaded anything.
    if (root.empty())
        throw engine::InvalidOperationException("The content root is not set (Content::SetRoot)");
    std::error_code error;
    // The extension is appended to the string, not set through the path class, so a dot in an
    // asset's name survives: "Craft/Lamp.v2" is looked up as assets/Craft/Lamp.v2.json under the
    // root. The error_code overload does not throw; a file whose status cannot be read gives false
    // and counts as missing. A directory of that name gives false as well.
    return std::filesystem::is_regular_file(root / "assets" / (path + ".json"), error);
}

// The asset at `path`, or `fallback` with a warning when it is not there. `namedBy` is the file of the
// project context that gave the path ("" for the standard paths); its errors say where it was named.
template <class T>
std::shared_ptr<const T> LoadOrDefault(const std::string& path, std::string_view field,
                                       std::shared_ptr<const T> fallback, const std::string& namedBy) {
    // An empty path means the context names nothing for this field. It is told apart from a
    // missing file only by the warning; both return the fallback unchanged, which may be null.
    if (path.empty()) {
        engine::Log::Warning("The project names no asset for " + std::string(field) + ": using the defaults");
        return fallback;
    }
    if (!AssetExists(path)) {
        engine::Log::Warning("The project asset \"" + path + "\" (" + std::string(field) +
                             ") is missing: using the defaults");
        return fallback;
    }
    // From here on the fallback is out of play: a file that exists but fails to load must not be
    // hidden behind defaults.
    try {
        return Content::LoadAsset<T>(path);
    } catch (const engine::ContentException& error) {
        // With a context file the message gains the place that named the asset, for example
        // "<context file>: $._itemsData: <loader's message>". With the standard paths there is no
        // such place, so the original exception passes through untouched. Exceptions of types
        // other than ContentException are not caught in either case.
        if (namedBy.empty()) throw;
        throw engine::ContentException(namedBy + ": $." + std::string(field) + ": " + error.what());
    }
}

// The network's settings are the SDK's own JSON, not a registered record: read as text. A missing file
// keeps the local network with its defaults.
std::shared_ptr<const engine::AdNetworkConfig> LoadAdNetwork(const std::string& path,
                                                             const std::string& namedBy) {
    // The emptiness test comes first, so AssetExists never sees an empty path. Unlike in
    // LoadOrDefault, an empty path is silent here; only a named but absent file is warned about.
    if (path.empty() || !AssetExists(path)) {
        if (!path.empty())
            engine::Log::Warning("The project asset \"" + path +
                                 "\" (_adNetwork) is missing: using the defaults");
        // Null is the signal for "no settings given". The caller assigns it over whatever the
        // defaults held, so readers of _adNetwork have to accept null.
        return nullptr;
    }
    // AssetExists lets malformed paths through as present, and no loader follows that would reject
    // them, so the check is made here. The message starts with "<context file>: $._adNetwork", or
    // with plain "_adNetwork" when the standard paths are in use.
    if (auto problem = engine::ResourcePathProblem(path))
        throw engine::ContentException(
            (namedBy.empty() ? std::string("_adNetwork") : namedBy + ": $._adNetwork") + ": " + *problem);
    const auto file = Content::Root() / "assets" / (path + ".json");
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    // An empty or unreadable file leaves the text empty; nothing is reported at this point, and
    // FromJson gets the empty string to judge.
    text << in.rdbuf();
    try {
        // The catch takes the wider engine::Exception and turns it into a ContentException that
        // names the settings file itself, not the context that pointed to it.
        return std::make_shared<const engine::AdNetworkConfig>(engine::AdNetworkConfig::FromJson(text.str()));
    } catch (const engine::Exception& error) {
        throw engine::ContentException(file.string() + ": " + error.what());
    }
}

}  // namespace

// The steps depend on their order: registration, context, defaults, then the assets. A context
// that is missing is tolerated, but one that exists and fails to load throws from here.
BootstrapData LoadBootstrapData() {
    RegisterGameContent();
    // Supplies the standard paths through its default member values when no context file is found.
    ProjectContextAsset context;
    std::shared_ptr<const ProjectContextAsset> loaded;
    // Stays empty when there is no context file, which tells the loaders below that the paths are
    // the standard ones.
    std::string contextFile;
    if (AssetExists(ProjectContextAsset::kPath)) {
        loaded = Content::LoadAsset<ProjectContextAsset>(ProjectContextAsset::kPath);
        contextFile =
            (Content::Root() / "assets" / (std::string(ProjectContextAsset::kPath) + ".json")).string();
    } else {
        engine::Log::Warning(std::string("The project asset \"") + ProjectContextAsset::kPath +
                             "\" is missing: the project's assets are read from their standard paths");
    }
    // Both operands are lvalues, so the reference binds to one of the two locals without a copy.
    // They are declared outside the branch above because the reference is used until the return.
    const ProjectContextAsset& paths = loaded ? *loaded : context;

    // Has to come before the loads: each one passes the current member as its own fallback and
    // stores the result back. If the _itemsData file is missing, say, LoadOrDefault returns the
    // same pointer it was given and the member keeps its default.
    BootstrapData data = BootstrapData::Defaults();
    // The asset type is deduced from the fallback, so the declared type of the BootstrapData
    // member decides what the file is loaded as. The field name is only text for messages; a wrong
    // one would compile and mislead whoever reads the log.
    data._platformSettings =
        LoadOrDefault(paths._platformSettings, "_platformSettings", data._platformSettings, contextFile);
    data._itemsData = LoadOrDefault(paths._itemsData, "_itemsData", data._itemsData, contextFile);
    data._respawnDataSet =
        LoadOrDefault(paths._respawnDataSet, "_respawnDataSet", data._respawnDataSet, contextFile);
    data._interactionsData =
        LoadOrDefault(paths._interactionsData, "_interactionsData", data._interactionsData, contextFile);
    data._pickupPhrasesData =
        LoadOrDefault(paths._pickupPhrasesData, "_pickupPhrasesData", data._pickupPhrasesData, contextFile);
    data._workbenchData =
        LoadOrDefault(paths._workbenchData, "_workbenchData", data._workbenchData, contextFile);
    data._hintsData = LoadOrDefault(paths._hintsData, "_hintsData", data._hintsData, contextFile);
    data._lockHintsData =
        LoadOrDefault(paths._lockHintsData, "_lockHintsData", data._lockHintsData, contextFile);
    data._hintCountSet = LoadOrDefault(paths._hintCountSet, "_hintCountSet", data._hintCountSet, contextFile);
    data._adNetwork = LoadAdNetwork(paths._adNetwork, contextFile);
    data._miniGameConfig =
        LoadOrDefault(paths._miniGameConfig, "_miniGameConfig", data._miniGameConfig, contextFile);
    data._sceneStatsData =
        LoadOrDefault(paths._sceneStatsData, "_sceneStatsData", data._sceneStatsData, contextFile);
    data._pathTeleportConfig = LoadOrDefault(paths._pathTeleportConfig, "_pathTeleportConfig",
                                             data._pathTeleportConfig, contextFile);
    data._antagonistIndicatorsConfig =
        LoadOrDefault(paths._antagonistIndicatorsConfig, "_antagonistIndicatorsConfig",
                      data._antagonistIndicatorsConfig, contextFile);
    data._sleepingSprayConfig = LoadOrDefault(paths._sleepingSprayConfig, "_sleepingSprayConfig",
                                              data._sleepingSprayConfig, contextFile);
    data._trapsConfig = LoadOrDefault(paths._trapsConfig, "_trapsConfig", data._trapsConfig, contextFile);
    data._petardsConfig =
        LoadOrDefault(paths._petardsConfig, "_petardsConfig", data._petardsConfig, contextFile);
    data._electricTrapsConfig = LoadOrDefault(paths._electricTrapsConfig, "_electricTrapsConfig",
                                              data._electricTrapsConfig, contextFile);
    data._playerWallsConfig =
        LoadOrDefault(paths._playerWallsConfig, "_playerWallsConfig", data._playerWallsConfig, contextFile);
    data._symbolsConfig =
        LoadOrDefault(paths._symbolsConfig, "_symbolsConfig", data._symbolsConfig, contextFile);
    data._difficultyData =
        LoadOrDefault(paths._difficultyData, "_difficultyData", data._difficultyData, contextFile);
    data._graphicsData = LoadOrDefault(paths._graphicsData, "_graphicsData", data._graphicsData, contextFile);
    data._soundsData = LoadOrDefault(paths._soundsData, "_soundsData", data._soundsData, contextFile);
    data._playerData = LoadOrDefault(paths._playerData, "_playerData", data._playerData, contextFile);
    data._otherSettings =
        LoadOrDefault(paths._otherSettings, "_otherSettings", data._otherSettings, contextFile);
    data._inputSettings =
        LoadOrDefault(paths._inputSettings, "_inputSettings", data._inputSettings, contextFile);
    // The type is spelled out because it cannot be deduced from nullptr. Null as the fallback lets
    // the next line tell a loaded installer from a missing one.
    auto scenes = LoadOrDefault<MainGame::Data::Scenes::ScenesDataInstaller>(paths._scenesData, "_scenesData",
                                                                             nullptr, contextFile);
    // The bootstrap data wants the scene table, not the installer that carries it, so a new
    // ScenesData is built from the installer's data. Without an installer the table from Defaults
    // stays.
    if (scenes) data._scenesData = std::make_shared<MainGame::Data::Scenes::ScenesData>(scenes->Data());
    // Blueprints and tapes are gathered by folder and not through the context, so the two folder
    // names are fixed here and no default or warning of this function covers them.
    data._blueprints = Content::LoadAssets<MainGame::Items::BlueprintConfig>("Craft");
    data._tapes = Content::LoadAssets<MainGame::Puzzles::TapeConfig>("BoomboxTapes");
    data._tasks = paths._tasks;
    return data;
}

}  // namespace CompositeRoot
