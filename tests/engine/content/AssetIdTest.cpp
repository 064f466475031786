// Asset ids: one per asset object, stable while the cache holds the loaded asset, apart from every other
// asset's and every scene object's.

#include <gtest/gtest.h>

#include <unordered_map>

#include "engine/content/Asset.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"

namespace content_test {
namespace {

struct SurfaceMaterial : engine::Asset {
    float friction = 0.6f;
    static void Describe(engine::Fields<SurfaceMaterial>& f) {
        f.Field("friction", &SurfaceMaterial::friction);
    }
};

TEST(AssetId, EachAssetHasItsOwnIdWhichItKeepsWhileLoaded) {
    engine::Content::RegisterAsset<SurfaceMaterial>("TestSurfaceMaterial");
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/content/content");
    engine::Application app;
    engine::SceneManager scenes(app);

    const auto stone = engine::Content::LoadAsset<SurfaceMaterial>("Stone");
    const auto wood = engine::Content::LoadAsset<SurfaceMaterial>("Wood");
    EXPECT_EQ(engine::Content::LoadAsset<SurfaceMaterial>("Stone")->GetInstanceID(), stone->GetInstanceID());
    EXPECT_NE(stone->GetInstanceID(), wood->GetInstanceID());
    const engine::GameObject& object = scenes.ActiveScene().CreateGameObject("Floor");
    EXPECT_NE(object.GetInstanceID(), stone->GetInstanceID()) << "one id space with the scene objects";
    EXPECT_NE(object.GetInstanceID(), wood->GetInstanceID());

    // Usable as a key, as lookups by a material's id do.
    std::unordered_map<std::int32_t, float> friction{{stone->GetInstanceID(), stone->friction},
                                                     {wood->GetInstanceID(), wood->friction}};
    EXPECT_FLOAT_EQ(friction.at(engine::Content::LoadAsset<SurfaceMaterial>("Wood")->GetInstanceID()), 0.4f);

    // A copy, or an asset made in code, is another asset.
    SurfaceMaterial copy = *stone;
    SurfaceMaterial made;
    EXPECT_NE(copy.GetInstanceID(), stone->GetInstanceID());
    EXPECT_NE(made.GetInstanceID(), copy.GetInstanceID());
    const std::int32_t copyId = copy.GetInstanceID();
    copy = made;
    EXPECT_EQ(copy.GetInstanceID(), copyId) << "assignment copies the values, not the id";

    engine::Content::ClearCache();
    EXPECT_NE(engine::Content::LoadAsset<SurfaceMaterial>("Stone")->GetInstanceID(), stone->GetInstanceID())
        << "read again, it is a new asset";
    engine::Content::ClearCache();
}

}  // namespace
}  // namespace content_test
