// The catch cutscenes in CatchWorld: which pose a catch takes, what is anchored and announced before the
// cutscene starts, the hiding places' catches with the barrel's lid, and catches the scene has no
// cutscene for.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CatchWorld.h"
#include "engine/async/Cancellation.h"
#include "engine/core/Exception.h"
#include "engine/core/Random.h"
#include "engine/render/VirtualCamera.h"

namespace catch_manager_test {

using catch_test::CatchPose;
using catch_test::CatchWorld;
using ::testing::ElementsAre;

// What a catch did, in order: "catch <pose>" (OnCatch), "start <cutscene>", "end <cutscene>".
class Journal {
public:
    // Dereferences world.manager, so MakeManager must have run before a journal is made. The
    // handlers keep the journal's address, so it has to stay in place while catches play.
    explicit Journal(CatchWorld& world) {
        world.manager->OnCatch.Subscribe(
            [this](CatchPose pose) { lines.push_back("catch " + std::string(EnumName(pose))); });
        // Both handlers copy the name, because the string passed in is a temporary that is gone
        // long before the cutscene starts or ends.
        auto watch = [this](MainGame::Animations::BaseAnimation& cutscene, const std::string& name) {
            cutscene.OnStart.Subscribe([this, name] { lines.push_back("start " + name); });
            cutscene.OnEnd.Subscribe([this, name] { lines.push_back("end " + name); });
        };
        for (const auto& [pose, cutscene] : world.cutscenes) watch(*cutscene, std::string(EnumName(pose)));
        // The look-at cutscene is logged under its own name while OnCatch reports the pose, so a
        // link catch reads "catch Linking", then "start LookAt".
        watch(*world.lookAt, "LookAt");
    }
    std::vector<std::string> lines;
};

// Steps until the task ends, at most `seconds`.
void RunOut(CatchWorld& world, const engine::Task<>& task, double seconds = 3) {
    // The limit turns a task that never ends into a failed check instead of a hang: 3 s at 1/60 s
    // a frame is about 180 steps. Reaching it reports nothing, so callers must check IsCompleted
    // themselves. A task already complete takes no step.
    for (double t = 0; t < seconds && !task.IsCompleted(); t += CatchWorld::kFrame) world.Step();
}

// The parent is compared by address and the offset from it must be zero. Rotation is not looked
// at.
void ExpectAnchored(const engine::Transform& moved, const engine::Transform& parent) {
    EXPECT_EQ(moved.parent(), &parent);
    EXPECT_EQ(moved.localPosition(), engine::Vector3(0, 0, 0));
}

// Plays many open catches for each form and checks the set of poses seen against the allowed set,
// and the spread where there is a choice.
TEST(CatchCutsceneManager, TheOpenCatchTakesItsPoseByTheAntagonistsForm) {
    struct Case {
        const char* name;
        bool seated;
        bool transformed;
        std::set<CatchPose> poses;
    };
    // The two seated rows differ only in the form and expect the same pose: sitting outranks being
    // transformed.
    const Case cases[] = {
        {"seated", true, false, {CatchPose::Sit}},
        {"seated and transformed", true, true, {CatchPose::Sit}},
        {"normal", false, false, {CatchPose::Catch, CatchPose::Chock, CatchPose::Hit}},
        {"transformed",
         false,
         true,
         {CatchPose::Shoulders, CatchPose::ElectricChair, CatchPose::Strangulation}},
    };
    // With three poses to choose from, 240 draws give about 80 each. The bounds below work out to
    // more than 240 / 4 = 60 and fewer than 240 * 5 / 12 = 100.
    constexpr int kDraws = 240;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatchWorld world;
        // Seeded for each case and after the world is built, so the draws depend neither on the
        // cases before nor on random numbers used while building.
        engine::Random::InitState(17);
        auto& manager = world.MakeManager();
        // The manager holds this same abilities object, so a change made after MakeManager still
        // decides the pose.
        world.abilities->SetActiveState(c.transformed);
        std::vector<CatchPose> caught;
        manager.OnCatch.Subscribe([&](CatchPose pose) { caught.push_back(pose); });
        std::map<CatchPose, int> counts;
        for (int draw = 0; draw < kDraws; ++draw) {
            // The seated look-around lasts only until the antagonist's next command, and a catch
            // is one, so it has to be started again before every draw.
            if (c.seated) world.Seat();
            auto task = manager.PlayAbduction();
            // One announcement per catch, made before PlayAbduction returns. The assertion also
            // guards the back() below against an empty list.
            ASSERT_EQ(caught.size(), static_cast<std::size_t>(draw + 1));
            const CatchPose pose = caught.back();
            ++counts[pose];
            // The pose's own cutscene plays, and the animator took the same pose.
            ASSERT_TRUE(world.Cutscene(pose).Played()) << EnumName(pose);
            EXPECT_EQ(world.animator->GetInteger("CatchPose"), static_cast<int>(pose));
            // Stopping the cutscene ends the catch early. Otherwise 240 draws of 1.5 s would mean
            // stepping through 360 s for each case.
            world.Cutscene(pose).Stop();
            RunOut(world, task);
            ASSERT_TRUE(task.IsCompleted());
        }
        for (const auto& [pose, count] : counts) {
            EXPECT_TRUE(c.poses.contains(pose)) << EnumName(pose);
            // Only the sets of three are drawn by chance. In a set of one the single pose takes
            // all 240 draws, which would break the upper bound.
            if (c.poses.size() == 3) {
                EXPECT_GT(count, kDraws / 4) << EnumName(pose) << " about a third of the time";
                EXPECT_LT(count, kDraws * 5 / 12) << EnumName(pose);
            }
        }
        // A pose that never came up has no entry in counts. Together with the contains check
        // above, equal sizes mean that exactly the allowed poses were seen.
        EXPECT_EQ(counts.size(), c.poses.size());
    }
}

TEST(CatchCutsceneManager, AnOpenCatchAnchorsTheRigAnnouncesThePoseAndEndsWithItsCutscene) {
    CatchWorld world;
    auto& manager = world.MakeManager();
    Journal journal(world);
    // Sitting leaves a single possible pose, so the test can name the Sit objects in advance.
    world.Seat();
    // Looked up before the catch: anchoring gives these points new parents, and the path
    // "Sit/FirstCamera" would no longer lead to them.
    engine::Transform& firstCamera = world.Point("Sit/FirstCamera");
    engine::Transform& nullPoint = world.Point("Sit/NullPoint");
    // Starts as true so that the check below also fails if the pose is never announced.
    bool playedAtCatch = true;
    manager.OnCatch.Subscribe([&](CatchPose) { playedAtCatch = world.Cutscene(CatchPose::Sit).Played(); });

    auto task = manager.PlayAbduction();

    EXPECT_THAT(journal.lines, ElementsAre("catch Sit", "start Sit"));
    EXPECT_FALSE(playedAtCatch) << "announced before the cutscene starts";
    // The two points go to different owners: the first camera to the player's camera point, the
    // null point to the antagonist's.
    ExpectAnchored(firstCamera, *world.player->CameraPoint());
    ExpectAnchored(nullPoint, world.bindings->CameraPoint());
    // Checked before any frame is stepped, so a weight that faded out over time would fail here.
    EXPECT_EQ(world.animator->rigWeight(), 0.0f) << "inverse kinematics off at once";
    EXPECT_TRUE(world.animator->GetBool("Catch"));
    EXPECT_EQ(world.animator->GetInteger("CatchPose"), static_cast<int>(CatchPose::Sit));

    world.StepSeconds(1.3);
    EXPECT_FALSE(task.IsCompleted()) << "the cutscene lasts 1.5 s";
    RunOut(world, task);
    ASSERT_TRUE(task.IsCompleted());
    // GetResult throws the error of a failed task, so this line is the check that the catch ended
    // without one.
    task.GetResult();
    EXPECT_THAT(journal.lines, ElementsAre("catch Sit", "start Sit", "end Sit"));
    EXPECT_THAT(world.log.Messages(engine::LogType::Warning), ElementsAre());
    EXPECT_THAT(world.log.Messages(engine::LogType::Error), ElementsAre());
}

// In this catch the camera turns to the antagonist, so its rig weight must still be the starting 1
// and its Catch flag unset, unlike in the open catch.
TEST(CatchCutsceneManager, ALinkCatchLooksAtTheAntagonistWithoutTouchingItsAnimator) {
    CatchWorld world;
    auto& manager = world.MakeManager();
    Journal journal(world);
    engine::Transform& nullPoint = world.Point("LookAt/NullPoint");

    auto task = manager.PlayLookAtAbduction();

    EXPECT_THAT(journal.lines, ElementsAre("catch Linking", "start LookAt"));
    ExpectAnchored(nullPoint, *world.player->CameraPoint());
    // Compared by address: the virtual camera must follow the antagonist's own raycast point, not
    // a copy of its position.
    EXPECT_EQ(world.Object("LookAt/Camera").GetComponent<engine::VirtualCamera>()->LookAt(),
              &world.bindings->RaycastPoint());
    EXPECT_EQ(world.animator->rigWeight(), 1.0f);
    EXPECT_FALSE(world.animator->GetBool("Catch"));
    RunOut(world, task);
    ASSERT_TRUE(task.IsCompleted());
    task.GetResult();
    EXPECT_EQ(journal.lines.back(), "end LookAt");
}

// Unlike the open catch, both points are anchored to the hiding place, and neither to the player
// nor to the antagonist.
TEST(CatchCutsceneManager, AShelterCatchAnchorsTheRigToTheShelter) {
    struct Case {
        const char* shelter;
        CatchPose pose;
    };
    for (const Case c : {Case{"HidingBarrel", CatchPose::Barrel}, Case{"HidingLocker", CatchPose::Locker}}) {
        SCOPED_TRACE(c.shelter);
        CatchWorld world;
        auto& manager = world.MakeManager();
        Journal journal(world);
        catch_test::CatchTestShelter shelter = c.pose == CatchPose::Barrel ? world.Barrel() : world.Locker();
        engine::CancellationTokenSource source;
        const std::string pose(EnumName(c.pose));
        engine::Transform& firstCamera = world.Point(pose + "/FirstCamera");
        engine::Transform& nullPoint = world.Point(pose + "/NullPoint");

        // The call goes round through the shelter: its PlayCatchAnimation calls PrepareBarrelCatch
        // or PrepareLockerCatch back on the manager, which is how the anchors in the scene reach
        // it.
        auto task = manager.PlayAbduction(shelter, source.Token());

        EXPECT_THAT(journal.lines, ElementsAre("catch " + pose, "start " + pose));
        ExpectAnchored(firstCamera, world.Point(std::string(c.shelter) + "/CameraAnchor"));
        ExpectAnchored(nullPoint, world.Point(std::string(c.shelter) + "/DefaultCamera"));
        EXPECT_EQ(world.animator->GetInteger("CatchPose"), static_cast<int>(c.pose));
        EXPECT_EQ(world.animator->rigWeight(), 0.0f);
        RunOut(world, task);
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
        EXPECT_EQ(journal.lines.back(), "end " + pose);
    }
}

// The clip takes the lid at 0.3 s and lets it go at 0.8 s of the 1.5 s cutscene.
TEST(CatchCutsceneManager, TheBarrelsLidGoesBackOnlyAfterAnUncancelledCatch) {
    // Before cancels the token ahead of the call, Midway at 0.5 s while the lid is in the hand,
    // and Never lets the cutscene run to its end.
    enum class Cancel { Never, Before, Midway };
    for (const Cancel cancel : {Cancel::Never, Cancel::Before, Cancel::Midway}) {
        SCOPED_TRACE(static_cast<int>(cancel));
        CatchWorld world;
        auto& manager = world.MakeManager();
        Journal journal(world);
        catch_test::CatchTestShelter shelter = world.Barrel();
        engine::Transform& lid = world.Point("HidingBarrel/Lid");
        engine::Transform& barrel = world.Point("HidingBarrel");
        engine::Transform& hand = world.AntagonistPoint("RightHand");
        // The lid's place is noted before the catch, as it is what the uncancelled run must
        // restore under the barrel.
        const engine::Vector3 lidAt = lid.localPosition();
        const engine::Vector3 guideAt = world.AntagonistPoint("GrabPoint").position();
        engine::CancellationTokenSource source;
        if (cancel == Cancel::Before) source.Cancel();

        auto task = manager.PlayAbduction(shelter, source.Token());

        // A cancelled catch counts as finished, not failed: the task is complete without a step
        // and GetResult does not throw.
        if (cancel == Cancel::Before) {
            EXPECT_TRUE(task.IsCompleted());
            task.GetResult();
            EXPECT_TRUE(journal.lines.empty()) << "no pose announced, no cutscene";
            EXPECT_EQ(world.grab->CurrentGrabbing(), nullptr);
            EXPECT_EQ(world.Point("Barrel/FirstCamera").parent(), &world.Point("Barrel"));
            EXPECT_EQ(world.animator->rigWeight(), 1.0f);
            // One second goes well past the 0.3 s at which the clip would grab, so a grab that had
            // been set up would show by now.
            world.StepSeconds(1);
            EXPECT_EQ(world.AntagonistPoint("GrabPoint").position(), guideAt) << "the grab is not set";
            EXPECT_EQ(lid.parent(), &barrel);
            continue;
        }
        // 0.5 s lies between the clip's grab at 0.3 s and its release at 0.8 s.
        world.StepSeconds(0.5);
        EXPECT_EQ(lid.parent(), &hand) << "the clip took the lid";
        if (cancel == Cancel::Midway) {
            source.Cancel();
            // At most 0.2 s more brings the time to about 0.7 s, still before the release at 0.8
            // s, so the lid must be in the hand. The cutscene had 1 s left, so a task complete by
            // now was ended by the cancellation.
            RunOut(world, task, 0.2);
            ASSERT_TRUE(task.IsCompleted());
            task.GetResult();
            EXPECT_EQ(lid.parent(), &hand) << "left where the cutscene left it";
            EXPECT_EQ(world.grab->CurrentGrabbing(), &lid);
            continue;
        }
        RunOut(world, task);
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
        EXPECT_EQ(lid.parent(), &barrel);
        EXPECT_EQ(lid.localPosition(), lidAt);
        EXPECT_EQ(world.grab->CurrentGrabbing(), nullptr);
        EXPECT_EQ(journal.lines.back(), "end Barrel");
    }
}

// Leaves out one cutscene at a time and checks that the catch fails before it touches the journal,
// the animator, the grab or the parents of the points.
TEST(CatchCutsceneManager, ACatchWithoutItsCutsceneFailsBeforeAnythingChanges) {
    struct Case {
        const char* name;
        CatchPose missing;
        const char* error;
    };
    const Case cases[] = {
        {"open", CatchPose::Sit, "Cannot get Sit catch cutscene"},
        {"link", CatchPose::Linking, "Cannot get Linking catch cutscene"},
        {"barrel", CatchPose::Barrel, "Cannot get barrel catch cutscene"},
        {"locker", CatchPose::Locker, "Cannot get locker catch cutscene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatchWorld world;
        auto& manager = world.MakeManager({c.missing});
        Journal journal(world);
        catch_test::CatchTestShelter barrel = world.Barrel();
        catch_test::CatchTestShelter locker = world.Locker();
        engine::CancellationTokenSource source;
        // Makes Sit the pose of the open case, so the cutscene left out there is the one the catch
        // asks for.
        world.Seat();

        engine::Task<> task = [&] {
            switch (c.missing) {
                case CatchPose::Linking:
                    return manager.PlayLookAtAbduction();
                case CatchPose::Barrel:
                    return manager.PlayAbduction(barrel, source.Token());
                case CatchPose::Locker:
                    return manager.PlayAbduction(locker, source.Token());
                default:
                    return manager.PlayAbduction();
            }
        }();

        // The error arrives inside the task, with no step taken. The call itself does not throw.
        ASSERT_TRUE(task.IsFaulted());
        try {
            task.GetResult();
            ADD_FAILURE() << "no error";
        } catch (const engine::KeyNotFoundException& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
        EXPECT_TRUE(journal.lines.empty());
        EXPECT_EQ(world.animator->rigWeight(), 1.0f);
        EXPECT_FALSE(world.animator->GetBool("Catch"));
        EXPECT_EQ(world.grab->CurrentGrabbing(), nullptr);
        // The world's own map still holds the cutscene withheld from the manager, so its points
        // are checked too.
        for (const auto& [pose, cutscene] : world.cutscenes) {
            const std::string name(EnumName(pose));
            EXPECT_EQ(world.Point(name + "/FirstCamera").parent(), &world.Point(name)) << name;
            EXPECT_EQ(world.Point(name + "/NullPoint").parent(), &world.Point(name)) << name;
        }
        EXPECT_EQ(world.Point("LookAt/NullPoint").parent(), &world.Point("LookAt"));
    }
}

}  // namespace catch_manager_test
