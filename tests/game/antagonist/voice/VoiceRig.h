#pragma once
// The antagonist's voice over a real player, on the content of tests/game/antagonist/voice/content,
// stepped at 0.05 s: a floor 20 wide with a baked mesh (the player at the origin stands on it), the
// antagonist 5 ahead of the player with a voice source, the main camera at the player's head, a
// MutePatrolPhrases zone round (50, 0, 0), a chase, the navmesh check, and stand-in subtitles, radio and
// dialogue whose flags a test sets. The machine's states are stand-ins (their type is all the voice reads),
// but for a real stun state where a test asks for one.
//
// The sounds data ("Sounds"): one line per list, speech delays of 4 seconds exactly (4 up to 5), subtitles
// within 10; clips Patrol 2 s, AltPatrol 2, Chase 1.5, Catch 3, Hit, Trap, Sleep, Reaction 1, Lost 2,
// Treehouse 2.

#include <memory>
#include <string>
#include <vector>

#include "../AntagonistTestWorld.h"
#include "../EnterState.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/antagonist/AntagonistSound.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/CatchState.h"
#include "game/antagonist/states/ChaseState.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LinkingState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/MoveToPointState.h"
#include "game/antagonist/states/StunState.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "game/antagonist/voice/VoiceContent.h"
#include "game/game_state/Chase.h"
#include "game/game_state/IDialogue.h"
#include "game/game_state/IMessenger.h"
#include "game/game_state/IRadioCall.h"
#include "game/game_state/data/CameraSettings.h"
#include "game/game_state/data/SoundsData.h"
#include "game/game_state/data/SoundsDataInstaller.h"
#include "game/game_state/zones/CheckVolume.h"
#include "game/game_state/zones/GameZone.h"
#include "game/player/CameraMotion.h"
#include "game/player/TransformRotation.h"

namespace voice_test {

using engine::Vector3;
using MainGame::AntagonistBrain::States::EnemyState;
using MainGame::AntagonistBrain::States::EnemyStunType;

struct ShownSubtitle {
    std::string message;
    float time = 0;
};

class Subtitles final : public MainGame::UI::IMessenger {
public:
    [[nodiscard]] bool IsDialogue() const override { return dialogue; }
    void ShowDialogMessage(const std::string& message, float time) override {
        shown.push_back({message, time});
    }

    bool dialogue = false;
    std::vector<ShownSubtitle> shown;
};

class Radio final : public MainGame::Presentation::IRadioCall {
public:
    [[nodiscard]] bool IsCalling() const override { return calling; }
    bool calling = false;
};

class Dialogues final : public MainGame::Presentation::IDialogue {
public:
    [[nodiscard]] bool IsPlaying() const override { return playing; }
    bool playing = false;
};

// Any state: the voice only reads which one is current.
class StandInState final : public MainGame::AntagonistBrain::States::IAntagonistState,
                           public MainGame::AntagonistBrain::States::IEnterAntagonistState<>,
                           public MainGame::AntagonistBrain::States::IEnterAntagonistState<EnemyStunType> {
public:
    void Init() override {}
    void Init(EnemyStunType) override {}
    void Update() override {}
    void Dispose() override {}
};

class VoiceRig : public antagonist_test::World {
public:
    using Machine = MainGame::AntagonistBrain::States::AntagonistStateMachine;
    static constexpr double kFrame = 0.05;
    static constexpr Vector3 OnMesh{0, 0, 0};
    static constexpr Vector3 OffMesh{100, 0, 0};
    static constexpr Vector3 InMuteZone{50, 0, 0};

    // `realStun`: the stun state is the game's own (it plays the stun and leaves it by itself).
    explicit VoiceRig(bool realStun = false, const std::string& sounds = "Sounds") {
        using namespace MainGame;
        antagonist_test::RegisterContent("machine", true);
        engine::RegisterRenderContent();
        Data::Sounds::RegisterSoundsContent();
        AntagonistBrain::RegisterVoiceContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/voice/content");
        MakeGame(scenes, Difficulty::Low);
        engine::Scene& scene = scenes.ActiveScene();

        engine::GameObject& floor = scene.CreateGameObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.SetActive(false);
        floor.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
        floor.SetActive(true);
        engine::NavMesh::Bake(scene);

        MakeStats(state, transfer);
        MakePlayer(scene);
        engine::GameObject& antagonistObject =
            engine::Content::Instantiate(*engine::Content::LoadTemplate("Antagonist"));
        bindings = antagonistObject.GetComponent<AntagonistBrain::AntagonistBindings>();
        body = &bindings->Body();
        animator = &bindings->Animator();
        voice = &bindings->VoiceSource();
        body->SetPosition({0, 0, 5});

        cameraPoint = &scene.CreateGameObject("CameraPoint").transform();
        cameraPoint->SetPosition({0, 1.6f, 0});
        engine::GameObject& rigObject = scene.CreateGameObject("Rig");
        rotation = &rigObject.AddComponent<Character::TransformRotation>();
        engine::Transform& cameraParent =
            scene.CreateGameObject("CameraParent", &rigObject.transform()).transform();
        rotation->SetParent(&cameraParent);
        engine::GameObject& cameraObject = scene.CreateGameObject("Main Camera", &cameraParent);
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<engine::Camera>();
        cameraMotion = std::make_shared<Character::CameraMotion>(*rotation, Data::CameraSettings{});
        PlaceCamera({0, 1.6f, 0});

        auto standIn = [](Machine&) { return std::make_shared<StandInState>(); };
        Machine::StateFactory stun = standIn;
        if (realStun) {
            stun = [this](Machine& m) {
                return std::make_shared<AntagonistBrain::States::StunState>(m, *body, stats, *animator,
                                                                            nullptr);
            };
        }
        machine = std::make_shared<Machine>(
            *body, Machine::Factories{standIn, standIn, standIn, standIn, standIn, stun, standIn});
        machine->Initialize();
        Enter(EnemyState::LookAround);

        checkNavmesh = std::make_shared<AntagonistBrain::CheckNavmesh>(player);
        checkNavmesh->Initialize();
        muteZone = &scene.CreateGameObject("Mute").AddComponent<Environment::GameZone>();
        muteZone->SetVolumeType(Environment::GameZone::Type::MutePatrolPhrases);
        muteZone->SetBounds({{InMuteZone, {4, 4, 4}}});
        checkVolume = std::make_shared<CheckVolume>(std::vector<Environment::GameZone*>{muteZone});
        soundsData = std::make_shared<Data::Sounds::SoundsData>(
            engine::Content::LoadAsset<Data::Sounds::SoundsDataInstaller>(sounds)->Data());
        PlacePlayer(OnMesh);
    }
    ~VoiceRig() {
        if (sound) sound->Dispose();
        machine->Dispose();
        checkNavmesh->Dispose();
        player->Dispose();
        engine::Content::ClearCache();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
    }
    VoiceRig(const VoiceRig&) = delete;
    VoiceRig& operator=(const VoiceRig&) = delete;

    // The voice, its routine starting now.
    MainGame::AntagonistBrain::AntagonistSound& MakeSound(
        std::vector<engine::Ref<MainGame::AntagonistBrain::IPlayerLostPhrase>> lostPhrases = {}) {
        sound = std::make_shared<MainGame::AntagonistBrain::AntagonistSound>(
            soundsData, voice, &bindings->StepSource(), *body, machine, state, nullptr, chase, checkNavmesh,
            subtitles, cameraMotion, radio, dialogues, player, checkVolume, std::move(lostPhrases));
        startTime = engine::Time::time();
        return *sound;
    }

    void Enter(EnemyState target) { antagonist_test::EnterState(*machine, target); }

    // Where the player stands, long enough for the navmesh check (every fifth frame) to see it.
    void PlacePlayer(const Vector3& feet) {
        player->SetPosition(feet);
        engine::Physics::SyncTransforms();
        Step(6);
    }
    void PlaceCamera(const Vector3& position) {
        cameraMotion->WarpRotationTo(position, engine::Quaternion(1, 0, 0, 0));
    }
    void Step(int frames = 1) { app.StepFrames(frames, kFrame); }
    // Until `seconds` after the voice was made.
    void StepUntil(double seconds) {
        const double left = startTime + seconds - engine::Time::time();
        if (left > 0) app.StepSeconds(left, kFrame);
    }

    // The clips started on the voice source since the voice was made, in order.
    [[nodiscard]] std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& event : audio.Of(engine::AudioEvent::Kind::Play))
            if (event.source == voice) lines.push_back(event.clip);
        return lines;
    }

    engine::AudioEvents audio;
    MainGame::AntagonistBrain::AntagonistBindings* bindings = nullptr;
    MainGame::AntagonistBrain::AntagonistBody* body = nullptr;
    MainGame::AntagonistBrain::AgentAnimator* animator = nullptr;
    engine::AudioSource* voice = nullptr;
    engine::Transform* cameraPoint = nullptr;
    MainGame::Character::TransformRotation* rotation = nullptr;
    std::shared_ptr<MainGame::Character::CameraMotion> cameraMotion;
    std::shared_ptr<Machine> machine;
    std::shared_ptr<MainGame::AntagonistBrain::CheckNavmesh> checkNavmesh;
    MainGame::Environment::GameZone* muteZone = nullptr;
    std::shared_ptr<MainGame::CheckVolume> checkVolume;
    std::shared_ptr<MainGame::Data::Sounds::SoundsData> soundsData;
    std::shared_ptr<MainGame::Chase> chase = std::make_shared<MainGame::Chase>();
    std::shared_ptr<Subtitles> subtitles = std::make_shared<Subtitles>();
    std::shared_ptr<Radio> radio = std::make_shared<Radio>();
    std::shared_ptr<Dialogues> dialogues = std::make_shared<Dialogues>();
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistSound> sound;
    float startTime = 0;
};

}  // namespace voice_test
