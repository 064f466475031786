// The hiding-place search on the antagonist's side: whether the player is inside follows the place's
// events, the cool-down at the start and after a search, and the searches that cannot end in a catch.
// The catch itself, with the difficulty's chance, runs on the demo location (HidingAndSearch).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "game/antagonist/interest/ShelterInterest.h"
#include "game/antagonist/links/LinksWorld.h"
#include "game/game_state/IShelter.h"
#include "support/World.h"

namespace shelter_interest_test {

using MainGame::AntagonistBrain::InterestType;
using MainGame::AntagonistBrain::ShelterInterest;

// A hiding place that only raises its events.
class EventShelter final : public MainGame::IShelter {
public:
    std::shared_ptr<MainGame::ContiniousPermissions> Permessions() override { return data.Permissions; }
    // Raises OnInterrupted and not OnExit, so a listener that followed only the exit would believe
    // the player is still inside.
    void Interrupt() override { OnInterrupted.Invoke(); }
    void Back() override {}
    [[nodiscard]] engine::Transform* DefaultCameraPoint() const override { return nullptr; }
    // Completes at once with nothing played, since no test here reaches a catch.
    engine::Task<> PlayCatchAnimation(MainGame::Presentation::CatchCutsceneManager&,
                                      engine::CancellationToken) override {
        co_return;
    }
    void Restore() override {}
    [[nodiscard]] engine::Vector3 Position() const override { return {}; }
    [[nodiscard]] engine::Quaternion Rotation() const override { return {1, 0, 0, 0}; }
    [[nodiscard]] MainGame::AntagonistBrain::InterestType InterestType() const override {
        return MainGame::AntagonistBrain::InterestType::Shelter;
    }
    [[nodiscard]] float Weight() const override { return 1; }
    [[nodiscard]] bool Available() const override { return true; }
    void ResetAvailable() override {}
    engine::Task<> Interact(engine::CancellationToken) override { co_return; }

    MainGame::ContiniousPermissions::Data data;
};

// A quarter turn about Y from the unrotated pose, which gives the turning test a long way to go.
const engine::Quaternion kFacingLeft = engine::Rotation::Euler(0, -90, 0);

// The four null arguments are the antagonist's animator, body, stats and state machine. Such an
// interest can follow the shelter's events and count its cool-down, but a search has nobody to
// carry it out. The weight is 3 and the place (1, 0, 2).
std::unique_ptr<ShelterInterest> Unsearchable(EventShelter& shelter, bool availableAtStart, float coolDown) {
    return std::make_unique<ShelterInterest>(shelter, nullptr, nullptr, nullptr, nullptr, availableAtStart,
                                             engine::Vector3(1, 0, 2), kFacingLeft, 3, 0.5f, 1, coolDown);
}

TEST(ShelterInterest, FollowsThePlayerInAndOutUntilDisposed) {
    hush_test::World world;
    EventShelter shelter;
    auto interest = Unsearchable(shelter, true, 10);
    EXPECT_EQ(interest->InterestType(), InterestType::Shelter);
    // The weight and the position come from the interest's own arguments. The shelter itself
    // answers 1 and the origin, so reading them from there would fail here.
    EXPECT_FLOAT_EQ(interest->Weight(), 3);
    EXPECT_LT(engine::Vector::Distance(interest->Position(), {1, 0, 2}), 1e-6f);
    EXPECT_FALSE(interest->InShelter());
    shelter.OnEnter.Invoke();
    EXPECT_TRUE(interest->InShelter());
    shelter.OnExit.Invoke();
    EXPECT_FALSE(interest->InShelter());
    // Goes in again first, so that the interruption has a stay to end.
    shelter.OnEnter.Invoke();
    shelter.Interrupt();
    EXPECT_FALSE(interest->InShelter()) << "an interrupted stay is over too";
    interest->Dispose();
    shelter.OnEnter.Invoke();
    EXPECT_FALSE(interest->InShelter());
    // Dispose takes the handler off the event. The interest holds a link to the shelter, and a
    // handler left behind could be called after the interest is gone.
    EXPECT_TRUE(shelter.OnEnter.Empty());
}

TEST(ShelterInterest, APlaceNotAvailableAtStartWaitsForItsCoolDown) {
    hush_test::World world;
    // Five seconds is more than the cool-down of 3. If it were counted from time zero instead of
    // from construction, `later` would be available at once.
    world.StepSeconds(5);  // the clock well past its start
    EventShelter shelter;
    auto later = Unsearchable(shelter, false, 3);
    auto atOnce = Unsearchable(shelter, true, 3);
    EXPECT_FALSE(later->Available());
    EXPECT_TRUE(atOnce->Available());
    // Just short of the cool-down at 2.9 seconds, then just past it at 3.1, so the change is
    // pinned to the 3 seconds given.
    world.StepSeconds(2.9);
    EXPECT_FALSE(later->Available());
    world.StepSeconds(0.2);
    EXPECT_TRUE(later->Available());
}

TEST(ShelterInterest, ASearchWithoutTheAntagonistFails) {
    hush_test::World world;
    EventShelter shelter;
    auto interest = Unsearchable(shelter, true, 3);
    // An empty token is never cancelled, so the search goes on until it misses the antagonist. The
    // error is kept in the task and comes out at GetResult, not at this call.
    auto search = interest->Interact({});
    ASSERT_TRUE(search.IsCompleted());
    EXPECT_THROW(search.GetResult(), engine::InvalidOperationException);
    engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // The same interest with the same null arguments, but the token is cancelled beforehand. The
    // search must look at the token before it looks for the antagonist, or this would throw as
    // above.
    auto quiet = interest->Interact(cancelled.Token());
    ASSERT_TRUE(quiet.IsCompleted());
    EXPECT_NO_THROW(quiet.GetResult()) << "a cancelled search ends before anything";
}

// A search cancelled while the antagonist turns to the catch point stops there: no roll, no cool-down.
TEST(ShelterInterest, ASearchCancelledDuringTheTurnChangesNothing) {
    links_test::LinksWorld w("");
    EventShelter shelter;
    // The aliasing constructor with an empty owner gives a pointer that deletes nothing. The
    // machine stays owned by `w`, which is declared earlier and so outlives the interest.
    std::shared_ptr<links_test::Machine> machine(std::shared_ptr<void>(), w.machine.get());
    ShelterInterest interest(shelter, w.animator, w.body, w.stats, machine, true, w.Position(), kFacingLeft,
                             1, 1.0f, 0.5f, 10);
    shelter.OnEnter.Invoke();
    const auto before = w.Current();
    engine::CancellationTokenSource source;
    auto search = interest.Interact(source.Token());
    // The condition is never true, so this simply lets the time run while the antagonist turns.
    w.StepUntil([] { return false; }, 0.5);
    const float halfway = engine::Rotation::Angle(w.body->Rotation(), kFacingLeft);
    // More than 10 degrees are still missing, so the cancellation below falls in the middle of the
    // turn and not after it.
    EXPECT_GT(halfway, 10.0f);
    source.Cancel();
    ASSERT_TRUE(w.StepUntil([&] { return search.IsCompleted(); }, 1));
    // Rethrows whatever the search failed with, so this bare call checks that cancelling ended it
    // without an error.
    search.GetResult();
    // Time goes on after the end, so that a turn still running on its own would show as a changed
    // angle.
    w.StepUntil([] { return false; }, 1);
    EXPECT_NEAR(engine::Rotation::Angle(w.body->Rotation(), kFacingLeft), halfway, 1.0f)
        << "stopped where it was";
    // A cool-down of 10 would make the place unavailable if the search had started it. The player
    // is still inside because the shelter raised neither an exit nor an interruption.
    EXPECT_TRUE(interest.Available());
    EXPECT_TRUE(interest.InShelter());
    EXPECT_EQ(w.Current(), before);
}

}  // namespace shelter_interest_test
