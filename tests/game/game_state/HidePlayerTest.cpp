/*
 * Drives a hiding tracker through the enter and exit events of two stub shelters and through a
 * restore signal, and checks what it reports. Entering makes the shelter current and raises the
 * tracker's own enter event; leaving clears it and raises the exit event. The tracker holds at
 * most one shelter, so entering while hidden or leaving while not hidden throws. A restore clears
 * the state without an exit event, and disposal unhooks the tracker from its sources.
 */
#include <gtest/gtest.h>

#include "engine/core/Exception.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/IShelter.h"
#include "support/AnnouncingRestore.h"

using namespace MainGame;

namespace {

struct Locker final : IShelter {
    std::shared_ptr<ContiniousPermissions> Permessions() override { return data.Permissions; }
    void Interrupt() override {}
    void Back() override {}
    engine::Transform* DefaultCameraPoint() const override { return nullptr; }
    engine::Task<> PlayCatchAnimation(Presentation::CatchCutsceneManager&,
                                      engine::CancellationToken) override {
        co_return;
    }
    void Restore() override {}
    engine::Vector3 Position() const override { return {}; }
    engine::Quaternion Rotation() const override { return {}; }
    AntagonistBrain::InterestType InterestType() const override { return {}; }
    float Weight() const override { return 1; }
    bool Available() const override { return true; }
    void ResetAvailable() override {}
    engine::Task<> Interact(engine::CancellationToken) override { co_return; }
    ContiniousPermissions::Data data;
};

struct HidePlayerTest : ::testing::Test {
    std::shared_ptr<hush_test::AnnouncingRestore> restore = std::make_shared<hush_test::AnnouncingRestore>();
    std::shared_ptr<Locker> a = std::make_shared<Locker>(), b = std::make_shared<Locker>();
    // Members are initialised in declaration order, so this must stay below restore, a and b,
    // which its constructor receives.
    HidePlayer hide{restore, {a, b}};
    int enters = 0, exits = 0;
    HidePlayerTest() {
        (void)hide.OnEnter.Subscribe([this] { ++enters; });
        (void)hide.OnExit.Subscribe([this] { ++exits; });
    }
};

TEST_F(HidePlayerTest, FollowsTheSheltersAndRefusesDoubleEntriesAndExits) {
    b->OnEnter.Invoke();
    EXPECT_TRUE(hide.IsHid());
    EXPECT_EQ(hide.CurrentShelter(), b.get());
    // The exception comes out of Invoke itself, so the tracker's handler runs inside the call. The
    // refused entry must not raise OnEnter, which the count of one below confirms.
    EXPECT_THROW(a->OnEnter.Invoke(), engine::InvalidOperationException);
    b->OnExit.Invoke();
    EXPECT_FALSE(hide.IsHid());
    EXPECT_EQ(hide.CurrentShelter(), nullptr);
    EXPECT_THROW(b->OnExit.Invoke(), engine::InvalidOperationException);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(HidePlayerTest, ARestoreLeavesHidingSilentlySoTheShelterExitIsThenAnError) {
    a->OnEnter.Invoke();
    restore->OnRestoring.Invoke(RestoreType{});
    EXPECT_FALSE(hide.IsHid());
    EXPECT_EQ(hide.CurrentShelter(), nullptr);
    EXPECT_EQ(exits, 0);
    try {
        a->OnExit.Invoke();
        FAIL();
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Trying to get out of cover without being in cover");
    }
}

TEST_F(HidePlayerTest, DisposeStopsFollowing) {
    hide.Dispose();
    a->OnEnter.Invoke();
    EXPECT_FALSE(hide.IsHid());
    // An empty handler list shows that Dispose removed the restore subscription rather than just
    // ignoring later signals.
    EXPECT_TRUE(restore->OnRestoring.Empty());
}

}  // namespace
