// The crouch over a smoothed camera root (the rig of tests/content/scenes/player/ladder.json, whose root
// glides 0.4 of the way each 0.02 s frame): the pose sets the root's goal, standing up measures the head room
// from where the view is now, and a teleport of the body snaps the root.

#include <gtest/gtest.h>

#include <string>

#include "PlayerRig.h"
#include "engine/scene/SmoothFollow.h"

namespace {

using engine::Vector3;

struct CrouchRig {
    CrouchRig() {
        rig.PlaceAt({-5, 0, -5});
        root = &rig.body->transform().Find("CameraRoot")->gameObject().transform();
        smoothing = root->GetComponent<engine::SmoothPosition>();
    }
    [[nodiscard]] float ViewHeight() const { return root->position().y - rig.Feet().y; }
    // The ray length of the last "Player not blocked, raysize = " line, or -1.
    [[nodiscard]] float LastRaySize() const {
        const std::string prefix = "Player not blocked, raysize = ";
        float size = -1;
        for (const auto& line : rig.log.Messages()) {
            if (line.rfind(prefix, 0) == 0) size = std::stof(line.substr(prefix.size()));
        }
        return size;
    }
    engine::GameObject& Ceiling(float height) {
        auto& ceiling = rig.scenes.ActiveScene().CreateGameObject("Ceiling");
        ceiling.transform().SetPosition(rig.Feet() + Vector3{0, height + 0.1f, 0});
        ceiling.AddComponent<engine::BoxCollider>().SetSize({3, 0.2f, 3});
        return ceiling;
    }

    hush_test::PlayerRig rig{"player/ladder"};
    engine::Transform* root = nullptr;
    engine::SmoothPosition* smoothing = nullptr;
};

TEST(CharacterCrouch, ThePoseIsTheSmoothedRootsGoalAndTheViewGlidesThere) {
    CrouchRig r;
    ASSERT_NE(r.smoothing, nullptr);
    EXPECT_FLOAT_EQ(r.smoothing->LocalOffset().y, 1.6f);

    r.rig.crouch->Crouch();
    EXPECT_FLOAT_EQ(r.smoothing->LocalOffset().y, 0.8f);
    EXPECT_NEAR(r.ViewHeight(), 1.6f, 1e-4f) << "nothing moves before the next frame";
    r.rig.StepSeconds(0.02);
    EXPECT_NEAR(r.ViewHeight(), 1.28f, 1e-3f);
    r.rig.StepSeconds(1);
    EXPECT_NEAR(r.ViewHeight(), 0.8f, 1e-3f);

    r.rig.crouch->StandUp();
    EXPECT_FALSE(r.rig.crouch->IsCrouching());
    EXPECT_NEAR(r.LastRaySize(), 0.8f, 1e-3f);
    EXPECT_FLOAT_EQ(r.smoothing->LocalOffset().y, 1.6f);
    r.rig.StepSeconds(1);
    EXPECT_NEAR(r.ViewHeight(), 1.6f, 1e-3f);

    r.rig.body->SetPosition({6, 0, -6});  // a teleport: the root is put on its goal, no glide from before
    r.rig.StepSeconds(0.02);
    EXPECT_NEAR(r.root->position().x, 6, 1e-4f);
    EXPECT_NEAR(r.root->position().z, -6, 1e-4f);
    EXPECT_NEAR(r.root->position().y, r.rig.Feet().y + 1.6f, 1e-3f);
}

// Two frames after crouching the view is at 1.088 m: the ray rises the 0.512 m left from there.
TEST(CharacterCrouch, StandingUpMeasuresTheHeadRoomFromTheViewAsItIsNow) {
    struct Case {
        const char* name;
        int framesCrouched;
        float ceiling;  // the ceiling's underside above the feet; 0 for none
        bool blocked;
        float raySize;
    };
    const Case cases[] = {
        {"at once, under a low ceiling", 0, 1.2f, false, 0},
        {"half-way down, under a low ceiling", 2, 1.2f, true, 0},
        {"half-way down, in the open", 2, 0, false, 0.512f},
        {"all the way down, under a ceiling above the standing view", 50, 1.7f, false, 0.8f},
        {"all the way down, under a low ceiling", 50, 1.2f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrouchRig r;
        if (c.ceiling > 0) r.Ceiling(c.ceiling);
        r.rig.crouch->Crouch();
        for (int i = 0; i < c.framesCrouched; ++i) r.rig.StepSeconds(0.02);
        r.rig.crouch->StandUp();
        EXPECT_EQ(r.rig.crouch->IsCrouching(), c.blocked);
        EXPECT_EQ(r.rig.log.Contains("Player blocked by Ceiling"), c.blocked);
        if (!c.blocked) {
            EXPECT_NEAR(r.LastRaySize(), c.raySize, 1e-3f);
        }
        EXPECT_FLOAT_EQ(r.smoothing->LocalOffset().y, c.blocked ? 0.8f : 1.6f);
    }
}

}  // namespace
