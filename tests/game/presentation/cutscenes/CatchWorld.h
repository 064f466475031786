/*
 * Builds the scene, the player and the antagonist that the catch tests run on, and hands out their
 * parts by path or by pose. The constructor registers and loads the content and collects the
 * components, but the cutscene manager exists only after MakeManager, so that a test can withhold
 * cutscenes from it. Barrel and Locker return shelters that call back into the manager they are
 * given, with the anchors found in the scene. Time moves only when a test steps it, in frames of
 * fixed length.
 */
#pragma once
// The catch cutscenes' world over tests/content (catch/...): a game state in "Farm" over the test
// difficulties, the scene file catch/Catch with a 1.5 s catch cutscene for every pose but Linking (each
// with its first camera and null point), the look-at cutscene with its virtual camera, a hiding barrel
// (its lid, the lid's handle, its camera anchor and default camera point) and a hiding locker; a player
// and the antagonist of catch/Player and catch/Antagonist. The antagonist's animator knows every catch
// pose and the seated look-around (CrouchLook); its barrel catch clip lasts 1 s and grabs at 0.3, releases
// at 0.8; its rig weight starts at 1.

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/json/Enums.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/AntagonistAbilities.h"
#include "game/antagonist/AntagonistTestWorld.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AgentGrab.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/game_state/DeathTypes.h"
#include "game/game_state/IShelter.h"
#include "game/presentation/cutscenes/AbductionCutscene.h"
#include "game/presentation/cutscenes/CatchCutsceneManager.h"
#include "game/presentation/cutscenes/LookAtCutscene.h"

namespace catch_test {

using CatchPose = MainGame::AgentAnimator::CatchPose;

// Component types are registered under the names the content uses, so this has to run before
// anything is loaded. HUSH_SOURCE_DIR must be a string literal, as it is joined to the rest of the
// path at compile time.
inline void RegisterCatchContent() {
    antagonist_test::RegisterContent("", true);
    engine::RegisterRenderContent();
    engine::Content::RegisterComponent<MainGame::Cutscenes::AbductionCutscene>("AbductionCutscene");
    engine::Content::RegisterComponent<MainGame::Cutscenes::LookAtCutscene>("LookAtCutscene");
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
}

// A hiding place whose catch is `play` (through the manager it is given).
class CatchTestShelter final : public MainGame::IShelter {
public:
    using Play = std::function<engine::Task<>(MainGame::Presentation::CatchCutsceneManager&,
                                              engine::CancellationToken)>;
    // The function is kept and called once for each PlayCatchAnimation, so whatever it captures
    // must outlive the shelter's last catch.
    explicit CatchTestShelter(Play play) : _play(std::move(play)) {}

    std::shared_ptr<MainGame::ContiniousPermissions> Permessions() override { return data.Permissions; }
    void Interrupt() override {}
    void Back() override {}
    // No camera point here: the anchors of a catch reach the manager as arguments inside the play
    // function.
    [[nodiscard]] engine::Transform* DefaultCameraPoint() const override { return nullptr; }
    engine::Task<> PlayCatchAnimation(MainGame::Presentation::CatchCutsceneManager& manager,
                                      engine::CancellationToken token) override {
        // Hands on the manager it was given, so the shelter can be created without knowing one.
        return _play(manager, token);
    }
    void Restore() override {}
    // Fixed at the origin, wherever the scene has the barrel or the locker. This is the point a
    // test has to expect the antagonist to move to.
    [[nodiscard]] engine::Vector3 Position() const override { return {0, 0, 0}; }
    [[nodiscard]] engine::Quaternion Rotation() const override { return {1, 0, 0, 0}; }
    [[nodiscard]] ::MainGame::AntagonistBrain::InterestType InterestType() const override {
        return ::MainGame::AntagonistBrain::InterestType::Shelter;
    }
    [[nodiscard]] float Weight() const override { return 1; }
    [[nodiscard]] bool Available() const override { return true; }
    [[nodiscard]] std::string ToString() const override { return "CatchTestShelter"; }
    void ResetAvailable() override {}
    engine::Task<> Interact(engine::CancellationToken) override { co_return; }

    // Holds the permissions handed out by Permessions, so callers see the same ones for the life
    // of the shelter.
    MainGame::ContiniousPermissions::Data data;

private:
    Play _play;
};

class CatchWorld : public antagonist_test::WorldFrame, public antagonist_test::GameChain {
public:
    // With 60 frames a second, a 1.5 s cutscene takes about 90 steps and the grab at 0.3 s comes
    // around the 18th.
    static constexpr double kFrame = 1.0 / 60.0;

    CatchWorld() {
        using namespace MainGame;
        // The order matters: types are registered first, then MakeGame provides the active scene
        // that Scene() returns, and only then can the scene file be loaded into it.
        RegisterCatchContent();
        MakeGame(scenes, Difficulty::Low);
        engine::Content::LoadSceneInto("catch/Catch", Scene());

        engine::GameObject& playerObject =
            engine::Content::Instantiate(*engine::Content::LoadTemplate("catch/Player"));
        // Two units from the origin along z. Tests that check where the antagonist turns rely on
        // the player standing apart from it.
        playerObject.transform().SetPosition({0, 0, -2});
        auto* playerBindings = playerObject.GetComponent<Character::PlayerBindings>();
        // With movement off, the body is not moved by its own controller while a test steps the
        // world.
        playerBindings->Body()->SetMovementEnabled(false);
        // Created before the player, whose constructor takes it by reference.
        shake = &Scene().CreateGameObject("Shake").AddComponent<Character::CameraShake>();
        player = std::make_shared<Character::Player>(input, *playerBindings, hands, nullptr, *shake, sound,
                                                     phrases);

        engine::GameObject& antagonist =
            engine::Content::Instantiate(*engine::Content::LoadTemplate("catch/Antagonist"));
        bindings = antagonist.GetComponent<AntagonistBrain::AntagonistBindings>();
        agentAnimator = antagonist.GetComponent<AntagonistBrain::AgentAnimator>();
        animator = antagonist.GetComponent<engine::Animator>();
        grab = antagonist.GetComponent<AntagonistBrain::Body::AgentGrab>();

        // Relies on the poses being numbered from 0 to Strangulation without gaps and on a scene
        // object named after each of them. Object throws if one is missing, so a mismatch stops
        // the test at construction.
        for (int pose = 0; pose <= static_cast<int>(CatchPose::Strangulation); ++pose) {
            const auto name = std::string(EnumName(static_cast<CatchPose>(pose)));
            cutscenes[static_cast<CatchPose>(pose)] =
                Object(name).GetComponent<Cutscenes::AbductionCutscene>();
        }
        lookAt = Object("LookAt").GetComponent<Cutscenes::LookAtCutscene>();
    }
    // The manager was built from the player, so it is released first, then the player is disposed
    // of. Clearing the cache makes the next world load its templates afresh.
    ~CatchWorld() {
        manager.reset();
        if (player) player->Dispose();
        engine::Content::ClearCache();
    }
    // Not copyable: the shelters' functions capture this world's address, and the player was built
    // on its members.
    CatchWorld(const CatchWorld&) = delete;
    CatchWorld& operator=(const CatchWorld&) = delete;

    // The manager over every cutscene but those of `without` (Linking: the look-at cutscene).
    MainGame::Presentation::CatchCutsceneManager& MakeManager(std::initializer_list<CatchPose> without = {}) {
        // A separate reference, so that resetting it below leaves the world's own lookAt usable in
        // the tests.
        engine::Ref<MainGame::Cutscenes::LookAtCutscene> lookAtRef = lookAt;
        MainGame::Presentation::CatchCutsceneManager::CutsceneDictionary dictionary;
        for (const auto& [pose, cutscene] : cutscenes) dictionary.emplace(pose, cutscene);
        // Linking is withheld by clearing the look-at reference, the other poses by erasing their
        // entry. Erasing a key that is not in the dictionary does nothing.
        for (CatchPose pose : without) {
            dictionary.erase(pose);
            if (pose == CatchPose::Linking) lookAtRef.Reset();
        }
        // A second call replaces the manager, and handlers subscribed to the old one are not
        // carried over. Subscribe, or make a Journal, only after this.
        manager = std::make_shared<MainGame::Presentation::CatchCutsceneManager>(
            *bindings, *agentAnimator, player, *grab, abilities, lookAtRef, std::move(dictionary));
        return *manager;
    }

    // The hiding places' catches, as the barrel and the locker ask for them.
    CatchTestShelter Barrel() {
        // The points are looked up when the catch is asked for, not when the shelter is made, so
        // their paths must still hold at that moment. The world is captured by address and must
        // outlive the shelter.
        return CatchTestShelter(
            [this](MainGame::Presentation::CatchCutsceneManager& m, engine::CancellationToken t) {
                return m.PrepareBarrelCatch(Point("HidingBarrel/Lid"), Point("HidingBarrel/LidHandle"),
                                            Point("HidingBarrel/CameraAnchor"),
                                            Point("HidingBarrel/DefaultCamera"), t);
            });
    }
    CatchTestShelter Locker() {
        return CatchTestShelter(
            [this](MainGame::Presentation::CatchCutsceneManager& m, engine::CancellationToken t) {
                // Takes no lid or handle, unlike the barrel's catch: nothing is grabbed here.
                return m.PrepareLockerCatch(Point("HidingLocker/CameraAnchor"),
                                            Point("HidingLocker/DefaultCamera"), t);
            });
    }

    // Finds the object by its present place in the hierarchy. Once a catch has anchored a point
    // elsewhere its old path fails, so take the reference beforehand.
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = Scene().Find(path);
        if (!object) throw engine::InvalidOperationException("No object " + path);
        return *object;
    }
    engine::Transform& Point(const std::string& path) { return Object(path).transform(); }
    // A child of the antagonist's root.
    engine::Transform& AntagonistPoint(const std::string& path) {
        engine::Transform* point = bindings->transform().Find(path);
        if (!point) throw engine::InvalidOperationException("No antagonist point " + path);
        return *point;
    }
    // The antagonist starts its seated look-around (LookAroundSit until its next command).
    void Seat() {
        // The task is dropped on purpose: the look-around goes on by itself and nobody waits for
        // its end.
        agentAnimator->Interaction(MainGame::AgentAnimator::InteractionPose::CrouchLook, {}).Forget();
    }
    // Uses at, so a pose without an entry throws instead of adding a null one to the map.
    MainGame::Cutscenes::AbductionCutscene& Cutscene(CatchPose pose) { return *cutscenes.at(pose); }

    void Step(int frames = 1) { app.StepFrames(frames, kFrame); }
    void StepSeconds(double seconds) { app.StepSeconds(seconds, kFrame); }
    engine::Scene& Scene() { return scenes.ActiveScene(); }

    // The input, hands, sound and phrases are passed to the player and so are declared before it:
    // members are destroyed in reverse order, which keeps them alive until the player is gone.
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::EmptyHands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::shared_ptr<MainGame::Character::Player> player;

    // Plain pointers to components of the loaded antagonist, which this world does not own. They
    // are good only as long as its object exists.
    MainGame::AntagonistBrain::AntagonistBindings* bindings = nullptr;
    MainGame::AntagonistBrain::AgentAnimator* agentAnimator = nullptr;
    engine::Animator* animator = nullptr;
    MainGame::AntagonistBrain::Body::AgentGrab* grab = nullptr;
    // Shared with every manager made here, so a test changes the antagonist's form through this
    // pointer at any time.
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistAbilities> abilities =
        std::make_shared<MainGame::AntagonistBrain::AntagonistAbilities>();

    std::map<CatchPose, MainGame::Cutscenes::AbductionCutscene*> cutscenes;
    MainGame::Cutscenes::LookAtCutscene* lookAt = nullptr;
    // Null until MakeManager is called.
    std::shared_ptr<MainGame::Presentation::CatchCutsceneManager> manager;
};

}  // namespace catch_test
