/*
 * Drives a text billboard and its input form through opening, applying, going back and being
 * interrupted, and checks the order in which their events arrive. The fixture loads one scene,
 * builds a real player, and connects the billboard's enter and exit events to a continuous
 * control. Scene events and the fixture's own subscriptions write to the same trace, so a single
 * list comparison fixes their relative order. A test calls Open, acts on the form or billboard,
 * steps the rig past the fade and then compares the trace.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../player/PlayerRig.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UI.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/ContinuousControl.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/ui/hud/HudContent.h"
#include "game/ui/interactions/InputInteraction.h"
#include "game/ui/widgets/InputUI.h"

namespace {

using MainGame::Interaction::InputInteraction;
using MainGame::UI::InputUI;
using ::testing::ElementsAre;

// A scene event that writes its name to the running test's trace.
struct FormTraceEvent final : MainGame::Events::IEvent {
    static void Describe(engine::Fields<FormTraceEvent>& f) { f.Field("_name", &FormTraceEvent::_name); }
    // Content loading creates these events, so a static is how the fixture hands them its trace.
    // While it is null, an event still reports success and writes nothing.
    static inline std::vector<std::string>* sink = nullptr;
    bool TryInvoke() override {
        if (sink) sink->push_back(_name);
        return true;
    }
    std::string _name;
};

// The player rig with a real player, the form and billboard of tests/content/scenes/views/InputForm.json
// (a 0.2 s fader), and a continuous control wired to the billboard as the scene's continuous updater does.
class ViewsAndListeners : public ::testing::Test {
protected:
    // Order matters here: the event type is registered and the sink set before the scene loads,
    // and the form and billboard are looked up only after that.
    ViewsAndListeners() {
        engine::UI::RegisterContent();
        MainGame::UI::RegisterHudContent();
        engine::Content::RegisterValue<FormTraceEvent, MainGame::Events::IEvent>("FormTrace");
        FormTraceEvent::sink = &trace;
        engine::Content::LoadSceneInto("views/InputForm", rig.scenes.ActiveScene());
        auto& scene = rig.scenes.ActiveScene();
        shake = &scene.CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        player = std::make_unique<MainGame::Character::Player>(input, *rig.bindings, hands, nullptr, *shake,
                                                               sound, phrases);
        form = scene.Find("Form")->GetComponent<InputUI>();
        canvas = scene.Find("Form")->GetComponent<engine::CanvasGroup>();
        billboard = scene.Find("Billboard")->GetComponent<InputInteraction>();
        billboard->Construct();

        // The trace entry is written before the control is called, so whatever the control sets
        // off would be logged after "enter". The exit handler keeps the same order.
        subscriptions.push_back(billboard->OnEnter.Connect([this] {
            trace.push_back("enter");
            control.EnterContinious(*billboard);
        }));
        subscriptions.push_back(billboard->OnExit.Connect([this] {
            trace.push_back("exit");
            control.ExitContinious(*billboard);
        }));
        subscriptions.push_back(billboard->OnInterrupted.Connect([this] { trace.push_back("interrupted"); }));
        subscriptions.push_back(billboard->OnApplyInput.Connect(
            [this](const std::string& text) { trace.push_back("applied " + text); }));
    }
    // The handlers go first, so disposing the player cannot call back into the control or the
    // trace. The sink is static and outlives the fixture, so it must be reset before the trace is
    // destroyed.
    ~ViewsAndListeners() override {
        subscriptions.clear();
        FormTraceEvent::sink = nullptr;
        player->Dispose();
        engine::Content::ClearCache();
    }

    // Uses the billboard and lets the form fade in.
    void Open() {
        // Stepping 0.3 s outlasts the 0.2 s fader. A failed ASSERT in this helper returns only
        // from Open; the calling test goes on.
        billboard->Interact(*player);
        rig.StepSeconds(0.3);
        ASSERT_TRUE(form->Played());
        ASSERT_FLOAT_EQ(canvas->alpha(), 1);
        ASSERT_TRUE(canvas->blocksRaycasts());
        ASSERT_EQ(control.CurrentContinuous(), billboard);
    }
    // Steps time itself, so callers check straight after Apply or Return without waiting first.
    void ExpectClosed() {
        rig.StepSeconds(0.3);
        EXPECT_FALSE(form->Played());
        EXPECT_FLOAT_EQ(canvas->alpha(), 0);
        EXPECT_FALSE(canvas->blocksRaycasts());
        EXPECT_FALSE(control.IsContinuous());
        EXPECT_TRUE(billboard->IsAvailable());
    }

    std::vector<std::string> trace;  // before the rig: the scene's events write to it
    hush_test::PlayerRig rig;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::EmptyHands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::unique_ptr<MainGame::Character::Player> player;
    InputUI* form = nullptr;
    engine::CanvasGroup* canvas = nullptr;
    InputInteraction* billboard = nullptr;
    MainGame::ContinuousControl control;
    // Declared last and so destroyed first: the handlers capture this fixture and must not outlive
    // the members above.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(ViewsAndListeners, AnEmptyTextKeepsTheFormOpenAndAppliesNothing) {
    Open();
    // No text was set, so Apply raises the form's "form:wrong" event; neither "applied" nor "exit"
    // may follow.
    form->Apply();
    // Waiting 0.5 s, more than twice the fader's length, gives a wrongly started close time to
    // show.
    rig.StepSeconds(0.5);
    EXPECT_THAT(trace, ElementsAre("form:start", "enter", "form:wrong"));
    EXPECT_TRUE(form->Played());
    EXPECT_TRUE(billboard->IsAvailable()) << "it stays available during the run";
}

TEST_F(ViewsAndListeners, AnAppliedTextIsReportedThenTheFormCloses) {
    Open();
    form->SetText("hello");
    EXPECT_EQ(form->gameObject().GetComponent<engine::Text>()->text(), "hello");
    form->Apply();
    ExpectClosed();
    // The form's own apply event precedes the report of the text, and the run ends only after
    // both.
    EXPECT_THAT(trace, ElementsAre("form:start", "enter", "form:apply", "applied hello", "form:end", "exit"));
    EXPECT_EQ(form->Text(), "hello") << "the form keeps the text until it is cleared";
    form->Clear();
    EXPECT_EQ(form->Text(), "");
}

TEST_F(ViewsAndListeners, TheBackButtonClosesTheFormWithoutApplying) {
    Open();
    form->SetText("unsent");
    // Had Return applied the text, "applied unsent" would stand in the trace.
    form->Return();
    ExpectClosed();
    EXPECT_THAT(trace, ElementsAre("form:start", "enter", "form:end", "exit"));
}

TEST_F(ViewsAndListeners, AnInterruptClosesTheFormAndItsPermissionsAreAFreshRowOnEachRead) {
    // Both rows are held at once, so the pointers differ because the objects do, not because an
    // address happened to be reused.
    const auto first = billboard->Permessions();
    const auto second = billboard->Permessions();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->PlayerLock(), MainGame::PlayerLock::LockFull);
    EXPECT_FALSE(first->CanReturn() || first->CanAction() || first->CanMove());
    EXPECT_TRUE(first->CanAntagonistWatch() && first->IsAntagonistEnabled() && first->ShowReturnButton());
    // A single EXPECT_FALSE over the whole chain requires every flag in it to be false; a failure
    // does not tell which one was set.
    EXPECT_FALSE(first->CanInteract() || first->CanMoveCamera() || first->CanInteractItem() ||
                 first->StopPhrase() || first->CanPause() || first->ShowCursor() ||
                 first->CutsceneWithMusic() || first->CutsceneWithoutMusic());

    Open();
    billboard->Interrupt();
    rig.StepSeconds(0.3);
    EXPECT_FALSE(form->Played());
    EXPECT_FLOAT_EQ(canvas->alpha(), 0);
    // The form's play returns at once, so the run ends before the interruption's event.
    EXPECT_THAT(trace, ElementsAre("form:start", "enter", "form:end", "exit", "interrupted"));
}

TEST_F(ViewsAndListeners, AFormlessBillboardFailsBeforeItTakesThePlayer) {
    // A billboard created in code has no form assigned. Its Interact must log the problem instead
    // of throwing into the caller, and must not raise OnEnter.
    auto& bare = rig.scenes.ActiveScene().CreateGameObject("Bare").AddComponent<InputInteraction>();
    subscriptions.push_back(bare.OnEnter.Connect([this] { trace.push_back("bare enter"); }));
    bare.Interact(*player);
    rig.StepSeconds(0.1);
    // An empty trace also shows that the scene's own form was not opened instead.
    EXPECT_THAT(trace, ::testing::IsEmpty());
    EXPECT_THAT(rig.log.Messages(), ::testing::Contains(::testing::HasSubstr("has no _input")));
}

}  // namespace
