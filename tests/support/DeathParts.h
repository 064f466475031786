#pragma once
// The death road's services over a test's own player: the kill (with an interactor that casts no ray, a
// continuous control, a chase and a silent phrase player), the restore (with a progress over no records, a
// game ender that loads nothing) and the abduction. Without a camera controller of the test's own, a camera
// rig (rotation object, default camera parent, main camera) is made in `scene` under the player's camera
// point.
//
//   hush_test::DeathParts death{scene, player, state};
//   death.MakeRestore({restorer});   // RestorePlayer over these restorers (none by default)

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/PlayerAbduction.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/game_state/Chase.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/GameState.h"
#include "game/game_state/IPhrasePlayer.h"
#include "game/game_state/data/CameraSettings.h"
#include "game/game_state/data/PlayerData.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/GameProgress.h"
#include "game/interaction/InteractableSensor.h"
#include "game/interaction/Interactor.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"
#include "game/player/TransformRotation.h"
#include "game/save/GeneralSerializationData.h"

namespace hush_test {

// Plays no line; counts the stops.
struct SilentPhrases final : MainGame::UI::IPhrasePlayer {
    bool TryPlay(const MainGame::Data::Phrases::PhraseData&, int) override { return false; }
    void StopPhrase() override { ++stops; }
    int stops = 0;
};

struct DeathParts {
    // `state` may be null (no abduction then, and no restore may run: its save reads the lives), and so may
    // `antagonist` and `camera`.
    DeathParts(engine::Scene& scene, std::shared_ptr<MainGame::Character::Player> player,
               std::shared_ptr<MainGame::GameState> state = nullptr,
               std::shared_ptr<MainGame::AntagonistBrain::Antagonist> antagonist = nullptr,
               std::shared_ptr<MainGame::Character::CameraMotion> camera = nullptr)
        : player(std::move(player)), state(std::move(state)), antagonist(std::move(antagonist)) {
        using namespace MainGame;
        this->camera = camera ? std::move(camera) : MakeCamera(scene);
        sensor = &scene.CreateGameObject("DeathSensor").AddComponent<Interaction::InteractableSensor>();
        interactor = std::make_shared<Interaction::Interactor>(*sensor, playerData);
        kill =
            std::make_shared<KillPlayer>(interactor, this->camera, this->player, continuous, chase, phrases);
        progress = std::make_shared<Serialization::GameProgress>(
            std::vector<std::shared_ptr<Serialization::IProgressSerializer>>{},
            std::vector<std::shared_ptr<Serialization::IClearable>>{}, store, this->state, ender);
        MakeRestore({});
        if (this->state)
            abduction = std::make_shared<PlayerAbduction>(this->player, this->antagonist, this->state,
                                                          std::vector<engine::Ref<PlayerAbduction::Place>>{});
    }
    ~DeathParts() {
        if (restore) restore->Dispose();
        kill->Dispose();
        progress->Dispose();
        interactor->Dispose();
        if (ownCamera) camera->Dispose();
    }
    DeathParts(const DeathParts&) = delete;
    DeathParts& operator=(const DeathParts&) = delete;

    MainGame::RestorePlayer& MakeRestore(std::vector<std::shared_ptr<MainGame::IRestorePlayer>> restores) {
        if (restore) restore->Dispose();
        restore = std::make_shared<MainGame::RestorePlayer>(player, antagonist, camera, progress, ender,
                                                            scenesData, std::move(restores));
        return *restore;
    }

    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<MainGame::GameState> state;
    std::shared_ptr<MainGame::AntagonistBrain::Antagonist> antagonist;
    std::shared_ptr<MainGame::Character::CameraMotion> camera;
    bool ownCamera = false;
    engine::Transform* rig = nullptr;  // the rotation object of a camera rig made here
    MainGame::Data::Characters::PlayerData playerData;
    MainGame::Interaction::InteractableSensor* sensor = nullptr;
    std::shared_ptr<MainGame::Interaction::Interactor> interactor;
    std::shared_ptr<MainGame::ContinuousControl> continuous = std::make_shared<MainGame::ContinuousControl>();
    std::shared_ptr<MainGame::Chase> chase = std::make_shared<MainGame::Chase>();
    std::shared_ptr<SilentPhrases> phrases = std::make_shared<SilentPhrases>();
    std::shared_ptr<MainGame::KillPlayer> kill;
    std::shared_ptr<MainGame::Serialization::GeneralSerializationData> store =
        std::make_shared<MainGame::Serialization::GeneralSerializationData>();
    std::shared_ptr<MainGame::GameEnder> ender = std::make_shared<MainGame::GameEnder>();
    std::shared_ptr<MainGame::Data::Scenes::ScenesData> scenesData =
        std::make_shared<MainGame::Data::Scenes::ScenesData>();
    std::shared_ptr<MainGame::Serialization::GameProgress> progress;
    std::shared_ptr<MainGame::RestorePlayer> restore;
    std::shared_ptr<MainGame::PlayerAbduction> abduction;

private:
    std::shared_ptr<MainGame::Character::CameraMotion> MakeCamera(engine::Scene& scene) {
        using namespace MainGame::Character;
        auto& rigObject = scene.CreateGameObject("DeathCameraRig");
        auto* rotation = &rigObject.AddComponent<TransformRotation>();
        auto& cameraParent = scene.CreateGameObject("DeathCameraParent", &rigObject.transform());
        rotation->SetParent(&cameraParent.transform());
        auto& cameraObject = scene.CreateGameObject("DeathCamera", &cameraParent.transform());
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<engine::Camera>();
        auto motion = std::make_shared<CameraMotion>(*rotation, MainGame::Data::CameraSettings{});
        if (engine::Transform* point = player->CameraPoint()) {
            motion->WarpRotationTo(point->position(), point->rotation(), point);
            motion->SetRotationTarget(point);
        }
        ownCamera = true;
        rig = &rigObject.transform();
        return motion;
    }
};

}  // namespace hush_test
