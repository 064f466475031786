// The antagonist's hand grab over tests/game/antagonist/content/grab: a grabber whose right hand is at
// (0.4, 1.2, 0.5) turned 30 degrees, and a barrel at (3, 0, 2) turned 90 degrees with a lid and a handle.

#include <gtest/gtest.h>

#include "AntagonistTestWorld.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/body/AgentGrab.h"

// A named namespace: the other files of this test program share the unity build's anonymous one.
namespace agent_grab_test {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using MainGame::AntagonistBrain::Body::AgentGrab;

void ExpectPose(const Transform& actual, const Vector3& position, const Quaternion& rotation) {
    EXPECT_LT(engine::Vector::Distance(actual.position(), position), 1e-4f);
    EXPECT_LT(engine::Rotation::Angle(actual.rotation(), rotation), 0.01f);
}

class GrabRig : public antagonist_test::WorldFrame {
public:
    GrabRig() {
        antagonist_test::RegisterContent("grab", true);
        scenes.SetActiveScene(scenes.CreateScene("Farm"));
        engine::GameObject& grabber = engine::Content::Instantiate(*engine::Content::LoadTemplate("Grabber"));
        grab = grabber.GetComponent<AgentGrab>();
        animator = grabber.GetComponent<engine::Animator>();
        hand = grabber.transform().Find("RightHand");
        guide = grabber.transform().Find("GrabPoint");
        barrel = &engine::Content::Instantiate(*engine::Content::LoadTemplate("Barrel")).transform();
        lid = barrel->Find("Lid");
        handle = barrel->Find("Handle");
        grab->OnGrabbing.Subscribe([this] { ++grabbing; });
        grab->OnReleasing.Subscribe([this] { ++releasing; });
    }
    ~GrabRig() { engine::Content::ClearCache(); }
    GrabRig(const GrabRig&) = delete;
    GrabRig& operator=(const GrabRig&) = delete;

    void Step(int frames = 1) { app.StepFrames(frames, 1.0 / 60.0); }

    AgentGrab* grab = nullptr;
    engine::Animator* animator = nullptr;
    Transform* hand = nullptr;
    Transform* guide = nullptr;
    Transform* barrel = nullptr;
    Transform* lid = nullptr;
    Transform* handle = nullptr;
    int grabbing = 0;
    int releasing = 0;
};

// The clips' events carry the lid into the hand and out again, keeping its world pose each time; the
// return puts it back at its place on the barrel, whether it was released first or is still in the hand.
TEST(AgentGrab, TheCatchClipsCarryTheLidAndTheReturnPutsItBack) {
    for (const bool released : {true, false}) {
        SCOPED_TRACE(released ? "released before the return" : "returned from the hand");
        GrabRig rig;
        const Vector3 lidLocal = rig.lid->localPosition();
        const Quaternion lidLocalRotation = rig.lid->localRotation();

        rig.grab->SetGrabTarget(*rig.lid, *rig.handle);
        rig.Step();
        ExpectPose(*rig.guide, rig.handle->position(), rig.handle->rotation());

        const Vector3 before = rig.lid->position();
        const Quaternion beforeRotation = rig.lid->rotation();
        rig.animator->FireEvent("OnGrab");
        EXPECT_EQ(rig.lid->parent(), rig.hand);
        ExpectPose(*rig.lid, before, beforeRotation);
        EXPECT_EQ(rig.grabbing, 1);

        // The hand moves on with the lid in it.
        rig.hand->SetPosition(rig.hand->position() + Vector3(0, 0, 2));
        const Vector3 carried = rig.lid->position();
        EXPECT_LT(engine::Vector::Distance(carried, before + Vector3(0, 0, 2)), 1e-4f);

        if (released) {
            rig.animator->FireEvent("OnRelease");
            EXPECT_EQ(rig.lid->parent(), rig.barrel);
            EXPECT_LT(engine::Vector::Distance(rig.lid->position(), carried), 1e-4f)
                << "dropped where the hand let go";
            EXPECT_EQ(rig.releasing, 1);
        }

        rig.grab->ReturnGrabbedObject();
        EXPECT_EQ(rig.lid->parent(), rig.barrel);
        EXPECT_LT(engine::Vector::Distance(rig.lid->localPosition(), lidLocal), 1e-5f);
        EXPECT_LT(engine::Rotation::Angle(rig.lid->localRotation(), lidLocalRotation), 0.01f);
        EXPECT_EQ(rig.grab->CurrentGrabbing(), nullptr);

        // The grab is over: the guide stays, the events do nothing.
        const Vector3 guideAt = rig.guide->position();
        rig.handle->SetPosition(rig.handle->position() + Vector3(1, 0, 0));
        rig.Step();
        EXPECT_EQ(rig.guide->position(), guideAt);
        rig.animator->FireEvent("OnGrab");
        rig.animator->FireEvent("OnRelease");
        EXPECT_EQ(rig.lid->parent(), rig.barrel);
        EXPECT_EQ(rig.grabbing, 1);
        EXPECT_EQ(rig.releasing, released ? 1 : 0);
    }
}

TEST(AgentGrab, TheGuideFollowsTheTargetEveryFrame) {
    GrabRig rig;
    rig.grab->SetGrabTarget(*rig.lid, *rig.handle);
    for (int frame = 0; frame < 3; ++frame) {
        rig.barrel->SetPositionAndRotation(rig.barrel->position() + Vector3(0.5f, 0, 0),
                                           rig.barrel->rotation() * engine::Rotation::Euler({0, 20, 0}));
        rig.Step();
        ExpectPose(*rig.guide, rig.handle->position(), rig.handle->rotation());
    }
}

TEST(AgentGrab, WithoutAnObjectNothingMoves) {
    GrabRig rig;
    const Vector3 guideAt = rig.guide->position();
    rig.animator->FireEvent("OnGrab");
    rig.animator->FireEvent("OnRelease");
    rig.grab->ReturnGrabbedObject();
    rig.Step();
    EXPECT_EQ(rig.grabbing + rig.releasing, 0);
    EXPECT_EQ(rig.hand->childCount(), 0);
    EXPECT_EQ(rig.guide->position(), guideAt);

    // A lid destroyed during the grab counts as none.
    rig.grab->SetGrabTarget(*rig.lid, *rig.handle);
    engine::DestroyImmediate(rig.lid->gameObject());
    rig.animator->FireEvent("OnGrab");
    rig.grab->ReturnGrabbedObject();
    EXPECT_EQ(rig.grabbing, 0);
    EXPECT_EQ(rig.hand->childCount(), 0);
}

}  // namespace agent_grab_test
