// The three message lines: the dialog message's timed hide (only the newest counts), the view and system
// lines, the disabled and disposed view, the editor's message sender and the self-hiding notification.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UI.h"
#include "game/game_state/VisualSettings.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/ui/Messenger.h"
#include "game/ui/feedback/PopUpPlayer.h"
#include "game/ui/hud/FadableNotification.h"
#include "game/ui/hud/HudContent.h"
#include "game/ui/hud/MessageBehaviour.h"
#include "game/ui/hud/MessageSender.h"
#include "game/ui/hud/SwitchButtonFade.h"
#include "game/ui/hud/SwitchText.h"
#include "support/World.h"

namespace messenger_test {
namespace {

using MainGame::UI::FadableNotification;
using MainGame::UI::MessageBehaviour;
using MainGame::UI::MessageSender;
using UiMessenger = MainGame::UI::Messenger;
using MainGame::UI::SwitchButtonFade;
using MainGame::UI::SwitchText;

constexpr float kFade = 0.25f;

// The words of the terms the tests show; every other term is unknown.
struct Words {
    // The table is static state shared by all tests, so the constructor fills it and the
    // destructor empties it.
    Words() {
        engine::Localization::SetTable("en", {{"Phrases/First", "First line"},
                                              {"Phrases/Second", "Second line"},
                                              {"Items/StickyTrap", "Sticky trap"},
                                              {"Items/Stone", "Stone"},
                                              {"Ads/Warning", "An ad is coming"}});
    }
    ~Words() { engine::Localization::SetTable("en", {}); }
};

// The members build the scene through their initialisers, which run in order of declaration: words
// and world first, then the lines and pads, then the view that takes them, then the messenger.
// Destruction runs backwards, so the counting subscription goes before the counter and the
// messenger it refers to.
struct Messenger : ::testing::Test {
    Words words;
    // The text and the localizer are added first because SwitchText takes both. The last two
    // numbers are the alphas of a shown and a hidden line, so the tests expect exactly 1 and 0
    // after a fade.
    SwitchText& Line(const char* name) {
        engine::GameObject& object = world.Scene().CreateGameObject(name);
        auto& text = object.AddComponent<engine::Text>();
        auto& localize = object.AddComponent<engine::Localizer>();
        return object.AddComponent<SwitchText>(text, &localize, kFade, 1.0f, 0.0f);
    }
    // Pads are checked only through their switch, which flips at once. Their full alpha of 0.8
    // never enters an expectation.
    SwitchButtonFade& Pad(const char* name) {
        engine::GameObject& object = world.Scene().CreateGameObject(name);
        auto& image = object.AddComponent<engine::Image>();
        return object.AddComponent<SwitchButtonFade>(image, kFade, 0.8f, 0.0f);
    }
    static engine::Text& TextOf(const SwitchText& line) { return *line.GetComponent<engine::Text>(); }
    static float Alpha(const SwitchText& line) { return TextOf(line).alpha(); }
    // The term names the message a line has accepted, at once and regardless of the fade, so it
    // tells whether a show was taken or ignored.
    static const std::string& Term(const SwitchText& line) {
        return line.GetComponent<engine::Localizer>()->term();
    }

    hush_test::World world;
    SwitchText& view = Line("ViewMessage");
    SwitchText& dialog = Line("DialogMessage");
    SwitchText& system = Line("SystemMessage");
    SwitchButtonFade& dialogPad = Pad("DialogPad");
    SwitchButtonFade& systemPad = Pad("SystemPad");
    MessageBehaviour& behaviour =
        world.Scene()
            .CreateGameObject("Messages")
            .AddComponent<MessageBehaviour>(view, dialog, system, &dialogPad, &systemPad);
    std::shared_ptr<UiMessenger> messenger = std::make_shared<UiMessenger>(behaviour);
    engine::GameObject& object = world.Scene().CreateGameObject("Notification");
    engine::Image& image = object.AddComponent<engine::Image>();
    // The last number is the time at full strength. A whole run takes 0.25 s in, 1 s shown and
    // 0.25 s out, so 1.5 s; the steps in the notification tests are chosen around these marks.
    FadableNotification& notification =
        object.AddComponent<FadableNotification>(image, kFade, 1.0f, 0.0f, 1.0f);
    int changes = 0;
    // Counts each event, whether a dialogue begins or ends, so one message that is shown and then
    // hidden adds two.
    engine::Subscription counting = messenger->OnDialogueChanged.Connect([this] { ++changes; });
};

// The first message would end at 3 s. The second is shown at 1 s and ends at 4 s. The checks fall
// at 3.5 s, where only the old timer has run out, and at 4.1 s, where the new one has.
TEST_F(Messenger, ANewerDialogMessageReplacesTheLineAndOnlyItsHideCounts) {
    EXPECT_FLOAT_EQ(Alpha(dialog), 0) << "hidden from the start";
    messenger->ShowDialogMessage("Phrases/First", 3);
    EXPECT_TRUE(messenger->IsDialogue());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Term(dialog), "Phrases/First");
    EXPECT_TRUE(dialogPad.IsActive());
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(Alpha(dialog), 1);

    messenger->ShowDialogMessage("Phrases/Second", 3);
    EXPECT_EQ(Term(dialog), "Phrases/Second") << "at once";
    EXPECT_EQ(TextOf(dialog).text(), "Second line");
    EXPECT_EQ(changes, 1) << "already a dialogue";
    world.StepSeconds(2.5);  // past the first message's 3 s
    EXPECT_TRUE(messenger->IsDialogue());
    EXPECT_FLOAT_EQ(Alpha(dialog), 1);

    world.StepSeconds(0.6);  // 3 s after the second
    EXPECT_FALSE(messenger->IsDialogue());
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(dialogPad.IsActive());
    // The dialogue flag and the pad switch off the moment the time is up, while the line itself
    // needs this further step to fade.
    world.StepSeconds(kFade + 0.1);
    EXPECT_FLOAT_EQ(Alpha(dialog), 0);
    EXPECT_EQ(TextOf(dialog).text(), "Second line") << "the words fade with the line";
}

TEST_F(Messenger, HidingTheDialogMessageEndsItsTimerAtOnce) {
    messenger->ShowDialogMessage("Phrases/First", 3);
    world.StepSeconds(1);
    messenger->HideDialogMessage();
    EXPECT_FALSE(messenger->IsDialogue());
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(dialogPad.IsActive());
    world.StepSeconds(kFade + 0.1);
    EXPECT_FLOAT_EQ(Alpha(dialog), 0);

    // Shown at 1.35 s on the test's clock. The step of 3 s goes past the 3 s mark at which the
    // first message's timer would have fired, and still leaves this 5 s message time to run.
    messenger->ShowDialogMessage("Phrases/Second", 5);  // the cancelled timer must not hide this one
    world.StepSeconds(3);
    EXPECT_TRUE(messenger->IsDialogue());
    EXPECT_EQ(changes, 3);
    EXPECT_FLOAT_EQ(Alpha(dialog), 1);

    messenger->HideDialogMessage();
    messenger->HideDialogMessage();  // no change, no event
    EXPECT_EQ(changes, 4);
}

TEST_F(Messenger, ADialogMessageWithoutWordsIsIgnored) {
    messenger->ShowDialogMessage("Phrases/First", 1);
    world.StepSeconds(0.5);
    // Its 10 s must not replace the running timer. The next step brings the first message to 1.1
    // s, past its own 1 s, so the dialogue has to be over by then.
    messenger->ShowDialogMessage("", 10);
    EXPECT_EQ(Term(dialog), "Phrases/First") << "the line keeps what it shows";
    world.StepSeconds(0.6);
    EXPECT_FALSE(messenger->IsDialogue()) << "and the old timer still runs: no new one started";
    EXPECT_EQ(changes, 2);

    // An empty term and a term missing from the table count alike: neither has words, so neither
    // starts a dialogue.
    for (const char* term : {"", "Phrases/Unknown"}) {
        messenger->ShowDialogMessage(term, 1);
        EXPECT_FALSE(messenger->IsDialogue()) << term;
    }
    // Longer than the 1 s asked for above, so a timer started by mistake would have had time to
    // raise an event.
    world.StepSeconds(2);
    EXPECT_EQ(changes, 2);
}

TEST_F(Messenger, ViewAndSystemLinesFadeInWithWordsAndOutWithout) {
    messenger->ShowViewMessage("Items/StickyTrap");
    messenger->ShowSystemMessage("Ads/Warning");
    EXPECT_TRUE(systemPad.IsActive());
    world.StepSeconds(kFade + 0.1);
    EXPECT_FLOAT_EQ(Alpha(view), 1);
    EXPECT_FLOAT_EQ(Alpha(system), 1);
    EXPECT_EQ(TextOf(view).text(), "Sticky trap");
    EXPECT_FALSE(messenger->IsDialogue()) << "only the dialog line is a dialogue";

    // A term without words works as a hide of the view line. The old text has to stay, or the line
    // would go blank before it has faded.
    messenger->ShowViewMessage("Items/Nameless");  // a term without words
    messenger->HideSystemMessage();
    EXPECT_FALSE(systemPad.IsActive());
    world.StepSeconds(kFade + 0.1);
    EXPECT_FLOAT_EQ(Alpha(view), 0);
    EXPECT_FLOAT_EQ(Alpha(system), 0);
    EXPECT_EQ(TextOf(view).text(), "Sticky trap") << "the old words fade";

    // The line is filled again so that the explicit hide below has something to fade out; after
    // the nameless term it was already at 0.
    messenger->ShowViewMessage("Items/Stone");
    world.StepSeconds(kFade + 0.1);
    messenger->HideViewMessage();
    world.StepSeconds(kFade + 0.1);
    EXPECT_FLOAT_EQ(Alpha(view), 0);
}

// Disabling blocks new messages only. Hides, direct or by timer, must still get through, or a line
// shown earlier would stay on the screen.
TEST_F(Messenger, ADisabledViewIgnoresShowsButStillHides) {
    messenger->ShowViewMessage("Items/Stone");
    messenger->ShowDialogMessage("Phrases/First", 1);
    world.StepSeconds(kFade + 0.1);
    behaviour.Disable();
    messenger->ShowViewMessage("Items/StickyTrap");
    messenger->ShowSystemMessage("Ads/Warning");
    EXPECT_EQ(Term(view), "Items/Stone");
    EXPECT_FALSE(systemPad.IsActive());
    messenger->HideViewMessage();
    // This ends at 1.35 s: the dialog's hide came at 1 s and its fade was over at 1.25 s, although
    // the view was disabled at 0.35 s.
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(Alpha(view), 0);
    EXPECT_FLOAT_EQ(Alpha(dialog), 0) << "the timed hide still hides";
    EXPECT_FALSE(messenger->IsDialogue());

    behaviour.Enable();
    messenger->ShowViewMessage("Items/StickyTrap");
    EXPECT_EQ(Term(view), "Items/StickyTrap");
}

TEST_F(Messenger, AfterDisposeNothingShowsAndNoTimerStarts) {
    messenger->ShowDialogMessage("Phrases/First", 1);
    world.StepSeconds(0.5);
    messenger->Dispose();
    EXPECT_TRUE(messenger->IsDisposed());
    EXPECT_FALSE(behaviour.IsEnabled());
    // Reaches 1.5 s, past the 1 s of the message. The flag is still set because disposal cancelled
    // the timer without clearing it.
    world.StepSeconds(1);
    EXPECT_TRUE(messenger->IsDialogue()) << "the pending hide ended with the messenger";
    EXPECT_EQ(changes, 1);

    // Hiding still clears the flag after disposal, but silently. It also resets the state, so the
    // shows that follow start from no dialogue.
    messenger->HideDialogMessage();
    EXPECT_FALSE(messenger->IsDialogue());
    EXPECT_EQ(changes, 1) << "no event after disposal";
    messenger->ShowDialogMessage("Phrases/Second", 1);
    messenger->ShowViewMessage("Items/Stone");
    EXPECT_FALSE(messenger->IsDialogue()) << "no timer";
    world.StepSeconds(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Term(dialog), "Phrases/First");
    // The view line was never shown before the disposal, so its term is still the empty one it
    // began with.
    EXPECT_EQ(Term(view), "");
    // Disposal reaches through the view down to the lines and pads it was given.
    EXPECT_TRUE(view.IsDisposed());
    EXPECT_TRUE(dialogPad.IsDisposed());
}

// The flag and its timer belong to the messenger and not to the view, so the dialogue begins and
// ends on time even when there is nothing to draw on.
TEST_F(Messenger, WithoutAViewTheDialogFlagStillKeepsTime) {
    UiMessenger bare;  // no view: the flag alone
    bare.ShowDialogMessage("Phrases/First", 1);
    bare.ShowViewMessage("Items/Stone");
    EXPECT_TRUE(bare.IsDialogue());
    world.StepSeconds(1.1);
    EXPECT_FALSE(bare.IsDialogue());

    // A messenger that goes with a hide pending leaves nothing behind.
    auto gone = std::make_unique<UiMessenger>(behaviour);
    gone->ShowDialogMessage("Phrases/Second", 1);
    // Destroyed with its 1 s hide still pending. The step that follows goes past that moment, when
    // a timer left behind would reach into a messenger that no longer exists.
    gone.reset();
    world.StepSeconds(1.1);
    EXPECT_EQ(Term(dialog), "Phrases/Second");
}

TEST_F(Messenger, TheSenderUsesItsOwnTimeOrTheDefault) {
    auto settings = std::make_shared<MainGame::VisualSettings>();  // 3.5 s by default
    struct Case {
        bool overrideTime;
        float time;
        double shownFor;
    };
    // Both senders carry a time of 1 s. The second does not override, so it must disregard that
    // number and use the 3.5 s of the settings.
    for (const Case c : {Case{true, 1, 1}, Case{false, 1, 3.5}}) {
        SCOPED_TRACE(c.overrideTime);
        auto& sender =
            world.Scene().CreateGameObject("Sender").AddComponent<MessageSender>(c.overrideTime, c.time);
        // Before Construct the sender has no messenger, so the call must pass without effect.
        sender.ShowMessage("Phrases/First");  // not injected yet
        EXPECT_FALSE(messenger->IsDialogue());
        sender.Construct(messenger, settings);
        sender.ShowMessage("Phrases/First");
        // The two steps bracket the end: for the default time they check at 3.4 s and 3.6 s. Each
        // round thus finishes with no dialogue, which the first check of the next round depends
        // on.
        world.StepSeconds(c.shownFor - 0.1);
        EXPECT_TRUE(messenger->IsDialogue());
        world.StepSeconds(0.2);
        EXPECT_FALSE(messenger->IsDialogue());
    }
}

TEST_F(Messenger, ANotificationShowsForItsTimeThenHidesAndTakesHitsOnlyMeanwhile) {
    EXPECT_FLOAT_EQ(image.alpha(), 0);
    EXPECT_FALSE(image.raycastTarget());
    engine::Task<> run = notification.Show();
    EXPECT_TRUE(notification.IsActive());
    EXPECT_TRUE(image.raycastTarget());
    // At 1.15 s the notification is in its shown second, which ends at 1.25 s. The next step leads
    // to 1.7 s, past the 1.5 s of a whole run.
    world.StepSeconds(kFade + 0.9);
    EXPECT_FLOAT_EQ(image.alpha(), 1);
    EXPECT_FALSE(run.IsCompleted());
    world.StepSeconds(0.2 + kFade + 0.1);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FLOAT_EQ(image.alpha(), 0);
    EXPECT_FALSE(notification.IsActive());
    EXPECT_FALSE(image.raycastTarget());

    notification.SetSprite({"Icons/Hint"});
    EXPECT_EQ(image.sprite().name, "Icons/Hint");
}

// A run can be cut short by another Show, by Hide or by the loss of its object. In each case its
// task has to complete, or whoever awaits it would wait for ever.
TEST_F(Messenger, ASecondNotificationShowRestartsAndAHideEndsTheRunForGood) {
    engine::Task<> first = notification.Show();
    world.StepSeconds(kFade + 0.5);
    engine::Task<> second = notification.Show();
    EXPECT_TRUE(first.IsCompleted()) << "cut short";
    // 1.7 s after the first Show, whose run would have ended at 1.5 s, but only 0.95 s after the
    // second, which stays up until 1.25 s.
    world.StepSeconds(kFade + 0.7);  // the first run would have faded out by now
    EXPECT_FLOAT_EQ(image.alpha(), 1);
    EXPECT_TRUE(notification.IsActive());

    notification.Hide();
    // The task and the switches end at once with Hide; the picture alone still needs time to fade.
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(notification.IsActive());
    EXPECT_FALSE(image.raycastTarget());
    world.StepSeconds(kFade + 0.1);
    EXPECT_FLOAT_EQ(image.alpha(), 0);

    // A run during which the object goes ends with it.
    engine::Task<> third = notification.Show();
    world.StepSeconds(0.1);
    // Takes the image and the notification with it, so the fixture's references to them must not
    // be used afterwards. That is why this part comes last.
    engine::Destroy(object);
    world.StepSeconds(2);
    EXPECT_TRUE(third.IsCompleted());
}

TEST_F(Messenger, ADisposedNotificationStaysWhereItIs) {
    notification.Show().Forget();
    // Stops in the middle of the fade-in, so the alpha lies between the two ends and a fade that
    // went on in either direction would be noticed.
    world.StepSeconds(kFade / 2);
    notification.Dispose();
    const float stopped = image.alpha();
    EXPECT_FALSE(notification.IsActive());
    world.StepSeconds(2);
    EXPECT_FLOAT_EQ(image.alpha(), stopped);
    // After disposal both calls must do nothing: neither the fade nor the active switch may start
    // again.
    notification.Show().Forget();
    notification.Hide();
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(image.alpha(), stopped);
    EXPECT_FALSE(notification.IsActive());
}

TEST_F(Messenger, TheLinesPopUpAndSenderComeFromContent) {
    // Both registrations have to precede LoadTemplate, which needs the component types the
    // template names.
    engine::UI::RegisterContent();
    MainGame::UI::RegisterHudContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    auto& root = engine::Content::Instantiate(*engine::Content::LoadTemplate("ui/Messages"));
    auto child = [&root](const char* name) -> engine::GameObject& {
        return root.transform().Find(name)->gameObject();
    };
    auto text = [&](const char* name) -> engine::Text& { return *child(name).GetComponent<engine::Text>(); };
    // A messenger of its own over the loaded view. The fixture's messenger and lines take no part
    // here.
    auto loaded = std::make_shared<UiMessenger>(root.GetComponent<MessageBehaviour>());
    EXPECT_FLOAT_EQ(text("Dialog").alpha(), 0.1f);

    auto& sender = *child("Sender").GetComponent<MessageSender>();
    sender.Construct(loaded, std::make_shared<MainGame::VisualSettings>());
    sender.ShowMessage("Phrases/First");
    loaded->ShowSystemMessage("Ads/Warning");
    world.StepSeconds(0.3);
    EXPECT_EQ(text("Dialog").text(), "First line") << "through its localizer";
    EXPECT_FLOAT_EQ(text("Dialog").alpha(), 0.9f);
    EXPECT_EQ(text("System").text(), "An ad is coming") << "no localizer: the words themselves";
    EXPECT_TRUE(child("DialogPad").GetComponent<SwitchButtonFade>()->IsActive());
    // Makes 1.6 s in all, just past the sender's 1.5 s and far from the 3.5 s of the default
    // settings, so the template's own time was used.
    world.StepSeconds(1.3);
    EXPECT_FALSE(loaded->IsDialogue()) << "the sender's own 1.5 s";

    auto settings = std::make_shared<MainGame::Data::OtherGameSettings>();
    MainGame::UI::PopUpPlayer popUps(child("PopUp").GetComponent<MainGame::UI::PopUpPageView>(), settings);
    popUps.Animate("Rate/Thanks").Forget();
    // The table has no words for this term, and the pop-up shows the term itself.
    EXPECT_EQ(text("PopUp").text(), "Rate/Thanks");
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(child("PopUp").GetComponent<engine::CanvasGroup>()->alpha(), 1);

    auto& shown = *child("Notification").GetComponent<FadableNotification>();
    shown.Show().Forget();
    // Still active at 2.3 s and over at 2.6 s: the 2 s are the time shown, and the fades come on
    // top of them.
    world.StepSeconds(2.3);
    EXPECT_TRUE(shown.IsActive()) << "its 2 s";
    world.StepSeconds(0.3);
    EXPECT_FALSE(shown.IsActive());
}

}  // namespace
}  // namespace messenger_test
