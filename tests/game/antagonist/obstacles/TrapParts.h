#pragma once
// The electric traps and the player walls over a voice rig's player, camera shake and antagonist, on a game
// of this folder's own difficulty (its trap numbers: at most 2 traps, a pause of exactly 1 s, 3 m apart, a
// 2 s slow-down). The kill service is the death road's own; the vignette is a plain service.
//
//   voice_test::VoiceRig rig;
//   obstacles_test::TrapParts traps{rig};
//   traps.activator->SetIsActive(true);

#include <filesystem>
#include <memory>
#include <vector>

#include "../voice/VoiceRig.h"
#include "engine/di/Container.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/obstacles/ElectricTrap.h"
#include "game/antagonist/obstacles/ElectricTrapActivator.h"
#include "game/antagonist/obstacles/ElectricTrapFactory.h"
#include "game/antagonist/obstacles/PlayerWall.h"
#include "game/antagonist/obstacles/PlayerWallsActivator.h"
#include "game/antagonist/obstacles/PlayerWallsRepel.h"
#include "game/antagonist/obstacles/PlayerWallsTouch.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/IVisualizationService.h"
#include "game/game_state/data/PlayerWallsConfig.h"
#include "support/DeathParts.h"

namespace obstacles_test {

// The HUD's vignette as the traps see it: only whether it pulses.
class VignetteFlag final : public MainGame::UI::IVisualizationService {
public:
    void PlayVignetteAnimation() override { _pulse = true; }
    void StopVignetteAnimation() override { _pulse = false; }
    [[nodiscard]] bool IsVignettePulsing() const { return _pulse; }

private:
    bool _pulse = false;
};

template <class T>
std::shared_ptr<T> Unowned(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

// A copy of this folder's template `name` in the active scene; the content root is left as it was.
inline engine::GameObject& InstantiateOwn(const std::string& name) {
    const std::filesystem::path previous = engine::Content::Root();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/obstacles/content");
    auto original = engine::Content::LoadTemplate(name);
    engine::Content::SetRoot(previous);
    return engine::Content::Instantiate(*original);
}

struct TrapParts {
    explicit TrapParts(voice_test::VoiceRig& rig,
                       std::vector<engine::Ref<MainGame::Traps::PlayerWall>> walls = {}) {
        using namespace MainGame;
        // This folder's content for what is made here, the rig's again afterwards.
        const std::filesystem::path previous = engine::Content::Root();
        engine::Content::ClearCache();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/obstacles/content");
        settings = std::make_shared<GameSettings>(
            engine::Content::LoadAsset<Data::DifficultyData>("difficulty/Data"));
        settings->ChangeDifficulty(Difficulty::Low);
        state = std::make_shared<GameState>(settings, rig.transfer, rig.scenesData);
        state->Clear();
        death = std::make_unique<hush_test::DeathParts>(rig.scenes.ActiveScene(), rig.player, state, nullptr,
                                                        rig.cameraMotion);
        shake = Unowned(rig.shake);
        repel = std::make_shared<Traps::PlayerWallsRepel>(shake, death->kill, visual);
        antagonist = std::make_shared<AntagonistBrain::Antagonist>(Unowned(rig.bindings), rig.machine);
        trapsConfig = std::make_shared<Puzzles::ElectricTrapsConfig>();
        trapsConfig->TrapPrefab = engine::Content::LoadTemplate("ElectricTrap");
        factory = std::make_shared<Traps::ElectricTrapFactory>(container, trapsConfig, antagonist);
        activator = std::make_shared<Traps::ElectricTrapActivator>(
            factory, state, antagonist, Unowned(rig.playerBody), repel, shake, death->kill, visual);
        wallsActivator =
            std::make_shared<Traps::PlayerWallsActivator>(wallsConfig, rig.machine, rig.transfer, walls);
        touch = std::make_shared<Traps::PlayerWallsTouch>(repel, wallsActivator, walls);
        engine::Content::ClearCache();
        engine::Content::SetRoot(previous);
    }
    ~TrapParts() {
        touch->Dispose();
        activator->Dispose();
        repel->Dispose();
    }
    TrapParts(const TrapParts&) = delete;
    TrapParts& operator=(const TrapParts&) = delete;

    std::shared_ptr<MainGame::GameSettings> settings;
    std::shared_ptr<MainGame::GameState> state;
    std::unique_ptr<hush_test::DeathParts> death;
    std::shared_ptr<MainGame::Character::CameraShake> shake;
    std::shared_ptr<VignetteFlag> visual = std::make_shared<VignetteFlag>();
    std::shared_ptr<MainGame::Traps::PlayerWallsRepel> repel;
    std::shared_ptr<MainGame::AntagonistBrain::Antagonist> antagonist;
    std::shared_ptr<MainGame::Puzzles::ElectricTrapsConfig> trapsConfig;
    engine::Container container;
    std::shared_ptr<MainGame::Traps::ElectricTrapFactory> factory;
    std::shared_ptr<MainGame::Traps::ElectricTrapActivator> activator;
    std::shared_ptr<MainGame::Puzzles::PlayerWallsConfig> wallsConfig =
        std::make_shared<MainGame::Puzzles::PlayerWallsConfig>();
    std::shared_ptr<MainGame::Traps::PlayerWallsActivator> wallsActivator;
    std::shared_ptr<MainGame::Traps::PlayerWallsTouch> touch;
};

}  // namespace obstacles_test
