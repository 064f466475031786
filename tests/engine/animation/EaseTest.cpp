/*
 * Checks the easing curves against a table of known values at a quarter and at half progress, and
 * pins the enum's numbers and names.
 */
#include <gtest/gtest.h>

#include "engine/animation/Ease.h"
#include "engine/core/Exception.h"

using engine::Ease;
using engine::Eases::Evaluate;

namespace {

struct EaseCase {
    Ease ease;
    float quarter;
    float half;
};

// OutExpo follows 1 - 2^(-10t): at 0.25 that is 1 - 2^-2.5 = 0.8232233, at 0.5 it is 1 - 2^-5 =
// 0.96875. At 1 the bare formula gives only 0.99902, so the check for 1 there needs an exact end
// point.
TEST(Ease, CurvesStartAtZeroEndAtOneAndPassTheirKnownPoints) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::InSine, 0.0761205f, 0.2928932f},
        {Ease::OutSine, 0.3826834f, 0.7071068f},
        {Ease::InOutSine, 0.1464466f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::InCubic, 0.015625f, 0.125f},
        {Ease::OutCubic, 0.578125f, 0.875f},
        {Ease::InOutCubic, 0.0625f, 0.5f},
        {Ease::OutExpo, 0.8232233f, 0.96875f},
        {Ease::Unset, 0.4375f, 0.75f},  // the default ease, OutQuad
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.ease));
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.quarter, 1e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 1e-6f);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        // Progress outside 0..1 is clamped.
        EXPECT_FLOAT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
    }
}

// A value with no enumerator, such as 42, must throw and not fall back to the default ease as
// Unset does.
TEST(Ease, IdentifiersKeepTheirNumbersAndNames) {
    EXPECT_EQ(static_cast<int>(Ease::Unset), 0);
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::OutExpo), 11);
    EXPECT_EQ(EnumName(Ease::InOutCubic), "InOutCubic");
    EXPECT_EQ(engine::TryParseEnum<Ease>("OutSine"), Ease::OutSine);
    EXPECT_THROW((void)Evaluate(static_cast<Ease>(42), 0.5f), engine::ArgumentOutOfRangeException);
}

}  // namespace
