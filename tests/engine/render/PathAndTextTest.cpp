// The smooth path in its object's space, the lighting-scenario switcher and the world text, from code and
// from content.

#include <gtest/gtest.h>

#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/LightingScenarios.h"
#include "engine/render/SmoothPath.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace path_and_text_test {
namespace {

::testing::AssertionResult Close(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    // Compares by distance and not by component. On failure the result carries both vectors into
    // the test's output.
    if (Vector::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Vector::ToString(actual) << " != " << Vector::ToString(expected);
}

// Registers the render types and sets the content root before each test, as two of the components
// come from templates. The application is declared first because the scene manager is built from
// it.
class PathAndTextTest : public ::testing::Test {
protected:
    PathAndTextTest() {
        RegisterRenderContent();
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/render/content");
    }

    Application app;
    SceneManager scenes{app};
};

TEST_F(PathAndTextTest, ASmoothPathGivesWorldPosesThroughItsObjectsTransform) {
    // Turned to face +X, moved to (0, 0, 5) and doubled: the local line (0,0,0)-(0,0,5) runs
    // (0,0,5)-(10,0,5).
    GameObject& track = Content::Instantiate(*Content::LoadTemplate("Track"));
    const auto& path = *track.GetComponent<SmoothPath>();
    EXPECT_FALSE(path.looped());
    // The object's scale of 2 does not count here, although the same path is 10 long in the world.
    EXPECT_FLOAT_EQ(path.PathLength(), 5);  // in the object's own units
    struct Case {
        float t;
        Vector3 position;
    };
    // At 0.5 the local point (0, 0, 2.5) is doubled to 5, turned to +X and moved by (0, 0, 5),
    // giving (5, 0, 5). The values 2 and -1 lie outside the path and are held at its ends, because
    // it is not looped.
    for (const Case c : {Case{0, {0, 0, 5}}, Case{0.5f, {5, 0, 5}}, Case{1, {10, 0, 5}}, Case{2, {10, 0, 5}},
                         Case{-1, {0, 0, 5}}}) {
        SCOPED_TRACE(c.t);
        EXPECT_TRUE(Close(path.EvaluatePosition(c.t), c.position));
        // The tangent keeps length 1 although the object is scaled by 2.
        EXPECT_TRUE(Close(path.EvaluateTangent(c.t), Vectors::right));
        EXPECT_TRUE(Close(Rotation::Rotate(path.EvaluateOrientation(c.t), Vectors::forward), Vectors::right));
        // Checked besides the forward direction, since a roll about the path would leave forward
        // unchanged.
        EXPECT_TRUE(Close(Rotation::Rotate(path.EvaluateOrientation(c.t), Vectors::up), Vectors::up));
    }

    // New waypoints take effect at once; a looped path wraps.
    auto& loop = scenes.ActiveScene().CreateGameObject("Loop").AddComponent<SmoothPath>();
    loop.SetWaypoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
    EXPECT_TRUE(Close(loop.EvaluatePosition(1.25f), loop.EvaluatePosition(0.25f)));
    EXPECT_NEAR(loop.Normalize(1.25f), 0.25f, 1e-6f);
    // Replaces four points with two and turns looping off. The middle is now (2, 0, 0), and 1.25,
    // which wrapped to 0.25 before, is held at 1.
    loop.SetWaypoints({{0, 0, 0}, {4, 0, 0}}, false);
    EXPECT_TRUE(Close(loop.EvaluatePosition(0.5f), {2, 0, 0}));
    EXPECT_FLOAT_EQ(loop.Normalize(1.25f), 1);

    // A copy keeps its own path.
    GameObject& copy = Instantiate(track);
    // Moving the copy must move only its own path. At 0 the local point is the origin, so the
    // copied rotation and scale have no effect and the result is just the new position.
    copy.transform().SetPosition({0, 3, 0});
    EXPECT_TRUE(Close(copy.GetComponent<SmoothPath>()->EvaluatePosition(0), {0, 3, 0}));
    EXPECT_TRUE(Close(path.EvaluatePosition(0), {0, 0, 5}));
}

TEST_F(PathAndTextTest, TheLightingSwitcherKeepsEachLoadAndTheTextShowsWithItsObject) {
    GameObject& sign = Content::Instantiate(*Content::LoadTemplate("Sign"));
    auto& lighting = *sign.GetComponent<LightingScenarios>();
    // Having no scenario is a state of its own, distinct from scenario 0, which is loaded below.
    EXPECT_FALSE(lighting.currentScenario().has_value()) << "the scene's own lighting until a load";
    lighting.LoadScenario(2);
    lighting.LoadScenario(0);
    // Loading the current scenario again is still recorded, so the list ends in two zeros.
    lighting.LoadScenario(0);
    EXPECT_EQ(lighting.currentScenario(), 0);
    EXPECT_EQ(lighting.loads(), (std::vector<int>{2, 0, 0}));

    // The argument true lets the search reach the caption even though its object is inactive.
    auto& caption = *sign.GetComponentInChildren<TextMesh>(true);
    EXPECT_EQ(caption.text(), "Closed");
    EXPECT_FALSE(caption.isShown()) << "its object starts inactive";
    // Set while the object is inactive; the text must still be there once it becomes active.
    caption.SetText("Open");
    caption.gameObject().SetActive(true);
    EXPECT_EQ(caption.text(), "Open");
    EXPECT_TRUE(caption.isShown());
    // Showing needs both an active object and an enabled component, so switching off either one
    // hides the text.
    caption.SetEnabled(false);
    EXPECT_FALSE(caption.isShown());
}

}  // namespace
}  // namespace path_and_text_test
