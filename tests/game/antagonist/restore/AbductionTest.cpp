// The catch's restorer over escape places of the test's own (which record what they are asked), and the
// barn over a real fake door, one-shot door, projectile trigger and wake-up cutscene.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Random.h"
#include "game/antagonist/PlayerAbduction.h"
#include "game/antagonist/death/DeathRig.h"
#include "game/antagonist/restore/BarnAbduction.h"
#include "game/core/animation/RecordingAnimation.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "support/RecordEvent.h"

namespace restore_test {

using MainGame::AbductionType;

// An escape place of a kind that records its calls; its wake-up holds until `release` completes.
class TestPlace final : public engine::Behaviour, public MainGame::IRestoreBehaviourOf<AbductionType> {
public:
    // Keeps a reference to the trace, not a copy, so the vector has to outlive the place. The
    // fixture sees to that by declaring its trace before the rig whose scene holds the places.
    TestPlace(AbductionType type, std::vector<std::string>& trace) : _type(type), _trace(trace) {}
    [[nodiscard]] AbductionType Type() const override { return _type; }
    void Initialize() override { Write("init"); }
    void Restore(MainGame::AntagonistBrain::Antagonist*, MainGame::Character::Player&) override {
        Write("restore");
    }
    // The token is ignored on purpose here: cancelling does not end this task, only `release`
    // does. So when a cancelled wake-up stays unannounced, it is the restorer that looked at the
    // token, not the place.
    engine::Task<> PlayAnimation(engine::CancellationToken) override {
        Write("wake-up");
        return release.GetTask();
    }
    engine::TaskCompletionSource<> release;

private:
    // Entries read as the kind's name and then the call, for example "Barn restore", so a single
    // trace tells which place was asked, for what and in which order.
    void Write(const std::string& what) { _trace.push_back(std::string(EnumName(_type)) + " " + what); }
    AbductionType _type;
    std::vector<std::string>& _trace;
};

class AbductionTest : public ::testing::Test {
protected:
    // A fixed seed makes every run of the tests draw the same way.
    AbductionTest() { engine::Random::InitState(3); }

    // Builds a new restorer over one new place per kind, in the order given. Places of an earlier
    // call stay in the scene until the test destroys them, and the returned reference is good only
    // until the next call, which replaces `abduction`.
    MainGame::PlayerAbduction& Abduction(const std::vector<AbductionType>& kinds) {
        std::vector<engine::Ref<MainGame::PlayerAbduction::Place>> places;
        for (AbductionType kind : kinds)
            places.emplace_back(
                &world.rig.Scene().CreateGameObject("Place").AddComponent<TestPlace>(kind, trace));
        abduction =
            std::make_shared<MainGame::PlayerAbduction>(death.player, world.antagonist, death.state, places);
        // The restorer's events go into the same trace as the places' calls, which is what lets a
        // test check that the place is restored before the abduction is announced.
        abduction->OnAbduct.Subscribe(
            [this](AbductionType t) { trace.push_back("abduct " + std::string(EnumName(t))); });
        abduction->OnAbductAnimationEnd.Subscribe([this] { trace.push_back("abduct end"); });
        return *abduction;
    }
    // Returns the first place of the kind, so a test should have just one of each alive. A missing
    // kind throws and fails the test with a reason, where a null would crash it.
    TestPlace& Place(AbductionType kind) {
        for (auto* place : world.rig.Scene().FindObjectsOfType<TestPlace>(true))
            if (place->Type() == kind) return *place;
        throw engine::InvalidOperationException("no place");
    }

    // Declared before the rig, so it is destroyed after it: places and events in the rig's scene
    // hold references to this vector.
    std::vector<std::string> trace;
    death_test::DeathRig world;
    // An alias into the rig, so it must stay below `world`, whose constructor makes the object it
    // refers to.
    hush_test::DeathParts& death = *world.death;
    std::shared_ptr<MainGame::PlayerAbduction> abduction;
};

// A continued run goes back to the saved place; a new one draws among the scene's places.
TEST_F(AbductionTest, TheSavedTypeWhenContinuingElseADrawnPlaceElseNone) {
    // An empty `expected` does double duty: nothing may be traced and TryRestore must return
    // false.
    struct Case {
        bool continued;
        std::optional<AbductionType> saved;
        std::vector<AbductionType> places;
        std::vector<std::string> expected;  // empty: none
    };
    // The third case is the strict one: the saved type is Pit but the scene has only Barn and
    // Container, so nothing is restored and no other place is drawn instead. The new runs offer at
    // most one place, so their outcome does not hang on the random numbers.
    const std::vector<Case> cases = {
        {true,
         AbductionType::Container,
         {AbductionType::Barn, AbductionType::Container},
         {"Container restore", "abduct Container"}},
        {true,
         AbductionType::Barn,
         {AbductionType::Barn, AbductionType::Container},
         {"Barn restore", "abduct Barn"}},
        {true, AbductionType::Pit, {AbductionType::Barn, AbductionType::Container}, {}},
        {false, std::nullopt, {AbductionType::Container}, {"Container restore", "abduct Container"}},
        {false, std::nullopt, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "continued " << c.continued << ", places " << c.places.size());
        trace.clear();
        death.state->SetContinue(c.continued);
        // Only the continued cases save a type. The loop itself never clears it, as all the cases
        // share one game state.
        if (c.saved) death.state->SetAbductionType(*c.saved);
        MainGame::PlayerAbduction& restorer = Abduction(c.places);
        EXPECT_EQ(restorer.Type(), MainGame::RestoreType::Catch);
        EXPECT_EQ(restorer.TryRestore(), !c.expected.empty());
        EXPECT_EQ(trace, c.expected);
        // Each case needs a scene with its own places only. The step after the loop gives the
        // destruction a frame to take effect before the next case adds new ones.
        for (auto* place : world.rig.Scene().FindObjectsOfType<TestPlace>(true))
            engine::Destroy(place->gameObject());
        world.rig.Step();
    }
}

TEST_F(AbductionTest, TheWakeUpIsThePlacesAndItsEndIsNotAnnouncedWhenCancelled) {
    death.state->SetContinue(false);
    MainGame::PlayerAbduction& restorer = Abduction({AbductionType::Barn});
    // Before any TryRestore the restorer has no place to wake the player in, so it must hand back
    // a finished task and call nobody, instead of waiting on a wake-up that cannot come.
    engine::CancellationTokenSource nothingChosen;
    auto none = restorer.PlayAnimation(nothingChosen.Token());
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_TRUE(trace.empty()) << "no place chosen yet";

    // Chooses the barn, the only place there is; the PlayAnimation calls below go to the place
    // chosen here.
    ASSERT_TRUE(restorer.TryRestore());
    engine::CancellationTokenSource cancelled;
    auto wakeUp = restorer.PlayAnimation(cancelled.Token());
    // The order matters: cancel while the wake-up is still held, then let it finish. The restorer
    // resumes with a cancelled token, so the trace ends at "Barn wake-up" with no "abduct end"
    // after it.
    cancelled.Cancel();
    Place(AbductionType::Barn).release.SetResult();
    EXPECT_EQ(trace, (std::vector<std::string>{"Barn restore", "abduct Barn", "Barn wake-up"}));

    // The old source is already completed and would hand out a finished task. A new one has to be
    // in place before the next PlayAnimation, so that the second wake-up really waits.
    Place(AbductionType::Barn).release = {};
    engine::CancellationTokenSource played;
    auto again = restorer.PlayAnimation(played.Token());
    // No rig step follows, so the restorer must carry on within this call for "abduct end" to be
    // in the trace at the next line.
    Place(AbductionType::Barn).release.SetResult();
    EXPECT_EQ(trace.back(), "abduct end");
}

TEST_F(AbductionTest, InitializesEveryPlace) {
    // Nothing is chosen here: initializing goes to each place in the order of the list, unlike
    // restoring, which goes to one.
    Abduction({AbductionType::Barn, AbductionType::Pit}).Initialize();
    EXPECT_EQ(trace, (std::vector<std::string>{"Barn init", "Pit init"}));
}

// ---- The barn ----

// Something thrown, as far as the barn's trigger cares.
struct Thrown final : MainGame::Interaction::IThrowable {
    // The value plays no part in these tests: the object is only handed to the trigger's event and
    // never really thrown.
    [[nodiscard]] float Force() const override { return 1; }
    void Throw(const engine::Vector3&) override {}
    void ChangeForce(float) override {}
};

// Takes the rig and the trace from the base fixture but never builds a PlayerAbduction: the barn
// is called directly, so the trace holds only what its two event lists write.
class BarnTest : public AbductionTest {
protected:
    BarnTest() {
        engine::Scene& scene = world.rig.Scene();
        engine::GameObject& object = scene.CreateGameObject("Barn");
        // The barn stays off while its children and components are added, so that nothing goes
        // live before the cutscene has its animation and services and the barn has its parts.
        object.SetActive(false);
        playerPoint = &scene.CreateGameObject("BarnPlayer", &object.transform()).transform();
        fake = &scene.CreateGameObject("Fake", &object.transform())
                    .AddComponent<MainGame::Interaction::FakeInteraction>();
        door = &scene.CreateGameObject("Door", &object.transform())
                    .AddComponent<MainGame::Interaction::SingleOpenDoor>(nullptr, false);
        trigger = &scene.CreateGameObject("Fuse", &object.transform())
                       .AddComponent<MainGame::AntagonistBrain::Stun::ProjectileTrigger>();
        engine::GameObject& cutsceneObject = scene.CreateGameObject("Wake", &object.transform());
        wakeAnimation = &cutsceneObject.AddComponent<hush_test::RecordingAnimation>();
        wakeAnimation->Record("wake", animations);
        cutscene = &cutsceneObject.AddComponent<MainGame::Cutscenes::CutScenePlayer>();
        cutscene->Animation = wakeAnimation;
        cutscene->Construct(hide, continuous);
        // Two lists write to one trace: "woken" comes from the events after the wake-up,
        // "electricity off" from those of the unlocking. The empty vector means there is no point
        // to send the antagonist to.
        barn = &object.AddComponent<MainGame::BarnAbduction>(
            playerPoint, std::vector<engine::Ref<engine::Transform>>{},
            MainGame::Events::EventList{std::make_shared<hush_test::RecordEvent>(trace, "woken")},
            MainGame::BarnAbduction::Parts{
                cutscene,
                fake,
                door,
                trigger,
                {std::make_shared<hush_test::RecordEvent>(trace, "electricity off")}});
        object.SetActive(true);
        // Comes last, once all the parts are connected and the barn is on.
        barn->Initialize();
    }
    // The rig's scene outlives this fixture's members, and its teardown still writes to the animation's
    // trace.
    ~BarnTest() override {
        // Static because the base fixture destroys the rig after `animations` is already gone; a
        // local would be gone by then as well.
        static hush_test::RecordingAnimation::Trace afterTheTest;
        wakeAnimation->Record("wake", afterTheTest);
    }

    // An abduction into the barn, its wake-up played to the end.
    void AbductHere() {
        engine::CancellationTokenSource source;
        auto play = barn->PlayAnimation(source.Token());
        // Ends the recorded animation by hand; the step after it lets the cutscene and the barn's
        // code behind it run on to the events.
        wakeAnimation->Finish();
        world.rig.Step();
        ASSERT_TRUE(play.IsCompleted());
        play.GetResult();
    }
    // Raises the trigger's event directly, so no collider or flying object is needed.
    void Throw() { trigger->OnProjectileEnter.Invoke(thrown); }
    // (door usable, fake door usable)
    std::pair<bool, bool> Doors() const { return {door->IsAvailable(), fake->IsAvailable()}; }

    hush_test::RecordingAnimation::Trace animations;
    std::shared_ptr<MainGame::HidePlayer> hide = std::make_shared<MainGame::HidePlayer>();
    std::shared_ptr<MainGame::ContinuousControl> continuous = std::make_shared<MainGame::ContinuousControl>();
    // The scene owns the objects behind these raw pointers; they are good for as long as the rig
    // keeps the barn.
    engine::Transform* playerPoint = nullptr;
    MainGame::Interaction::FakeInteraction* fake = nullptr;
    MainGame::Interaction::SingleOpenDoor* door = nullptr;
    MainGame::AntagonistBrain::Stun::ProjectileTrigger* trigger = nullptr;
    hush_test::RecordingAnimation* wakeAnimation = nullptr;
    MainGame::Cutscenes::CutScenePlayer* cutscene = nullptr;
    MainGame::BarnAbduction* barn = nullptr;
    Thrown thrown;
};

TEST_F(BarnTest, EachAbductionLocksTheBarnAndOnlyTheFirstThrowAfterItUnlocks) {
    EXPECT_FALSE(fake->IsAvailable()) << "no fake door before an abduction";
    AbductHere();
    EXPECT_EQ(trace, std::vector<std::string>{"woken"});
    // Locked means the real door is out of use and the fake one answers in its stead; unlocking
    // swaps the pair to (true, false).
    EXPECT_EQ(Doors(), std::make_pair(false, true));
    EXPECT_FALSE(barn->IsUnlocked());

    Throw();
    // The second throw finds the barn already unlocked, so "electricity off" must still be there
    // only once.
    Throw();
    EXPECT_EQ(trace, (std::vector<std::string>{"woken", "electricity off"}));
    EXPECT_EQ(Doors(), std::make_pair(true, false));
    // Being usable is not enough for a one-shot door: its state must also read as not used up.
    EXPECT_EQ(door->StateTitle(), MainGame::Interaction::DisposableState::Available);

    // A new abduction also makes the barn listen for a throw again, which the second "electricity
    // off" at the end shows.
    AbductHere();
    EXPECT_EQ(Doors(), std::make_pair(false, true)) << "locked again";
    Throw();
    EXPECT_EQ(trace, (std::vector<std::string>{"woken", "electricity off", "woken", "electricity off"}));
}

TEST_F(BarnTest, ACancelledWakeUpRunsNoEvents) {
    engine::CancellationTokenSource source;
    auto play = barn->PlayAnimation(source.Token());
    // Cancelled in the middle of the cutscene, which is then still finished and stepped. That
    // gives the code after it the chance to run the events, so the empty trace means something.
    source.Cancel();
    wakeAnimation->Finish();
    world.rig.Step();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Doors(), std::make_pair(false, true)) << "the lock came before the cutscene";
}

}  // namespace restore_test
