// Every kind of lock read from a scene file with its editor fields, each field seen through what it does.

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/locks/DisposableDoor.h"
#include "game/environment/locks/KeyInteraction.h"
#include "game/environment/locks/Lock.h"
#include "game/environment/locks/LockedDoor.h"
#include "game/environment/locks/UnlockableDoor.h"
#include "game/interaction/DoorsContent.h"
#include "game/interaction/InteractionContent.h"
#include "support/World.h"

namespace locks_test {
namespace {

using MainGame::Interaction::DisposableState;
using OpeningState = MainGame::States::Opening::OpeningState;

// Sets the state first and then runs Initialize, so what the checks below see follows from the
// given state without any interaction. `name` must exist in the scene and carry a T, since both
// lookups are dereferenced directly.
template <class T>
T& Restored(engine::Scene& scene, const char* name, DisposableState state) {
    T& object = *scene.Find(name)->GetComponent<T>();
    object.MoveToState(state);
    object.Initialize();
    return object;
}

TEST(DoorsAndLocks, EveryLockKindReadsItsEditorFieldsFromASceneFile) {
    engine::Physics::ApplySettings(engine::PhysicsSettings{});
    engine::Physics::RegisterContent();
    MainGame::Interaction::RegisterInteractionContent();
    MainGame::Interaction::RegisterDoorsContent();
    MainGame::Environment::RegisterEnvironmentContent();
    // The root is static and outlives this test, so the last line has to put the shared test root
    // back.
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/environment/locks/content");
    hush_test::World world;
    engine::Content::LoadSceneInto("locks/Kinds", world.Scene());
    world.Step();
    engine::Scene& scene = world.Scene();
    // Padlock and Guard are both checked through this one door, so their blocks depend on the
    // order they run in.
    auto& door = *scene.Find("Door")->GetComponent<MainGame::Interaction::OpenInteraction>();

    auto& key = Restored<MainGame::Interaction::KeyInteraction>(scene, "Key", DisposableState::Disposed);
    EXPECT_FALSE(key.transform().GetChild(0).gameObject().activeSelf());

    Restored<MainGame::Interaction::Lock>(scene, "Padlock", DisposableState::Available);
    EXPECT_FALSE(door.IsAvailable());
    // The same padlock restored a second time: the door was unavailable a moment ago, so its
    // availability now comes from the Disposed state.
    Restored<MainGame::Interaction::Lock>(scene, "Padlock", DisposableState::Disposed);
    EXPECT_FALSE(scene.Find("Padlock")->transform().GetChild(0).gameObject().activeSelf());
    EXPECT_TRUE(door.IsAvailable());

    Restored<MainGame::Interaction::MedicalRoomDoor>(scene, "Guard", DisposableState::Disposed);
    EXPECT_EQ(door.StateTitle(), OpeningState::Closed);

    auto& gate = Restored<MainGame::Interaction::DisposableDoor>(scene, "Gate", DisposableState::Disposed);
    const engine::Transform& leaf = gate.transform().GetChild(0);
    // The pose is compared within tolerances because it goes through float maths: 0.5 along z,
    // turned 100 degrees about Y.
    EXPECT_LT(engine::Vector::Distance(leaf.localPosition(), {0, 0, 0.5f}), 1e-4f);
    EXPECT_LT(engine::Rotation::Angle(leaf.localRotation(), engine::Rotation::Euler(0, 100, 0)), 0.01f);

    auto& cell = *scene.Find("Cell")->GetComponent<MainGame::Interaction::UnlockableDoor>();
    auto unlock = cell.Unlock({});  // no animation: at once
    EXPECT_TRUE(unlock.IsCompleted());
    EXPECT_EQ(cell.StateTitle(), OpeningState::Open);
    // Open does not imply available: this door ends Open while IsAvailable reads false.
    EXPECT_FALSE(cell.IsAvailable());

    // A failed EXPECT does not end the test, so this line still runs after one.
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
}

}  // namespace
}  // namespace locks_test
