// Switchable groups and the icons shown only while the player's viewpoint is inside a volume.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/items/switching/ActivateSceneObjects.h"
#include "game/items/switching/HideIconVolume.h"
#include "support/World.h"

namespace switching_test {

// Exercises two kinds of switch: a group that turns several objects on or off together, with a
// wrapper that forwards only the off signal, and a volume whose icons follow the viewpoints inside
// it. The volume counts entries against exits of objects with the right tag. It leaves the icons
// as placed for the first second, then sets them by that count.
TEST(ScenesAndMockups, OnlyDisablePassesOnlyTheOffSwitchOn) {
    hush_test::World world;
    auto& text = world.Scene().CreateGameObject("Text");
    auto& icon = world.Scene().CreateGameObject("Icon");
    auto& group = world.Scene().CreateGameObject("Warning").AddComponent<MainGame::ActivateSceneObjects>();
    group.SetObjects({&text, &icon});
    MainGame::OnlyDisable onlyDisable;
    onlyDisable.SetActivatables({engine::Ref<MainGame::IActivatable>(group)});

    // The group is off first, so that an on signal wrongly let through would be visible.
    group.SetActive(false);
    onlyDisable.SetActive(true);
    EXPECT_FALSE(text.activeSelf());
    EXPECT_FALSE(icon.activeSelf());

    // Switched on directly, past the wrapper, to give the off signal below something to turn off.
    group.SetActive(true);
    EXPECT_TRUE(text.activeSelf() && icon.activeSelf());
    onlyDisable.SetActive(false);
    EXPECT_FALSE(text.activeSelf() || icon.activeSelf());
}

TEST(ScenesAndMockups, IconsShowFromTheFirstViewpointInUntilTheLastOneOut) {
    hush_test::World world;
    auto& volumeObject = world.Scene().CreateGameObject("Volume");
    volumeObject.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    auto& arrow = world.Scene().CreateGameObject("Arrow").AddComponent<engine::MeshRenderer>();
    auto& volume = volumeObject.AddComponent<MainGame::HideIconVolume>();
    volume.SetIcons({&arrow});
    auto viewpoint = [&](const char* name, const char* tag) -> engine::Collider& {
        auto& object = world.Scene().CreateGameObject(name);
        // The tag alone decides who counts: both "RenderController" objects do, the crate does
        // not.
        object.SetTag(tag);
        return object.AddComponent<engine::SphereCollider>();
    };
    engine::Collider& head = viewpoint("Head", "RenderController");
    engine::Collider& other = viewpoint("Other", "RenderController");
    engine::Collider& crate = viewpoint("Crate", "Untagged");
    // The trigger messages are sent by hand through the base class, so no collider has to be moved
    // in or out.
    engine::Behaviour& messages = volume;

    world.StepSeconds(0.5);
    EXPECT_TRUE(arrow.enabled()) << "left as placed during the first second";
    // Brings the total to 0.5 + 0.6 = 1.1 seconds, just past the waiting time.
    world.StepSeconds(0.6);
    EXPECT_FALSE(arrow.enabled()) << "nobody inside after a second";

    messages.OnTriggerEnter(crate);
    EXPECT_FALSE(arrow.enabled());
    messages.OnTriggerEnter(head);
    messages.OnTriggerEnter(other);
    messages.OnTriggerExit(head);
    EXPECT_TRUE(arrow.enabled());
    // Two viewpoints came in and one left, which makes 1. The crate's exit must not lower the
    // count, or the icons would vanish with a viewpoint still inside.
    messages.OnTriggerExit(crate);
    EXPECT_EQ(volume.CollisionCount(), 1);
    messages.OnTriggerExit(other);
    EXPECT_FALSE(arrow.enabled());
}

TEST(ScenesAndMockups, IconsAreShownAfterTheFirstSecondWhenTheViewpointStartsInside) {
    hush_test::World world;
    auto& volumeObject = world.Scene().CreateGameObject("Volume");
    auto& arrow = world.Scene().CreateGameObject("Arrow").AddComponent<engine::MeshRenderer>();
    auto& volume = volumeObject.AddComponent<MainGame::HideIconVolume>();
    volume.SetIcons({&arrow});
    auto& head = world.Scene().CreateGameObject("Head");
    head.SetTag("RenderController");
    engine::Behaviour& messages = volume;

    // Enters before the first second is over, so the count is already 1 when the volume first sets
    // its icons.
    messages.OnTriggerEnter(head.AddComponent<engine::SphereCollider>());
    arrow.SetEnabled(false);  // hidden by something else meanwhile
    // Once the second has passed the volume turns the icon back on, so that step shows icons as
    // well as hiding them.
    world.StepSeconds(1.1);
    EXPECT_TRUE(arrow.enabled());
}

}  // namespace switching_test
