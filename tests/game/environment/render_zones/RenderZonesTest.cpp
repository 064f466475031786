// Render zones: renderers, objects and sounds switched by the player's viewpoint and the zones' doors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/render_zones/RenderersDisabledZone.h"
#include "game/environment/render_zones/RenderersEnabledZone.h"
#include "game/interaction/DoorsContent.h"
#include "game/interaction/InteractionContent.h"
#include "game/interaction/MeshActiveOpening.h"
#include "game/interaction/Opening.h"
#include "game/interaction/SimpleTrigger.h"
#include "support/World.h"

namespace render_zones_test {

using MainGame::Interaction::MeshActiveOpening;
using MainGame::Interaction::Opening;
using MainGame::Interaction::SimpleTrigger;
using Utils::RenderersDisabledZone;
using Utils::RenderersEnabledZone;

// tests/content/scenes/render_zones/RenderZones.json: a hall that hides its room (a door and a hatch), a
// cellar with an outer and an inner volume and two doors, a shed with an outer volume only. The viewpoints
// stand far away, so only the messages the tests send reach the volumes.
class RenderZones : public ::testing::Test {
protected:
    // Registers each module's content types before loading the scene that uses them, and sets the
    // content root before the path is resolved against it. The three viewpoints are added
    // afterwards: two carry the tag the zones react to, the third does not.
    RenderZones() {
        engine::RegisterRenderContent();
        engine::Physics::RegisterContent();
        engine::Audio::RegisterContent();
        MainGame::Interaction::RegisterInteractionContent();
        MainGame::Interaction::RegisterDoorsContent();
        MainGame::Environment::RegisterEnvironmentContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        engine::Content::LoadSceneInto("render_zones/RenderZones", world.Scene());
        head = &Viewpoint("Head", "RenderController");
        eyes = &Viewpoint("Eyes", "RenderController");
        crate = &Viewpoint("Crate", "Untagged");
    }

    // Makes an object with a collider to pass to the trigger messages. The zones tell viewpoints
    // from other bodies by the tag, so the tag decides whether a message counts.
    engine::Collider& Viewpoint(const char* name, const char* tag) {
        auto& object = world.Scene().CreateGameObject(name);
        object.SetTag(tag);
        object.transform().SetPosition({0, 500, 0});
        return object.AddComponent<engine::SphereCollider>();
    }
    // Both the path and the component must exist, since neither result is checked before it is
    // dereferenced.
    template <class T>
    T& Get(const std::string& path) {
        return *world.Scene().Find(path)->GetComponent<T>();
    }
    // Reads the renderer's own enabled flag, which the zones switch. It does not tell whether a
    // camera sees the mesh.
    bool Shown(const std::string& path) { return Get<engine::MeshRenderer>(path).enabled(); }
    // Checks on each call that bed and lamp agree, so a zone that switched only part of its list
    // fails in whichever test asks.
    bool RoomShown() {
        const bool bed = Shown("Room/Bed");
        EXPECT_EQ(bed, Shown("Room/Lamp")) << "the room's renderers switch together";
        return bed;
    }
    // Through the engine's messages, as the physics step sends them.
    engine::Behaviour& Hall() { return Get<RenderersDisabledZone>("Hall"); }
    // This door opens as a task, so a step is needed before the zone's reaction is checked. The
    // hatch, in contrast, reports within its call and needs none.
    void OpenDoor() {
        Get<Opening>("Door").Open(0, door.Token()).Forget();
        world.Step();
    }
    // Closing is given two steps, one more than opening, before its effect is checked.
    void CloseDoor() {
        Get<Opening>("Door").Close(0, door.Token()).Forget();
        world.Step(2);
    }
    float Volume(const std::string& path) { return Get<engine::AudioSource>(path).volume(); }

    hush_test::World world;
    // Supplies the token for each opening and closing of a door. No test cancels it, so the door
    // tasks run to their end.
    engine::CancellationTokenSource door;
    engine::Collider* head = nullptr;
    engine::Collider* eyes = nullptr;
    engine::Collider* crate = nullptr;
};

// --- Disabled zone --------------------------------------------------------------------------------------

TEST_F(RenderZones, TheHallHidesTheRoomWhileTheViewpointIsInsideAndNoDoorIsOpen) {
    // Passes the zone's check at one second, so what changes from here on comes from the messages
    // alone.
    world.StepSeconds(1.1);
    EXPECT_TRUE(RoomShown()) << "nobody inside at the first check";

    Hall().OnTriggerEnter(*crate);
    EXPECT_TRUE(RoomShown()) << "untagged colliders are ignored";
    Hall().OnTriggerEnter(*head);
    EXPECT_FALSE(RoomShown());
    OpenDoor();
    EXPECT_TRUE(RoomShown());
    // Opened before the door closes, so the count of open ones goes 1, 2, 1 and never touches 0 in
    // between.
    Get<MeshActiveOpening>("Hatch").Open(true);
    CloseDoor();
    EXPECT_TRUE(RoomShown()) << "the hatch is still open";
    // The count falls from 1 to 0 with the head still inside, so the room is hidden again without
    // a new enter message.
    Get<MeshActiveOpening>("Hatch").Open(false);
    EXPECT_FALSE(RoomShown());
    // With no viewpoint inside the room is shown, although no door is open.
    Hall().OnTriggerExit(*head);
    EXPECT_TRUE(RoomShown());
    EXPECT_EQ(Get<RenderersDisabledZone>("Hall").DoorsCount(), 0);
}

TEST_F(RenderZones, TheHallAppliesItsRuleOnceASecondAfterItStarts) {
    Hall().OnTriggerEnter(*head);
    // Switched back on by hand after the enter message, so only a later check by the zone itself
    // can hide them.
    Get<engine::MeshRenderer>("Room/Bed").SetEnabled(true);
    Get<engine::MeshRenderer>("Room/Lamp").SetEnabled(true);
    world.StepSeconds(0.5);
    EXPECT_TRUE(RoomShown()) << "left as set during the first second";
    // 0.5 + 0.6 = 1.1 s since the start, just past the one-second check.
    world.StepSeconds(0.6);
    EXPECT_FALSE(RoomShown());
}

TEST_F(RenderZones, ARepeatedOpeningOfAnOpenDoorIsNotCountedTwice) {
    Hall().OnTriggerEnter(*head);
    auto& hatch = Get<MeshActiveOpening>("Hatch");
    hatch.Open(true);
    // A door that is already open must not raise the count again, or it would be 2 and a single
    // close would leave the room shown.
    hatch.Open(true);
    EXPECT_EQ(Get<RenderersDisabledZone>("Hall").DoorsCount(), 1);
    hatch.Open(false);
    EXPECT_FALSE(RoomShown()) << "one close brings the count back to 0";
    // A repeated close has to leave the count at 0 as well, not take it to -1.
    hatch.Open(false);
    EXPECT_EQ(Get<RenderersDisabledZone>("Hall").DoorsCount(), 0);
}

TEST_F(RenderZones, TheHallsCountsNeverGoBelowZero) {
    auto& zone = Get<RenderersDisabledZone>("Hall");
    auto& hatch = Get<MeshActiveOpening>("Hatch");
    // Opened while the zone was not listening: its close finds nothing to take back.
    zone.SetEnabled(false);
    hatch.Open(true);
    // Listening again does not count the hatch that was opened meanwhile: the count is still 0
    // when its close arrives.
    zone.SetEnabled(true);
    hatch.Open(false);
    EXPECT_EQ(zone.DoorsCount(), 0);
    Hall().OnTriggerExit(*head);  // an exit without its enter
    EXPECT_EQ(zone.CollisionCount(), 0);

    Hall().OnTriggerEnter(*head);
    EXPECT_FALSE(RoomShown());
    // This is why the floor at 0 matters: from -1 this opening would reach only 0, which means no
    // open door, and the room would stay hidden.
    hatch.Open(true);
    EXPECT_TRUE(RoomShown()) << "an open door behind which the room was hidden for good";
    hatch.Open(false);
    Hall().OnTriggerExit(*head);
    // The viewpoint count goes from 1 to 0 and back to 1. Had the earlier stray exit left it at
    // -1, this enter could not have hidden the room.
    Hall().OnTriggerEnter(*head);
    EXPECT_FALSE(RoomShown()) << "a viewpoint inside again hides it";
}

// --- Enabled zone ---------------------------------------------------------------------------------------

TEST_F(RenderZones, WithoutAnInnerVolumeOnlyTheOuterOneCounts) {
    auto& yard = Get<SimpleTrigger>("Yard");
    auto& zone = Get<RenderersEnabledZone>("ShedZone");
    // The zone settles its first state with nobody near, which gives the later checks a known
    // inactive start.
    world.StepSeconds(1.1);
    EXPECT_FALSE(zone.RenderEnabled()) << "nobody near at the first update";
    EXPECT_FALSE(Shown("Shed/Crates"));
    EXPECT_FLOAT_EQ(Volume("Shed/Radio"), 0);

    // This zone has no inner volume, so an open door neither activates it nor appears in its
    // count.
    Get<MeshActiveOpening>("ShedDoor").Open(true);
    EXPECT_FALSE(zone.RenderEnabled()) << "its doors are not watched";
    EXPECT_EQ(zone.OpenedDoorCount(), 0);

    yard.OnTriggerEnter(*crate);
    EXPECT_FALSE(zone.RenderEnabled());
    yard.OnTriggerEnter(*head);
    // Two tagged viewpoints make the outer count 2. The first exit leaves 1 and the shed stays
    // active, the second brings it to 0.
    yard.OnTriggerEnter(*eyes);
    EXPECT_TRUE(Shown("Shed/Crates"));
    EXPECT_FLOAT_EQ(Volume("Shed/Radio"), 1);
    yard.OnTriggerExit(*eyes);
    EXPECT_TRUE(zone.RenderEnabled()) << "one of two viewpoints left";
    yard.OnTriggerExit(*head);
    EXPECT_FALSE(Shown("Shed/Crates"));
}

TEST_F(RenderZones, AnOpenDoorOrTheInnerVolumeKeepsTheCellarActiveFromOutside) {
    auto& near = Get<SimpleTrigger>("Near");
    auto& inside = Get<SimpleTrigger>("Inside");
    auto& zone = Get<RenderersEnabledZone>("CellarZone");
    auto& trapdoor = Get<MeshActiveOpening>("CellarDoor");
    auto& gate = Get<Opening>("CellarGate");
    // Kept as an object, because the zone switches the lamp's active state and not a renderer.
    auto* lamp = world.Scene().Find("Cellar/Lamp");
    world.StepSeconds(1.1);
    EXPECT_FALSE(zone.RenderEnabled());
    EXPECT_FALSE(Shown("Cellar/Shelf"));
    EXPECT_FALSE(lamp->activeSelf());
    // The cellar's sound is lowered rather than silenced: 0.1 while inactive and 0.8 while active,
    // unlike the shed's radio with 0 and 1.
    EXPECT_FLOAT_EQ(Volume("Cellar/Drip"), 0.1f);

    // No viewpoint is in either volume, so the open door alone must make the cellar active.
    trapdoor.Open(true);
    EXPECT_TRUE(Shown("Cellar/Shelf"));
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_FLOAT_EQ(Volume("Cellar/Drip"), 0.8f);
    // The gate opens before the trapdoor closes, so the door count goes 1, 2, 1 and the cellar
    // stays active throughout.
    gate.Open(0, door.Token()).Forget();
    world.Step();
    trapdoor.Open(false);
    EXPECT_TRUE(zone.RenderEnabled()) << "the gate is still open";
    gate.Close(0, door.Token()).Forget();
    world.Step(2);
    EXPECT_FALSE(zone.RenderEnabled()) << "the last door closed, nobody in either volume";
    EXPECT_FLOAT_EQ(Volume("Cellar/Drip"), 0.1f);

    // Only the inner volume is entered here, which must be enough without the outer one or a door.
    inside.OnTriggerEnter(*head);
    EXPECT_TRUE(zone.RenderEnabled());
    // The second viewpoint comes near before the first leaves the inner volume, so one of the two
    // volumes is occupied at each moment.
    near.OnTriggerEnter(*eyes);
    inside.OnTriggerExit(*head);
    EXPECT_TRUE(zone.RenderEnabled()) << "still near";
    near.OnTriggerExit(*eyes);
    EXPECT_FALSE(zone.RenderEnabled());
    EXPECT_FALSE(lamp->activeSelf());
}

TEST_F(RenderZones, TheCellarsCountsNeverGoBelowZero) {
    auto& near = Get<SimpleTrigger>("Near");
    auto& zone = Get<RenderersEnabledZone>("CellarZone");
    auto& trapdoor = Get<MeshActiveOpening>("CellarDoor");
    world.StepSeconds(1.1);
    // An exit without its enter must leave the outer count at 0.
    near.OnTriggerExit(*head);
    EXPECT_EQ(zone.OuterCollisionCount(), 0);
    zone.SetEnabled(false);
    // The zone misses this opening while disabled, so the close that follows has nothing to
    // subtract.
    trapdoor.Open(true);
    zone.SetEnabled(true);
    trapdoor.Open(false);
    EXPECT_EQ(zone.OpenedDoorCount(), 0);

    // From -1 this enter would reach only 0 and the cellar would stay inactive. The opening
    // further down tests the door count in the same way.
    near.OnTriggerEnter(*head);
    EXPECT_TRUE(zone.RenderEnabled());
    near.OnTriggerExit(*head);
    EXPECT_FALSE(zone.RenderEnabled());
    trapdoor.Open(true);
    EXPECT_TRUE(zone.RenderEnabled());
}

TEST_F(RenderZones, ADisabledZoneStopsListening) {
    auto& near = Get<SimpleTrigger>("Near");
    auto& zone = Get<RenderersEnabledZone>("CellarZone");
    world.StepSeconds(1.1);
    // Disabled only after its first update, so the zone is known to be inactive. The enter and the
    // opening that follow must then change neither count nor the result.
    zone.SetEnabled(false);
    near.OnTriggerEnter(*head);
    Get<MeshActiveOpening>("CellarDoor").Open(true);
    EXPECT_EQ(zone.OuterCollisionCount(), 0);
    EXPECT_EQ(zone.OpenedDoorCount(), 0);
    EXPECT_FALSE(zone.RenderEnabled());
}

}  // namespace render_zones_test
