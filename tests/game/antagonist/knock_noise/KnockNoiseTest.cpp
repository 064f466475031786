#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/antagonist/HearableSoundBehaviour.h"
#include "game/antagonist/SensesRig.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "game/environment/collision_effects/objects/KnockObject.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTrigger.h"

namespace knock_noise_test {

using MainGame::AntagonistBrain::HearableSound;
using MainGame::Events::HearableSoundBehaviour;
using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// A brick with a collision trigger and a noise source (radius 8, priority 3) dropped on a floor, in Bullet,
// away from the player and the antagonist at the origin.
class KnockNoise : public ::testing::Test {
protected:
    KnockNoise() {
        Knock::KnockManagerInstance::SetInstance(nullptr);
        auto& floor = world.Scene().CreateGameObject("Floor");
        floor.transform().SetPosition({50, 0, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
        brick = &world.Scene().CreateGameObject("Brick");
        brick->transform().SetPosition({50, 1.5f, 0});
        brick->AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.1f, 0.3f});
        brick->AddComponent<engine::Rigidbody>();
        brick->AddComponent<Knock::Objects::KnockObjectRigidbody>().SetMaterial(
            std::make_shared<Knock::Materials::KnockMaterial>());
        noise = &brick->AddComponent<HearableSoundBehaviour>(8.0f, 3);
        trigger = &brick->AddComponent<Knock::Triggers::KnockCollisionTrigger3D>();
        trigger->SetHearableSound(noise);
        trigger->OnTriggered.Subscribe(
            [this](const Knock::Data::InteractionData&, Knock::Objects::IKnockObject&) { ++records; });
    }
    ~KnockNoise() override { Knock::KnockManagerInstance::SetInstance(nullptr); }

    hush_test::SensesRig world;
    engine::GameObject* brick = nullptr;
    HearableSoundBehaviour* noise = nullptr;
    Knock::Triggers::KnockCollisionTrigger3D* trigger = nullptr;
    int records = 0;
};

TEST_F(KnockNoise, ALandingIsHeardInsideTheRadiusAtTheBricksPlace) {
    auto& ears = world.MakeEars();
    noise->Construct(ears);
    std::vector<HearableSound> heard;
    ears.OnHearSound.Subscribe([&](HearableSound sound) { heard.push_back(sound); });
    world.parts.PlaceAgent({50, 0, 7.5f});
    world.log.Clear();
    world.StepSeconds(1.5);

    ASSERT_FALSE(heard.empty());
    EXPECT_GE(records, 1);
    EXPECT_EQ(heard[0].Priority, 3);
    EXPECT_NEAR(heard[0].Position.y, 0.55f, 0.1f);  // where the brick touched down, not the contact
    EXPECT_THAT(world.log.Messages(), Contains(StartsWith("soundRadius = 8, priority = 3, soundPos = ")));

    // Beyond the radius the same landing is not heard.
    heard.clear();
    const int landed = records;
    world.parts.PlaceAgent({50, 0, 9});
    brick->GetComponent<engine::Rigidbody>()->SetPosition({50, 1.5f, 0});
    world.StepSeconds(1.5);
    EXPECT_GT(records, landed);
    EXPECT_TRUE(heard.empty());
}

// Before its ears are given, the noise source inside a physics message is an error line, not an exception
// that would cut the contact's effects short.
TEST_F(KnockNoise, WithoutEarsTheNoiseIsAnErrorAndTheContactStillCounts) {
    world.log.Clear();
    world.StepSeconds(1.5);
    EXPECT_GE(records, 1);
    EXPECT_THAT(world.log.Messages(engine::LogType::Error),
                Contains("HearableSoundBehaviour has no antagonist ears"));
    EXPECT_THAT(world.log.Messages(engine::LogType::Exception), Each(Not(HasSubstr("ears"))));
    EXPECT_THROW((void)noise->TryInvoke(), engine::InvalidOperationException);  // outside a physics message
}

}  // namespace knock_noise_test
