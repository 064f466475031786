// Context buttons: the faces that the controllers choose from the player and the continuous interaction,
// and the anchors that move a widget between two layouts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../player/PlayerRig.h"
#include "engine/content/Content.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UI.h"
#include "game/core/PlatformSettings.h"
#include "game/core/animation/CanvasFader.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/IShelter.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/interaction/IThrowable.h"
#include "game/items/Item.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/presentation/interactions/LevelChanger.h"
#include "game/presentation/interactions/ViewInteraction.h"
#include "game/presentation/puzzles/ContinuousPuzzles.h"
#include "game/ui/Anchors.h"
#include "game/ui/buttons/ButtonsContent.h"
#include "game/ui/buttons/SwitchButtonControllers.h"
#include "game/ui/buttons/SwitchButtonViews.h"

namespace context_buttons_test {
namespace {

using MainGame::ContiniousPermissions;
using MainGame::IPermissive;
using MainGame::UI::Anchors;
using MainGame::UI::SwitchApplyBehaviour;
using MainGame::UI::SwitchApplyButton;
using MainGame::UI::SwitchCrouchBehaviour;
using MainGame::UI::SwitchCrouchButton;
using MainGame::UI::SwitchDropBehaviour;
using MainGame::UI::SwitchDropButton;
using MainGame::UI::SwitchMoveBehaviour;
using MainGame::UI::SwitchMoveUI;
using MainGame::UI::SwitchReturnBehaviour;
using MainGame::UI::SwitchReturnButton;
using ReturnType = SwitchReturnButton::ButtonType;

engine::Sprite S(const char* name) {
    return engine::Sprite{name};
}

// Compares each axis within 1e-4, because values such as 0.1 have no exact float form and may
// shift in the last digits when a layout is computed.
void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// The platform is forced, so a test gets the one it names whatever machine it runs on.
std::shared_ptr<const PlatformSettings> Platform(Platforms platform) {
    return std::make_shared<PlatformSettings>(/*isForcedPlatform*/ true, platform);
}

// Makes an item throwable just by sitting on the same object. The throw itself does nothing, since
// only the presence of the interface matters here.
class Stone final : public engine::Behaviour, public MainGame::Interaction::IThrowable {
public:
    HUSH_CLONABLE(Stone)
    float Force() const override { return 1; }
    void Throw(const engine::Vector3&) override {}
    void ChangeForce(float) override {}
};

// Hands that take whatever they are given and tell the player, as the real inventory does.
class Hands final : public MainGame::Character::EmptyHands {
public:
    const MainGame::Character::PickedItemData& HeldItemData() const override { return data; }
    // The item is stored before the event is raised, so a listener that asks for the held item
    // during the event already finds the new one.
    void Give(MainGame::Items::Item& item) {
        data.SetItem(&item);
        OnPickup.Invoke(item);
    }
    MainGame::Character::PickedItemData data;
};

// Continuous interactions of each kind the back button tells apart.
class Plain : public MainGame::IContinuous {
public:
    std::shared_ptr<ContiniousPermissions> Permessions() override { return permissions; }
    void Interrupt() override {}
    std::shared_ptr<ContiniousPermissions> permissions = std::make_shared<ContiniousPermissions>();
};
struct Watch final : Plain, MainGame::Interaction::IWatch {};
// A hiding place reduced to its type: every action does nothing or completes at once, because the
// back button asks only what kind of interaction has started.
struct Hideout final : MainGame::IShelter {
    std::shared_ptr<ContiniousPermissions> Permessions() override { return permissions; }
    void Interrupt() override {}
    void Back() override {}
    engine::Transform* DefaultCameraPoint() const override { return nullptr; }
    engine::Task<> PlayCatchAnimation(MainGame::Presentation::CatchCutsceneManager&,
                                      engine::CancellationToken) override {
        return engine::CompletedTask();
    }
    void Restore() override {}
    MainGame::AntagonistBrain::InterestType InterestType() const override { return {}; }
    float Weight() const override { return 1; }
    bool Available() const override { return true; }
    void ResetAvailable() override {}
    engine::Task<> Interact(engine::CancellationToken) override { return engine::CompletedTask(); }
    engine::Vector3 Position() const override { return {}; }
    engine::Quaternion Rotation() const override { return {}; }
    std::shared_ptr<ContiniousPermissions> permissions = std::make_shared<ContiniousPermissions>();
};

class ContextButtons : public ::testing::Test {
protected:
    ContextButtons() {
        // The shake is created first, because the player takes it by reference in its constructor.
        shake = &Scene().CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        player = std::make_shared<MainGame::Character::Player>(input, *rig.bindings, hands, nullptr, *shake,
                                                               sound, phrases);
    }
    // The destructor body runs before any member is destroyed, so the player is disposed while the
    // hands, the input and the sound it was given still exist.
    ~ContextButtons() override { player->Dispose(); }

    engine::Scene& Scene() { return rig.scenes.ActiveScene(); }
    engine::GameObject& Object(const std::string& name) { return Scene().CreateGameObject(name); }
    engine::Image& ImageOn(const std::string& name) { return Object(name).AddComponent<engine::Image>(); }

    // Both kinds get the same item component. Only the extra throwable component separates a stone
    // from a key.
    MainGame::Items::Item& NewItem(bool throwable) {
        auto& object = Object(throwable ? "Stone" : "Key");
        auto& item = object.AddComponent<MainGame::Items::Item>();
        if (throwable) object.AddComponent<Stone>();
        return item;
    }

    // The return view's six buttons and which of them are shown, mobile ones first.
    struct ReturnRig {
        std::vector<engine::GameObject*> buttons;
        SwitchReturnBehaviour* view = nullptr;
        // Lists the names of all active buttons, so one left on by mistake shows up: Back and Skip
        // together give "Back Skip", which matches no expected value.
        std::string Shown() const {
            std::string shown;
            for (auto* b : buttons)
                if (b->activeSelf()) shown += (shown.empty() ? "" : " ") + b->name();
            return shown.empty() ? "none" : shown;
        }
    };
    // The six names must stay in the order of the Buttons fields, three for mobile and then three
    // for desktop, since they are handed over by position.
    ReturnRig MakeReturnView(Platforms platform) {
        ReturnRig r;
        for (const char* name : {"Back", "Skip", "Exit", "BackPC", "SkipPC", "ExitPC"})
            r.buttons.push_back(&Object(name));
        SwitchReturnBehaviour::Buttons b{r.buttons[0], r.buttons[1], r.buttons[2],
                                         r.buttons[3], r.buttons[4], r.buttons[5]};
        r.view = &Object("Return").AddComponent<SwitchReturnBehaviour>(b);
        // The view is told its platform before its first move, because the platform decides which
        // set of three it shows.
        r.view->Construct(Platform(platform));
        return r;
    }

    // The rig comes first, so it is destroyed last: the scene in it owns the shake and the views
    // that the other members and the tests refer to.
    hush_test::PlayerRig rig;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    Hands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<MainGame::ContinuousControl> control = std::make_shared<MainGame::ContinuousControl>();
};

TEST_F(ContextButtons, TheApplyButtonShowsTheThrowFaceOnlyForAThrowableItem) {
    engine::Image& mobile = ImageOn("Apply");
    // A face of its own to start with, so that a pickup which changes nothing can be told from one
    // which sets the throw face.
    mobile.SetSprite(S("Icons/Hand"));
    engine::GameObject& pc = Object("ApplyPC");
    auto& view = Object("ApplyView").AddComponent<SwitchApplyBehaviour>(mobile, pc, S("Icons/Throw"));
    view.Construct(Platform(Platforms::Mobile));
    SwitchApplyButton button(player, view);

    hands.Give(NewItem(/*throwable*/ false));
    EXPECT_EQ(mobile.sprite().name, "Icons/Hand") << "a key leaves the face alone";
    EXPECT_TRUE(pc.activeSelf()) << "nothing was shown yet";

    // The stone does two things through the controller: it puts the throw face on the mobile
    // button and hides the desktop one, which the key had left active.
    hands.Give(NewItem(/*throwable*/ true));
    EXPECT_EQ(mobile.sprite().name, "Icons/Throw");
    EXPECT_TRUE(mobile.gameObject().activeSelf());
    EXPECT_FALSE(pc.activeSelf());

    view.SetIcon(S("Icons/Use"));
    EXPECT_EQ(mobile.sprite().name, "Icons/Use") << "at once";
    // A new icon replaces only the picture. The view still counts as being in the throw state.
    EXPECT_EQ(view.CurrentState(), SwitchApplyButton::ButtonType::Throw);

    // The desktop shows only its own button, whatever the state.
    view.Construct(Platform(Platforms::PC));
    // The view was in this state already, yet with the new platform the desktop button takes the
    // place of the mobile one. The mobile sprite stays as it was.
    view.MoveToState(SwitchApplyButton::ButtonType::Throw);
    EXPECT_TRUE(pc.activeSelf());
    EXPECT_FALSE(mobile.gameObject().activeSelf());
    EXPECT_EQ(mobile.sprite().name, "Icons/Use");
}

TEST_F(ContextButtons, TheCrouchFaceFollowsThePlayerAndTheLockShowsAtOnce) {
    engine::Image& image = ImageOn("Crouch");
    auto& view = Object("CrouchView")
                     .AddComponent<SwitchCrouchBehaviour>(
                         image, SwitchCrouchBehaviour::Sprites{S("Stand"), S("StandLocked"), S("Sit"),
                                                               S("SitLocked")});
    SwitchCrouchButton button(player, view);

    player->ToggleCrouch();
    // Crouching takes some time, so the player is given half a second before its state and the
    // face are read.
    rig.StepSeconds(0.5);
    // An assertion that ends the test: without a crouching player the face below would say nothing
    // about the controller.
    ASSERT_TRUE(player->IsCrouching());
    EXPECT_EQ(image.sprite().name, "Sit");
    player->ToggleCrouch();
    rig.StepSeconds(0.5);
    EXPECT_EQ(image.sprite().name, "Stand");

    // The view's lock over each state: the current state's locked sprite at once, and back.
    view.MoveToState(SwitchCrouchButton::ButtonType::Sit);
    // The player is standing by now and only the view was moved to Sit. The sprite comes from two
    // separate values, the state and the lock: Sit with the lock gives "SitLocked", and without it
    // "Sit" again.
    view.SetLockedState(true);
    EXPECT_EQ(image.sprite().name, "SitLocked");
    // The lock is not a state of its own, so the view still remembers which face to go back to.
    EXPECT_EQ(view.CurrentState(), SwitchCrouchButton::ButtonType::Sit);
    view.SetLockedState(false);
    EXPECT_EQ(image.sprite().name, "Sit");

    // Deep water through the player: it stands the player up, and the standing face is the locked one.
    player->ToggleCrouch();
    rig.StepSeconds(0.5);
    player->SetDeepWater(true);
    // The lock comes with the water, but the player needs time to stand up. After the wait both
    // have arrived, which gives "StandLocked" and not "SitLocked".
    rig.StepSeconds(0.5);
    EXPECT_TRUE(view.IsLocked());
    ASSERT_FALSE(player->IsCrouching());
    EXPECT_EQ(image.sprite().name, "StandLocked");
    // Leaving the water changes the sprite within the call, so no step is needed before the
    // checks.
    player->SetDeepWater(false);
    EXPECT_FALSE(view.IsLocked());
    EXPECT_EQ(image.sprite().name, "Stand");
}

TEST_F(ContextButtons, TheDropButtonLocksInDeepWaterAndDisposeStopsEveryController) {
    engine::Image& drop = ImageOn("Drop");
    auto& dropView = Object("DropView").AddComponent<SwitchDropBehaviour>(drop, S("Drop"), S("DropLocked"));
    engine::Image& crouch = ImageOn("Crouch");
    auto& crouchView = Object("CrouchView")
                           .AddComponent<SwitchCrouchBehaviour>(
                               crouch, SwitchCrouchBehaviour::Sprites{S("Stand"), S("StandLocked"), S("Sit"),
                                                                      S("SitLocked")});
    engine::Image& apply = ImageOn("Apply");
    auto& applyView = Object("ApplyView").AddComponent<SwitchApplyBehaviour>(apply, Object("PC"), S("Throw"));
    applyView.Construct(Platform(Platforms::Mobile));

    // Three controllers listen to the same player, each for its own view. The checks below show
    // that each one can be detached.
    SwitchDropButton dropButton(player, dropView);
    SwitchCrouchButton crouchButton(player, crouchView);
    SwitchApplyButton applyButton(player, applyView);
    player->SetDeepWater(true);
    EXPECT_EQ(drop.sprite().name, "DropLocked");
    player->SetDeepWater(false);
    EXPECT_EQ(drop.sprite().name, "Drop");

    dropButton.Dispose();
    crouchButton.Dispose();
    applyButton.Dispose();
    // No view uses this name, so any repaint after the disposal would replace it and be noticed.
    drop.SetSprite(S("untouched"));
    crouch.SetSprite(S("untouched"));
    apply.SetSprite(S("untouched"));
    // Between them, the water, the crouch and the stone touch what each of the three controllers
    // listened to, so one that was still connected would change its sprite.
    player->SetDeepWater(true);
    player->ToggleCrouch();
    rig.StepSeconds(0.5);
    hands.Give(NewItem(/*throwable*/ true));
    EXPECT_EQ(drop.sprite().name, "untouched");
    EXPECT_EQ(crouch.sprite().name, "untouched");
    EXPECT_EQ(apply.sprite().name, "untouched");
    EXPECT_FALSE(crouchView.IsLocked());

    // Another listener of the same events is not removed with them.
    int heard = 0;
    engine::Subscription other = player->OnDeepWaterChanged.Connect([&] { ++heard; });
    // The player is still in deep water from above, so this is a real change. The listener was
    // connected after the first one and hears exactly this one.
    player->SetDeepWater(false);
    EXPECT_EQ(heard, 1);
}

TEST_F(ContextButtons, TheBackButtonFollowsTheKindOfTheContinuousInteraction) {
    auto& level = Object("Passage").AddComponent<MainGame::Interaction::LevelChanger>();
    auto& cutscene = Object("Cutscene").AddComponent<MainGame::Cutscenes::CutScenePlayer>();
    auto& cell = Object("Cell").AddComponent<MainGame::Puzzles::CellContinuous>();
    auto& valve = Object("Valve").AddComponent<MainGame::Puzzles::PipeValve>();
    Watch watch;
    Hideout hideout;
    Plain plain;
    struct Case {
        const char* name;
        IPermissive* started;
        Platforms platform;
        const char* shown;  // the buttons shown after the start, from "Back" (the default face)
    };
    // The platform counts twice: it picks the button set, as with Exit and ExitPC, and for
    // watching also whether there is a button at all, which is Skip on mobile and none on desktop.
    const std::vector<Case> cases = {
        {"hiding place", &hideout, Platforms::Mobile, "Exit"},
        {"hiding place on desktop", &hideout, Platforms::PC, "ExitPC"},
        {"watching on mobile", &watch, Platforms::Mobile, "Skip"},
        {"watching on desktop", &watch, Platforms::PC, "none"},
        {"pipe valve", &valve, Platforms::Mobile, "Back"},
        {"cell puzzle", &cell, Platforms::Mobile, "Exit"},
        {"cutscene", &cutscene, Platforms::PC, "SkipPC"},
        {"passage", &level, Platforms::Mobile, "none"},
        {"any other kind", &plain, Platforms::Mobile, "Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnRig r = MakeReturnView(c.platform);
        // Each case starts from the default face, so "none" means that the controller hid it, and
        // "Back" that it left it alone or chose it again.
        r.view->MoveToState(ReturnType::Default);
        SwitchReturnButton button(*r.view, control, Platform(c.platform));
        control->OnContiniousStart.Invoke(*c.started);
        EXPECT_EQ(r.Shown(),
                  c.platform == Platforms::PC && std::string(c.shown) == "Back" ? "BackPC" : c.shown);
    }

    // Another kind leaves the button as the previous interaction left it.
    ReturnRig r = MakeReturnView(Platforms::Mobile);
    SwitchReturnButton button(*r.view, control, Platform(Platforms::Mobile));
    control->OnContiniousStart.Invoke(hideout);
    // In the table this kind ended on Back only because the view started there. After the hiding
    // place it ends on Exit, which shows that the kind itself sets nothing.
    control->OnContiniousStart.Invoke(plain);
    EXPECT_EQ(r.Shown(), "Exit");
    EXPECT_EQ(r.view->CurrentState(), ReturnType::ExitShelter);
    button.Dispose();
    // Watching on mobile would show Skip, so Exit staying in place proves that the button no
    // longer listens.
    control->OnContiniousStart.Invoke(watch);
    EXPECT_EQ(r.Shown(), "Exit") << "disposed";
}

TEST_F(ContextButtons, TheMovementControlsComeBackWithEveryContinuousStartOrEnd) {
    auto& panel = Object("Movement");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    // A fade takes 0.2 s, so the waits of 0.3 s below let it finish.
    auto& fader = panel.AddComponent<MainGame::Animations::CanvasFader>(group, 0.2f);
    auto& view = panel.AddComponent<SwitchMoveBehaviour>(fader);
    SwitchMoveUI move(view, control);
    Plain plain;

    // This state fades the whole group out and also stops it from taking pointers, so the hidden
    // controls cannot be pressed.
    view.MoveToState(SwitchMoveUI::ButtonType::None);
    rig.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(group.alpha(), 0);
    EXPECT_FALSE(group.blocksRaycasts());
    // The car state starts no fade of its own. The group stays at 0, where the state before it
    // left it.
    view.MoveToState(SwitchMoveUI::ButtonType::Car);
    rig.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(group.alpha(), 0) << "the car is the platform switchers' business";

    // The start sets the type to Default, which it already is. An unchanged type is not passed on,
    // so the view stays in the car state it was given directly.
    control->OnContiniousStart.Invoke(plain);
    EXPECT_EQ(view.CurrentState(), SwitchMoveUI::ButtonType::Car) << "the type already is Default";
    // The end of an interaction reaches the view even though the type has not changed, and the
    // controls fade back in.
    control->OnContiniousEnd.Invoke();
    rig.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    EXPECT_TRUE(group.blocksRaycasts());

    view.MoveToState(SwitchMoveUI::ButtonType::None);
    // With the type at None as well, the next start is a real change from None to Default, and
    // this time the view follows it.
    move.SetType(SwitchMoveUI::ButtonType::None);
    control->OnContiniousStart.Invoke(plain);
    EXPECT_EQ(move.Type(), SwitchMoveUI::ButtonType::Default);
    EXPECT_EQ(view.CurrentState(), SwitchMoveUI::ButtonType::Default);
}

TEST_F(ContextButtons, AnchorsSetOnlyTheValuesTheirTypeHolds) {
    struct Case {
        // The type is a set of bits, one for each value that may be written, and the four flags
        // beside it say which values are expected to move.
        int type;
        bool anchorMin, anchorMax, offsetMin, offsetMax;
    };
    // Bit 16 lets the lower offset through, 2 the lower anchor, 4 the upper anchor and 256 the
    // upper offset. So 2 | 256 moves the first and the last column, -1 has every bit set and moves
    // all four, and 1 moves none of them.
    for (const Case& c : std::vector<Case>{{16, false, false, true, false},
                                           {-1, true, true, true, true},
                                           {2 | 256, true, false, false, true},
                                           {4, false, true, false, false},
                                           {1, false, false, false, false}}) {
        SCOPED_TRACE(c.type);
        auto& rect = Object("Rect").AddComponent<MainGame::UI::LayoutRect>();
        // The starting values differ from those in the anchors below, so a value that was written
        // can always be told from one that was kept.
        rect.SetAnchorMin({0.1f, 0.1f});
        rect.SetAnchorMax({0.2f, 0.2f});
        rect.SetOffsetMin({1, 1});
        rect.SetOffsetMax({2, 2});
        Anchors anchors;
        anchors.Type = static_cast<Anchors::Types>(c.type);
        anchors.AnchorsMin = {0, 0};
        anchors.AnchorsMax = {1, 1};
        anchors.OffsetMin = {-5, -5};
        anchors.OffsetMax = {5, 5};
        // For type 16 only the lower offset changes, from (1, 1) to (-5, -5). The anchors stay at
        // 0.1 and 0.2 and the upper offset at (2, 2).
        anchors.SetToTransform(rect);
        ExpectNear(rect.anchorMin(), c.anchorMin ? engine::Vector2(0, 0) : engine::Vector2(0.1f, 0.1f));
        ExpectNear(rect.anchorMax(), c.anchorMax ? engine::Vector2(1, 1) : engine::Vector2(0.2f, 0.2f));
        ExpectNear(rect.offsetMin(), c.offsetMin ? engine::Vector2(-5, -5) : engine::Vector2(1, 1));
        ExpectNear(rect.offsetMax(), c.offsetMax ? engine::Vector2(5, 5) : engine::Vector2(2, 2));
        // The two draw queries must agree with what was written, as they answer from the same
        // type.
        EXPECT_EQ(anchors.OffsetMinDraw(), c.offsetMin);
        EXPECT_EQ(anchors.AnchorsMinDraw(), c.anchorMin);
    }
}

TEST_F(ContextButtons, SwitchAnchorsMovesBetweenItsLayoutsAndAMobileOnlyOneNotOnDesktop) {
    Anchors up, down;
    // Both layouts hold only the lower anchor, so that is the one value the switch can move.
    up.Type = down.Type = Anchors::Types::AnchorsMin;
    up.AnchorsMin = {0, 1};
    down.AnchorsMin = {0, 0};
    for (const bool onlyMobile : {false, true}) {
        for (const Platforms platform : {Platforms::Mobile, Platforms::PC}) {
            SCOPED_TRACE(std::string(onlyMobile ? "mobile only, " : "") +
                         (platform == Platforms::Mobile ? "mobile" : "desktop"));
            auto& rect = Object("Rect").AddComponent<MainGame::UI::LayoutRect>();
            // A start that neither layout uses: (0.5, 0.5) at the end means that the switch did
            // not act.
            rect.SetAnchorMin({0.5f, 0.5f});
            auto& sw = Object("Switch").AddComponent<MainGame::UI::SwitchAnchors>(rect, up, down, onlyMobile);
            sw.Construct(Platform(platform));
            // Of the four combinations only a mobile-only switch on desktop does nothing, in
            // either direction.
            const bool acts = !onlyMobile || platform == Platforms::Mobile;
            sw.SetActive(true);
            EXPECT_EQ(rect.anchorMin(), acts ? engine::Vector2(0, 1) : engine::Vector2(0.5f, 0.5f));
            sw.SetActive(false);
            EXPECT_EQ(rect.anchorMin(), acts ? engine::Vector2(0, 0) : engine::Vector2(0.5f, 0.5f));
        }
    }
}

TEST_F(ContextButtons, TheButtonsAndAnchorsLoadFromContent) {
    // The engine's and the game's component types are registered before the scene is loaded,
    // because the scene file names them.
    engine::UI::RegisterContent();
    MainGame::UI::RegisterButtonsContent();
    engine::Content::LoadSceneInto("buttons/Buttons", Scene());
    auto* crouch = Scene().Find("Crouch")->GetComponent<SwitchCrouchBehaviour>();
    // The same move and lock as with the view built by hand, but the locked sprite now has to come
    // from the scene file.
    crouch->MoveToState(SwitchCrouchButton::ButtonType::Sit);
    crouch->SetLockedState(true);
    EXPECT_EQ(Scene().Find("Crouch")->GetComponent<engine::Image>()->sprite().name, "Icons/SitLocked");

    engine::GameObject* panel = Scene().Find("Panel");
    auto* rect = panel->GetComponent<MainGame::UI::LayoutRect>();
    panel->GetComponent<MainGame::UI::SwitchAnchors>()->SetActive(true);
    ExpectNear(rect->anchorMin(), {0, 0});
    ExpectNear(rect->anchorMax(), {1, 0.25f});
    // Switching back moves the lower anchor from (0, 0) to (0.5, 1), while the upper one reads (1,
    // 0.25) under both layouts.
    panel->GetComponent<MainGame::UI::SwitchAnchors>()->SetActive(false);
    ExpectNear(rect->anchorMin(), {0.5f, 1});
    ExpectNear(rect->anchorMax(), {1, 0.25f});
    // The cache outlives the test, so what was loaded here is dropped before another test loads
    // content.
    engine::Content::ClearCache();
}

}  // namespace
}  // namespace context_buttons_test
