// The input system over a small touch-only input map, wired by the project container's input bindings:
// buttons to events, axes through the map's dead zones, modes switching the map category, the spin and push
// states, and what is logged instead of done.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/di/Installer.h"
#include "engine/input/Controller.h"
#include "engine/input/InputManager.h"
#include "engine/math/Math.h"
#include "game/player/InputSettings.h"
#include "game/player/InputStates.h"
#include "game/player/InputSystem.h"
#include "game/player/PlayerContent.h"
#include "support/World.h"

using MainGame::Input::DefaultInput;
using MainGame::Input::InputMap;
using MainGame::Input::InputSettings;
using MainGame::Input::InputSystem;
using MainGame::Input::PushInput;
using MainGame::Input::SpinInput;
using ::testing::Contains;
using ::testing::IsEmpty;
using InputType = InputSystem::InputType;

namespace {

// Each name is at once an action, a touch button and the event row checked in the first test, so a
// name changed here must change in that test's table too.
constexpr const char* kButtons[] = {"Crouch", "Interaction", "Drop", "Pause", "Action",
                                    "Back",   "Hints",       "Trap", "Spray", "Petard"};

// Touch only. Default: the ten buttons, the "Move" stick (dead zone 0.1) and the "Look" stick (dead zone
// 0.5, which the look axes bypass). Spin: the "Spin" stick (no dead zone), "Qte" on two buttons, "Look".
std::shared_ptr<const engine::InputMapping> TestMapping() {
    using engine::InputActionType;
    // Filled as a mutable object and returned as a pointer to const, so the mapping can't be
    // edited through what the caller receives.
    auto mapping = std::make_shared<engine::InputMapping>();
    mapping->categories = {"Default", "Spin"};
    std::vector<std::string> touchButtons;
    engine::ControllerMapData defaults{"Touch", "Default", engine::ControllerType::Custom, "Touch", true, {}};
    for (const char* button : kButtons) {
        mapping->actions.push_back({button, InputActionType::Button, 0, 1});
        touchButtons.emplace_back(button);
        defaults.bindings.push_back({button, button});
    }
    // "Qte" is one action fed by two buttons. The spin map below gives the second a negative
    // contribution, which is what lets a forward and a back press cancel.
    mapping->actions.push_back({"Qte", InputActionType::Button, 0, 1});
    // With a dead zone of 0.1 the rest of the travel is stretched back to the full range: a stick
    // at 0.55 reads (0.55 - 0.1) / 0.9 = 0.5.
    mapping->actions.push_back({"MovementForward", InputActionType::Axis, 0.1f, 1});
    mapping->actions.push_back({"MovementSide", InputActionType::Axis, 0.1f, 1});
    // The look dead zone is large on purpose for the axis test: a stick at 0.3 would read 0 here
    // if the look axes went through it.
    mapping->actions.push_back({"LookVertical", InputActionType::Axis, 0.5f, 1});
    mapping->actions.push_back({"LookHorizontal", InputActionType::Axis, 0.5f, 1});
    mapping->actions.push_back({"SpinX", InputActionType::Axis, 0, 1});
    mapping->actions.push_back({"SpinY", InputActionType::Axis, 0, 1});
    // These two are buttons of the joystick without an action of the same name. They have to be in
    // the list before it is handed to the joystick in the push_back below.
    touchButtons.emplace_back("QteForward");
    touchButtons.emplace_back("QteBack");
    mapping->touchJoysticks.push_back({"Touch", {"Move", "Look", "Spin"}, touchButtons});

    defaults.bindings.push_back({"MovementForward", "Move.Y"});
    defaults.bindings.push_back({"MovementSide", "Move.X"});
    defaults.bindings.push_back({"LookHorizontal", "Look.X"});
    defaults.bindings.push_back({"LookVertical", "Look.Y"});
    engine::ControllerMapData spin{"Spin Touch", "Spin", engine::ControllerType::Custom, "Touch", false, {}};
    // Neither the "Move" stick nor the ten buttons are bound here, so they fall silent while only
    // this category is enabled. Look is bound in both maps and is meant to work in either mode.
    spin.bindings = {{"SpinX", "Spin.X"},          {"SpinY", "Spin.Y"},
                     {"LookHorizontal", "Look.X"}, {"LookVertical", "Look.Y"},
                     {"Qte", "QteForward"},        {"Qte", "QteBack", engine::AxisContribution::Negative}};
    // The list takes copies of both maps, so bindings added to the locals after this line would be
    // lost.
    mapping->maps = {defaults, spin};
    return mapping;
}

// The tags have to match the category names in TestMapping, because a mode finds its controller
// maps by tag. Each call makes new InputMap objects, so worlds don't share them.
std::vector<InputSettings::MapEntry> BothMaps() {
    return {{InputType::Default, std::make_shared<InputMap>("Default")},
            {InputType::Spin, std::make_shared<InputMap>("Spin")}};
}

// The project container's input group, as the project installer binds it.
class InputBindings final : public engine::Installer {
public:
    explicit InputBindings(std::shared_ptr<InputSettings> settings) : _settings(std::move(settings)) {}
    // The system asks for the settings and for the default and spin factories, so these must be
    // bound with it. The push factory isn't among its constructor arguments; the push test
    // resolves it from the container itself.
    void InstallBindings() override {
        using Params = std::shared_ptr<const InputMap>;
        Bind<InputSettings>().AsSingle().FromInstance(_settings);
        BindFactory<SpinInput, engine::Player&, Params>().FromMethod(&SpinInput::Create);
        BindFactory<DefaultInput, engine::Player&, Params>();
        BindFactory<PushInput, engine::Player&, Params>().FromMethod(&PushInput::Create);
        // The three interfaces are how the container drives the system: Build initialises it,
        // world steps tick it and disposing the container disposes it. Without them the tests
        // would have to make those calls by hand.
        Bind<InputSystem>()
            .WithInterfaces<engine::IInitializable, engine::ITickable, engine::IDisposable>()
            .AsSingle()
            .FromNew<std::shared_ptr<const InputSettings>, std::shared_ptr<DefaultInput::Factory>,
                     std::shared_ptr<SpinInput::Factory>>();
    }

private:
    std::shared_ptr<InputSettings> _settings;
};

struct InputWorld {
    // The order matters. The mapping is configured first, because Build initialises the system and
    // that already switches the player's maps; the system is resolved last, once the container is
    // built.
    explicit InputWorld(std::vector<InputSettings::MapEntry> maps = BothMaps()) {
        input.Configure(TestMapping(), "test map");
        // A plain pointer into the input layer, valid as long as the input member lives. The tests
        // move buttons and sticks through it.
        touch = input.GetPlayer(0).controllers().GetTouchJoystick("Touch");
        world.container->Install<InputBindings>(std::make_shared<InputSettings>(std::move(maps)));
        world.container->Build();  // initialises the input system
        system = world.container->Resolve<InputSystem>();
    }
    ~InputWorld() { world.container.reset(); }  // disposes the input system while the input layer lives

    engine::Player& Player() { return input.GetPlayer(0); }
    engine::ControllerMaps& Maps() { return Player().controllers().maps(); }
    std::vector<std::string> Errors() const { return world.log.Messages(engine::LogType::Error); }

    // Declared before the input manager, which is built from its app. Members go in reverse order,
    // so without the reset in the destructor the container would outlive the input layer.
    hush_test::World world;
    engine::InputManager input{world.app};
    engine::TouchJoystick* touch = nullptr;
    std::shared_ptr<InputSystem> system;
};

// A unit vector at an angle counted counter-clockwise from +X: 0 gives (1, 0) and 90 gives (0, 1),
// up to float rounding. A falling angle is therefore a clockwise turn.
engine::Vector2 Direction(float degrees) {
    return {std::cos(degrees * engine::Deg2Rad), std::sin(degrees * engine::Deg2Rad)};
}

TEST(InputSystem, EachButtonRaisesItsOwnEventOnceOnTheFrameItGoesDown) {
    InputWorld w;
    struct Row {
        const char* button;
        // A pointer to member lets one loop subscribe to ten differently named events of the same
        // system.
        engine::Event<> InputSystem::*event;
    };
    const Row rows[] = {{"Crouch", &InputSystem::OnCrouch},     {"Interaction", &InputSystem::OnInteract},
                        {"Drop", &InputSystem::OnDrop},         {"Pause", &InputSystem::OnPause},
                        {"Action", &InputSystem::OnItemAction}, {"Back", &InputSystem::OnBack},
                        {"Hints", &InputSystem::OnHint},        {"Trap", &InputSystem::OnTrap},
                        {"Spray", &InputSystem::OnSpray},       {"Petard", &InputSystem::OnPetard}};
    // An entry appears when an event is first heard or its button is looked up, so the size of the
    // map tells how many different buttons have been accounted for.
    std::map<std::string, int> heard;
    for (const Row& row : rows) {
        (void)((*w.system).*row.event).Subscribe([&heard, button = row.button] { ++heard[button]; });
    }
    int total = 0;
    for (const Row& row : rows) {
        w.touch->Press(row.button);
        w.world.Step();
        EXPECT_EQ(heard[row.button], 1) << row.button;
        // Three more frames with the button still down: a count that grew here would mean the
        // event follows the held state and not the press.
        w.world.Step(3);  // held
        w.touch->Release(row.button);
        w.world.Step();
        EXPECT_EQ(heard[row.button], 1) << row.button << " held and released";
        // After the third button the map must hold three entries. If "Drop" had also raised the
        // event of a button still to come, it would hold four.
        EXPECT_EQ(++total, static_cast<int>(heard.size())) << row.button << " raised another event";
    }
}

TEST(InputSystem, AxesComeThroughTheMapLookScaledBySensitivityMovementAsProcessed) {
    struct Row {
        const char* name;
        const char* stick;
        engine::Vector2 value;
        float sensitivity;
        float forward, side, horizontal, vertical;
    };
    // Forward comes from the stick's Y and side from its X. Movement at 0.4 reads (0.4 - 0.1) /
    // 0.9 = 1/3 whatever the sensitivity, while look at (8, 0.3) with sensitivity 0.25 reads 2 and
    // 0.075. Look values beyond 1 pass unclamped.
    const Row rows[] = {
        {"movement within the dead zone", "Move", {0.05f, -0.08f}, 1, 0, 0, 0, 0},
        {"movement past the dead zone, stretched", "Move", {-1, 0.55f}, 1, 0.5f, -1, 0, 0},
        {"movement is never scaled", "Move", {0.4f, 1}, 0.25f, 1, 1.0f / 3.0f, 0, 0},
        {"look is raw, within its dead zone too, and scaled", "Look", {8, 0.3f}, 0.25f, 0, 0, 2, 0.075f},
        {"look at full sensitivity", "Look", {-3, -12}, 1, 0, 0, -3, -12},
    };
    InputWorld w;
    for (const Row& row : rows) {
        // Sensitivity stays on the system between rows, so every row sets its own, even where the
        // value is 1.
        w.system->SetSensitivity(row.sensitivity);
        w.touch->SetStick(row.stick, row.value);
        w.world.Step();
        // All four axes are checked in every row, so a stick that leaks into the other pair of
        // axes fails as well.
        EXPECT_NEAR(w.system->ForwardMovement(), row.forward, 1e-6) << row.name;
        EXPECT_NEAR(w.system->SideMovement(), row.side, 1e-6) << row.name;
        EXPECT_NEAR(w.system->HorizontalAxis(), row.horizontal, 1e-6) << row.name;
        EXPECT_NEAR(w.system->VerticalAxis(), row.vertical, 1e-6) << row.name;
        // The stick is let go and a frame is run, so the next row starts from rest.
        w.touch->ReleaseStick(row.stick);
        w.world.Step();
    }
}

TEST(InputSystem, ModesSwitchTheMapCategoryByItsTag) {
    InputWorld w;
    int interacted = 0;
    (void)w.system->OnInteract.Subscribe([&] { ++interacted; });
    EXPECT_TRUE(w.Maps().AnyEnabled("Default"));
    EXPECT_FALSE(w.Maps().AnyEnabled("Spin"));

    w.system->MoveToState(InputType::Spin);
    EXPECT_FALSE(w.Maps().AnyEnabled("Default"));
    EXPECT_TRUE(w.Maps().AnyEnabled("Spin"));
    // Interaction and the "Move" stick have bindings in the default category only, so in spin mode
    // they must raise no event and move nothing.
    w.touch->Press("Interaction");
    w.touch->SetStick("Move", {0, 1});
    w.world.Step();
    EXPECT_EQ(interacted, 0);
    EXPECT_EQ(w.system->ForwardMovement(), 0);
    EXPECT_EQ(w.system->SideMovement(), 0);
    // Both are let go before the mode changes back, so the Interaction press at the end is a new
    // one.
    w.touch->Release("Interaction");
    w.touch->ReleaseStick("Move");

    // A push counts on the frame "Qte" goes down; both directions in one frame cancel.
    w.touch->Press("QteForward");
    w.world.Step();
    // The settings were made from the maps alone, so 15 is the push force they have by default. On
    // the next frame the button is merely held and the value drops to 0.
    EXPECT_FLOAT_EQ(w.system->ForwardMovement(), 15);
    w.world.Step();
    EXPECT_FLOAT_EQ(w.system->ForwardMovement(), 0);
    w.touch->Release("QteForward");
    // A frame with the button up is needed, or the next press wouldn't count as going down.
    w.world.Step();
    w.touch->Press("QteForward");
    w.touch->Press("QteBack");
    w.world.Step();
    // The two contributions are 1 and -1, so the sum is 0 and no push results, though both buttons
    // went down.
    EXPECT_FLOAT_EQ(w.system->ForwardMovement(), 0);
    w.touch->Release("QteForward");
    w.touch->Release("QteBack");
    w.world.Step();
    w.touch->Press("QteBack");
    w.world.Step();
    EXPECT_FLOAT_EQ(w.system->ForwardMovement(), -15);

    w.system->MoveToState(InputType::Default);
    EXPECT_TRUE(w.Maps().AnyEnabled("Default"));
    EXPECT_FALSE(w.Maps().AnyEnabled("Spin"));
    w.touch->Press("Interaction");
    w.world.Step();
    // The handler subscribed before the switches is still attached, and the press made in spin
    // mode wasn't kept for later.
    EXPECT_EQ(interacted, 1);
    EXPECT_THAT(w.Errors(), IsEmpty());
}

TEST(InputSystem, TheSpinStepFollowsTheStickClockwisePositiveAndClamped) {
    struct Row {
        const char* name;
        float from, to;
        float forward;
    };
    // The step is the shortest turn from one angle to the other, clockwise positive, limited to 3
    // degrees a frame. From 10 to 350 is 20 degrees clockwise, clamped to 3; from 90 to 92.5 is
    // counter-clockwise and within the limit, so -2.5.
    const Row rows[] = {
        {"clockwise across 0, clamped", 10, 350, 3},
        {"counter-clockwise across 0, clamped", 350, 10, -3},
        {"a small clockwise step", 45, 44, 1},
        {"a small counter-clockwise step", 90, 92.5f, -2.5f},
    };
    InputWorld w;
    for (const Row& row : rows) {
        w.system->MoveToState(InputType::Spin);
        w.touch->SetStick("Spin", Direction(row.from));
        // The first frame only gives the state a direction to measure from; the step under test is
        // the change seen on the second.
        w.world.Step();
        w.touch->SetStick("Spin", Direction(row.to));
        w.world.Step();
        EXPECT_NEAR(w.system->ForwardMovement(), row.forward, 1e-3) << row.name;
        w.touch->ReleaseStick("Spin");
        w.world.Step();
        EXPECT_EQ(w.system->ForwardMovement(), 0) << row.name << ", released";
    }
}

TEST(InputSystem, PushInputPushesOnItsButtonsAndTheNextPushFades) {
    InputWorld w;
    // The push state is made straight from its factory, and the system itself stays in its default
    // state. Creating it is enough to switch the player's map category.
    auto push = w.world.container->Resolve<PushInput::Factory>()->Create(w.Player(),
                                                                         std::make_shared<InputMap>("Spin"));
    EXPECT_TRUE(w.Maps().AnyEnabled("Spin"));
    EXPECT_FALSE(w.Maps().AnyEnabled("Default"));

    // The event is raised by hand because the spin category has no binding for "Action". Item
    // action pushes back and crouch pushes forward.
    w.system->OnItemAction.Invoke();
    EXPECT_FLOAT_EQ(push->ForwardMovement(), -15);
    w.world.Step();
    // The system doesn't run this state, so the test updates it after a step. The force loses 15 *
    // 2 / 60 = 0.5, going from -15 to -14.5.
    push->Update();  // a 1/60 s frame at a decline of 2 per second
    EXPECT_FLOAT_EQ(push->ForwardMovement(), -14.5f);
    w.system->OnCrouch.Invoke();
    // A new push replaces what was left of the old one; added together they would give 0.5.
    EXPECT_FLOAT_EQ(push->ForwardMovement(), 15);

    push->Dispose();
    w.system->OnItemAction.Invoke();
    // Disposing lets go of the system's events: had the state still listened, this would be -15.
    EXPECT_FLOAT_EQ(push->ForwardMovement(), 15);
    EXPECT_EQ(push->SideMovement(), 0);
}

TEST(InputSystem, FailuresAreLoggedAndKeepTheCurrentState) {
    // The settings hold a default map only, so the lookup for spin fails before anything is
    // switched.
    InputWorld w({{InputType::Default, std::make_shared<InputMap>("Default")}});
    w.system->MoveToState(InputType::Spin);
    EXPECT_THAT(w.Errors(), Contains("Cannot get map with type Spin"));
    EXPECT_TRUE(w.Maps().AnyEnabled("Default"));
    EXPECT_FALSE(w.Maps().AnyEnabled("Spin"));
    w.touch->SetStick("Move", {0, 1});
    w.world.Step();
    // The default state still answers the stick after the refused switch, so the old state was
    // kept as well as its category.
    EXPECT_FLOAT_EQ(w.system->ForwardMovement(), 1);

    w.system->Initialize();
    EXPECT_THAT(w.world.log.Messages(engine::LogType::Warning), Contains("Input system already initialized"));

    // One that was never initialised switches nothing, and its Dispose does nothing.
    InputSystem idle(std::make_shared<InputSettings>(BothMaps()),
                     w.world.container->Resolve<DefaultInput::Factory>(), nullptr);
    // This second system has a null spin factory, which is no matter, since without Initialize the
    // call stops at the error.
    idle.MoveToState(InputType::Default);
    EXPECT_THAT(w.Errors(), Contains("InputSystem not initialized"));
    idle.Dispose();
    EXPECT_FALSE(idle.Initialized());
    EXPECT_TRUE(w.Maps().AnyEnabled("Default"));
}

TEST(InputSystem, TheContainerInitialisesTicksAndDisposesIt) {
    InputWorld w;
    EXPECT_TRUE(w.system->Initialized());
    // Ticked: the spin state measures the stick's turn in the system's tick.
    w.system->MoveToState(InputType::Spin);
    w.touch->SetStick("Spin", Direction(0));
    w.world.Step();
    w.touch->SetStick("Spin", Direction(-2));
    w.world.Step();
    // From 0 to -2 degrees is 2 clockwise, under the limit of 3, so the value is the measured turn
    // and not the clamp.
    EXPECT_NEAR(w.system->ForwardMovement(), 2, 1e-3);

    int paused = 0;
    (void)w.system->OnPause.Subscribe([&] { ++paused; });
    // The handler above stays subscribed to OnPause, so silence after this shows the system has
    // stopped raising it.
    w.world.container->Dispose();
    w.touch->Press("Pause");
    w.world.Step();
    EXPECT_EQ(paused, 0);
    // Dispose leaves this flag set, so it tells that the system was once initialised, not that it
    // is still running.
    EXPECT_TRUE(w.system->Initialized());
}

TEST(InputSettings, TheAssetNamesAMapAssetForEachMode) {
    hush_test::TempDataFolder root;
    std::filesystem::create_directories(root.Path() / "assets/Input/Maps");
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // anything loads it.
    std::ofstream(root.Path() / "assets/Input/Maps/Spin.json") << R"({"type": "InputMap", "_tag": "Spin"})";
    std::ofstream(root.Path() / "assets/Input/Settings.json")
        << R"({"type": "InputSettings", "_pushForce": 12,
               "_maps": [{"Type": "Spin", "Map": "Input/Maps/Spin"}]})";
    engine::Content::SetRoot(root.Path());
    // The types named in the JSON have to be registered before LoadAsset can build them.
    MainGame::Character::RegisterPlayerContent();

    const auto settings = engine::Content::LoadAsset<InputSettings>("Input/Settings");
    std::shared_ptr<const InputMap> map;
    ASSERT_TRUE(settings->TryGetMap(InputType::Spin, map));
    EXPECT_EQ(map->Tag(), "Spin");
    // The pointer still holds the spin map here, so the null check that follows shows a failed
    // lookup clears its output.
    EXPECT_FALSE(settings->TryGetMap(InputType::Default, map));
    EXPECT_EQ(map, nullptr);
    EXPECT_FLOAT_EQ(settings->PushForce(), 12);
    // The asset leaves this field out, so it keeps its default of 3, the same limit the spin test
    // relies on.
    EXPECT_FLOAT_EQ(settings->MaxSpinAnglePerFrame(), 3);
}

}  // namespace
