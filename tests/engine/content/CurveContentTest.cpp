// Designer curves in content: keys alone as before, or keys with both wrap modes, and the errors bad ones
// give.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Content.h"
#include "engine/core/Exception.h"

using namespace engine;
using ::testing::HasSubstr;

namespace curve_content_test {

// Three curves for the ways a file can write one: with keys alone, with both wrap modes, and with
// a mode left out.
struct Ramps {
    AnimationCurve plain;
    AnimationCurve looped;
    AnimationCurve clamped;
    static void Describe(Fields<Ramps>& f) {
        f.Field("plain", &Ramps::plain).Field("looped", &Ramps::looped).Field("clamped", &Ramps::clamped);
    }
};

// Needs no Application or scene, since these tests only load assets and build no objects.
class CurveContentTest : public ::testing::Test {
protected:
    CurveContentTest() {
        Content::RegisterAsset<Ramps>("TestCurveRamps");
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }
};

TEST_F(CurveContentTest, ReadsKeysWithTangentsAndBothWrapModes) {
    const auto ramps = Content::LoadAsset<Ramps>("curves/Ramps");

    EXPECT_EQ(ramps->plain.keys()[0], (Keyframe{0, 0, 0, 2}));
    EXPECT_EQ(ramps->plain.keys()[1], (Keyframe{1, 1, 0, 0}));
    EXPECT_EQ(ramps->plain.preWrapMode(), CurveWrapMode::Clamp);
    EXPECT_EQ(ramps->plain.postWrapMode(), CurveWrapMode::Clamp);
    // The last key is at time 1 with value 1, and Clamp holds that value for any later time, here
    // 4.
    EXPECT_EQ(ramps->plain.Evaluate(4), 1);

    const AnimationCurve& looped = ramps->looped;
    EXPECT_EQ(looped.keys()[1], (Keyframe{2, 2, 1, 1}));
    EXPECT_EQ(looped.preWrapMode(), CurveWrapMode::PingPong);
    EXPECT_EQ(looped.postWrapMode(), CurveWrapMode::Loop);
    // The keys end at time 2. PingPong mirrors time before the start, so -0.5 reads as 0.5, while
    // Loop takes off one length of 2 and 2.5 reads as 0.5 as well.
    EXPECT_NEAR(looped.Evaluate(-0.5f), 0.5f, 1e-5f);  // mirrored
    EXPECT_NEAR(looped.Evaluate(2.5f), 0.5f, 1e-5f);   // repeated

    // A mode left out is Clamp.
    EXPECT_EQ(ramps->clamped.preWrapMode(), CurveWrapMode::Clamp);
    // Clamp on both sides: before the first key the curve keeps its value 3, after the last key
    // its value 5.
    EXPECT_EQ(ramps->clamped.Evaluate(-1), 3);
    EXPECT_EQ(ramps->clamped.Evaluate(7), 5);
}

TEST_F(CurveContentTest, BadCurvesNameThePlaceInTheFile) {
    // The expected place goes down into the curve itself, as in $.looped.postWrapMode, not just to
    // the field that holds it.
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"curves/BadMode",
         "assets/curves/BadMode.json: $.looped.postWrapMode: \"Bounce\" is not a curve wrap mode (Clamp, "
         "Loop or "
         "PingPong)"},
        {"curves/ModeNumber",
         "assets/curves/ModeNumber.json: $.looped.preWrapMode: expected a curve wrap mode name, found an "
         "integer"},
        {"curves/NoKeys", "assets/curves/NoKeys.json: $.looped: a curve needs \"keys\""},
        {"curves/UnknownMember", "assets/curves/UnknownMember.json: $.looped.wrap: unknown field of a curve"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            (void)Content::LoadAsset<Ramps>(c.path);
            // Without this a load that wrongly succeeds would pass, as the check sits in the catch
            // block.
            ADD_FAILURE() << "no error";
        } catch (const InvalidDataException& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

}  // namespace curve_content_test
