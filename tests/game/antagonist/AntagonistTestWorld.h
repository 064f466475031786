#pragma once
// The world the antagonist's fixtures share, in pieces so that a fixture keeps its own order of set-up:
// - RegisterContent: the content types and the content root;
// - WorldFrame: the data folder, the log, the application and its scenes;
// - GameChain: the settings over the content's difficulties, the scenes and a game state in "Farm";
// - WorldParts: the eyes data, the antagonist's stats and a real player from the template "Player".
// World is all of them in that order, so a fixture deriving from it tears them down in the reverse one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/antagonist/AntagonistContent.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/stats/SceneAntagonistStats.h"
#include "game/antagonist/stats/SceneStatsData.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/GameState.h"
#include "game/game_state/GameStateContent.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/AntagonistEyesData.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/ScenesData.h"
#include "game/interaction/InteractionContent.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/MovementContent.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/player/PlayerBindings.h"
#include "game/player/PlayerBody.h"
#include "support/TempFolder.h"

namespace antagonist_test {

// The content types the antagonist needs and the root at tests/game/antagonist/content/<folder>.
// `animated` adds the animation and interaction types, which the full antagonist's templates use.
inline void RegisterContent(const std::string& folder, bool animated) {
    using namespace MainGame;
    engine::Physics::ApplySettings(engine::PhysicsSettings{});  // the game's layer names
    engine::Physics::RegisterContent();
    engine::Navigation::RegisterContent();
    if (animated) engine::RegisterAnimationContent();
    RegisterGameStateContent();
    RegisterDifficultyContent();
    if (animated) Interaction::RegisterInteractionContent();
    Character::RegisterMovementContent();
    AntagonistBrain::RegisterAntagonistContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/" + folder);
}

struct WorldFrame {
    hush_test::TempDataFolder data;
    engine::LogCapture log;
    engine::Application app;
    engine::SceneManager scenes{app};
};

struct GameChain {
    // Makes "Farm" the active scene and a new game on `difficulty` in it; the content is registered.
    void MakeGame(engine::SceneManager& scenes, MainGame::Difficulty difficulty) {
        using namespace MainGame;
        scenes.SetActiveScene(scenes.CreateScene("Farm"));
        settings = std::make_shared<GameSettings>(
            engine::Content::LoadAsset<Data::DifficultyData>("difficulty/Data"));
        scenesData = std::make_shared<Data::Scenes::ScenesData>(
            engine::SceneReference{"Menu"}, engine::SceneReference{"Farm"}, engine::SceneReference{"Boot"},
            engine::SceneReference{"Pit"});
        transfer = std::make_shared<Scenes::SceneTransfer>(scenesData);
        state = std::make_shared<GameState>(settings, transfer, scenesData);
        NewGame(difficulty);
    }
    void NewGame(MainGame::Difficulty difficulty) {
        settings->ChangeDifficulty(difficulty);
        state->Clear();
    }

    std::shared_ptr<MainGame::GameSettings> settings;
    std::shared_ptr<MainGame::Data::Scenes::ScenesData> scenesData;
    std::shared_ptr<MainGame::Scenes::SceneTransfer> transfer;
    std::shared_ptr<MainGame::GameState> state;
};

struct WorldParts {
    void MakeStats(std::shared_ptr<MainGame::GameState> state,
                   std::shared_ptr<MainGame::Scenes::SceneTransfer> transfer,
                   std::vector<MainGame::AntagonistBrain::SceneStatsData::Entry> sceneRecords = {}) {
        using namespace MainGame;
        eyesData = engine::Content::LoadAsset<Data::Characters::AntagonistEyesData>("EyesData");
        sceneStats = std::make_shared<AntagonistBrain::SceneAntagonistStats>(
            std::make_shared<AntagonistBrain::SceneStatsData>(std::move(sceneRecords)), std::move(transfer));
        stats = std::make_shared<AntagonistBrain::AntagonistStats>(std::move(state), eyesData, sceneStats);
    }
    // The player over the template "Player"; `prepare` sees its object before the camera shake and the
    // player are made. Dispose the player before the scene goes.
    engine::GameObject& MakePlayer(engine::Scene& scene,
                                   const std::function<void(engine::GameObject&)>& prepare = {}) {
        using namespace MainGame;
        engine::GameObject& playerObject =
            engine::Content::Instantiate(*engine::Content::LoadTemplate("Player"));
        playerBindings = playerObject.GetComponent<Character::PlayerBindings>();
        playerBody = playerBindings->Body();
        if (prepare) prepare(playerObject);
        shake = &scene.CreateGameObject("Shake").AddComponent<Character::CameraShake>();
        player = std::make_shared<Character::Player>(input, *playerBindings, hands, nullptr, *shake, sound,
                                                     phrases);
        return playerObject;
    }

    std::shared_ptr<const MainGame::Data::Characters::AntagonistEyesData> eyesData;
    std::shared_ptr<MainGame::AntagonistBrain::SceneAntagonistStats> sceneStats;
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistStats> stats;

    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::EmptyHands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    MainGame::Character::PlayerBindings* playerBindings = nullptr;
    MainGame::Character::PlayerBody* playerBody = nullptr;
    std::shared_ptr<MainGame::Character::Player> player;
};

struct World : WorldFrame, GameChain, WorldParts {};

}  // namespace antagonist_test
