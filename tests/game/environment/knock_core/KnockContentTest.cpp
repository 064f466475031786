/*
 * Loads materials, a tag library and manager templates from a content folder of its own and checks
 * that the values in those assets reach the live objects. Each test starts with a ContentRig,
 * which registers the loadable types and then points the content root at that folder. Assets
 * loaded twice are expected to be the same instance, which is what lets pointers and instance ids
 * be compared across separate loads.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "game/environment/collision_effects/objects/KnockObject.h"
#include "game/environment/collision_effects/tags/KnockTag.h"
#include "support/World.h"

namespace knock_content_tests {

using Knock::Materials::KnockMaterial;

class ContentRig {
public:
    ContentRig() {
        engine::Physics::RegisterContent();
        MainGame::Environment::RegisterEnvironmentContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/environment/knock_core/content");
    }
    // The root is set through a static call and outlives the rig, so it is put back for tests that
    // run later in the same process.
    ~ContentRig() { engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content"); }

    hush_test::World world;
};

TEST(KnockContent, MaterialsReadTheirTagsSetsAndName) {
    ContentRig rig;
    const auto wood = engine::Content::LoadAsset<KnockMaterial>("Knock/Wood");
    EXPECT_EQ(wood->Name(), "Wood");  // the file's name when the asset gives none
    EXPECT_EQ(engine::Content::LoadAsset<KnockMaterial>("Knock/Rug")->Name(), "Cloth");
    // Value 2 has bit 1 set, which stands for the tag at index 1, "Wood". The library can be read
    // up to index 31, where an unnamed slot gives an empty string.
    EXPECT_EQ(wood->MaterialTagsMask().Value, 2);
    ASSERT_NE(wood->MaterialTagsMask().TagLibrary, nullptr);
    EXPECT_EQ((*wood->MaterialTagsMask().TagLibrary)[1], "Wood");
    EXPECT_EQ((*wood->GetTagLibrary())[31], "");
    EXPECT_EQ(wood->FallbackTagMask().Value, 1);
    ASSERT_EQ(wood->InteractionSetCount(), 1);
    const auto& soft = (*wood)[0];
    EXPECT_EQ(soft.Name(), "Soft");
    // Mask 5 has bits 0 and 2, mask 1 has bit 0 alone. Since the first passes and the second does
    // not, bit 2 makes the difference here.
    EXPECT_TRUE(soft.CompareTagMaskFilters(Knock::TagLibrary::KnockTagMask(5)));
    EXPECT_FALSE(soft.CompareTagMaskFilters(Knock::TagLibrary::KnockTagMask(1)));
    // Loadable as its base, which objects and mappings hold.
    EXPECT_EQ(engine::Content::LoadAsset<Knock::Materials::KnockMaterialBase>("Knock/Wood").get(),
              wood.get());

    // A library with too many tags fails to load with an exception rather than being cut short.
    EXPECT_THROW((void)engine::Content::LoadAsset<Knock::TagLibrary::KnockTagLibrary>("Knock/TooManyTags"),
                 engine::ContentException);
}

TEST(KnockContent, AManagerFromContentTakesItsSettingsAndMapsItsPhysicsMaterials) {
    ContentRig rig;
    auto& object = engine::Content::Instantiate(*engine::Content::LoadTemplate("Manager"));
    auto* manager = object.GetComponent<Knock::KnockManager>();
    ASSERT_EQ(Knock::KnockManagerInstance::GetInstance(false), manager);
    EXPECT_FALSE(object.dontDestroyOnLoad());
    EXPECT_EQ(manager->PhysicsInteractionsLimit(), 4);
    EXPECT_EQ(manager->InteractionResultBuffer().size(), 3u);
    EXPECT_EQ(manager->MaterialCompositionBuffer().size(), 5u);
    EXPECT_EQ(manager->ActiveContinuousInteractions(), 2);
    const Knock::Materials::IKnockMaterial* mapped = nullptr;
    const auto oak = engine::Content::LoadAsset<engine::PhysicMaterial>("Knock/Oak");
    // The mapping is looked up by the instance id of the physics material, so Oak leads to the
    // very Wood material that a direct load returns.
    EXPECT_TRUE(manager->TryGetKnockMaterialFromMapping(oak->GetInstanceID(), mapped));
    const auto wood = engine::Content::LoadAsset<KnockMaterial>("Knock/Wood");
    EXPECT_EQ(mapped, wood.get());

    auto* knock = object.GetComponent<Knock::Objects::KnockObjectSingleMaterial>();
    EXPECT_EQ(knock->Priority(), 3);
    EXPECT_EQ(knock->GetPrimaryMaterial(), wood.get());

    // One that is told not to register leaves the registered one in place.
    auto& spare = engine::Content::Instantiate(*engine::Content::LoadTemplate("QuietManager"));
    EXPECT_TRUE(spare.dontDestroyOnLoad());
    EXPECT_EQ(Knock::KnockManagerInstance::GetInstance(false), manager);
}

}  // namespace knock_content_tests
