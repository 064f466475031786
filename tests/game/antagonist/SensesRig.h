#pragma once
// The antagonist's senses over a real player and the antagonist's template, on the content of
// tests/game/antagonist/content/senses:
// - SensesParts, over a game state the caller owns, in the active scene: the eyes data (mask "Default" |
//   "Player"), the antagonist's stats with the scene records given, a player tagged "Player" on the layer
//   "Player" (its movement off, so it stands exactly where it is put and does not fall), and the
//   antagonist: its body on the root, its movement 3 units to the body's right on the child "Agent", its
//   eyes 1.7 above the root;
// - SensesGame: a game state in the scene "Farm" over the senses difficulties, starting on Low (Low sees,
//   Ghost does not; both hear 7, look 12 within a cone of 100 degrees, build a sighting at 0.5 a second and
//   see at once within 2.5);
// - SensesRig: both in a world of their own stepped at the physics step (0.02 s); the eyes, once made, are
//   late-ticked every frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AntagonistTestWorld.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "game/antagonist/AntagonistContent.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/antagonist/stats/Attentiveness.h"
#include "game/antagonist/stats/SceneAntagonistStats.h"
#include "game/antagonist/stats/SceneStatsData.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/GameState.h"
#include "game/game_state/GameStateContent.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/AntagonistEyesData.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/zones/CheckVolume.h"
#include "game/game_state/zones/GameZone.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/MovementContent.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/player/PlayerBindings.h"
#include "game/player/PlayerBody.h"
#include "support/TempFolder.h"

namespace hush_test {

// Runs `late` in every frame's late update.
class SensesLateTick final : public engine::Behaviour {
public:
    std::function<void()> late;

protected:
    void LateUpdate() override {
        if (late) late();
    }
};

// The antagonist's parts over a game state that the caller owns, in the active scene. Sets the content
// root to the senses content.
class SensesParts : public antagonist_test::WorldParts {
public:
    static constexpr float EyesHeight = 1.7f;
    static constexpr float AgentOffset = 3;  // the movement's object, to the body's right

    SensesParts(std::shared_ptr<MainGame::GameState> state,
                std::shared_ptr<MainGame::Scenes::SceneTransfer> transfer, engine::Scene& scene,
                std::vector<MainGame::AntagonistBrain::SceneStatsData::Entry> sceneRecords = {})
        : state(std::move(state)), _scene(scene) {
        using namespace MainGame;
        Register();
        MakeStats(this->state, std::move(transfer), std::move(sceneRecords));
        MakePlayer(scene, [this](engine::GameObject& playerObject) {
            // No walking and no gravity, but still a capsule in the world.
            playerBody->SetMovementEnabled(false);
            playerObject.GetComponent<engine::CharacterMover>()->SetEnabled(true);
        });

        engine::GameObject& antagonistObject =
            engine::Content::Instantiate(*engine::Content::LoadTemplate("Antagonist"));
        antagonist = antagonistObject.GetComponent<AntagonistBrain::AntagonistBindings>();
        body = &antagonist->Body();
    }
    ~SensesParts() {
        if (player) player->Dispose();
        engine::Content::ClearCache();
    }
    SensesParts(const SensesParts&) = delete;
    SensesParts& operator=(const SensesParts&) = delete;

    static void Register() { antagonist_test::RegisterContent("senses", false); }

    // A level whose multipliers are these and which never ends by itself.
    void SetLevel(float hear, float look, float sightSpeed) {
        using MainGame::AntagonistBrain::Attentiveness;
        stats->SetAttentiveness(
            std::make_shared<Attentiveness>(Attentiveness::Multipliers{1, hear, look, sightSpeed, 1}, false,
                                            0, MainGame::AntagonistBrain::AttentivenessType::Low));
    }

    // Exactly there, in the physics world at once.
    void PlacePlayer(const engine::Vector3& feet) {
        player->SetPosition(feet);
        engine::Physics::SyncTransforms();
    }
    // The antagonist's root (its body) there, turned to look along `forward`.
    void PlaceAntagonist(const engine::Vector3& position, const engine::Vector3& forward = {0, 0, 1}) {
        body->transform().SetPositionAndRotation(position, engine::Rotation::LookRotation(forward));
    }
    // Unturned, its movement's object at `position`.
    void PlaceAgent(const engine::Vector3& position) {
        PlaceAntagonist(position - engine::Vector3(AgentOffset, 0, 0));
    }
    // Its eyes at `eyesAt`.
    void PlaceEyes(const engine::Vector3& eyesAt, const engine::Vector3& forward = {0, 0, 1}) {
        PlaceAntagonist(eyesAt - engine::Vector3(0, EyesHeight, 0), forward);
    }

    engine::BoxCollider& Box(const std::string& name, const engine::Vector3& center,
                             const engine::Vector3& size, const std::string& layer = "Default") {
        engine::GameObject& object = _scene.CreateGameObject(name);
        object.transform().SetPosition(center);
        object.SetLayer(engine::LayerMask::NameToLayer(layer));
        object.SetActive(false);  // the collider joins the world once it is set up
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        object.SetActive(true);
        return box;
    }

    std::shared_ptr<MainGame::GameState> state;

    MainGame::AntagonistBrain::AntagonistBindings* antagonist = nullptr;
    MainGame::AntagonistBrain::AntagonistBody* body = nullptr;

private:
    engine::Scene& _scene;
};

// A game state in the active scene "Farm" over the senses difficulties, starting on Low.
struct SensesGame : antagonist_test::GameChain {
    explicit SensesGame(engine::SceneManager& scenes) {
        SensesParts::Register();
        MakeGame(scenes, MainGame::Difficulty::Low);
    }
};

// The parts in a world of their own. The eyes, once made, are late-ticked every frame.
class SensesRig {
public:
    static constexpr double kFrame = 0.02;

    explicit SensesRig(std::vector<MainGame::AntagonistBrain::SceneStatsData::Entry> sceneRecords = {})
        : parts(game.state, game.transfer, scenes.ActiveScene(), std::move(sceneRecords)) {
        lateTick = &Scene().CreateGameObject("LateTick").AddComponent<SensesLateTick>();
    }
    ~SensesRig() {
        if (eyes) eyes->Dispose();
        if (ears) ears->Dispose();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
    }
    SensesRig(const SensesRig&) = delete;
    SensesRig& operator=(const SensesRig&) = delete;

    MainGame::AntagonistBrain::AntagonistEyesSensor& MakeEyes() {
        eyes = std::make_shared<MainGame::AntagonistBrain::AntagonistEyesSensor>(
            parts.stats, parts.player, parts.eyesData, *parts.antagonist);
        lateTick->late = [this] { eyes->LateTick(); };
        return *eyes;
    }
    MainGame::AntagonistBrain::AntagonistEarsSensor& MakeEars(
        const std::vector<MainGame::Environment::GameZone*>& zones = {}) {
        checkVolume = std::make_shared<MainGame::CheckVolume>(zones);
        ears = std::make_shared<MainGame::AntagonistBrain::AntagonistEarsSensor>(parts.player, *parts.body,
                                                                                 parts.stats, checkVolume);
        return *ears;
    }

    void Step(int frames = 1) { app.StepFrames(frames, kFrame); }
    void StepSeconds(double seconds) { app.StepSeconds(seconds, kFrame); }
    engine::Scene& Scene() { return scenes.ActiveScene(); }

    TempDataFolder data;
    engine::LogCapture log;
    engine::Application app;
    engine::SceneManager scenes{app};
    SensesGame game{scenes};
    SensesParts parts;
    SensesLateTick* lateTick = nullptr;
    std::shared_ptr<MainGame::CheckVolume> checkVolume;
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistEyesSensor> eyes;
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistEarsSensor> ears;
};

}  // namespace hush_test
