// The HUD's controller over the HUD template: the object in sight (availability, visibility, data, the
// opacity flag), pick-ups and drops, continuous interactions and their permissions, death, new hints,
// backpack counters, saving, the screen effects, the desktop start-up and the disposal.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../player/PlayerRig.h"
#include "engine/animation/Animator.h"
#include "engine/async/Cancellation.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UI.h"
#include "game/core/EntityData.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/interaction/IInteractable.h"
#include "game/interaction/IThrowable.h"
#include "game/items/Backpack.h"
#include "game/items/BackpackModel.h"
#include "game/items/Item.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/ui/Messenger.h"
#include "game/ui/hud/HudContent.h"
#include "game/ui/hud/MessageBehaviour.h"
#include "game/ui/hud/PlayerHUD.h"
#include "game/ui/hud/SwitchButtonFade.h"
#include "game/ui/hud/TemporarySwitchSprite.h"
#include "game/ui/hud/VisualizationService.h"
#include "support/DeathParts.h"

namespace hud_controller_test {
namespace {

using MainGame::ContiniousPermissions;
using MainGame::Items::BackpackItemType;
using MainGame::UI::PlayerHUD;
using MainGame::UI::SwitchButtonFade;
using MainGame::UI::TemporarySwitchSprite;
using MainGame::UI::VisualizationService;

// The getters return references to the members, so a Data has to outlive whatever still reads it.
// The name serves as the Id too, and it is a localization term: the HUD is expected to show
// "Stone" for "Items/Stone".
struct Data final : MainGame::IEntityData {
    Data(std::string name, std::string icon, engine::Color color, bool ignoreTransparent)
        : name(std::move(name)), icon{std::move(icon)}, color(color), ignore(ignoreTransparent) {}
    const std::string& Name() const override { return name; }
    const engine::Sprite& InteractionIcon() const override { return icon; }
    const engine::Color& IconColor() const override { return color; }
    bool IgnoreTransparent() const override { return ignore; }
    const std::string& Id() const override { return name; }
    std::string name;
    engine::Sprite icon;
    engine::Color color;
    bool ignore;
};

// The fields are read afresh on each call, so a test changes one and then raises a sight event.
// The change alone tells nobody. A null data pointer, the default, is the case of an object
// without a name, icon or colour.
struct Thing final : MainGame::Interaction::IInteractable {
    const MainGame::IEntityData* Data() const override { return data; }
    bool IsAvailable() const override { return available; }
    bool IsVisible() const override { return visible; }
    void Interact(MainGame::Character::Player&) override {}
    const MainGame::IEntityData* data = nullptr;
    bool available = true;
    bool visible = true;
};

// An empty marker. Its methods do nothing, because what the tests vary is whether an item's object
// carries such a component, which decides if the apply button shows.
struct Throwable final : engine::Behaviour, MainGame::Interaction::IThrowable {
    float Force() const override { return 1; }
    void Throw(const engine::Vector3&) override {}
    void ChangeForce(float) override {}
};

// Hands that take and let go whatever the test gives them, raising the inventory's events; the held item's
// data still describes a leaving item while OnDrop runs, as the real hands do.
struct Hands final : MainGame::Character::EmptyHands {
    MainGame::Items::Item* HeldItem() const override { return held.Item(); }
    const MainGame::Character::PickedItemData& HeldItemData() const override { return held; }
    // The item is stored before OnPickup runs, so a listener that asks HeldItem during the event
    // already finds the new item.
    void Take(MainGame::Items::Item& item) {
        held.SetItem(&item);
        OnPickup.Invoke(item);
    }
    // Something must be held, since the held pointer is dereferenced at once. The reference is
    // taken first and the data cleared last, so OnDrop gets a valid item and HeldItem still
    // returns it during the event.
    void LetGo() {
        MainGame::Items::Item& item = *held.Item();
        OnDrop.Invoke(item);
        held.Clear();
    }
    MainGame::Character::PickedItemData held;
};

// Starts with a default-built record, not a null one. Tests replace the whole shared pointer and
// then raise the start or changed event with this object.
struct Permissive final : MainGame::IPermissive {
    std::shared_ptr<ContiniousPermissions> Permessions() override { return permissions; }
    std::shared_ptr<ContiniousPermissions> permissions = std::make_shared<ContiniousPermissions>();
};

// This type and the two after it have empty bodies because only their addresses matter: a pointer
// handed to ContiniousPermissions says that going back, acting or moving is possible, and the
// matching button is expected to show.
struct Return final : MainGame::IReturnable {
    void Back() override {}
};
struct Act final : MainGame::IActing {
    void Action() override {}
};
struct Walk final : MainGame::Character::IMovable {
    void Move(float, float) override {}
};

// Builds a whole HUD for each test. The order counts: content types are registered before
// templates and assets are loaded, the player exists before the death parts, and the service comes
// last because it takes nearly everything built before it. Tests then raise events on the sources
// and read the widgets.
struct HudController : ::testing::Test {
    HudController() {
        engine::UI::RegisterContent();
        engine::RegisterAnimationContent();
        MainGame::UI::RegisterHudContent();
        engine::Localization::SetTable("en", {{"Items/Stone", "Stone"}, {"Items/Chest", "Chest"}});
        engine::Content::RegisterAsset<MainGame::Data::OtherGameSettings>("OtherGameSettings");
        // The path is joined from two adjacent string literals, so HUSH_SOURCE_DIR has to expand
        // to a literal. The root is set before the first load below it.
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        settings = engine::Content::LoadAsset<MainGame::Data::OtherGameSettings>("hud/OtherSettings");
        shake = &Scene().CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        player = std::make_shared<MainGame::Character::Player>(input, *rig.bindings, hands, nullptr, *shake,
                                                               sound, phrases);
        death = std::make_unique<hush_test::DeathParts>(Scene(), player);
        auto& messages = engine::Content::Instantiate(*engine::Content::LoadTemplate("ui/Messages"));
        messenger = std::make_shared<MainGame::UI::Messenger>(
            messages.GetComponent<MainGame::UI::MessageBehaviour>());
        view = messages.transform().Find("View")->gameObject().GetComponent<engine::Text>();
        root = &engine::Content::Instantiate(*engine::Content::LoadTemplate("hud/PlayerHUD"));
        hud = root->GetComponent<PlayerHUD>();
        // The HUD gets its platform before the service is built on it, and before the first Step,
        // as the start-up that depends on the platform happens in the first update.
        hud->Construct(platform);
        // Clearing first makes the count exactly 3 whatever the model holds to begin with. It is
        // filled before the service is made, because the counters are expected to show the
        // backpack's counts right from construction.
        model->Clear();
        model->AddItems(BackpackItemType::SleepingSpray, 3);
        backpack = std::make_shared<MainGame::Items::Backpack>(model);
        service = std::make_shared<VisualizationService>(player, death->interactor, messenger, death->kill,
                                                         death->continuous, settings, &hintChanged, backpack,
                                                         hud, death->progress);
    }
    // The service goes first, while the messenger, the player and the HUD it works with still
    // exist. The localization table is static state, so it is emptied to keep these words out of
    // the tests that follow.
    ~HudController() override {
        service->Dispose();
        messenger->Dispose();
        player->Dispose();
        engine::Localization::SetTable("en", {});
    }

    engine::Scene& Scene() { return rig.scenes.ActiveScene(); }
    // The result of Find is dereferenced unchecked, so the path has to exist in the HUD template.
    // The same holds for the component lookups in the helpers below.
    engine::GameObject& Child(const char* path) const { return root->transform().Find(path)->gameObject(); }
    SwitchButtonFade& Button(const char* path) const { return *Child(path).GetComponent<SwitchButtonFade>(); }
    // Reads the button's switch, not its opacity. The switch flips as soon as the button is shown
    // or hidden, so tests may check it without a Step, unlike the group widgets, whose alpha has
    // to fade first.
    bool Shown(const char* path) const { return Button(path).IsActive(); }
    engine::CanvasGroup& Group(const char* path) const {
        return *Child(path).GetComponent<engine::CanvasGroup>();
    }
    engine::Image& Icon() const { return *Child("Interaction/Icon").GetComponent<engine::Image>(); }
    // The canvas-group widgets fade: step past their 0.1 s first.
    bool InteractionShown() const { return Group("Interaction").alpha() > 0.5f; }
    bool BackpackShown() const { return Group("Backpack").alpha() > 0.5f; }
    bool ViewShown() const { return view->alpha() > 0.5f; }
    bool AimShown() const { return Child("AimPoint").activeSelf(); }
    // Looks at the image's enabled flag, while AimShown looks at the object's active flag. The two
    // are separate switches, and after a death they differ.
    bool LookOn() const { return Child("LookAt").GetComponent<engine::Image>()->enabled(); }
    // Takes the name of the child under Backpack, which need not match the item type: the counter
    // of PetardBox is called "Petards".
    engine::Text& Count(const char* kind) const {
        return *Child((std::string("Backpack/") + kind + "/Count").c_str()).GetComponent<engine::Text>();
    }
    // The Throwable goes on the same object as the Item, so it can be found from the item. The
    // scene owns both, and the returned reference is good as long as the object exists.
    MainGame::Items::Item& NewItem(const char* name, bool throwable) {
        auto& object = Scene().CreateGameObject(name);
        auto& item = object.AddComponent<MainGame::Items::Item>();
        if (throwable) object.AddComponent<Throwable>();
        return item;
    }
    // The default of 0.2 s is twice the 0.1 s fade of the group widgets, so one plain Step leaves
    // them at their final alpha.
    void Step(double seconds = 0.2) { rig.StepSeconds(seconds); }

    // Members are destroyed in reverse order of declaration, so the rig, the input, the hands and
    // the sound outlive the player, and hintChanged, whose address the service receives, outlives
    // the service.
    hush_test::PlayerRig rig;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    Hands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::shared_ptr<MainGame::Character::Player> player;
    std::unique_ptr<hush_test::DeathParts> death;
    std::shared_ptr<MainGame::UI::Messenger> messenger;
    engine::Text* view = nullptr;
    engine::GameObject* root = nullptr;
    PlayerHUD* hud = nullptr;
    // Default-built settings stand for the mobile platform here: the new-hint test expects the
    // "MobileHint" state from this HUD.
    std::shared_ptr<const PlatformSettings> platform = std::make_shared<PlatformSettings>();
    std::shared_ptr<const MainGame::Data::OtherGameSettings> settings;
    engine::Event<> hintChanged;
    std::shared_ptr<MainGame::Items::BackpackModel> model =
        std::make_shared<MainGame::Items::BackpackModel>();
    std::shared_ptr<MainGame::Items::Backpack> backpack;
    std::shared_ptr<VisualizationService> service;
};

// Availability and visibility are independent. The first drives the interaction icon, the second
// the name in the view line, and the test walks through the combinations on one and the same
// object.
TEST_F(HudController, AVisibleButUnavailableObjectShowsItsNameAndTheIconComesWithAvailability) {
    const Data stone{"Items/Stone", "Icons/Stone", {1, 0, 0, 1}, false};
    Thing thing;
    thing.data = &stone;
    thing.available = false;
    death->interactor->OnGetInSight.Invoke(thing);
    Step();
    EXPECT_FALSE(InteractionShown());
    EXPECT_TRUE(ViewShown());
    EXPECT_EQ(view->text(), "Stone");

    thing.available = true;  // the same object: only the update event
    death->interactor->OnInteractableUpdated.Invoke(thing);
    Step();
    EXPECT_TRUE(InteractionShown());
    EXPECT_EQ(Icon().sprite().name, "Icons/Stone");
    EXPECT_EQ(Icon().color(), (engine::Color{1, 0, 0, 1}));

    // The thing stays available, so the icon has to remain while the name alone disappears.
    thing.visible = false;
    death->interactor->OnInteractableUpdated.Invoke(thing);
    Step();
    EXPECT_TRUE(InteractionShown());
    EXPECT_FALSE(ViewShown()) << "an invisible object's name goes";

    thing.visible = true;
    // The name is brought back first. Without this update the view line would already be empty,
    // and the last check could not tell that losing sight of the object clears it.
    death->interactor->OnInteractableUpdated.Invoke(thing);
    death->interactor->OnGetOutSight.Invoke(thing);
    Step();
    EXPECT_FALSE(InteractionShown());
    EXPECT_FALSE(ViewShown());
}

// An object passes through three kinds of data: flagged and without an icon, no data at all, and
// unflagged with an icon. Each must set the sprite, the colour and the opacity flag anew, so
// nothing is left over from the object before.
TEST_F(HudController, IconsFallBackToTheDefaultAndOnlyFlaggedOnesIgnoreTheHudOpacity) {
    const Data chest{"Items/Chest", "", {0, 1, 0, 1}, true};
    const Data stone{"Items/Stone", "Icons/Stone", {1, 0, 0, 1}, false};
    Thing withData, without;
    withData.data = &chest;
    death->interactor->OnGetInSight.Invoke(withData);
    Step();
    EXPECT_EQ(Icon().sprite().name, "Icons/Hand") << "data without an icon: the default one";
    EXPECT_EQ(Icon().color(), (engine::Color{0, 1, 0, 1})) << "in the data's colour";
    EXPECT_TRUE(Group("Interaction").ignoreParentGroups());
    // With the flag set the icon's effective alpha stays 1 instead of 1 x 0.25. For the next
    // object, which has no data, the same root alpha gives 0.25.
    root->GetComponent<engine::CanvasGroup>()->SetAlpha(0.25f);  // the player's HUD opacity
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(Icon().gameObject()), 1) << "full strength";
    EXPECT_TRUE(ViewShown());

    death->interactor->OnGetInSight.Invoke(without);
    Step();
    EXPECT_TRUE(InteractionShown());
    EXPECT_EQ(Icon().sprite().name, "Icons/Hand");
    EXPECT_EQ(Icon().color(), (engine::Color{0.5f, 0.5f, 1, 1})) << "the default colour";
    EXPECT_FALSE(Group("Interaction").ignoreParentGroups());
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(Icon().gameObject()), 0.25f);
    EXPECT_FALSE(ViewShown()) << "no data: the view message empties";

    Thing flagless;
    flagless.data = &stone;
    // The flagged object comes first again to turn the flag on, so the next line really has
    // something to reset. No Step is needed, as the flag is set at once and does not fade.
    death->interactor->OnGetInSight.Invoke(withData);
    death->interactor->OnGetInSight.Invoke(flagless);
    EXPECT_FALSE(Group("Interaction").ignoreParentGroups()) << "the next object follows the opacity again";
}

// Drop follows any held item, Apply needs the Throwable component. Each round ends with LetGo, so
// the second item is taken with empty hands and with both buttons hidden.
TEST_F(HudController, PickUpsShowDropAndOnlyThrowablesApply) {
    struct Case {
        bool throwable;
        bool apply;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.throwable);
        MainGame::Items::Item& item = NewItem("Item", c.throwable);
        hands.Take(item);
        EXPECT_TRUE(Shown("Drop"));
        EXPECT_EQ(Shown("Apply"), c.apply);
        hands.LetGo();
        EXPECT_FALSE(Shown("Drop"));
        EXPECT_FALSE(Shown("Apply"));
    }
}

// Two permission records are applied in turn, one by the start event and one by the changed event.
// The widgets must follow the record that arrives, with nothing carried over from the earlier one.
TEST_F(HudController, AContinuousInteractionSwitchesTheWidgetsByItsPermissions) {
    Return back;
    Act act;
    Walk walk;
    // These four are shown beforehand, so finding them hidden later proves that the start event
    // hid them and not that they were never on.
    hud->ShowCrouch();
    hud->ShowDropButton();
    hud->ShowHint();
    hud->ShowBackpack();
    Permissive p;
    p.permissions =
        std::make_shared<ContiniousPermissions>(MainGame::PlayerLock::LockFull, &back, nullptr, &walk);
    // The camera permission is what keeps the look image and the aim point on. This first record
    // has a return and a movement target but no action, so Back and Movement show and Apply does
    // not.
    p.permissions->SetCanMoveCamera(true);
    death->continuous->OnContiniousStart.Invoke(p);
    Step();
    EXPECT_FALSE(Shown("Crouch"));
    EXPECT_FALSE(Shown("Drop"));
    EXPECT_FALSE(Shown("HintCanvas/Hint"));
    EXPECT_FALSE(BackpackShown());
    EXPECT_TRUE(LookOn());
    EXPECT_TRUE(AimShown());
    EXPECT_FALSE(Shown("Apply"));
    EXPECT_TRUE(Shown("Movement"));
    EXPECT_TRUE(Shown("Back"));
    EXPECT_FALSE(Shown("Pause"));

    // The changed record: camera fixed, action and pause allowed, the back button hidden by its flag.
    p.permissions = std::make_shared<ContiniousPermissions>(MainGame::PlayerLock::LockFull, &back, &act);
    p.permissions->SetCanPause(true);
    // The record still has its return target. The flag alone must hide the back button, so the
    // target's presence is necessary but not sufficient.
    p.permissions->SetShowReturnButton(false);
    death->continuous->OnContiniousChanged.Invoke(p);
    // The new record never got SetCanMoveCamera(true), so both go. Movement goes as well, since
    // the record was built without a movable, and Apply appears because it now has an action.
    EXPECT_FALSE(LookOn());
    EXPECT_FALSE(AimShown());
    EXPECT_TRUE(Shown("Apply"));
    EXPECT_FALSE(Shown("Movement"));
    EXPECT_FALSE(Shown("Back"));
    EXPECT_TRUE(Shown("Pause"));
}

// The end of an interaction must work out Drop and Apply from what the hands hold at that moment,
// not restore what was shown before it.
TEST_F(HudController, LeavingAContinuousInteractionShowsTheHudAndApplyOnlyForAHeldThrowable) {
    struct Case {
        const char* held;  // none, plain, throwable
        bool drop, apply;
    };
    for (const Case c :
         {Case{"none", false, false}, Case{"plain", true, false}, Case{"throwable", true, true}}) {
        SCOPED_TRACE(c.held);
        if (std::string(c.held) != "none") hands.Take(NewItem("Held", std::string(c.held) == "throwable"));
        // The widgets are put into the wrong state on purpose. With a plain item, Take showed Drop
        // and this line hides it; the end event must show it again and must also take away the
        // apply button forced on below.
        hud->HideDropButton();
        hud->ShowApplyButton();
        hud->ShowBackButton();
        death->continuous->OnContiniousEnd.Invoke();
        Step();
        EXPECT_TRUE(LookOn());
        EXPECT_TRUE(AimShown());
        EXPECT_TRUE(Shown("Crouch"));
        EXPECT_FALSE(Shown("Back"));
        EXPECT_TRUE(Shown("Movement"));
        EXPECT_TRUE(Shown("HintCanvas/Hint"));
        EXPECT_TRUE(Shown("Pause"));
        EXPECT_TRUE(BackpackShown());
        EXPECT_EQ(Shown("Drop"), c.drop);
        EXPECT_EQ(Shown("Apply"), c.apply);
        // LetGo dereferences the held item, so the round with empty hands has to skip it. For the
        // others it frees the hands before the next Take.
        if (hands.HeldItem()) hands.LetGo();
    }
}

// The nine are the seven buttons in the loop plus the interaction and backpack groups. The look
// image is checked to stay on, so hiding it together with the aim point would fail the test.
TEST_F(HudController, DeathHidesTheNineWidgetsAndTheAimPointButNotTheLookImage) {
    // With empty hands this shows Crouch, Movement, Hint, Pause and the backpack, and turns on the
    // look image and the aim point. The four calls after it add the remaining widgets, so all nine
    // are on before the death.
    death->continuous->OnContiniousEnd.Invoke();
    hud->ShowInteraction();
    hud->ShowDropButton();
    hud->ShowApplyButton();
    hud->ShowBackButton();
    Step();
    // An assertion that stops the test: if the aim point had never shown, finding it hidden after
    // the death would prove nothing.
    ASSERT_TRUE(AimShown());
    death->kill->OnDeath.Invoke(MainGame::DeathType::Catch);
    Step();
    for (const char* path : {"Crouch", "Drop", "Apply", "Back", "Movement", "HintCanvas/Hint", "Pause"})
        EXPECT_FALSE(Shown(path)) << path;
    EXPECT_FALSE(InteractionShown());
    EXPECT_FALSE(BackpackShown());
    EXPECT_FALSE(AimShown());
    EXPECT_TRUE(LookOn());
}

TEST_F(HudController, ANewHintShowsTheNotificationAndASecondOneRestartsItsTime) {
    auto& image = *Child("HintCanvas/Notification").GetComponent<engine::Image>();
    auto& animator = *Child("HintCanvas/Notification").GetComponent<engine::Animator>();
    Step(0.1);  // the start-up on mobile changes nothing
    hintChanged.Invoke();
    EXPECT_EQ(image.sprite().name, "Icons/NewHint");
    Step(0.1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("MobileHint"));
    Step(1.5);
    // The second hint comes 1.6 s after the first. One more second makes 2.6 s from the first but
    // 1.0 s from the second, so the sprite must still be the new one; at 2.1 s from the second it
    // is back.
    hintChanged.Invoke();
    Step(1.0);
    EXPECT_EQ(image.sprite().name, "Icons/NewHint") << "2 s from the second hint, not the first";
    Step(1.1);
    EXPECT_EQ(image.sprite().name, "Icons/Hint");

    hintChanged.Invoke();
    hud->HideHint();
    EXPECT_EQ(image.sprite().name, "Icons/Hint") << "hiding the button returns the notification";
    // Longer than the notification's 2 s, so a run that survived HideHint would have had time to
    // touch the sprite again.
    Step(2.5);
    EXPECT_EQ(image.sprite().name, "Icons/Hint");
}

// Each round makes a second HUD beside the fixture's, because the platform is given in Construct
// and applied in the first update.
TEST_F(HudController, OnDesktopTheHintCanvasStartsTransparentWithTheDesktopAnimation) {
    struct Case {
        Platforms platform;
        float alpha;
        const char* state;
    };
    for (const Case c : {Case{Platforms::PC, 0, "DesktopHint"}, Case{Platforms::Mobile, 1, "MobileHint"}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        auto& other = engine::Content::Instantiate(*engine::Content::LoadTemplate("hud/PlayerHUD"));
        auto& otherHud = *other.GetComponent<PlayerHUD>();
        otherHud.Construct(std::make_shared<PlatformSettings>(true, c.platform));
        auto& canvas =
            *other.transform().Find("HintCanvas")->gameObject().GetComponent<engine::CanvasGroup>();
        auto& notification = other.transform().Find("HintCanvas/Notification")->gameObject();
        EXPECT_FLOAT_EQ(canvas.alpha(), 1) << "nothing before the first update";
        Step(0.1);
        EXPECT_FLOAT_EQ(canvas.alpha(), c.alpha);
        // The desktop canvas is made transparent but not switched off: its alpha is 0 while the
        // object stays active, so the notification's animation can still run on it.
        EXPECT_TRUE(canvas.gameObject().activeSelf());
        EXPECT_EQ(notification.GetComponent<TemporarySwitchSprite>()->AnimationName(), c.state);
        notification.GetComponent<TemporarySwitchSprite>()->Switch().Forget();
        Step(0.1);
        EXPECT_TRUE(
            notification.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(c.state));
        // The fixture's destructor disposes of its own service only, so a HUD made inside a test
        // has to be disposed of here.
        otherHud.Dispose();
    }
}

// The number is written whatever it is, while the counter's object is active only for counts above
// zero: -1 gives the text "-1" on a hidden counter.
TEST_F(HudController, BackpackCountersShowPositiveCountsAndRefuseAnUnknownKind) {
    EXPECT_TRUE(Child("Backpack/SleepingSpray").activeSelf()) << "the backpack's counts at construction";
    EXPECT_EQ(Count("SleepingSpray").text(), "3");
    EXPECT_FALSE(Child("Backpack/StickyTrap").activeSelf());
    EXPECT_EQ(Count("StickyTrap").text(), "0");

    struct Case {
        int count;
        bool shown;
    };
    for (const Case c : {Case{2, true}, Case{0, false}, Case{-1, false}, Case{1, true}}) {
        SCOPED_TRACE(c.count);
        // The event is raised directly, past the model, so counts such as -1 can be tried. The
        // last case leaves 1, which the check after the exception relies on.
        backpack->OnItemsCountChanged.Invoke(BackpackItemType::PetardBox, c.count);
        EXPECT_EQ(Child("Backpack/Petards").activeSelf(), c.shown);
        EXPECT_EQ(Count("Petards").text(), std::to_string(c.count));
    }
    // The value 7 is cast to a kind the HUD has no counter for. It must be refused before anything
    // is written, so the 5 may not turn up in the counters checked below.
    EXPECT_THROW(hud->SetItemsCount(static_cast<BackpackItemType>(7), 5),
                 engine::ArgumentOutOfRangeException);
    EXPECT_EQ(Count("Petards").text(), "1");
    EXPECT_EQ(Count("SleepingSpray").text(), "3");
}

TEST_F(HudController, SavingVignetteAndFlash) {
    death->progress->OnSaving.Invoke();
    Step(0.3);
    EXPECT_FLOAT_EQ(Group("Save").alpha(), 1);
    // The save sign comes and goes by itself: it is fully visible 0.3 s after the event and gone
    // by 0.8 s, without a second event.
    Step(0.5);
    EXPECT_FLOAT_EQ(Group("Save").alpha(), 0);

    auto& vignette = *Child("Vignette").GetComponent<engine::Animator>();
    service->PlayVignetteAnimation();
    EXPECT_TRUE(vignette.GetBool("Pulse"));
    EXPECT_TRUE(service->IsVignettePulsing());
    service->StopVignetteAnimation();
    EXPECT_FALSE(vignette.GetBool("Pulse"));

    auto flash = service->PlayPhotoFlash({});
    // The two steps bracket the flash: the task is still running at 0.3 s and done at 0.6 s.
    Step(0.3);
    EXPECT_FALSE(flash.IsCompleted());
    Step(0.3);
    EXPECT_TRUE(flash.IsCompleted());
    EXPECT_FALSE(flash.IsFaulted());

    engine::CancellationTokenSource cancel;
    auto cancelled = service->PlayPhotoFlash(cancel.Token());
    Step(0.1);
    // Cancelled at 0.1 s, well before the flash could end. No Step follows, so the task has to
    // turn cancelled inside this call; only the waiting stops.
    cancel.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(Child("Flash").GetComponent<engine::PlayableDirector>()->state(), engine::PlayState::Playing)
        << "the timeline plays on";
}

TEST_F(HudController, AfterDisposeTheServiceListensToNothingAndTheHudIgnoresCalls) {
    const Data stone{"Items/Stone", "Icons/Stone", {1, 0, 0, 1}, false};
    Thing thing;
    thing.data = &stone;
    EXPECT_FALSE(AimShown()) << "hidden from the start";
    EXPECT_FALSE(LookOn());
    // The fixture's destructor disposes of the service again, so a second Dispose must do no harm.
    service->Dispose();
    EXPECT_FALSE(Child("Pause").activeSelf());
    const float interaction = Group("Interaction").alpha();  // a disposed group fader rests where it ends
    // One event from each of several sources follows: sight, continuous interaction, hints and
    // backpack. A subscription left behind would show in one of the checks below, for instance as
    // "4" in the petard counter.
    death->interactor->OnGetInSight.Invoke(thing);
    death->continuous->OnContiniousEnd.Invoke();
    hintChanged.Invoke();
    backpack->OnItemsCountChanged.Invoke(BackpackItemType::PetardBox, 4);
    // Called on the HUD itself, not through the service: unsubscribing would not be enough here,
    // the HUD has to refuse calls as well.
    hud->ShowCrouch();
    Step();
    EXPECT_FLOAT_EQ(Group("Interaction").alpha(), interaction);
    EXPECT_FALSE(ViewShown());
    EXPECT_FALSE(Shown("Crouch"));
    EXPECT_FALSE(AimShown());
    EXPECT_EQ(Child("HintCanvas/Notification").GetComponent<engine::Image>()->sprite().name, "Icons/Hint");
    EXPECT_EQ(Count("Petards").text(), "0");
}

}  // namespace
}  // namespace hud_controller_test
