/*
 * Checks a pause service that turns page changes, note events and direct calls into one paused
 * flag and a time scale of zero. The fixture supplies stub pages and notes and a real interaction
 * control, and Make builds the service late so that a test can first choose the platform or the
 * cursor state. Time scale and cursor are global, so disposal has to put time back. A counter on
 * OnPauseChanged shows which steps announce a change.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/Cursor.h"
#include "game/game_state/OpenNotes.h"
#include "game/game_state/Pause.h"

using namespace MainGame;
using UI::GamePageType;

namespace {

struct Pages final : UI::UIPageChanger {
    bool appPause = false;
    bool IsAppPause() const override { return appPause; }
};

struct Note final : UI::INote {
    explicit Note(bool pauses) : pauses(pauses) {}
    bool SetPause() const override { return pauses; }
    bool pauses;
};

struct Locked final : IContinuous {
    std::shared_ptr<ContiniousPermissions> Permessions() override { return data.Permissions; }
    void Interrupt() override {}
    ContiniousPermissions::Data data;  // canPause false
};

struct PauseTest : ::testing::Test {
    engine::Application app;
    std::shared_ptr<Pages> pages = std::make_shared<Pages>();
    std::shared_ptr<ContinuousControl> control = std::make_shared<ContinuousControl>();
    std::shared_ptr<Note> pausing = std::make_shared<Note>(true), plain = std::make_shared<Note>(false);
    std::shared_ptr<OpenNotes> notes =
        std::make_shared<OpenNotes>(std::vector<std::shared_ptr<UI::INote>>{pausing, plain});
    std::shared_ptr<const PlatformSettings> platform =
        std::make_shared<PlatformSettings>(true, Platforms::Mobile);
    std::unique_ptr<CompositeRoot::Pause> pause;
    int changes = 0;

    // The counter subscribes after construction, so nothing the constructor does is counted.
    void Make() {
        pause = std::make_unique<CompositeRoot::Pause>(pages, control, notes, platform);
        (void)pause->OnPauseChanged.Subscribe([this] { ++changes; });
    }
};

TEST_F(PauseTest, PagesFreezeScaledTimeOnceAndTheGamePageResumesIt) {
    Make();
    pages->OnStateChanged.Invoke(GamePageType::Pause);
    // This page arrives while the game is already paused, so the two events together give one
    // change.
    pages->OnStateChanged.Invoke(GamePageType::Settings);
    EXPECT_TRUE(pause->IsPause());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(changes, 1);

    const double before = engine::Time::time();
    // With a time scale of zero, half a second of stepping adds nothing to scaled time, which is
    // why the comparison is exact.
    app.StepSeconds(0.5, 0.02);
    EXPECT_EQ(engine::Time::time(), before);

    pages->OnStateChanged.Invoke(GamePageType::Game);
    EXPECT_FALSE(pause->IsPause());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(changes, 2);
}

TEST_F(PauseTest, AnInteractionThatForbidsPausingBlocksPagesUnlessTheAppWentAway) {
    Make();
    Locked locked;
    control->EnterContinious(locked);
    pages->OnStateChanged.Invoke(GamePageType::Pause);
    EXPECT_FALSE(pause->IsPause());
    // The interaction is still active; the flag alone lifts its ban on pausing.
    pages->appPause = true;
    pages->OnStateChanged.Invoke(GamePageType::Pause);
    EXPECT_TRUE(pause->IsPause());
}

TEST_F(PauseTest, AnOpenNoteKeepsTheGamePausedUntilItCloses) {
    Make();
    pausing->OnStart.Invoke();
    EXPECT_TRUE(pause->IsPause());
    // The game page resumes a page's pause, but not while a pausing note is open.
    pages->OnStateChanged.Invoke(GamePageType::Game);
    EXPECT_TRUE(pause->IsPause());
    pausing->OnEnd.Invoke();
    EXPECT_FALSE(pause->IsPause());

    // A note that does not pause opens freely, and closing it ends a page's pause.
    plain->OnStart.Invoke();
    EXPECT_FALSE(pause->IsPause());
    pages->OnStateChanged.Invoke(GamePageType::Hints);
    plain->OnEnd.Invoke();
    EXPECT_FALSE(pause->IsPause());
    // The pausing note's start and end make two changes, the Hints page the third and the plain
    // note's end the fourth. The Game page under the open note and the plain note's start add
    // none.
    EXPECT_EQ(changes, 4);
}

TEST_F(PauseTest, DisposeRestoresTimeQuietly) {
    Make();
    pause->SetPause();
    pause->Dispose();
    EXPECT_FALSE(pause->IsPause());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The one change is from SetPause; Dispose resumes time without raising the event.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(pages->OnStateChanged.Empty() && notes->OnNoteOpened.Empty());
}

TEST_F(PauseTest, TheCursorIsTouchedOnlyOnPC) {
    Cursor::Show();
    Make();  // mobile
    pause->SetPause();
    pause->Unpause();
    EXPECT_TRUE(Cursor::Visible());
    // Make assigns over the old pointer, which would build the new service while the old one still
    // lived. Resetting first keeps the two from overlapping.
    pause.reset();

    platform = std::make_shared<PlatformSettings>(true, Platforms::PC);
    Make();
    // On PC, building the service already locks and hides the cursor, before a pause call is made.
    EXPECT_TRUE(Cursor::Locked() && !Cursor::Visible());
    pause->SetPause();
    EXPECT_TRUE(!Cursor::Locked() && Cursor::Visible());
    pause->Unpause();
    EXPECT_FALSE(Cursor::Visible());
    // The cursor outlives this test, so it is left visible for whatever runs next.
    Cursor::Show();
}

}  // namespace
