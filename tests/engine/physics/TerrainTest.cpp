// Terrain data: the alpha maps' layout [z, x, layer], blocks read and written, and content.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "PhysicsFixture.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/physics/Terrain.h"

namespace {

using engine::Alphamaps;
using engine::TerrainData;

TEST(TerrainDataTest, ALayoutWeighsLayerZeroAndBlocksRoundTripByRowColumnAndLayer) {
    TerrainData data;
    // A fresh layout of 4 by 4 cells and 3 layers gives layer 0 full weight and the other layers
    // none. The checks after the block write rely on this state.
    data.SetAlphamapLayout(4, 3);
    EXPECT_EQ(data.alphamapResolution(), 4);
    EXPECT_EQ(data.alphamapLayers(), 3);
    EXPECT_EQ(data.GetAlphamap(3, 3, 0), 1);
    EXPECT_EQ(data.GetAlphamap(3, 3, 2), 0);

    // A 2 wide, 1 high block at column 1, row 2.
    Alphamaps block(1, 2, 3);
    block(0, 0, 1) = 0.25f;
    block(0, 1, 2) = 0.75f;
    // SetAlphamaps takes the column first and then the row, while GetAlphamap and the block itself
    // take row, column, layer. So block(0, 1, 2), written at column 1 and row 2, is read back at
    // (2, 2, 2).
    data.SetAlphamaps(1, 2, block);
    EXPECT_EQ(data.GetAlphamap(2, 1, 1), 0.25f);
    EXPECT_EQ(data.GetAlphamap(2, 2, 2), 0.75f);
    EXPECT_EQ(data.GetAlphamap(2, 1, 0), 0) << "the block replaced the cell";
    EXPECT_EQ(data.GetAlphamap(1, 2, 0), 1) << "other rows stay";

    const Alphamaps all = data.GetAlphamaps(0, 0, 4, 4);
    EXPECT_EQ(all.GetLength(0), 4);
    EXPECT_EQ(all.GetLength(2), 3);
    EXPECT_EQ(all(2, 2, 2), 0.75f);

    // Column 3 plus a width of 2 reaches 5, past the 4 columns.
    EXPECT_THROW((void)data.GetAlphamaps(3, 0, 2, 1), engine::ArgumentOutOfRangeException);
    // A block must bring all 3 layers: this one fits by position but has only 2.
    EXPECT_THROW(data.SetAlphamaps(0, 0, Alphamaps(1, 1, 2)), engine::ArgumentOutOfRangeException);
    EXPECT_THROW((void)data.GetAlphamap(0, 4, 0), engine::ArgumentOutOfRangeException);
}

// Sets the content root and registers the physics content in the constructor, which runs before
// the test body, so both are in place when the template and its terrain data are loaded.
class TerrainContentTest : public hush_test::PhysicsTest {
protected:
    TerrainContentTest() {
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/physics/content");
        engine::Physics::RegisterContent();
    }
};

TEST_F(TerrainContentTest, ATerrainReadsItsDataFromContentAndRaggedMapsAreRefusedByPlace) {
    engine::GameObject& field = engine::Content::Instantiate(*engine::Content::LoadTemplate("Field"));
    auto* terrain = field.GetComponent<engine::Terrain>();
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->GetPosition(), engine::Vector3(-10, 0, -20));
    const auto& data = terrain->terrainData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->size(), engine::Vector3(20, 5, 40));
    EXPECT_EQ(data->alphamapResolution(), 2);
    EXPECT_EQ(data->alphamapLayers(), 2);
    // Row z = 1, column x = 0 is the file's alphamaps[1][0].
    EXPECT_EQ(data->GetAlphamap(1, 0, 0), 0.3f);
    EXPECT_EQ(data->GetAlphamap(1, 0, 1), 0.7f);
    EXPECT_EQ(data->GetAlphamap(0, 1, 1), 1);

    EXPECT_EQ(engine::Content::LoadAsset<TerrainData>("Terrain/Plain")->GetAlphamap(2, 2, 0), 1);
    // The message is checked as well as the type, hence try rather than EXPECT_THROW: it has to
    // name the row and column at which the map is ragged.
    try {
        (void)engine::Content::LoadAsset<TerrainData>("Terrain/Ragged");
        ADD_FAILURE() << "loaded";
    } catch (const engine::ContentException& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("alphamaps[1][0]"));
    }
}

}  // namespace
