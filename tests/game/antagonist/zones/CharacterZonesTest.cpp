// The trigger volumes that count the antagonist: a character volume holds while the player or the
// antagonist is inside, an antagonist volume notices only the antagonist.

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/zones/AntagonistTrigger.h"
#include "game/interaction/CharacterTrigger.h"
#include "game/player/PlayerBody.h"
#include "support/World.h"

namespace character_zones_test {

// A body on a kinematic rigid body, its collider on a child as the rigs have it.
template <class Body>
engine::Collider& Character(hush_test::World& world, const char* name) {
    engine::GameObject& object = world.Scene().CreateGameObject(name);
    object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    object.AddComponent<Body>();
    auto& part = world.Scene().CreateGameObject(std::string(name) + "Collider", &object.transform());
    return part.AddComponent<engine::BoxCollider>();
}

TEST(TriggersAndZones, ACharacterVolumeHoldsWhilePlayerOrAntagonistIsInside) {
    hush_test::World world;
    auto& volume =
        world.Scene().CreateGameObject("Hall").AddComponent<MainGame::Interaction::CharacterTrigger>();
    engine::Collider& player = Character<MainGame::Character::PlayerBody>(world, "Player");
    engine::Collider& antagonist = Character<MainGame::AntagonistBrain::AntagonistBody>(world, "Antagonist");

    volume.OnTriggerEnter(player);
    volume.OnTriggerEnter(antagonist);
    volume.OnTriggerExit(player);
    EXPECT_TRUE(volume.IsCharacterInTrigger());
    volume.OnTriggerExit(antagonist);
    EXPECT_FALSE(volume.IsCharacterInTrigger());
}

// The antagonist's volume finds the body on the collider's own object, not through its rigid body.
TEST(TriggersAndZones, AnAntagonistVolumeNoticesTheBodyOnTheCollidersOwnObject) {
    hush_test::World world;
    auto& volume =
        world.Scene().CreateGameObject("Lair").AddComponent<MainGame::Interaction::AntagonistTrigger>();
    engine::Collider& throughBody = Character<MainGame::AntagonistBrain::AntagonistBody>(world, "Antagonist");
    engine::GameObject& own = world.Scene().CreateGameObject("Shadow");
    auto& ownCollider = own.AddComponent<engine::BoxCollider>();
    own.AddComponent<MainGame::AntagonistBrain::AntagonistBody>();

    volume.OnTriggerEnter(throughBody);
    EXPECT_FALSE(volume.StayInTrigger());
    volume.OnTriggerEnter(ownCollider);
    EXPECT_TRUE(volume.StayInTrigger());
    volume.OnTriggerExit(ownCollider);
    EXPECT_FALSE(volume.StayInTrigger());
}

}  // namespace character_zones_test
