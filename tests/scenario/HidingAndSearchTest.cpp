// Hiding places and the antagonist's searches, in-process on a copy of the demo location with its barrel and
// locker and a crouch and a look-out spot added: the player enters, looks out, goes
// back and leaves through the three permission rows (the back action does nothing while entering, an
// interrupt raises OnInterrupted and not OnExit); a barrel search pulls the player out with the barrel's
// own catch into the death road when the roll allows it and otherwise cools the barrel down; a locker catch
// plays the locker's animator and ends with its door shut; the crouch and look-out spots turn the
// antagonist and cool down.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DemoLocation.h"
#include "Run.h"
#include "engine/animation/Animator.h"
#include "engine/async/Cancellation.h"
#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/json/JsonFwd.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/antagonist/interest/SearchSpots.h"
#include "game/antagonist/interest/ShelterInterest.h"
#include "game/antagonist/interest/WayPoint.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/GameState.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/interaction/Opening.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"
#include "game/presentation/cutscenes/CatchCutsceneManager.h"
#include "game/presentation/shelters/HidingPlaces.h"

namespace {

using MainGame::AgentAnimator::CatchPose;
using MainGame::AntagonistBrain::States::EnemyState;
using ::testing::ElementsAre;

// A crouch spot and a right look-out spot of one way-point group of their own (outside the patrol zone).
constexpr const char* kSpots = R"({"name": "Spots", "transform": {"position": [0, 0, -8]},
  "components": [{"type": "WayPoint", "_points": [], "_pointsOfInterest": ["Spots/Crouch:CrouchInterest",
                  "Spots/LookOut:LookOutInterest"]}],
  "children": [
    {"name": "Crouch", "transform": {"position": [-1, 0, 0], "rotation": [0, 90, 0]},
     "components": [{"type": "CrouchInterest", "_weight": 1, "_availableTime": 6, "_availableAtStart": true}]},
    {"name": "LookOut", "transform": {"position": [1, 0, 0], "rotation": [0, -90, 0]},
     "components": [{"type": "LookOutInterest", "_side": "Right", "_weight": 1}]}]})";

// The permission row as "returnable camera item", the three values that differ between the rows.
std::string Row(const MainGame::ContiniousPermissions& p) {
    // Format writes bools as "True" and "False", so a place that is still being entered reads
    // "False False False", which the constants below match letter for letter.
    return engine::Format("{0} {1} {2}", p.CanReturn(), p.CanMoveCamera(), p.CanInteractItem());
}
// The first value, CanReturn, is what separates the rows in use: with it False here and in the
// leaving row, the back action takes effect only in the hidden row.
const std::string kInitialRow = "False False False";
const std::string kHiddenRow = "True True True";
const std::string kLeavingRow = "False False True";

// Each test calls Start, which writes a fresh content copy, starts a run on it and binds the
// handles; then Follow, Hide and Search drive one place while events, rows and poses collect what
// it reports. Those three lists belong to the fixture and not to the run, so Start does not empty
// them, and a test that starts more than once clears them itself.
class HidingAndSearch : public hush_test::DemoLocation {
protected:
    // The content root is static and outlives the fixture, so it is pointed back at the tests' own
    // content for whatever test comes next. The run goes first, while the root it was started on
    // is still set.
    ~HidingAndSearch() override {
        run.reset();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }

    // The game's content with the spots added, the barn the only escape place, the locker's door open for
    // 3 s and every difficulty catching in a hiding place with `chance` percent; then a new game there, the
    // antagonist switched off.
    void Start(int chance) {
        // A test may start several runs; the old one ends before the content root moves to another
        // folder.
        run.reset();
        // The counter gives each start a folder of its own: the barrel search test, with its three
        // cases, uses content-1, content-2 and content-3, so no case reads files edited by
        // another.
        const auto root = folder.Path() / ("content-" + std::to_string(++starts));
        hush_test::CopyGameContent(root);
        auto scene = engine::json::Parse(hush_test::ReadAll(root / "scenes/demo.json"));
        // The scene is rebuilt into a new array, so leaving an object out is just not copying it.
        auto demo = engine::JsonValue::array();
        for (auto& object : scene) {
            // With these two gone the barn is the one place a caught player can be restored to,
            // which lets the search test compare the position with Barn/PlayerPoint without
            // depending on a random choice.
            if (object["name"] == "Container" || object["name"] == "Pit") continue;
            if (object["name"] == "HidingLocker")
                for (auto& component : object["components"])
                    if (component["type"] == "LockerShelter") component["_openingDuration"] = 3;
            // Copied after the edit above, so the locker goes into the new scene with its 3 s
            // opening.
            demo.push_back(object);
        }
        demo.push_back(engine::json::Parse(kSpots));
        hush_test::WriteAll(root / "scenes/demo.json", demo.dump());
        // All four levels get the same chance, so the outcome of a search does not depend on which
        // difficulty the new game picks.
        for (const char* level : {"Low", "Medium", "Hard", "Ghost"}) {
            const auto path = root / "assets/Difficulty" / (std::string(level) + ".json");
            auto difficulty = engine::json::Parse(hush_test::ReadAll(path));
            difficulty["_getFromShelterChance"] = chance;
            hush_test::WriteAll(path, difficulty.dump());
        }
        // Has to come before StartRun, or the run would load its scene and difficulties from the
        // previous root.
        engine::Content::SetRoot(root);
        StartRun(false);
        Bind();
    }

    // The game state lives in the project container and the rest in the scene's. Every Start
    // resolves them anew, as handles from an earlier run would go on pointing at that run's
    // objects.
    void Bind() {
        using namespace MainGame;
        engine::Container& level = *run->SceneContainer();
        state = run->ProjectContainer().Resolve<GameState>();
        player = level.Resolve<Character::Player>();
        continuous = level.Resolve<ContinuousControl>();
        hide = level.Resolve<HidePlayer>();
        machine = level.Resolve<AntagonistBrain::States::AntagonistStateMachine>();
        antagonist = level.Resolve<AntagonistBrain::Antagonist>();
        bindings = level.Resolve<AntagonistBrain::AntagonistBindings>();
        camera = level.Resolve<Character::CameraMotion>();
        kill = level.Resolve<KillPlayer>();
        restore = level.Resolve<RestorePlayer>();
        level.Resolve<Presentation::CatchCutsceneManager>()->OnCatch.Subscribe(
            [this](CatchPose pose) { poses.push_back(pose); });
        // Deaths and restores go into the same list as the place's events, so one ElementsAre can
        // check their order, as in "death", "restored".
        kill->OnDeath.Subscribe([this](DeathType) { Note("death"); });
        restore->OnRestoreAnimationEnded.Subscribe([this](RestoreType) { Note("restored"); });
        // Held where the test puts it, its animations still running (searches wait for them).
        machine->MoveToState<AntagonistBrain::States::DisabledState>();
        // Comes after the state change so that this speed is the one that stays, whatever the
        // switch did to it.
        bindings->Animator().SetAnimatorSpeed(1);
    }

    // Throws instead of returning null, so a mistyped path fails the test with its name. The
    // reference belongs to the current scene: fetch it again after another Start. For objects that
    // may be inactive use Object.
    template <class T>
    T& Component(const char* path) {
        engine::GameObject* object = scenes.ActiveScene().Find(path);
        if (!object) throw std::runtime_error(std::string("no object ") + path);
        T* component = object->GetComponent<T>();
        if (!component) throw std::runtime_error(std::string("no component on ") + path);
        return *component;
    }
    // Inactive ones too: through the top object's transform.
    engine::GameObject& Object(const std::string& path) {
        // "HidingBarrel/FakeLid" splits into the top object "HidingBarrel" and the rest "FakeLid".
        // The path needs a slash: without one, npos + 1 wraps to 0 and the whole name would be
        // looked up beneath itself. The top object itself must be active.
        const auto slash = path.find('/');
        engine::GameObject* top = scenes.ActiveScene().Find(path.substr(0, slash));
        engine::Transform* child = top ? top->transform().Find(path.substr(slash + 1)) : nullptr;
        if (!child) throw std::runtime_error("no object " + path);
        return child->gameObject();
    }
    // Does no check of its own, so the path has to name an active object of the scene.
    engine::Transform& Point(const char* path) { return scenes.ActiveScene().Find(path)->transform(); }

    // Follows the place's three events and every change of its permission row.
    void Follow(MainGame::Interaction::Shelter& shelter) {
        // Records only from the call on. A test that calls this after Hide, as the cutscene one
        // does, sees neither OnEnter nor the change to the hidden row.
        shelter.OnEnter.Subscribe([this] { Note("OnEnter"); });
        shelter.OnExit.Subscribe([this] { Note("OnExit"); });
        shelter.OnInterrupted.Subscribe([this] { Note("OnInterrupted"); });
        // The place's own record, alive as long as the place (a handle here would keep it alive for good).
        MainGame::ContiniousPermissions* permissions = shelter.Permessions().get();
        // Only changes are recorded, so the initial row never shows up by itself: an empty list
        // means the place has not left the row it had when followed.
        permissions->OnChanged.Subscribe([this, permissions] { rows.push_back(Row(*permissions)); });
    }
    // Into the place, to the end of its entry.
    void Hide(MainGame::Interaction::Shelter& shelter) {
        player->SetPosition(shelter.transform().position() + engine::Vector3(0, 0, -1.5f));
        shelter.Interact(*player);
        // 90 frames, enough for the whole entry; the assertion below fails if the entry ever grows
        // longer than that.
        StepSeconds(1.5);
        // A fatal assertion leaves only this helper, not the test, so callers wrap Hide in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(Row(*shelter.Permessions()), kHiddenRow);
    }
    // The antagonist at the place's catch point, searching it as its look-around would.
    engine::Task<> Search(MainGame::Interaction::Shelter& shelter, engine::CancellationToken token = {}) {
        // The tests compare rotations after the search, so the antagonist is put on the spot
        // directly and no walking is involved.
        antagonist->SetPosition(shelter.Position());
        // Interact has two forms: with the player it is the entry into the place, with a token it
        // is the antagonist's search. The search moves on only as frames are stepped, so callers
        // keep the task and poll IsCompleted.
        return shelter.Interact(std::move(token));
    }

    void Note(std::string what) { events.push_back(std::move(what)); }
    bool Has(const std::string& what) const {
        return std::find(events.begin(), events.end(), what) != events.end();
    }
    // Time is counted in frames of 1/60 s. Adding a half rounds to the nearest frame, since the
    // cast alone would drop one whenever the product falls just under a whole number; 1.3 s gives
    // 78 frames.
    void StepSeconds(double seconds) { app.StepFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // The condition is checked before each frame, so one that already holds costs no time. A limit
    // of 5 s means at most 300 frames; running out returns false and does not throw, so callers
    // assert the result.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            app.StepFrames(1);
        }
        // The condition may have come true in the very last frame, which the loop has not looked
        // at yet.
        return done();
    }
    // Distance on the ground plane; the body and the marker it is compared with may differ in
    // height.
    static float Flat(const engine::Vector3& a, const engine::Vector3& b) {
        return engine::Vector::Distance(engine::Vector3(a.x, 0, a.z), engine::Vector3(b.x, 0, b.z));
    }

    std::shared_ptr<MainGame::GameState> state;
    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<MainGame::ContinuousControl> continuous;
    std::shared_ptr<MainGame::HidePlayer> hide;
    std::shared_ptr<MainGame::AntagonistBrain::States::AntagonistStateMachine> machine;
    std::shared_ptr<MainGame::AntagonistBrain::Antagonist> antagonist;
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistBindings> bindings;
    std::shared_ptr<MainGame::Character::CameraMotion> camera;
    std::shared_ptr<MainGame::KillPlayer> kill;
    std::shared_ptr<MainGame::RestorePlayer> restore;
    int starts = 0;
    std::vector<std::string> events;
    std::vector<std::string> rows;
    std::vector<CatchPose> poses;
};

TEST_F(HidingAndSearch, ThePlayerEntersLooksOutGoesBackAndLeaves) {
    ASSERT_NO_FATAL_FAILURE(Start(25));
    auto& barrel = Component<MainGame::Interaction::BarrelShelter>("HidingBarrel");
    Follow(barrel);
    // This handle is a local and goes with the test; one captured in the place's own event would
    // form a cycle.
    const auto permissions = barrel.Permessions();
    EXPECT_EQ(Row(*permissions), kInitialRow);
    EXPECT_EQ(permissions->PlayerLock(), MainGame::PlayerLock::LockFull);
    EXPECT_TRUE(permissions->CanAntagonistWatch());
    EXPECT_TRUE(permissions->ShowReturnButton());
    EXPECT_FALSE(permissions->CanInteract() || permissions->CanPause() || permissions->ShowCursor());

    // Starts 1.5 units away, so finding the body at the Inside point below proves that the entry
    // moved it.
    player->SetPosition(barrel.transform().position() + engine::Vector3(0, 0, -1.5f));
    barrel.Interact(*player);
    // No frame has been stepped yet: the event, the hidden flag, the current continuous action and
    // the body's move all happen inside the Interact call.
    EXPECT_THAT(events, ElementsAre("OnEnter"));
    EXPECT_TRUE(hide->IsHid());
    EXPECT_EQ(hide->CurrentShelter(), &barrel);
    EXPECT_EQ(continuous->CurrentContinuous(), &barrel);
    EXPECT_LT(Flat(player->Position(), Point("HidingBarrel/Inside").position()), 0.05f);

    continuous->Back();  // ignored while entering
    StepSeconds(0.2);
    EXPECT_TRUE(rows.empty());
    // With the 0.2 s above this makes 1.5 s, the same time Hide allows for an entry.
    StepSeconds(1.3);
    // One row only: the early back action was dropped and not kept for later, or the leaving row
    // would follow here.
    EXPECT_THAT(rows, ElementsAre(kHiddenRow));
    // IsAvailable is the player's side, whether the place can be entered. Available, used in the
    // search tests, is the antagonist's side and stays true while somebody hides inside.
    EXPECT_FALSE(barrel.IsAvailable());
    EXPECT_EQ(camera->CameraTarget(), &Point("HidingBarrel/Look")) << "looking out of the barrel";
    barrel.Interact(*player);  // a place in use cannot be used again
    EXPECT_THAT(events, ElementsAre("OnEnter"));

    continuous->Back();
    // The leaving row is set within the Back call, before any frame, so a second back action is
    // already refused.
    EXPECT_THAT(rows, ElementsAre(kHiddenRow, kLeavingRow));
    StepSeconds(2);
    EXPECT_THAT(events, ElementsAre("OnEnter", "OnExit"));
    EXPECT_FALSE(hide->IsHid());
    EXPECT_FALSE(continuous->IsContinuous());
    EXPECT_TRUE(barrel.IsAvailable());
    EXPECT_EQ(camera->CameraTarget(), player->CameraPoint()) << "the camera is back in the player";
    EXPECT_LT(Flat(player->Position(), Point("HidingBarrel/Inside").position()), 0.05f) << "the body stays";
}

TEST_F(HidingAndSearch, AnInterruptDuringTheEntryRaisesOnInterruptedNotOnExit) {
    ASSERT_NO_FATAL_FAILURE(Start(25));
    auto& locker = Component<MainGame::Interaction::LockerShelter>("HidingLocker");
    Follow(locker);
    player->SetPosition(locker.transform().position() + engine::Vector3(0, 0, -1.5f));
    locker.Interact(*player);
    // 12 frames, well inside the entry, so the interrupt meets it halfway.
    StepSeconds(0.2);
    continuous->Interrupt();
    EXPECT_THAT(events, ElementsAre("OnEnter", "OnInterrupted"));
    EXPECT_TRUE(locker.IsAvailable());
    EXPECT_FALSE(continuous->IsContinuous());
    // Longer than a full entry, so an entry that was still running in spite of the interrupt would
    // show up in the events or rows.
    StepSeconds(2);
    EXPECT_THAT(events, ElementsAre("OnEnter", "OnInterrupted"));
    EXPECT_TRUE(rows.empty()) << "the entry stopped at the initial row";
    EXPECT_EQ(Row(*locker.Permessions()), kInitialRow);
    EXPECT_FALSE(locker.Interest()->InShelter());
}

TEST_F(HidingAndSearch, TheLockerDoorOpensAndClosesOnceOnEachWay) {
    ASSERT_NO_FATAL_FAILURE(Start(25));
    auto& locker = Component<MainGame::Interaction::LockerShelter>("HidingLocker");
    auto& door = Component<MainGame::Interaction::Opening>("HidingLocker/Door");
    Follow(locker);
    int opened = 0, closed = 0;
    door.OnOpening().Subscribe([&] { ++opened; });
    door.OnClosed().Subscribe([&] { ++closed; });
    ASSERT_NO_FATAL_FAILURE(Hide(locker));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 0) << "open for its opening duration";
    // 1.5 s of hiding plus 2.5 s makes 4 s since the entry began, past the 3 s opening duration
    // that Start sets.
    StepSeconds(2.5);
    EXPECT_EQ(closed, 1);
    continuous->Back();
    // Again more than the 3 s opening, so the door has time to open and shut on the way out.
    StepSeconds(4);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 2);
    EXPECT_THAT(events, ElementsAre("OnEnter", "OnExit"));
}

// A scene cutscene played while hidden hands the player back to the hiding place in its hidden row.
TEST_F(HidingAndSearch, AfterACutsceneThePlayerIsHiddenAgain) {
    ASSERT_NO_FATAL_FAILURE(Start(25));
    auto& barrel = Component<MainGame::Interaction::BarrelShelter>("HidingBarrel");
    ASSERT_NO_FATAL_FAILURE(Hide(barrel));
    // Followed only once hidden, so the lists hold just what the cutscene and the exit cause.
    Follow(barrel);
    auto cutscene = Component<MainGame::Cutscenes::CutScenePlayer>("LeverCutscene").Play();
    EXPECT_THAT(events, ElementsAre("OnInterrupted"));
    EXPECT_TRUE(barrel.IsAvailable());
    ASSERT_TRUE(StepUntil([&] { return cutscene.IsCompleted(); }, 30));
    cutscene.GetResult();
    EXPECT_EQ(continuous->CurrentContinuous(), &barrel);
    EXPECT_TRUE(hide->IsHid());
    EXPECT_FALSE(barrel.IsAvailable());
    // The return goes straight to the hidden row without a second entry, which is also why no
    // OnEnter appears in the events checked at the end.
    EXPECT_THAT(rows, ElementsAre(kHiddenRow));
    StepSeconds(0.5);
    EXPECT_EQ(camera->CameraTarget(), &Point("HidingBarrel/Look")) << "back in the look-out view";
    continuous->Back();
    StepSeconds(2);
    EXPECT_THAT(events, ElementsAre("OnInterrupted", "OnExit"));
    EXPECT_FALSE(hide->IsHid());
}

// The search point is copied when the place is injected; the place itself reads its catch point.
TEST_F(HidingAndSearch, TheInterestKeepsTheCatchPointItWasBuiltWith) {
    ASSERT_NO_FATAL_FAILURE(Start(25));
    auto& barrel = Component<MainGame::Interaction::BarrelShelter>("HidingBarrel");
    // A copy of the value, taken before the point moves, to compare both readings with.
    const engine::Vector3 built = barrel.Position();
    Point("HidingBarrel/CatchPoint").SetPosition(built + engine::Vector3(1, 0, 0));
    EXPECT_LT(engine::Vector::Distance(barrel.Position(), built + engine::Vector3(1, 0, 0)), 1e-4f);
    // Moving a catch point during play therefore changes where the place says it is, but not where
    // the antagonist goes to search it.
    EXPECT_LT(engine::Vector::Distance(barrel.Interest()->Position(), built), 1e-4f);
    EXPECT_EQ(barrel.InterestType(), MainGame::AntagonistBrain::InterestType::Shelter);
    EXPECT_FLOAT_EQ(barrel.Weight(), 1);
}

// The barrel searched by an antagonist that saw the player hide, or not, with the difficulty's chance.
TEST_F(HidingAndSearch, ABarrelSearchPullsThePlayerOutOrCoolsTheBarrelDown) {
    struct Case {
        const char* what;
        int chance;
        bool seen;
        bool caught;
    };
    // Chances of 100 and 0 take the luck out of the roll. The third case keeps 100 and still
    // expects no catch, which shows that the roll counts only if the antagonist could see the
    // player.
    for (const Case& c : {Case{"always caught", 100, true, true}, Case{"never caught", 0, true, false},
                          Case{"an antagonist that cannot see", 100, false, false}}) {
        SCOPED_TRACE(c.what);
        events.clear();
        poses.clear();
        ASSERT_NO_FATAL_FAILURE(Start(c.chance));
        // Looked up inside the loop because each case has a new scene.
        auto& barrel = Component<MainGame::Interaction::BarrelShelter>("HidingBarrel");
        ASSERT_NO_FATAL_FAILURE(Hide(barrel));
        // Set after the entry and just before the search, so this is the value the search reads.
        state->SetCanSeePlayer(c.seen);
        const int lives = state->Lifes();
        EXPECT_TRUE(barrel.Available());

        auto search = Search(barrel);
        ASSERT_TRUE(StepUntil([&] { return search.IsCompleted(); }, 5));
        search.GetResult();
        EXPECT_LT(engine::Rotation::Angle(antagonist->Rotation(), barrel.Rotation()), 1.0f)
            << "turned to the catch point";
        if (!c.caught) {
            // Still the state Bind put it in: a failed search does not touch the state machine.
            EXPECT_EQ(machine->CurrentStateType(), EnemyState::Disabled);
            EXPECT_FALSE(barrel.Available()) << "searched: cooling down";
            EXPECT_TRUE(hide->IsHid());
            continue;
        }
        // The search task ends once the catch has begun; the death and the restoring follow in
        // later frames, which is why the waiting goes on below.
        EXPECT_EQ(machine->CurrentStateType(), EnemyState::CatchPlayer);
        EXPECT_TRUE(barrel.Available()) << "a search that catches starts no cool-down";
        StepSeconds(0.1);
        // Inactive except during the catch, so it is reached through Object, which also finds
        // inactive children.
        EXPECT_TRUE(Object("HidingBarrel/FakeLid").activeSelf()) << "the loose lid is taken";
        EXPECT_FALSE(Component<engine::MeshRenderer>("HidingBarrel/Lid").enabled());
        ASSERT_TRUE(StepUntil([&] { return Has("restored"); }, 20));
        EXPECT_THAT(poses, ElementsAre(CatchPose::Barrel));
        EXPECT_EQ(state->LastCatchPose(), CatchPose::Barrel);
        EXPECT_THAT(events, ElementsAre("death", "restored"));
        EXPECT_EQ(state->Lifes(), lives - 1);
        EXPECT_FALSE(hide->IsHid());
        EXPECT_LT(Flat(player->Position(), Point("Barn/PlayerPoint").position()), 0.1f);
        EXPECT_FALSE(Object("HidingBarrel/FakeLid").activeSelf()) << "the lid is back";
        EXPECT_TRUE(Component<engine::MeshRenderer>("HidingBarrel/Lid").enabled());
        EXPECT_TRUE(barrel.IsAvailable());
    }
}

TEST_F(HidingAndSearch, ALockerCatchPlaysTheLockerAndShutsItsDoor) {
    ASSERT_NO_FATAL_FAILURE(Start(100));
    auto& locker = Component<MainGame::Interaction::LockerShelter>("HidingLocker");
    auto& door = Component<MainGame::Interaction::Opening>("HidingLocker/Door");
    auto& animator = Component<engine::Animator>("HidingLocker");
    ASSERT_NO_FATAL_FAILURE(Hide(locker));
    // Hide takes 1.5 s of the 3 s opening, so the search begins with the door open and the catch
    // has something to shut.
    EXPECT_TRUE(door.Opened()) << "the door stays open a while after the entry";
    state->SetCanSeePlayer(true);
    auto search = Search(locker);
    // Waits for the pose and not for the search task, so as to look at the locker's animator at
    // the moment the catch starts.
    ASSERT_TRUE(StepUntil([&] { return !poses.empty(); }, 5));
    EXPECT_THAT(poses, ElementsAre(CatchPose::Locker));
    EXPECT_TRUE(animator.enabled()) << "the locker plays its part of the catch";
    // Both are needed: the death alone may come while the locker's animation is still moving the
    // door.
    ASSERT_TRUE(StepUntil([&] { return Has("death") && !animator.enabled(); }, 10));
    EXPECT_FALSE(door.Opened());
    // Checks the door's real rotation besides its flag, since the animator may have turned the
    // door without Opening knowing.
    EXPECT_LT(engine::Rotation::Angle(door.transform().localRotation(), engine::Rotation::identity), 0.5f);
    ASSERT_TRUE(StepUntil([&] { return Has("restored"); }, 20));
    EXPECT_EQ(state->LastCatchPose(), CatchPose::Locker);
}

TEST_F(HidingAndSearch, CrouchAndLookOutSearchesTurnTheAntagonistAndCoolDown) {
    ASSERT_NO_FATAL_FAILURE(Start(25));
    using MainGame::AntagonistBrain::InterestType;
    auto& crouch = Component<MainGame::AntagonistBrain::CrouchInterest>("Spots/Crouch");
    auto& lookOut = Component<MainGame::AntagonistBrain::LookOutInterest>("Spots/LookOut");
    EXPECT_EQ(crouch.InterestType(), InterestType::Crouch);
    EXPECT_EQ(lookOut.InterestType(), InterestType::LookOutRight);
    auto& group = Component<MainGame::AntagonistBrain::WayPoint>("Spots");
    for (MainGame::AntagonistBrain::IPointOfInterest* spot :
         std::initializer_list<MainGame::AntagonistBrain::IPointOfInterest*>{&crouch, &lookOut}) {
        SCOPED_TRACE(spot->ToString());
        // Only the crouch spot sets _availableAtStart in kSpots; the look-out spot is expected to
        // be available without it.
        ASSERT_TRUE(spot->Available());
        antagonist->SetPosition(spot->Position());
        auto search = spot->Interact({});
        // Checked before any frame is stepped. These spots cool down from the start of a search,
        // while a barrel does so only after a search that catches nobody.
        EXPECT_FALSE(spot->Available()) << "the cool-down starts with the search";
        ASSERT_TRUE(StepUntil([&] { return search.IsCompleted(); }, 5));
        search.GetResult();
        EXPECT_LT(engine::Rotation::Angle(antagonist->Rotation(), spot->Rotation()), 1.0f);
        std::shared_ptr<MainGame::AntagonistBrain::IPointOfInterest> drawn;
        EXPECT_FALSE(group.TryGetPointBy(spot->InterestType(), drawn))
            << "not drawn again while cooling down";
        // Ends the cool-down without waiting for it. The cancelled searches after the loop rely on
        // this, as both spots have to be available when they begin.
        spot->ResetAvailable();
        EXPECT_TRUE(spot->Available());
        EXPECT_TRUE(group.TryGetPointBy(spot->InterestType(), drawn));
        EXPECT_EQ(drawn.get(), spot);
    }
    // A cancelled crouch search does nothing; a cancelled look-out still starts its cool-down.
    engine::CancellationTokenSource cancelled;
    // Cancelled before either search starts, so both get a token that is already cancelled.
    cancelled.Cancel();
    auto quiet = crouch.Interact(cancelled.Token());
    EXPECT_TRUE(crouch.Available());
    auto leaning = lookOut.Interact(cancelled.Token());
    EXPECT_FALSE(lookOut.Available());
    StepSeconds(0.5);
    EXPECT_TRUE(quiet.IsCompleted());
    EXPECT_TRUE(leaning.IsCompleted());
    // The crouch spot's own cool-down, on the game clock.
    StepSeconds(6.1);
    EXPECT_TRUE(crouch.Available());
}

}  // namespace
