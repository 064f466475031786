// One interaction from start to end in tests/content/scenes/interaction/path.json: the player turns to
// the chest and walks up to it on a scripted stick, the interactor's ray finds it, the scripted interact
// button goes through the routing, is refused while a device holds the player and while paused, and the
// chest is used up.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputMapping.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/composition/GameContent.h"
#include "game/composition/GameRun.h"
#include "game/composition/ProjectContext.h"
#include "game/core/EntityData.h"
#include "game/environment/AlwaysTrue.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/Pause.h"
#include "game/game_state/data/PlayerData.h"
#include "game/game_state/data/PlayerDataInstaller.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/interaction/InteractableSensor.h"
#include "game/interaction/InteractionContent.h"
#include "game/interaction/Interactor.h"
#include "game/items/Backpack.h"
#include "game/player/InputInstaller.h"
#include "game/player/InputSettings.h"
#include "game/player/InputStates.h"
#include "game/player/InputSystem.h"
#include "game/player/MovementContent.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/player/PlayerBindings.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerMovement.h"
#include "support/TempFolder.h"

namespace {

using namespace MainGame;
using Interaction::DisposableState;
using Interaction::IInteractable;

struct Device final : IContinuous, IReturnable {
    Device() : data(PlayerLock::LockFull, this) {}
    std::shared_ptr<ContiniousPermissions> Permessions() override { return data.Permissions; }
    void Interrupt() override {}
    void Back() override {}
    ContiniousPermissions::Data data;
};

// The game's buttons and the movement axes, all in the "Default" category.
std::shared_ptr<const engine::InputMapping> Mapping() {
    using engine::InputActionType;
    auto mapping = std::make_shared<engine::InputMapping>();
    mapping->categories = {"Default"};
    for (const char* button :
         {"Crouch", "Interaction", "Drop", "Pause", "Action", "Back", "Hints", "Trap", "Spray", "Petard"}) {
        mapping->actions.push_back({button, InputActionType::Button, 0, 1});
    }
    for (const char* axis : {"MovementForward", "MovementSide", "LookVertical", "LookHorizontal"}) {
        mapping->actions.push_back({axis, InputActionType::Axis, 0, 1});
    }
    mapping->maps = {{"Keyboard", "Default", engine::ControllerType::Keyboard, "", true, {}}};
    return mapping;
}

class InteractionPath : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;

    InteractionPath() {
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::Physics::RegisterContent();
        engine::RegisterRenderContent();
        Character::RegisterMovementContent();
        Interaction::RegisterInteractionContent();
        engine::Content::RegisterAsset<EntityData, IEntityData>("EntityData");
        engine::Content::RegisterAsset<Data::Scenes::PlayerDataInstaller>("PlayerDataInstaller");
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        engine::Content::LoadSceneInto("interaction/path", scenes.ActiveScene());
        auto& scene = scenes.ActiveScene();
        engine::GameObject& rig = *scene.Find("Player");
        camera = &rig.transform().Find("CameraRoot/Camera")->gameObject().transform();
        rig.GetComponent<Character::PlayerMovement>()->SetCamera(*camera);
        lever = scene.Find("Lever")->GetComponent<Interaction::FakeInteraction>();
        // Dispose conditions are not scene content yet: the chest's comes from here.
        chest = &scene.Find("Chest")->AddComponent<Interaction::DisposeFakeInteraction>(
            Events::EventList{}, std::make_shared<Environment::AlwaysTrue>());
        chest->Construct();

        // The order the bindings imply: run services (input, player data), then the scene's player, its
        // interactor, the game-state services, and the routing over all of them.
        input.Configure(Mapping(), "test map");
        // The project container's input group, on a settings asset with the one default map.
        container->Install<Input::InputInstaller>(
            std::make_shared<Input::InputSettings>(std::vector<Input::InputSettings::MapEntry>{
                {Input::InputSystem::InputType::Default, std::make_shared<Input::InputMap>("Default")}}));
        container->Install<Data::Scenes::PlayerDataInstaller>(
            *engine::Content::LoadAsset<Data::Scenes::PlayerDataInstaller>("Game/PlayerDataInstaller"));
        container->Build();
        inputSystem = container->Resolve<Input::InputSystem>();
        playerData = container->Resolve<Data::Characters::PlayerData>();

        shake = &scene.CreateGameObject("Shake").AddComponent<Character::CameraShake>();
        player =
            std::make_shared<Character::Player>(*inputSystem, *rig.GetComponent<Character::PlayerBindings>(),
                                                inventory, nullptr, *shake, sound, phrases);
        player->ChangeLockState(PlayerLock::Unlock);
        sensor = rig.transform().Find("Sensor")->gameObject().GetComponent<Interaction::InteractableSensor>();
        interactor = std::make_shared<Interaction::Interactor>(*sensor, *playerData);
        interactor->OnGetInSight.Subscribe([this](IInteractable& i) { sights.push_back(&i); });
        interactor->Initialize();
        routing = std::make_unique<Character::PlayerInput>(
            inputSystem, player, pause, interactor, control,
            std::make_shared<Items::Backpack>(std::make_shared<Items::BackpackModel>()));
        mover = std::make_unique<Character::InputMover>(inputSystem, player, interactor, control);
        scene.CreateGameObject("Driver").AddComponent<Character::InputMoverDriver>().mover = mover.get();
    }
    ~InteractionPath() override {
        mover.reset();
        routing.reset();
        interactor->Dispose();
        player->Dispose();
        pause->Dispose();
        container.reset();
        engine::Time::SetTimeScale(1);
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
    }

    void Play(const engine::InputScript& script) { input.Play(script); }
    void Press(const char* button) {
        Play(engine::InputScript().Press(0, button).Release(1, button));
        StepSeconds(0.1);
    }
    void StepSeconds(double seconds) { app.StepSeconds(seconds, kFrame); }
    [[nodiscard]] int Interacts() const {
        int n = 0;
        for (const auto& m : log.Messages()) n += m == "Interact";
        return n;
    }

    engine::LogCapture log;
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::InputManager input{app};
    std::unique_ptr<engine::Container> container = std::make_unique<engine::Container>();
    std::shared_ptr<Input::InputSystem> inputSystem;
    std::shared_ptr<Data::Characters::PlayerData> playerData;
    Character::EmptyHands inventory;
    Character::SilentPlayer sound;
    Character::NoPickupPhrases phrases;
    Character::CameraShake* shake = nullptr;
    engine::Transform* camera = nullptr;
    std::shared_ptr<Character::Player> player;
    Interaction::InteractableSensor* sensor = nullptr;
    std::shared_ptr<Interaction::Interactor> interactor;
    std::shared_ptr<CompositeRoot::Pause> pause = std::make_shared<CompositeRoot::Pause>();
    std::shared_ptr<ContinuousControl> control = std::make_shared<ContinuousControl>();
    std::unique_ptr<Character::PlayerInput> routing;
    std::unique_ptr<Character::InputMover> mover;
    Interaction::FakeInteraction* lever = nullptr;
    Interaction::DisposeFakeInteraction* chest = nullptr;
    std::vector<IInteractable*> sights;
};

TEST_F(InteractionPath, LookInteractRefuseAndUseUp) {
    int disposed = 0;
    chest->OnDisposed().Subscribe([&] { ++disposed; });
    int leverUses = 0;
    lever->OnInteracted.Subscribe([&] { ++leverUses; });

    // Facing the wall: nothing in sight, and the button only logs.
    camera->SetRotation(engine::Rotation::Euler(0, 180, 0));
    StepSeconds(0.3);
    EXPECT_EQ(sensor->Count(), 1) << "the lever is within the sensor, the chest not yet";
    EXPECT_EQ(interactor->AvailableTarget(), nullptr);
    Press("Interaction");
    EXPECT_EQ(Interacts(), 1);

    // The lever to the right: in sight with its data, used, still usable.
    camera->SetRotation(engine::Rotation::Euler(0, 90, 0));
    StepSeconds(0.3);
    ASSERT_EQ(interactor->AvailableTarget(), lever);
    ASSERT_FALSE(sights.empty());
    EXPECT_EQ(sights.back(), lever);
    EXPECT_EQ(sights.back()->Data(), lever->Data());
    Press("Interaction");
    EXPECT_EQ(leverUses, 1);
    EXPECT_TRUE(lever->IsAvailable());

    // Turn to the chest and walk up to it on the stick (the chest stops the walk).
    camera->SetRotation(engine::Rotation::Euler(0, 0, 0));
    Play(engine::InputScript().SetAxis(0, "MovementForward", 1).SetAxis(40, "MovementForward", 0));
    StepSeconds(1.2);
    EXPECT_GT(player->Position().z, 1.5f);
    ASSERT_EQ(interactor->AvailableTarget(), chest);
    EXPECT_EQ(sights.back(), chest);
    EXPECT_EQ(sights.back()->Data(), chest->Data());

    // Refused while a device holds the player, and while paused.
    Device device;
    control->EnterContinious(device);
    EXPECT_EQ(interactor->AvailableTarget(), nullptr) << "a device that forbids interacting drops the target";
    Press("Interaction");
    control->ExitContinious(device);
    pause->SetPause();
    Press("Interaction");
    pause->Unpause();
    StepSeconds(0.3);  // the re-check, stopped while paused, finds the chest again
    ASSERT_EQ(interactor->AvailableTarget(), chest);
    EXPECT_FALSE(chest->IsDisposed());
    EXPECT_EQ(disposed, 0);

    Press("Interaction");
    EXPECT_EQ(chest->StateTitle(), DisposableState::Disposed);
    EXPECT_EQ(disposed, 1);
    EXPECT_FALSE(chest->IsAvailable());
    EXPECT_EQ(Interacts(), 5) << "every press is logged, refused or not";

    // Used up: dropped from sight at the next re-check, and a further press does nothing.
    StepSeconds(0.3);
    EXPECT_NE(interactor->AvailableTarget(), chest);
    Press("Interaction");
    EXPECT_EQ(disposed, 1);
}

// The executable's demo: the menu, a new game, the transfer to the shipped location and its script, all
// wired by the scene installers over the project container.
TEST(DemoScene, UsesUpTheChestAndOpensTheClosedDoor) {
    hush_test::TempDataFolder folder;
    engine::LogCapture log;
    {
        engine::Application app;
        engine::SceneManager scenes(app);
        engine::InputManager input(app);
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/content");
        CompositeRoot::RegisterGameContent();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});  // as the executable does at start-up
        input.Configure("Input/Default");
        CompositeRoot::GameRun run(app, scenes, input);
        run.Boot();
        EXPECT_EQ(scenes.ActiveScene().path(), "menu");
        run.StartNewGame();
        EXPECT_EQ(scenes.ActiveScene().path(), "demo");
        run.Play("Scripts/Demo", 300);
    }
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    engine::Physics::ApplySettings(engine::PhysicsSettings{});
    std::vector<std::string> story;
    for (const auto& m : log.Messages()) {
        if (m == "Interact" || m.rfind("In sight", 0) == 0 || m.rfind("Used", 0) == 0 ||
            m.rfind("Door ", 0) == 0)
            story.push_back(m);
    }
    EXPECT_THAT(story, ::testing::ElementsAre("Door CellarDoor is Closed", "Door PantryDoor is Open",
                                              "Door VaultDoor is Locked", "In sight: Chest", "Interact",
                                              "Used up: Chest", "Interact", "In sight: CellarDoor",
                                              "Interact", "Door CellarDoor: Open", "In sight: CellarDoor"));
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << ::testing::PrintToString(log.Messages());
}

}  // namespace
