// Doors freed from their far side with an unlock animation, and a padlock broken by a thrown stone, saved
// with its door and put back on the next run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LocksRig.h"
#include "engine/animation/Animator.h"
#include "engine/async/Cancellation.h"
#include "engine/content/Content.h"
#include "engine/content/SceneContent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "game/core/animation/TimelineAnimation.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/contact/ProjectileTrigger.h"
#include "game/environment/locks/OpeningThrow.h"
#include "game/environment/locks/UnlockableDoor.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/ActiveCrossSceneInteractables.h"
#include "game/game_state/save/InteractionsDataSet.h"
#include "game/game_state/save/SceneLoader.h"
#include "game/game_state/save/SceneStatesSerializer.h"
#include "game/game_state/save/StateSerializer.h"
#include "game/interaction/DoorsContent.h"
#include "game/interaction/InteractionContent.h"
#include "game/interaction/PlayerTrigger.h"
#include "game/interaction/StateContent.h"
#include "game/items/Item.h"
#include "game/items/ItemGrounding.h"
#include "support/World.h"

namespace locks_test {
namespace {

using MainGame::Animations::TimelineAnimation;
using MainGame::Interaction::DisposableState;
using MainGame::Interaction::OpeningThrow;
using MainGame::Interaction::PlayerTrigger;
using MainGame::Interaction::UnlockableDoor;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The two literals are joined at compile time, so HUSH_SOURCE_DIR has to expand to a string
// literal.
constexpr const char* kContent = HUSH_SOURCE_DIR "/tests/game/environment/locks/content";

// An unlockable door beside the locks rig's player: its far-side trigger (entered and left by raising the
// trigger's events), and an unlock timeline of 1 s that slides a bolt 0.3 m along x.
struct UnlockRig {
    // The component types are registered before the scene that uses them is loaded, and the door
    // is built last because its settings point at the loaded timeline and the trigger. With
    // `withTrigger` false, `back` stays null and must not be used.
    explicit UnlockRig(bool withTrigger = true) {
        engine::RegisterAnimationContent();
        engine::Content::RegisterComponent<TimelineAnimation>("TimelineAnimation");
        engine::Content::SetRoot(kContent);
        engine::Content::LoadSceneInto("locks/Unlock", r.Scene());
        animation = r.Scene().Find("Unlock")->GetComponent<TimelineAnimation>();
        // The bolt is the first child of Unlock, so the scene file has to keep it there; its local
        // x reads 0 when locked and 0.3 once unlocked.
        bolt = &r.Scene().Find("Unlock")->transform().GetChild(0);
        UnlockableDoor::UnlockSettings unlock;
        if (withTrigger) {
            back = &r.Scene().CreateGameObject("Back").AddComponent<PlayerTrigger>();
            unlock.unlockTrigger = back;
        }
        unlock.openAnimation = animation;
        // Open rather than Closed, so a finished unlock also swings the leaf, which takes 1 s more
        // after the timeline.
        unlock.stateAfterUnlock = OpeningState::Open;
        unlock.unlockInteraction = r.Record("unlock");
        // AddDoor forwards what follows the state to the UnlockableDoor constructor, after the
        // common door settings. Its own locked action writes "Door locked", which the tests tell
        // apart from "unlock".
        door = &r.AddDoor<UnlockableDoor>("Door", OpeningState::Locked, nullptr, nullptr, nullptr,
                                          std::move(unlock));
        // The door gets a shared_ptr that does not own the player, so the rig must keep the player
        // alive for as long as the door may use it.
        r.GivePlayerTo(*door);
        r.StepSeconds(0.02);
    }
    // Root and cache are static, so both are reset for the tests that follow. This body runs
    // before the members are destroyed, while the scene still exists.
    ~UnlockRig() {
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        engine::Content::ClearCache();
    }

    // Owns the scene that the pointers below refer to; none of them owns anything.
    LocksRig r;
    TimelineAnimation* animation = nullptr;
    engine::Transform* bolt = nullptr;
    PlayerTrigger* back = nullptr;
    UnlockableDoor* door = nullptr;
};

TEST(DoorsAndLocks, AnUnlockableDoorUnlocksOnlyForAPlayerOnItsFarSide) {
    UnlockRig u;
    auto& r = u.r;
    u.door->Interact(*r.player);  // from the near side: a locked door
    EXPECT_THAT(r.log, ElementsAre("Door locked"));
    EXPECT_TRUE(u.door->Locked());

    // Entering and leaving before the interaction shows that the door goes by where the player is
    // now, not by having been there once.
    u.back->OnEnter.Invoke(*r.rig.body);
    u.back->OnExit.Invoke(*r.rig.body);  // stepped back out
    u.door->Interact(*r.player);
    EXPECT_THAT(r.log, ElementsAre("Door locked", "Door locked"));

    r.log.clear();
    u.back->OnEnter.Invoke(*r.rig.body);
    EXPECT_TRUE(u.door->CanUnlock());
    // The unlock action is written at the start, while the state stays Locked until the 1 s
    // timeline has run out.
    u.door->Interact(*r.player);
    EXPECT_THAT(r.log, ElementsAre("unlock"));
    EXPECT_TRUE(u.animation->Played());
    r.StepSeconds(0.5);
    // Halfway through the timeline a further use adds neither "unlock" nor "Door locked", so the
    // unlock is not started twice.
    u.door->Interact(*r.player);  // ignored while the unlock plays
    EXPECT_THAT(r.log, ElementsAre("unlock"));
    EXPECT_TRUE(u.door->Locked());

    // 0.5 s + 0.7 s = 1.2 s, just past the 1 s timeline.
    r.StepSeconds(0.7);
    EXPECT_FALSE(u.animation->Played());
    EXPECT_EQ(u.door->StateTitle(), OpeningState::Open);
    EXPECT_TRUE(u.door->IsAvailable());
    EXPECT_NEAR(u.bolt->localPosition().x, 0.3f, 0.02f);

    // From now on a two-sided door like any other: the far side no longer matters.
    u.back->OnExit.Invoke(*r.rig.body);
    // Gives the leaf time to finish its 1 s swing to Open, so that the next use closes a door at
    // rest.
    r.StepSeconds(1.2);
    u.door->Interact(*r.player);
    EXPECT_EQ(u.door->StateTitle(), OpeningState::Closed);
    EXPECT_THAT(r.log, ElementsAre("unlock"));
}

TEST(DoorsAndLocks, AnUnlockableDoorWithoutTriggerUnlocksAtOnceAndACancelledUnlockLeavesItLocked) {
    {
        // No enter event is needed here, but the timeline still has to play: the state is read
        // after 1.2 s, not right after the use.
        UnlockRig u(false);
        u.door->Interact(*u.r.player);
        EXPECT_THAT(u.r.log, ElementsAre("unlock"));
        u.r.StepSeconds(1.2);
        EXPECT_EQ(u.door->StateTitle(), OpeningState::Open);
    }
    {
        UnlockRig u;
        // Made unavailable beforehand, so the last check shows that a cancelled unlock does not
        // switch availability on.
        u.door->SetIsAvailable(false);
        engine::CancellationTokenSource cancel;
        // Calling Unlock directly needs no player on the far side and lets the test pass its own
        // token.
        auto unlock = u.door->Unlock(cancel.Token());
        u.r.StepSeconds(0.3);
        cancel.Cancel();
        // 0.3 s + 1.2 s goes beyond the timeline's full length, so an unlock that carried on
        // despite the cancel would show up as a changed state.
        u.r.StepSeconds(1.2);
        // A cancelled unlock still completes its task, so completion alone does not mean that the
        // door is open; the state has to be read.
        EXPECT_TRUE(unlock.IsCompleted());
        EXPECT_FALSE(u.animation->Played());
        EXPECT_TRUE(u.door->Locked());
        EXPECT_FALSE(u.door->IsAvailable());
    }
}

TEST(DoorsAndLocks, AnUnlockableDoorShowsItsUnlockPoseByTheRestoredState) {
    UnlockRig u;
    // No time is stepped in this test: Initialize alone poses the bolt. Closed gives the end pose
    // although `stateAfterUnlock` is Open, and going back to Locked shows that the pose is also
    // rewound.
    u.door->MoveToState(OpeningState::Closed);
    u.door->Initialize();
    EXPECT_NEAR(u.bolt->localPosition().x, 0.3f, 1e-4f);
    u.door->MoveToState(OpeningState::Locked);
    u.door->Initialize();
    EXPECT_NEAR(u.bolt->localPosition().x, 0.0f, 1e-4f);
}

// The vault of the scene file locks/Vault: a locked door with a padlock that a thrown stone breaks, each
// saved under its id. One run of the game: its own world and scene services over the saved states.
struct VaultRun {
    // Types are registered before the scene is loaded, and the saved text is read before anything
    // is restored from it. The OnDisposed subscription captures `this`, so a VaultRun must stay
    // where it was built.
    explicit VaultRun(const std::string& savedStates) {
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::Physics::RegisterContent();
        engine::RegisterSceneContent();
        MainGame::Interaction::RegisterInteractionContent();
        MainGame::Interaction::RegisterDoorsContent();
        MainGame::Serialization::RegisterStateContent();
        MainGame::Environment::RegisterEnvironmentContent();
        engine::Content::SetRoot(kContent);
        engine::Content::LoadSceneInto("locks/Vault", world.Scene());
        (void)states->TryDeserialize(savedStates);
        door = world.Scene().Find("VaultDoor")->GetComponent<MainGame::Interaction::OpenInteraction>();
        padlock = &world.Scene().Find("VaultDoor")->transform().Find("Padlock")->gameObject();
        lock = padlock->GetComponent<OpeningThrow>();
        // The rigidbody sits on the padlock's first child, so the piece that comes loose is a
        // different object from the one holding the lock and its layer.
        body = padlock->transform().GetChild(0).gameObject().GetComponent<engine::Rigidbody>();
        (void)lock->OnDisposed().Subscribe([this] { ++disposed; });

        // The scene's restore when its story state initialises: openings, then used-up objects.
        auto transfer = std::make_shared<MainGame::Scenes::SceneTransfer>(scenesData);
        auto interactables = std::make_shared<MainGame::Serialization::ActiveCrossSceneInteractables>(
            std::make_shared<MainGame::Serialization::InteractionsDataSet>());
        using MainGame::Serialization::SceneStatesSerializer;
        // FindStatables searches the scene, so it has to be loaded by now. Both serializers share
        // `states`, which is why one text holds locks and doors alike.
        disposables = std::make_shared<SceneStatesSerializer<DisposableState>>(
            gameEnder, states, SceneStatesSerializer<DisposableState>::FindStatables(world.Scene()));
        openings = std::make_shared<SceneStatesSerializer<OpeningState>>(
            gameEnder, states, SceneStatesSerializer<OpeningState>::FindStatables(world.Scene()));
        MainGame::Serialization::SceneLoader loader(nullptr, interactables, transfer, openings, disposables);
        world.Step();
        // Openings go first, so the door already has its saved state when the padlock that acts on
        // it is restored.
        loader.LoadOpening();
        loader.LoadDisposables();
    }
    // Content root and physics settings are static and would otherwise carry over into later
    // tests.
    ~VaultRun() {
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
    }

    // A stone without gravity at `position`, thrown along +z at 4 m/s.
    MainGame::Interaction::ThrowItem& Throw(const std::string& name, const engine::Vector3& position) {
        auto& object = world.Scene().CreateGameObject(name);
        object.transform().SetPosition(position);
        auto& stoneBody = object.AddComponent<engine::Rigidbody>();
        // Without gravity the stone keeps its starting height, so a throw can be aimed as a
        // straight line along z.
        stoneBody.SetUseGravity(false);
        auto& mesh = world.Scene().CreateGameObject(name + "Mesh", &object.transform());
        // The collider is on the child, not on the body's object; the padlock test fetches it from
        // child 0.
        mesh.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        auto& item = object.AddComponent<MainGame::Items::Item>();
        item.SetBody(&stoneBody);
        item.SetLayerObjects({&mesh});
        auto& throwable = object.AddComponent<MainGame::Interaction::ThrowItem>();
        throwable.SetItem(&item);
        throwable.SetBody(&stoneBody);
        // The argument is not a speed: 200 gives the 4 m/s named above, so within 1 s a stone
        // starting at z 4.5 can get no further than about 8.5.
        throwable.Throw({0, 0, 200});
        return throwable;
    }
    // What leaving the scene records, as the state file's "Satables" text.
    std::string Record() {
        // Both serializers must copy the live states into `states` before the text is taken, or it
        // would still hold the earlier ones.
        disposables->RefreshStates();
        openings->RefreshStates();
        return states->GetSerializedData();
    }

    // Declared first and so destroyed last, after the serializers that were built from its scene.
    hush_test::World world;
    std::shared_ptr<const MainGame::Data::Scenes::ScenesData> scenesData =
        std::make_shared<MainGame::Data::Scenes::ScenesData>(
            engine::SceneReference{"Menu"}, engine::SceneReference{"Barn"}, engine::SceneReference{"Boot"},
            engine::SceneReference{"Pit"});
    std::shared_ptr<MainGame::GameEnder> gameEnder = std::make_shared<MainGame::GameEnder>();
    // Created by its initializer before the constructor body runs, which reads the saved text into
    // it.
    std::shared_ptr<MainGame::Serialization::StateSerializer> states =
        std::make_shared<MainGame::Serialization::StateSerializer>();
    // Left empty until the constructor body has loaded the scene in which the stateful objects are
    // found.
    std::shared_ptr<MainGame::Serialization::SceneStatesSerializer<DisposableState>> disposables;
    std::shared_ptr<MainGame::Serialization::SceneStatesSerializer<OpeningState>> openings;
    MainGame::Interaction::OpenInteraction* door = nullptr;
    engine::GameObject* padlock = nullptr;
    OpeningThrow* lock = nullptr;
    engine::Rigidbody* body = nullptr;
    // Counts from before the restore, so an event raised by restoring would be counted too.
    int disposed = 0;
};

// The runs live in separate scopes, so the first world is gone before the second is built and only
// the `saved` text passes between them.
TEST(DoorsAndLocks, AStoneBreaksAPadlockOnceAndTheNextRunFindsTheVaultUnlocked) {
    const int ignoreRaycast = engine::LayerMask::NameToLayer("Ignore Raycast");
    std::string saved;
    {
        VaultRun run("");  // a new game: the editor states
        EXPECT_TRUE(run.door->Locked());
        EXPECT_FALSE(run.lock->IsDisposed());

        run.Throw("Stone", {4.9f, 1.1f, 4.5f});
        run.world.StepSeconds(1);
        EXPECT_EQ(run.disposed, 1);
        EXPECT_TRUE(run.lock->IsDisposed());
        // Breaking the lock takes the door from Locked to Closed, not to Open: the player still
        // has to open it.
        EXPECT_EQ(run.door->StateTitle(), OpeningState::Closed);
        // No longer kinematic, the loose piece is now moved by the physics.
        EXPECT_FALSE(run.body->isKinematic());
        EXPECT_EQ(run.padlock->layer(), ignoreRaycast);

        // Later hits, thrown or reported straight to the trigger, change nothing.
        auto& second = run.Throw("SecondStone", {4.9f, 1.1f, 4.5f});
        run.world.StepSeconds(1);
        auto* trigger = run.padlock->GetComponent<MainGame::AntagonistBrain::Stun::ProjectileTrigger>();
        // The loose piece may have left the second stone's path, so a hit is also reported by
        // hand; this way the trigger surely gets one after the lock is disposed.
        trigger->OnTriggerEnter(
            *second.transform().GetChild(0).gameObject().GetComponent<engine::Collider>());
        EXPECT_EQ(run.disposed, 1);
        EXPECT_EQ(run.door->StateTitle(), OpeningState::Closed);

        saved = run.Record();
        // Matching substrings keeps these checks independent of the order in which the entries are
        // written.
        EXPECT_THAT(saved, ::testing::HasSubstr(R"({"Id":"vault-lock","State":"Disposed"})"));
        EXPECT_THAT(saved, ::testing::HasSubstr(R"({"Id":"vault-door","State":"Closed"})"));
    }
    {
        VaultRun run(saved);
        EXPECT_EQ(run.door->StateTitle(), OpeningState::Closed);
        EXPECT_TRUE(run.lock->IsDisposed());
        // Unlike the fresh break, where the piece is set loose, a restored one is hidden at once.
        EXPECT_FALSE(run.body->gameObject().activeSelf());
        EXPECT_EQ(run.padlock->layer(), ignoreRaycast);
        // Restoring a used-up lock does not raise OnDisposed again, so its listeners do not react
        // a second time.
        EXPECT_EQ(run.disposed, 0);
        // Recording an untouched run must give back the same text, entry order included, so saves
        // do not drift from run to run.
        EXPECT_EQ(run.Record(), saved);
    }
}

}  // namespace
}  // namespace locks_test
