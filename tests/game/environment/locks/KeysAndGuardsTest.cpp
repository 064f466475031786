// Keys, padlocks opened with a key, guards that unlock doors after a delay, and doors that swing open once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../core/animation/RecordingAnimation.h"
#include "LocksRig.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "game/environment/locks/DisposableDoor.h"
#include "game/environment/locks/KeyInteraction.h"
#include "game/environment/locks/Lock.h"
#include "game/environment/locks/LockedDoor.h"

namespace locks_test {
namespace {

using MainGame::Interaction::DisposableDoor;
using MainGame::Interaction::DisposableState;
using MainGame::Interaction::KeyInteraction;
using MainGame::Interaction::Lock;
using MainGame::Interaction::LockedDoor;
using MainGame::Interaction::MedicalRoomDoor;
using MainGame::Interaction::OpenInteraction;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A guard whose rule the test sets.
class Guard final : public LockedDoor {
public:
    HUSH_CLONABLE(Guard)
    explicit Guard(Settings settings) : LockedDoor(std::move(settings)) {}
    Guard(const Guard&) = default;
    // Read through CanOpen at the time of an interaction, so one guard can refuse first and accept
    // later within a single test.
    bool allow = true;

protected:
    bool CanOpen(MainGame::Character::Player&) override { return allow; }
};

// What a restore does to an object: the saved state, then Initialize.
template <class T>
void Restore(T& object, DisposableState state) {
    // The state is in place before Initialize runs, so any set-up that depends on it sees the
    // saved value and not the default one.
    object.MoveToState(state);
    object.Initialize();
}

float Distance(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector::Distance(a, b);
}
float Angle(const engine::Quaternion& a, const engine::Quaternion& b) {
    return engine::Rotation::Angle(a, b);
}

TEST(DoorsAndLocks, AKeyDropsTheHeldItemFirstThenHandsOverAKeySpawnedWhereItsModelLay) {
    LocksRig r;
    // The spawner writes to the same log as the player, which is what lets a single list prove the
    // order of spawning, dropping and receiving.
    auto spawner = std::make_shared<BareSpawner>(r.Scene(), r.log);
    auto keyItem = std::make_shared<engine::ObjectTemplate>("Items/CellarKey", "CellarKey.json");
    auto& object = r.Scene().CreateGameObject("Key");
    auto& model = r.Scene().CreateGameObject("Model", &object.transform());
    object.transform().SetPosition({3, 0, 1});
    model.transform().SetLocalPosition({0, 0.8f, 0.2f});
    model.transform().SetLocalRotation(engine::Rotation::Euler(0, 30, 0));
    auto& key = object.AddComponent<KeyInteraction>(keyItem, &model);
    // The spawner is handed over after the component has been added, and it must be there before
    // the first interaction, which spawns the item.
    key.Construct(spawner);
    MainGame::Items::Item* spawned = nullptr;
    (void)spawner->OnSpawn.Subscribe([&spawned](MainGame::Items::Item& item) { spawned = &item; });

    key.Interact(*r.player);
    EXPECT_THAT(r.log, ElementsAre("spawn Items/CellarKey", "drop", "receive Items/CellarKey"));
    EXPECT_FALSE(model.activeSelf());
    EXPECT_TRUE(key.IsDisposed());
    EXPECT_FALSE(key.IsAvailable());
    ASSERT_NE(spawned, nullptr);
    // The item appears at the model's place in the world, not at the key object's: {3, 0, 1} plus
    // the local offset {0, 0.8, 0.2} gives {3, 0.8, 1.2}.
    EXPECT_LT(Distance(spawned->transform().position(), {3, 0.8f, 1.2f}), 1e-4f);
    EXPECT_LT(Angle(spawned->transform().rotation(), engine::Rotation::Euler(0, 30, 0)), 0.01f);

    // Cleared so that the empty log speaks for the second interaction alone.
    r.log.clear();
    key.Interact(*r.player);  // used up
    EXPECT_THAT(r.log, IsEmpty());

    // Restored as taken: the key item comes back with the item tracking, so only the model hides.
    auto& other = r.Scene().CreateGameObject("OtherKey");
    auto& otherModel = r.Scene().CreateGameObject("OtherModel", &other.transform());
    auto& restored = other.AddComponent<KeyInteraction>(keyItem, &otherModel);
    restored.Construct(spawner);
    Restore(restored, DisposableState::Disposed);
    EXPECT_FALSE(otherModel.activeSelf());
    EXPECT_FALSE(restored.IsAvailable());
    // Still empty after the restore: a key saved as taken must not spawn its item again, or the
    // player would end up with two.
    EXPECT_THAT(r.log, IsEmpty());
}

// Takes one guard through refusal, acceptance, the wait and the unlocking of both its doors,
// reading the callbacks from the log.
TEST(DoorsAndLocks, ALockedDoorRefusesByItsRuleAndUnlocksItsDoorsAfterTheDelay) {
    LocksRig r;
    auto& a = r.AddDoor("A", OpeningState::Locked);
    auto& b = r.AddDoor("B", OpeningState::Locked);
    Guard::Settings settings;
    settings.doors = {&a, &b};
    // One second places the two checks on either side of the end: 0.9 s is still waiting, and 0.9
    // + 0.2 = 1.1 s is past it.
    settings.unlockingDuration = 1;
    settings.startInteraction = r.Record("start");
    settings.invalidInteraction = r.Record("invalid");
    settings.endInteraction = r.Record("end");
    auto& guard = r.Scene().CreateGameObject("Guard").AddComponent<Guard>(std::move(settings));
    Restore(guard, DisposableState::Available);  // a new game: the doors unusable and locked
    ASSERT_FALSE(a.IsAvailable());

    guard.allow = false;
    guard.Interact(*r.player);
    // A refusal uses nothing up: the second attempt is answered just like the first and the guard
    // stays undisposed.
    guard.Interact(*r.player);
    EXPECT_THAT(r.log, ElementsAre("invalid", "invalid"));
    EXPECT_FALSE(guard.IsDisposed());

    r.log.clear();
    guard.allow = true;
    guard.Interact(*r.player);
    EXPECT_THAT(r.log, ElementsAre("start"));
    // The guard is disposed when the wait begins, not when it ends. That is why another
    // interaction during the wait can neither log a second start nor begin a second delay.
    EXPECT_TRUE(guard.IsDisposed());
    EXPECT_FALSE(guard.IsAvailable());
    guard.Interact(*r.player);  // used up while it waits
    r.StepSeconds(0.9);
    EXPECT_THAT(r.log, ElementsAre("start"));
    // Accepting the player changes nothing on the doors yet; both stay locked and unusable until
    // the delay has run out.
    for (OpenInteraction* door : {&a, &b}) {
        EXPECT_TRUE(door->Locked());
        EXPECT_FALSE(door->IsAvailable());
    }

    r.StepSeconds(0.2);
    EXPECT_THAT(r.log, ElementsAre("start", "end"));
    for (OpenInteraction* door : {&a, &b}) {
        SCOPED_TRACE(door->name());
        // Unlocking leads to Closed, not Open. The door becomes usable and the player still has to
        // open it.
        EXPECT_EQ(door->StateTitle(), OpeningState::Closed);
        EXPECT_TRUE(door->IsAvailable());
    }
}

TEST(DoorsAndLocks, ALockedDoorRestoresItsDoorsByItsStateAndAMedicalRoomDoorNeverOpens) {
    struct Case {
        const char* what;
        DisposableState saved;
        OpeningState door;  // the door's state before the guard's restore (its own restore comes first)
        bool guardAvailable;
        OpeningState doorAfter;
        bool doorAvailable;
        bool guardAvailableAfter;
    };
    // A used guard only undoes a lock: a Locked door becomes Closed, but an Open one keeps its
    // state. An unused guard locks its door from whatever state it had and makes it unusable. The
    // guard's own availability goes to false when it was used and is left as it was otherwise,
    // which the last row shows by starting from false.
    const std::vector<Case> cases = {
        {"used: the door unlocked", DisposableState::Disposed, OpeningState::Locked, true,
         OpeningState::Closed, true, false},
        {"used, the door left open: it stays open", DisposableState::Disposed, OpeningState::Open, true,
         OpeningState::Open, true, false},
        {"unused: the door locked", DisposableState::Available, OpeningState::Closed, true,
         OpeningState::Locked, false, true},
        {"unused keeps the guard's availability", DisposableState::Available, OpeningState::Open, false,
         OpeningState::Locked, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocksRig r;
        // The door gets its state before the guard is restored, in the order of a real load, so
        // the guard has the last word on it.
        auto& door = r.AddDoor("Door", c.door);
        MedicalRoomDoor::Settings settings;
        settings.doors = {&door};
        settings.invalidInteraction = r.Record("invalid");
        auto& guard = r.Scene().CreateGameObject("Guard").AddComponent<MedicalRoomDoor>(std::move(settings));
        // Set ahead of the restore, so that the check afterwards can tell a value that was kept
        // from one that was overwritten.
        guard.SetIsAvailable(c.guardAvailable);
        Restore(guard, c.saved);
        EXPECT_EQ(door.StateTitle(), c.doorAfter);
        EXPECT_EQ(door.IsAvailable(), c.doorAvailable);
        EXPECT_EQ(guard.IsAvailable(), c.guardAvailableAfter);

        // Only the third case leaves a guard that can still be used; in the others an interaction
        // would have nothing to show.
        if (c.saved == DisposableState::Available && c.guardAvailable) {
            for (int i = 0; i < 3; ++i) guard.Interact(*r.player);
            // Gives an unlocking time to pass, had one been started by the three attempts.
            r.StepSeconds(0.1);
            EXPECT_THAT(r.log, ElementsAre("invalid", "invalid", "invalid"));
            EXPECT_FALSE(guard.IsDisposed());
            EXPECT_TRUE(door.Locked());
        }
    }
}

// A padlock on a closed door (usable only once unlocked), a keyhole above it and a key beside it.
struct PadlockRig {
    PadlockRig() {
        auto& object = r.Scene().CreateGameObject("Padlock");
        object.transform().SetPosition({0, 1, 0});
        body = &r.Scene().CreateGameObject("Body", &object.transform()).AddComponent<engine::Rigidbody>();
        // A kinematic body hangs where it is placed. Opening the padlock clears the flag, which
        // hands the body over to physics.
        body->SetIsKinematic(true);
        keyhole = &r.Scene().CreateGameObject("Keyhole", &object.transform()).transform();
        // With the padlock at height 1, the keyhole lies at {0, 1.2, 0} in the world, the place
        // the key must reach from {2, 0, 0}.
        keyhole->SetLocalPosition({0, 0.2f, 0});
        keyObject = &r.Scene().CreateGameObject("KeyAnimation");
        keyObject->transform().SetPosition({2, 0, 0});
        // Stands in for the key's turning: it logs its calls and ends when the test calls Finish,
        // so the moment the lock opens is under the test's control.
        key = &keyObject->AddComponent<hush_test::RecordingAnimation>();
        key->Record("Key", r.log);
        door = &r.AddDoor("Door", OpeningState::Closed);
        Lock::Settings settings;
        settings.lockBody = body;
        settings.door = door;
        settings.keyPosition = keyhole;
        settings.endAnimation = r.Record("end");
        lock = &object.AddComponent<Lock>(std::move(settings));
    }

    // Owns the scene and the log. The pointers below lead into that scene and are good only as
    // long as this member lives.
    LocksRig r;
    engine::Rigidbody* body = nullptr;
    engine::Transform* keyhole = nullptr;
    engine::GameObject* keyObject = nullptr;
    hush_test::RecordingAnimation* key = nullptr;
    OpenInteraction* door = nullptr;
    Lock* lock = nullptr;
};

TEST(DoorsAndLocks, AKeyAnimationUnlocksAPadlockOnceAndPlayingWithoutOneOnlyWarns) {
    PadlockRig p;
    Restore(*p.lock, DisposableState::Available);
    EXPECT_TRUE(p.lock->IsAvailable());
    EXPECT_FALSE(p.door->IsAvailable());

    // Without a key the call logs a warning and nothing else; no callback runs and the padlock can
    // still be opened afterwards.
    p.lock->PlayAnimation();  // no key given yet
    p.r.StepSeconds(0.1);
    EXPECT_TRUE(p.r.Warned("no key animation"));
    EXPECT_THAT(p.r.log, IsEmpty());

    // Handing over the key starts nothing by itself. The movement begins with PlayAnimation.
    p.lock->Unlock(*p.key);
    p.lock->PlayAnimation();
    // The key becomes a child of the keyhole at once, although it is still on its way there.
    EXPECT_EQ(p.keyObject->transform().parent(), p.keyhole);
    p.r.StepSeconds(0.5);
    // A second call during the movement is turned down with a warning, so the key neither starts
    // over nor turns twice.
    p.lock->PlayAnimation();  // on its way
    EXPECT_TRUE(p.r.Warned("already playing"));
    EXPECT_THAT(p.r.log, IsEmpty());

    p.r.StepSeconds(0.6);  // the key reached the keyhole and turns
    EXPECT_LT(Distance(p.keyObject->transform().position(), {0, 1.2f, 0}), 1e-4f);
    EXPECT_THAT(p.r.log, ElementsAre("Key:start", "Key:play"));
    // Arriving and turning do not open anything yet. The body stays fixed and the door unusable
    // until the key's animation has ended.
    EXPECT_TRUE(p.body->isKinematic());
    EXPECT_FALSE(p.door->IsAvailable());

    p.key->Finish();
    // The lock acts on the finished animation in a later step, so time has to pass before the
    // results can be read.
    p.r.StepSeconds(0.1);
    EXPECT_THAT(p.r.log, ElementsAre("Key:start", "Key:play", "Key:end", "end"));
    EXPECT_FALSE(p.body->isKinematic());
    EXPECT_TRUE(p.door->IsAvailable());
    EXPECT_TRUE(p.door->StateTitle() == OpeningState::Closed);

    p.r.log.clear();
    // This is the engine's log, separate from the list of events. It still holds the first "no key
    // animation" warning, which would satisfy the check below without a new one.
    p.r.rig.log.Clear();
    p.lock->PlayAnimation();  // the key was let go: nothing to play twice
    p.r.StepSeconds(0.1);
    EXPECT_TRUE(p.r.Warned("no key animation"));
    EXPECT_THAT(p.r.log, IsEmpty());

    // Restored as opened: the padlock gone, the lock unusable, the door usable.
    PadlockRig restored;
    Restore(*restored.lock, DisposableState::Disposed);
    // The restored body is switched off as a whole rather than released to fall, so no padlock
    // drops when a saved game is loaded.
    EXPECT_FALSE(restored.body->gameObject().activeSelf());
    EXPECT_FALSE(restored.lock->IsAvailable());
    EXPECT_TRUE(restored.door->IsAvailable());
}

TEST(DoorsAndLocks, ADisposableDoorSwingsOnceToItsOpenPoseAndIsRestoredThereAtOnce) {
    LocksRig r;
    // Builds a door whose leaf does not start at zero, which shows that the targets are added to
    // the starting pose: {1, 0, 0} + {0, 0, 0.5} gives {1, 0, 0.5}, and 10 + 90 gives 100 degrees
    // about y. A target taken as absolute would end elsewhere.
    auto make = [&r](const std::string& name) -> std::pair<DisposableDoor*, engine::Transform*> {
        auto& object = r.Scene().CreateGameObject(name);
        auto& leaf = r.Scene().CreateGameObject(name + "Leaf", &object.transform()).transform();
        leaf.SetLocalPosition({1, 0, 0});
        leaf.SetLocalRotation(engine::Rotation::Euler(0, 10, 0));
        DisposableDoor::Settings settings;
        settings.door = &leaf;
        settings.targetPosition = {0, 0, 0.5f};
        settings.targetRotation = {0, 90, 0};
        settings.movingDuration = 1;
        settings.startInteraction = r.Record(name + " start");
        settings.endAnimation = r.Record(name + " end");
        return {&object.AddComponent<DisposableDoor>(std::move(settings)), &leaf};
    };
    const engine::Vector3 openPosition{1, 0, 0.5f};
    const engine::Quaternion openRotation = engine::Rotation::Euler(0, 100, 0);

    auto [door, leaf] = make("Gate");
    door->Interact(*r.player);
    EXPECT_THAT(r.log, ElementsAre("Gate start"));
    EXPECT_FALSE(door->IsAvailable());
    r.StepSeconds(0.5);
    // The whole way is 0.5 long, and halfway through the time more than 0.1 of it is left, so the
    // leaf moves gradually instead of jumping.
    EXPECT_GT(Distance(leaf->localPosition(), openPosition), 0.1f);
    // If this call restarted the swing, its end would move to 1.5 s and "Gate end" could not be in
    // the log at 1.1 s.
    door->Interact(*r.player);  // used up
    r.StepSeconds(0.6);
    EXPECT_THAT(r.log, ElementsAre("Gate start", "Gate end"));
    EXPECT_LT(Distance(leaf->localPosition(), openPosition), 1e-4f);
    EXPECT_LT(Angle(leaf->localRotation(), openRotation), 0.01f);

    auto [restored, restoredLeaf] = make("Hatch");
    Restore(*restored, DisposableState::Disposed);
    EXPECT_FALSE(restored->IsAvailable());
    // No time has passed since the restore, so the leaf was put into its open pose directly and
    // not swung there.
    EXPECT_LT(Distance(restoredLeaf->localPosition(), openPosition), 1e-4f);
    EXPECT_LT(Angle(restoredLeaf->localRotation(), openRotation), 0.01f);
    // The log has no entry from the hatch: a restore runs neither the start nor the end callback.
    EXPECT_THAT(r.log, ElementsAre("Gate start", "Gate end"));
}

}  // namespace
}  // namespace locks_test
