/*
 * Gathers one hook's transforms into snapshots that can be queried by IK goal or hint. GetSnapshot
 * and GetHintSnapshot refuse an incomplete set, then hand out raw pointers to the live transforms,
 * so a snapshot follows their later movement and must not outlive them. One struct serves both
 * sets, a hint being stored in the slot of its limb. FlipX edits the limb targets through such a
 * snapshot, and SetPoints fills the refs from two of them.
 */
#include "game/antagonist/links/HookPoint.h"

#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace MainGame::AntagonistBrain::Links {

namespace {

// Snapshot members default to null, so a partly filled one can exist. The message names the slot:
// a missing left knee hint is reported as LeftFoot.
engine::Transform& Checked(engine::Transform* transform, const char* limb) {
    if (!transform)
        throw engine::InvalidOperationException(engine::Format("IKSnapshot: {0} is not set", limb));
    return *transform;
}

}  // namespace

engine::Transform& IKSnapshot::GetPosition(engine::AvatarIKGoal goal) const {
    switch (goal) {
        case engine::AvatarIKGoal::LeftFoot:
            return Checked(LeftFoot, "LeftFoot");
        case engine::AvatarIKGoal::RightFoot:
            return Checked(RightFoot, "RightFoot");
        case engine::AvatarIKGoal::LeftHand:
            return Checked(LeftHand, "LeftHand");
        case engine::AvatarIKGoal::RightHand:
            return Checked(RightHand, "RightHand");
    }
    // The switch has no default case, so a value outside the four, such as one cast from an
    // integer, ends up here.
    throw engine::NotImplementedException(
        engine::Format("No snapshot transform for the IK goal {0}", int(goal)));
}

// Knees read the foot slots and elbows the hand slots, so this overload fits what GetHintSnapshot
// returns. Asked of a GetSnapshot result, LeftKnee would give the left foot's grip.
engine::Transform& IKSnapshot::GetPosition(engine::AvatarIKHint hint) const {
    switch (hint) {
        case engine::AvatarIKHint::LeftKnee:
            return Checked(LeftFoot, "LeftFoot");
        case engine::AvatarIKHint::RightKnee:
            return Checked(RightFoot, "RightFoot");
        case engine::AvatarIKHint::LeftElbow:
            return Checked(LeftHand, "LeftHand");
        case engine::AvatarIKHint::RightElbow:
            return Checked(RightHand, "RightHand");
    }
    throw engine::NotImplementedException(
        engine::Format("No snapshot transform for the IK hint {0}", int(hint)));
}

void HookPoint::Describe(engine::Fields<HookPoint>& f) {
    f.Ref("_hip", &HookPoint::_hip)
        .Ref("_leftHand", &HookPoint::_leftHand)
        .Ref("_rightHand", &HookPoint::_rightHand)
        .Ref("_leftFoot", &HookPoint::_leftFoot)
        .Ref("_rightFoot", &HookPoint::_rightFoot)
        .Ref("_leftHandHint", &HookPoint::_leftHandHint)
        .Ref("_rightHandHint", &HookPoint::_rightHandHint)
        .Ref("_leftFootHint", &HookPoint::_leftFootHint)
        .Ref("_rightFootHint", &HookPoint::_rightFootHint)
        .Field("_duration", &HookPoint::_duration);
}

std::unique_ptr<engine::Component> HookPoint::CloneInto(engine::GameObject&) const {
    return std::make_unique<HookPoint>(*this);
}

void HookPoint::OnCloned(const engine::CloneMap& map) {
    // The list holds pointers so that Remap works on the members themselves and not on copies. A
    // new Ref field has to be added here too, or a clone's ref would be left unmapped.
    for (auto* ref : {&_hip, &_leftHand, &_rightHand, &_leftFoot, &_rightFoot, &_leftHandHint,
                      &_rightHandHint, &_leftFootHint, &_rightFootHint})
        map.Remap(*ref);
}

engine::Transform& HookPoint::HipPoint() const {
    return engine::Required(_hip, "HookPoint", "_hip");
}

IKSnapshot HookPoint::GetSnapshot() const {
    // The braces fill the struct by position: left hand, right hand, left foot, right foot.
    // Swapping two lines would still compile and trade the limbs.
    return {&engine::Required(_leftHand, "HookPoint", "_leftHand"),
            &engine::Required(_rightHand, "HookPoint", "_rightHand"),
            &engine::Required(_leftFoot, "HookPoint", "_leftFoot"),
            &engine::Required(_rightFoot, "HookPoint", "_rightFoot")};
}

IKSnapshot HookPoint::GetHintSnapshot() const {
    return {&engine::Required(_leftHandHint, "HookPoint", "_leftHandHint"),
            &engine::Required(_rightHandHint, "HookPoint", "_rightHandHint"),
            &engine::Required(_leftFootHint, "HookPoint", "_leftFootHint"),
            &engine::Required(_rightFootHint, "HookPoint", "_rightFootHint")};
}

// Hip and hints stay as they are. Example: the left foot at z 0.2 with angles (10, 30, 0) and the
// right at z -0.1 with (5, -20, 0) become the left at z -0.2 with (5, 20, 0) and the right at z
// 0.1 with (10, -30, 0).
void HookPoint::FlipX() {
    const IKSnapshot limbs = GetSnapshot();
    // Read all angles first: each foot takes the other's.
    const engine::Vector3 leftHand = limbs.LeftHand->localEulerAngles();
    const engine::Vector3 rightHand = limbs.RightHand->localEulerAngles();
    const engine::Vector3 leftFoot = limbs.LeftFoot->localEulerAngles();
    const engine::Vector3 rightFoot = limbs.RightFoot->localEulerAngles();
    const auto flip = [](engine::Transform& target, const engine::Vector3& euler) {
        const engine::Vector3 p = target.localPosition();
        target.SetLocalPosition({p.x, p.y, -p.z});
        target.SetLocalRotation(engine::Rotation::Euler(euler.x, -euler.y, euler.z));
    };
    flip(*limbs.LeftHand, leftHand);
    flip(*limbs.RightHand, rightHand);
    flip(*limbs.LeftFoot, rightFoot);
    flip(*limbs.RightFoot, leftFoot);
}

void HookPoint::SetPoints(engine::Transform* hip, const IKSnapshot& limbs, const IKSnapshot& hints) {
    _hip = hip;
    _leftHand = limbs.LeftHand;
    _rightHand = limbs.RightHand;
    _leftFoot = limbs.LeftFoot;
    _rightFoot = limbs.RightFoot;
    _leftHandHint = hints.LeftHand;
    _rightHandHint = hints.RightHand;
    _leftFootHint = hints.LeftFoot;
    _rightFootHint = hints.RightFoot;
}

}  // namespace MainGame::AntagonistBrain::Links
