// Renderers: material slots, property blocks per renderer and per slot, and renderers read from content.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

namespace render_test {
namespace {

using engine::ArgumentOutOfRangeException;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::MeshRenderer;
using engine::Renderer;

// Builds renderers with a known number of material slots and checks how slots, property blocks and
// materials combine. MakeRenderer supplies the slots and BlockWith a block holding one float.
// Blocks live at two levels, one for the whole renderer and one per slot, and ResolveFloat
// searches the slot's block, then the renderer's, then the slot's material. Calls without a slot
// number address the renderer's level for blocks, but the first slot for materials. The last test
// repeats the checks on a renderer loaded from content and on its copy.
class RendererTest : public ::testing::Test {
protected:
    // Gives each slot a material of its own, told apart by shader name: three slots get
    // "Shaders/0" to "Shaders/2". With 0 the list is empty and the renderer has no slot at all.
    MeshRenderer& MakeRenderer(int slots) {
        auto& renderer = scenes.ActiveScene().CreateGameObject("Body").AddComponent<MeshRenderer>();
        Renderer::MaterialList list;
        for (int i = 0; i < slots; ++i)
            list.push_back(std::make_shared<const Material>("Shaders/" + std::to_string(i)));
        renderer.SetSharedMaterials(list);
        return renderer;
    }

    // The scene manager refers to the application, so this order of members lets it go first at
    // the end.
    engine::Application app;
    engine::SceneManager scenes{app};
};

MaterialPropertyBlock BlockWith(const char* name, float value) {
    MaterialPropertyBlock block;
    block.SetFloat(name, value);
    return block;
}

TEST_F(RendererTest, SlotsAreReadAndWrittenOneByOneOrAsAListAndABadSlotChangesNothing) {
    MeshRenderer& renderer = MakeRenderer(3);
    const auto glow = std::make_shared<const Material>("Shaders/Glow");
    // A copy of the list: the edit below reaches the renderer only through SetSharedMaterials.
    Renderer::MaterialList list = renderer.sharedMaterials();
    list[1] = glow;
    renderer.SetSharedMaterials(list);
    EXPECT_EQ(renderer.GetSharedMaterial(1), glow);
    EXPECT_EQ(renderer.GetSharedMaterial(0)->shader(), "Shaders/0");

    renderer.SetSharedMaterial(2, nullptr);
    EXPECT_EQ(renderer.GetSharedMaterial(2), nullptr) << "a slot may be empty";
    // Without a slot number this writes slot 0 and leaves the others, so the count stays 3.
    renderer.SetSharedMaterial(glow);
    EXPECT_EQ(renderer.sharedMaterial(), glow);
    EXPECT_EQ(renderer.materialCount(), 3);

    // With three slots, 0 to 2 are valid; these are the neighbours on either side.
    for (const int bad : {-1, 3}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(renderer.SetSharedMaterial(bad, glow), ArgumentOutOfRangeException);
        EXPECT_THROW((void)renderer.GetSharedMaterial(bad), ArgumentOutOfRangeException);
        EXPECT_THROW(renderer.SetPropertyBlock(BlockWith("_Glow", 1), bad), ArgumentOutOfRangeException);
    }
    EXPECT_EQ(renderer.materialCount(), 3);
    // The refused SetPropertyBlock calls must have thrown before storing anything, at either
    // level.
    EXPECT_FALSE(renderer.HasPropertyBlock());

    MeshRenderer& bare = MakeRenderer(0);
    EXPECT_EQ(bare.sharedMaterial(), nullptr);
    bare.SetSharedMaterial(glow);
    EXPECT_EQ(bare.materialCount(), 1) << "the first slot is made when there is none";
}

TEST_F(RendererTest, BlocksAreStoredAsCopiesPerSlotAndForTheWholeRenderer) {
    MeshRenderer& renderer = MakeRenderer(2);
    MaterialPropertyBlock block = BlockWith("_EmissionStrength", 0.5f);
    renderer.SetPropertyBlock(block, 1);
    EXPECT_TRUE(renderer.HasPropertyBlock());
    block.SetFloat("_EmissionStrength", 0.9f);  // not set again: the renderer keeps what it was given

    // Starts with a value the renderer never had, to show whether a read merges into the block or
    // replaces its contents.
    MaterialPropertyBlock read = BlockWith("_Stale", 3);
    renderer.GetPropertyBlock(read, 1);
    EXPECT_FLOAT_EQ(read.GetFloat("_EmissionStrength"), 0.5f);
    EXPECT_FALSE(read.HasFloat("_Stale")) << "reading replaces the block's values";
    renderer.GetPropertyBlock(read, 0);
    EXPECT_TRUE(read.isEmpty()) << "another slot has none";
    renderer.GetPropertyBlock(read);
    EXPECT_TRUE(read.isEmpty()) << "nor the whole renderer";

    // This sets the block of the whole renderer, which is kept apart from the one slot 1 already
    // has.
    renderer.SetPropertyBlock(BlockWith("_Glow", 2));
    renderer.GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_Glow"), 2);
    renderer.GetPropertyBlock(read, 1);
    EXPECT_FALSE(read.HasFloat("_Glow")) << "the slot's block stays its own";

    // A slot's block outlives a shorter list and applies again when the slot comes back.
    Renderer::MaterialList two = renderer.sharedMaterials();
    renderer.SetSharedMaterials({two[0]});
    // With one slot left, index 1 is refused even though its block is still stored, as the reads
    // below show once the list is long again.
    EXPECT_THROW(renderer.GetPropertyBlock(read, 1), ArgumentOutOfRangeException);
    renderer.SetSharedMaterials(two);
    renderer.GetPropertyBlock(read, 1);
    EXPECT_FLOAT_EQ(read.GetFloat("_EmissionStrength"), 0.5f);

    // Clears the renderer's own block only. HasPropertyBlock reports a block at either level, so
    // it turns false only after slot 1 is reset too.
    renderer.ResetPropertyBlock();
    EXPECT_TRUE(renderer.HasPropertyBlock()) << "the slot's block is still set";
    renderer.ResetPropertyBlock(1);
    EXPECT_FALSE(renderer.HasPropertyBlock());
}

TEST_F(RendererTest, ADrawOfASlotTakesItsBlockThenTheRenderersBlockThenItsMaterial) {
    MeshRenderer& renderer = MakeRenderer(2);
    // Both materials hold 1, so a result of 2 or 3 further down can only come from a block.
    renderer.GetSharedMaterial(0)->SetFloat("_Glow", 1);
    renderer.GetSharedMaterial(1)->SetFloat("_Glow", 1);
    EXPECT_FLOAT_EQ(renderer.ResolveFloat(0, "_Glow"), 1);
    // A name found neither in a block nor in the material resolves to 0.
    EXPECT_FLOAT_EQ(renderer.ResolveFloat(0, "_Other"), 0);

    renderer.SetPropertyBlock(BlockWith("_Glow", 2));
    renderer.SetPropertyBlock(BlockWith("_Glow", 3), 1);
    // Slot 0 has no block of its own and gets the renderer's 2, while slot 1 finds its own 3
    // first.
    EXPECT_FLOAT_EQ(renderer.ResolveFloat(0, "_Glow"), 2);
    EXPECT_FLOAT_EQ(renderer.ResolveFloat(1, "_Glow"), 3);

    renderer.SetPropertyBlock(BlockWith("_Other", 4), 1);  // no "_Glow" of its own now
    // The new block replaced the slot's old one, so the 3 is gone. The search is made per name:
    // the slot's block lacks "_Glow", and the renderer's 2 is taken before the material's 1.
    EXPECT_FLOAT_EQ(renderer.ResolveFloat(1, "_Glow"), 2);
    EXPECT_FLOAT_EQ(renderer.GetSharedMaterial(1)->GetFloat("_Glow"), 1) << "blocks never touch the material";
}

TEST_F(RendererTest, RenderersComeFromContentWithSharedMaterialsAndCopyWithTheirState) {
    engine::RegisterRenderContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/render/content");
    engine::GameObject& lamp = engine::Content::Instantiate(*engine::Content::LoadTemplate("Lamp"));
    auto* renderer = lamp.GetComponent<Renderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->materialCount(), 3);
    // Compares handles, not contents: the slot must hold the very material that the content cache
    // gives out.
    EXPECT_EQ(renderer->GetSharedMaterial(0), engine::Content::LoadAsset<Material>("Materials/Wall"));
    EXPECT_EQ(renderer->GetSharedMaterial(1), nullptr);
    EXPECT_FLOAT_EQ(renderer->ResolveFloat(2, "_Glow"), 0.25f) << "the material's own value, from its file";
    EXPECT_TRUE(renderer->enabled());
    auto* shade = lamp.GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    ASSERT_NE(shade, nullptr);
    EXPECT_FALSE(shade->enabled());

    // Set before the copy is made, so that the copy has block state to take over.
    renderer->SetPropertyBlock(BlockWith("_Glow", 5), 2);
    engine::GameObject& copy = engine::Instantiate(lamp);
    auto* copied = copy.GetComponent<MeshRenderer>();
    EXPECT_EQ(copied->sharedMaterials(), renderer->sharedMaterials()) << "the same shared materials";
    EXPECT_FLOAT_EQ(copied->ResolveFloat(2, "_Glow"), 5);
    copied->SetPropertyBlock(BlockWith("_Glow", 6), 2);
    // The copy now holds 6; a block shared between the two would show 6 here as well.
    EXPECT_FLOAT_EQ(renderer->ResolveFloat(2, "_Glow"), 5) << "each copy has its own blocks";
    engine::Content::ClearCache();
}

}  // namespace
}  // namespace render_test
