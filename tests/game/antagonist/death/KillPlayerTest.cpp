// The kill over a real player, camera controller, interactor, continuous control, chase and phrase player;
// the death animation is a task the test completes. Death zones over a player trigger whose entry the test
// raises.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/content/Content.h"
#include "engine/math/Math.h"
#include "game/antagonist/death/DeathContent.h"
#include "game/antagonist/death/DeathRig.h"
#include "game/antagonist/death/DeathZone.h"
#include "game/antagonist/restore/BarnAbduction.h"
#include "game/antagonist/restore/DefaultRestore.h"
#include "game/core/animation/RecordingAnimation.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/interaction/DoorsContent.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/interaction/InteractionContent.h"
#include "game/interaction/PlayerTrigger.h"

namespace death_test {

using MainGame::DeathType;

// A continuous interaction that counts its interruptions.
struct Holding final : MainGame::IContinuous {
    // Hands out the same object on each call, created along with the struct, so it is never null
    // while nothing replaces it.
    std::shared_ptr<MainGame::ContiniousPermissions> Permessions() override { return permissions; }
    void Interrupt() override { ++interrupts; }
    std::shared_ptr<MainGame::ContiniousPermissions> permissions =
        std::make_shared<MainGame::ContiniousPermissions>();
    // Kill is expected to raise this to exactly 1. The count would also show a second
    // interruption, which a flag would hide.
    int interrupts = 0;
};

class KillPlayerTest : public ::testing::Test {
protected:
    // Both handlers write to the one list, so a test can compare the order of deaths and endings
    // as well as their number. An entry reads like "death Steam".
    KillPlayerTest() {
        kill.OnDeath.Subscribe(
            [this](DeathType type) { events.push_back("death " + std::string(EnumName(type))); });
        kill.OnDeathAnimationEnded.Subscribe(
            [this](DeathType type) { events.push_back("ended " + std::string(EnumName(type))); });
    }

    // A death animation that holds until `release` completes; counts its plays and keeps the last token.
    MainGame::KillPlayer::DeathAnimationPlay Holds(engine::TaskCompletionSource<>& release) {
        // `release` is captured by reference, so the source must outlive the animation that waits
        // on it; the tests declare it before calling Kill. The counter and the token are written
        // at the call, before anything is awaited, so both can be read as soon as Kill returns.
        return [this, &release](engine::CancellationToken token) {
            ++plays;
            lastToken = token;
            return release.GetTask();
        };
    }

    hush_test::RecordingAnimation::Trace trace;  // before the world: its animations write to it as they go
    // `death` and `kill` below are references into this rig. Members are built in the order of
    // their declaration, so the rig has to stay above them.
    DeathRig world;
    hush_test::DeathParts& death = *world.death;
    MainGame::KillPlayer& kill = *death.kill;
    std::vector<std::string> events;
    int plays = 0;
    // Overwritten at each play. A test with two kills has to copy the first token before the
    // second kill.
    engine::CancellationToken lastToken;
};

TEST_F(KillPlayerTest, KillFreezesThePlayerBeforeTheDeathAndFreesAllButTheLockAfterTheAnimation) {
    // Each piece of state starts opposite to what the kill should leave: an interaction held, a
    // chase running, the player unlocked and borders of 10. Without this set-up the later checks
    // could pass with Kill doing nothing.
    Holding holding;
    death.continuous->EnterContinious(holding);
    death.chase->StartChase();
    death.player->ChangeLockState(MainGame::PlayerLock::Unlock);
    death.camera->SetBorders({10, 10, 10, 10, 0});
    bool frozenAtDeath = false;
    // The state is sampled inside the event because the order matters. After Kill returns the
    // animation has already been started, and it could no longer be told whether the freeze came
    // before OnDeath. `plays == 0` proves that the play had not begun.
    kill.OnDeath.Subscribe([&](DeathType) {
        frozenAtDeath = death.player->Locked() && !death.interactor->IsActive() && holding.interrupts == 1 &&
                        !death.continuous->IsContinuous() && death.phrases->stops == 1 &&
                        !kill.DeathAnimation() && plays == 0;
    });

    engine::TaskCompletionSource<> release;
    kill.Kill(DeathType::Steam, Holds(release));
    EXPECT_TRUE(frozenAtDeath)
        << "locked, interactor off, interaction interrupted, line stopped, then OnDeath, then the play";
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(kill.DeathAnimation());
    // For the animation the camera follows no target, and its rig hangs on the player's camera
    // point instead.
    EXPECT_EQ(death.camera->CameraTarget(), nullptr);
    EXPECT_EQ(death.rig->parent(), death.player->CameraPoint());
    // The source is not completed yet, so stepping the world must not end the death by itself: no
    // "ended" entry, and the chase still runs.
    world.rig.Step(5);
    EXPECT_EQ(events, std::vector<std::string>{"death Steam"});
    EXPECT_TRUE(death.chase->IsChase());

    // Completing the source runs the rest of the kill inside this call. The checks below need no
    // step of the world.
    release.SetResult();
    EXPECT_EQ(events, (std::vector<std::string>{"death Steam", "ended Steam"}));
    EXPECT_FALSE(kill.DeathAnimation());
    EXPECT_FALSE(death.chase->IsChase());
    EXPECT_TRUE(death.interactor->IsActive());
    // The borders of 10 set at the start are gone, so the kill resets them to the default instead
    // of keeping the ones it found.
    EXPECT_EQ(death.camera->Borders(), death.camera->DefaultBorders());
    EXPECT_TRUE(death.player->Locked()) << "until a restore unlocks it";
}

// Kill checks nothing: a second one is a second death, and only the last animation's end is announced.
TEST_F(KillPlayerTest, ASecondKillCancelsTheFirstAnimationWhoseEndIsNeverAnnounced) {
    engine::TaskCompletionSource<> first;
    engine::TaskCompletionSource<> second;
    kill.Kill(DeathType::Catch, Holds(first));
    // Copied here because the next play overwrites `lastToken`, and the check below is about the
    // first animation's token.
    const engine::CancellationToken firstToken = lastToken;
    kill.Kill(DeathType::Fan, Holds(second));
    EXPECT_TRUE(firstToken.IsCancellationRequested());
    // The first animation completes after its cancellation. Its continuation must neither announce
    // "ended Catch" nor clear the flag, which now belongs to the second death.
    first.SetResult();
    EXPECT_TRUE(kill.DeathAnimation()) << "the second still plays";
    second.SetResult();
    EXPECT_EQ(events, (std::vector<std::string>{"death Catch", "death Fan", "ended Fan"}));
}

TEST_F(KillPlayerTest, DisposingDuringTheAnimationCancelsItAndNothingFollows) {
    engine::TaskCompletionSource<> release;
    kill.Kill(DeathType::Catch, Holds(release));
    // Disposed while the animation is still waiting, so the completion that follows arrives at a
    // kill that is already over.
    kill.Dispose();
    EXPECT_TRUE(lastToken.IsCancellationRequested());
    release.SetResult();
    EXPECT_EQ(events, std::vector<std::string>{"death Catch"});
    EXPECT_TRUE(kill.DeathAnimation()) << "a cancelled animation leaves the flag";
    // The interactor is switched back on by the steps after the animation, and a cancelled
    // animation does not reach them.
    EXPECT_FALSE(death.interactor->IsActive());
}

// A catch whose cutscene is missing must not leave the player frozen for good.
TEST_F(KillPlayerTest, AFailingAnimationIsLoggedAndTheDeathRoadGoesOn) {
    // The lambda is no coroutine, so it throws at the call itself and no task is ever returned.
    // The kill has to guard the call as well as the wait. "ended Catch" still follows, and the
    // restore that depends on it can go on.
    kill.Kill(DeathType::Catch,
              [](engine::CancellationToken) -> engine::Task<> { throw std::runtime_error("no cutscene"); });
    EXPECT_EQ(events, (std::vector<std::string>{"death Catch", "ended Catch"}));
    EXPECT_TRUE(world.rig.log.Contains("The death animation failed: no cutscene"));
}

// ---- Death zones ----

// A switchable message area that remembers its last switch.
class MessageArea final : public engine::Behaviour, public MainGame::IActivatable {
public:
    // Records each call, including repeated ones with the same value, so the tests can see exactly
    // how often the zone passes its switch on.
    void SetActive(bool active) override { switches.push_back(active); }
    std::vector<bool> switches;
};

class DeathZoneTest : public KillPlayerTest {
protected:
    DeathZoneTest() {
        // The warning comes first because MakeZone passes it to the zone it builds.
        message = &world.rig.Scene().CreateGameObject("Warning").AddComponent<MessageArea>();
        zone = &MakeZone(true);
    }

    // A zone of steam on a player trigger, with the warning as its message trigger.
    MainGame::DeathZone& MakeZone(bool withAnimation) {
        engine::GameObject& zoneObject = world.rig.Scene().CreateGameObject("Steam");
        // Kept inactive until the zone has its references and its KillPlayer, so that its
        // components do not wake half set up.
        zoneObject.SetActive(false);
        // The member points at the newest zone's trigger. After a second MakeZone, Enter raises
        // the new trigger and no longer the first.
        trigger = &zoneObject.AddComponent<MainGame::Interaction::PlayerTrigger>();
        engine::Ref<MainGame::Animations::BaseAnimation> animationRef;
        // Without an animation the reference stays empty, and `animation` keeps pointing at the
        // one of the zone made before.
        if (withAnimation) {
            animation = &zoneObject.AddComponent<hush_test::RecordingAnimation>();
            animation->Record("steam", trace);
            animationRef = animation;
        }
        auto& made =
            zoneObject.AddComponent<MainGame::DeathZone>(trigger, animationRef, message, DeathType::Steam);
        made.Construct(death.kill);
        zoneObject.SetActive(true);
        return made;
    }
    // Raises the trigger's event directly with the player's body, so no physics step is needed to
    // enter the zone.
    void Enter() { trigger->OnEnter.Invoke(*world.rig.parts.playerBody); }

    MainGame::Interaction::PlayerTrigger* trigger = nullptr;
    hush_test::RecordingAnimation* animation = nullptr;
    MessageArea* message = nullptr;
    MainGame::DeathZone* zone = nullptr;
};

TEST_F(DeathZoneTest, EnteringKillsWithTheZonesTypeAndPlaysItsAnimationToTheEnd) {
    Enter();
    EXPECT_EQ(events, std::vector<std::string>{"death Steam"});
    EXPECT_EQ(trace, (hush_test::RecordingAnimation::Trace{"steam:start", "steam:play"}));
    // The end is looked for after a step of the world, unlike the tests with a completion source,
    // where it comes within the call.
    animation->Finish();
    world.rig.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"death Steam", "ended Steam"}));
}

TEST_F(DeathZoneTest, SwitchedOffTheZoneAndItsMessageAreOffAndSwitchedOnItKillsAgain) {
    // One call does two things: it deactivates the zone's own object and passes the same value to
    // the message.
    zone->SetActive(false);
    EXPECT_FALSE(zone->gameObject().activeSelf());
    EXPECT_EQ(message->switches, std::vector<bool>{false});
    // The event is raised on the trigger even though its object is inactive, so the silence comes
    // from the zone having stopped listening.
    Enter();
    EXPECT_TRUE(events.empty()) << "a switched-off zone does not listen";

    zone->SetActive(true);
    EXPECT_EQ(message->switches, (std::vector<bool>{false, true}));
    Enter();
    EXPECT_EQ(events, std::vector<std::string>{"death Steam"});
}

TEST_F(DeathZoneTest, AZoneWithoutAnimationStillKillsAndLogsTheFault) {
    // The fixture's zone is switched off first, which leaves the new zone as the one that can
    // kill.
    zone->SetActive(false);
    MakeZone(false);
    Enter();
    // Both entries are there without a step: the missing animation fails at once, and the kill
    // goes on to its end as with any failing animation.
    EXPECT_EQ(events, (std::vector<std::string>{"death Steam", "ended Steam"}));
    EXPECT_TRUE(world.rig.log.Contains("no death animation"));
}

// ---- As content ----

// The death road's scene objects read from a scene file (content/death/scenes/Death.json).
TEST_F(KillPlayerTest, DeathZonesAndRestorePlacesComeFromContent) {
    // The registrations come before the load, so that the component types named in the scene file
    // are known when it is read.
    MainGame::RegisterDeathContent();
    MainGame::Interaction::RegisterInteractionContent();
    MainGame::Interaction::RegisterDoorsContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/death");
    engine::Scene& scene = world.rig.Scene();
    engine::Content::LoadSceneInto("Death", scene);

    auto* zone = scene.Find("Steam")->GetComponent<MainGame::DeathZone>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Type(), DeathType::Steam);
    // A zone read from content has its type and references but no KillPlayer yet, so Construct
    // must come before the trigger is raised.
    zone->Construct(death.kill);
    scene.Find("Steam")->GetComponent<MainGame::Interaction::PlayerTrigger>()->OnEnter.Invoke(
        *world.rig.parts.playerBody);
    EXPECT_EQ(events, (std::vector<std::string>{"death Steam", "ended Steam"})) << "no animation: logged";

    auto* place = scene.Find("SteamRestore")->GetComponent<MainGame::DefaultRestore>();
    ASSERT_NE(place, nullptr);
    // Restoring moves the player to the place read from the file, (1, 0, 2). The null first
    // argument does not stop this place from doing so.
    place->Restore(nullptr, *death.player);
    EXPECT_LT(engine::Vector::Distance(death.player->Position(), {1, 0, 2}), 1e-3f);

    auto* barn = scene.Find("Barn")->GetComponent<MainGame::BarnAbduction>();
    ASSERT_NE(barn, nullptr);
    EXPECT_EQ(barn->Type(), MainGame::AbductionType::Barn);
    auto* fake = scene.Find("Barn/Fake")->GetComponent<MainGame::Interaction::FakeInteraction>();
    EXPECT_TRUE(fake->IsAvailable());
    // The fake interaction is available as loaded, and initializing the barn turns it off.
    // Checking it before and after shows that the change comes from this call.
    barn->Initialize();
    EXPECT_FALSE(fake->IsAvailable());
}

}  // namespace death_test
