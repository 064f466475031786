#pragma once
// A game state over the test difficulties (tests/content/assets/difficulty: Ghost 3 lives and 1 to add, not
// seeing; Low 3 and 2; Medium 2 and 1; Hard 1 and 0), in a world whose active scene is "Farm", with the
// start scene "Barn" and a private data folder.

#include <memory>

#include "engine/content/Content.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/GameState.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/ElectricTrapsConfig.h"
#include "game/game_state/data/ScenesData.h"
#include "support/World.h"

namespace hush_test {

inline std::shared_ptr<const MainGame::Data::DifficultyData> LoadTestDifficulties() {
    engine::Content::RegisterAsset<MainGame::Data::DifficultyData>("DifficultyData");
    engine::Content::RegisterAsset<MainGame::Data::DifficultySettings>("DifficultySettings");
    engine::Content::RegisterAsset<MainGame::Puzzles::ElectricTrapsConfig>("ElectricTrapsConfig");
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    return engine::Content::LoadAsset<MainGame::Data::DifficultyData>("difficulty/Data");
}

struct GameStateWorld {
    GameStateWorld() {
        auto& farm = world.scenes.CreateScene("Farm");
        world.scenes.SetActiveScene(farm);
        difficulties = LoadTestDifficulties();
        settings = std::make_shared<MainGame::GameSettings>(difficulties);
        scenesData = std::make_shared<MainGame::Data::Scenes::ScenesData>(
            engine::SceneReference{"Menu"}, engine::SceneReference{"Barn"}, engine::SceneReference{"Boot"},
            engine::SceneReference{"Pit"});
        transfer = std::make_shared<MainGame::Scenes::SceneTransfer>(scenesData);
        state = std::make_shared<MainGame::GameState>(settings, transfer, scenesData);
        (void)state->OnLifesChanged.Subscribe([this] { ++lifesChanged; });
        (void)state->OnCanSeeChanged.Subscribe([this] { ++canSeeChanged; });
        (void)state->OnPauseChanged.Subscribe([this] { ++pauseChanged; });
    }

    // A new game on `difficulty`, the counters back at 0.
    void NewGame(MainGame::Difficulty difficulty) {
        settings->ChangeDifficulty(difficulty);
        state->Clear();
        lifesChanged = canSeeChanged = pauseChanged = 0;
        world.log.Clear();
    }

    World world;
    std::shared_ptr<const MainGame::Data::DifficultyData> difficulties;
    std::shared_ptr<MainGame::GameSettings> settings;
    std::shared_ptr<MainGame::Data::Scenes::ScenesData> scenesData;
    std::shared_ptr<MainGame::Scenes::SceneTransfer> transfer;
    std::shared_ptr<MainGame::GameState> state;
    int lifesChanged = 0;
    int canSeeChanged = 0;
    int pauseChanged = 0;
};

}  // namespace hush_test
