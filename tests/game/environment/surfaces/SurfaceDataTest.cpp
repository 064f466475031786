// A surface's clips and texture spots: random step and fall clips (the last step not repeated while another
// exists), the spot test's edges, and the atlas rectangles made from sprites.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "game/environment/SurfaceData.h"

namespace surface_data_test {

using MainGame::Environment::AtlasSprite;
using MainGame::Environment::SurfaceData;
using MainGame::Environment::TextureRect;
using MainGame::Environment::TextureRects;
using Clip = SurfaceData::Clip;

// Clips are shared pointers, so the one a test passes as the last step is the very object held in
// the surface's list.
Clip MakeClip(const char* name) {
    return std::make_shared<engine::AudioClip>(name, 0.5f);
}

// How often each clip is drawn in `draws` draws of `draw`, or "none" for a false.
template <class Draw>
std::map<std::string, int> Drawn(int draws, Draw draw) {
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) {
        // A new, empty clip for each draw, so an earlier result cannot be mistaken for the present
        // one.
        Clip clip;
        // A draw that returns true must have set the clip, since its name is read at once. The
        // map's subscript starts a new name at 0.
        counts[draw(clip) ? clip->name() : "none"]++;
    }
    return counts;
}

TEST(SurfaceData, RandomClipsComeFromTheirOwnListAndNoneFromAnEmptyOne) {
    // A fixed seed makes the draws the same on each run, so the count limits below cannot fail by
    // chance from one run to the next.
    engine::Random::InitState(3);
    const Clip a = MakeClip("A"), b = MakeClip("B"), thud = MakeClip("Thud");
    const SurfaceData wood("Wood", {a, b}, {thud});
    const SurfaceData bare("Bare", {});

    const auto steps = Drawn(200, [&](Clip& c) { return wood.TryGetRandomStepSound(c); });
    EXPECT_EQ(steps.size(), 2u);
    // An even choice gives about 100 of 200 draws to each clip. The limit of 50 leaves wide room
    // for chance but catches a draw that strongly prefers one.
    EXPECT_GT(steps.at("A"), 50);
    EXPECT_GT(steps.at("B"), 50);
    EXPECT_EQ(Drawn(5, [&](Clip& c) { return wood.TryGetRandomFallSound(c); }),
              (std::map<std::string, int>{{"Thud", 5}}));

    // Filled beforehand, so a failed draw that cleared or replaced the clip would show.
    Clip untouched = thud;
    EXPECT_FALSE(bare.TryGetRandomStepSound(untouched));
    EXPECT_FALSE(bare.TryGetRandomFallSound(untouched));
    EXPECT_FALSE(bare.TryGetRandomStepSoundExcept(thud, untouched));
    EXPECT_EQ(untouched, thud) << "a false leaves the clip alone";
    // A clip that did not load is no clip.
    const SurfaceData broken("Broken", {nullptr});
    EXPECT_FALSE(broken.TryGetRandomStepSound(untouched));
}

TEST(SurfaceData, AStepExceptTheLastOneLeavesOutItsFirstOccurrenceOnly) {
    engine::Random::InitState(5);
    const Clip a = MakeClip("A"), b = MakeClip("B"), c = MakeClip("C");
    // One list of step clips, the clip played last, and the names that may follow. With {A, B, A}
    // and A excluded only the first A is dropped, so B and the second A remain and both names are
    // expected.
    struct Case {
        const char* what;
        std::vector<Clip> steps;
        Clip except;
        std::vector<std::string> drawn;  // every clip that may come, each seen in 300 draws
    };
    const std::vector<Case> cases{
        {"the only clip is the last one", {a}, a, {"none"}},
        {"another one exists", {a, b}, a, {"B"}},
        {"the last one is not in the list", {a, b}, c, {"A", "B"}},
        {"no last one yet", {a, b}, nullptr, {"A", "B"}},
        {"first of two copies left out", {a, b, a}, a, {"A", "B"}},
        {"in the middle", {a, b, c}, b, {"A", "C"}},
    };
    for (const Case& test : cases) {
        const SurfaceData surface("S", test.steps);
        const auto counts =
            Drawn(300, [&](Clip& clip) { return surface.TryGetRandomStepSoundExcept(test.except, clip); });
        std::vector<std::string> names;
        // The map is sorted by name, so the expected lists have to be in alphabetical order too,
        // whatever the order of the steps.
        for (const auto& [name, count] : counts) names.push_back(name);
        EXPECT_EQ(names, test.drawn) << test.what;
    }
}

TEST(SurfaceData, ASpotLiesInsideOnTheLeftAndBottomEdgesAndOutsideOnTheRightAndTop) {
    const auto atlas = std::make_shared<engine::Texture>("Atlas", 256, 256);
    const auto other = std::make_shared<engine::Texture>("Other", 256, 256);
    TextureRects spots;
    spots.OriginalTexture = atlas;
    // Each rectangle is x, y, width, height. The first covers u from 0.25 to 0.5 and v from 0.5 to
    // 0.75, the second u from 0.75 to 1 and v from 0 to 0.25. These numbers are exact in binary,
    // so the edge cases hit the edges precisely.
    spots.Rects = {{0.25f, 0.5f, 0.25f, 0.25f}, {0.75f, 0, 0.25f, 0.25f}};
    const SurfaceData rug("Rug", {}, {}, {spots});
    struct Case {
        const char* what;
        float u, v;
        bool inside;
    };
    const std::vector<Case> cases{
        {"left-bottom corner", 0.25f, 0.5f, true},
        {"middle", 0.375f, 0.625f, true},
        {"right edge", 0.5f, 0.6f, false},
        {"top edge", 0.3f, 0.75f, false},
        {"just inside the top-right", 0.4999f, 0.7499f, true},
        {"left of it", 0.2499f, 0.6f, false},
        {"the second rectangle", 0.9f, 0.1f, true},
        {"the texture's right end", 1.0f, 0.1f, false},
        {"a tiled coordinate is not wrapped", 1.3f, 0.6f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(rug.ContainsSpot(atlas.get(), c.u, c.v), c.inside) << c.what;
    // The same coordinates lie inside for the atlas, so only the texture can make the difference
    // here.
    EXPECT_FALSE(rug.ContainsSpot(other.get(), 0.375f, 0.625f)) << "another texture's spot";
    EXPECT_FALSE(rug.ContainsSpot(nullptr, 0.375f, 0.625f)) << "no texture";
}

TEST(SurfaceData, AWholeTextureEntryMatchesEverySpotOfItsTextureOnly) {
    const auto wood = std::make_shared<engine::Texture>("Wood", 64, 64);
    const auto atlas = std::make_shared<engine::Texture>("Atlas", 64, 64);
    TextureRects elsewhere;  // an atlas entry of another texture comes first and is skipped
    elsewhere.OriginalTexture = atlas;
    elsewhere.Rects = {{0, 0, 1, 1}};
    TextureRects whole;
    whole.OriginalTexture = wood;
    // Marks the entry as covering the whole texture, so it needs no rectangles and the coordinates
    // are not looked at.
    whole.NoAtlas = true;
    const SurfaceData floor("Floor", {}, {}, {elsewhere, whole});
    // The values include some far outside 0 to 1, as a tiled texture produces them.
    for (const float u : {0.0f, 0.5f, 1.0f, -3.0f, 7.5f})
        EXPECT_TRUE(floor.ContainsSpot(wood.get(), u, u)) << u;
    // The atlas entry beside the whole-texture one still follows its rectangle: 0.5 lies within 0
    // to 1, 1.5 does not.
    EXPECT_TRUE(floor.ContainsSpot(atlas.get(), 0.5f, 0.5f));
    EXPECT_FALSE(floor.ContainsSpot(atlas.get(), 1.5f, 0.5f));
}

TEST(SurfaceData, AtlasRectanglesAreTheSpritesPixelRectanglesOverTheTextureSize) {
    // Width and height differ, so dividing by the wrong one would show in the results.
    const auto atlas = std::make_shared<engine::Texture>("Atlas", 256, 128);
    TextureRects cut;
    cut.OriginalTexture = atlas;
    // Rug: 64 / 256 = 0.25 wide and 32 / 128 = 0.25 high. Mat: x 128 / 256, y 64 / 128, width 128
    // / 256 and height 64 / 128, each 0.5.
    cut.SpriteTextures = {AtlasSprite{"Rug", {0, 0, 64, 32}}, AtlasSprite{"Mat", {128, 64, 128, 64}}};
    cut.Rects = {{0.9f, 0.9f, 0.1f, 0.1f}};  // stale: replaced
    TextureRects whole;
    whole.OriginalTexture = atlas;
    whole.NoAtlas = true;
    whole.SpriteTextures = cut.SpriteTextures;
    // Has sprites but no texture, so its size is unknown and the rectangle it already holds must
    // survive.
    TextureRects noTexture;
    noTexture.SpriteTextures = cut.SpriteTextures;
    noTexture.Rects = {{0, 0, 1, 1}};
    SurfaceData surface("Cloth", {}, {}, {cut, whole, noTexture});

    surface.SetTextureRect();

    // Read back from the surface, because the conversion changes the entries it holds and not the
    // local ones they were built from.
    const auto& entries = surface.TextureRects();
    ASSERT_EQ(entries[0].Rects.size(), 2u);
    const TextureRect& rug = entries[0].Rects[0];
    const TextureRect& mat = entries[0].Rects[1];
    // Compared exactly, which works because dividing by 256 and 128 loses nothing in a float.
    EXPECT_EQ((std::vector<float>{rug.x, rug.y, rug.width, rug.height}),
              (std::vector<float>{0, 0, 0.25f, 0.25f}));
    EXPECT_EQ((std::vector<float>{mat.x, mat.y, mat.width, mat.height}),
              (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(entries[1].Rects.empty()) << "a whole-texture entry keeps no rectangles";
    EXPECT_EQ(entries[2].Rects.size(), 1u) << "without an atlas there is nothing to divide by";
}

}  // namespace surface_data_test
