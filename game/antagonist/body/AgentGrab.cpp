/*
 * Moves a cutscene object between its own parent and the antagonist's hand. SetGrabTarget must
 * come first, since it records the object and its starting place; the animator's events then
 * reparent it, and ReturnGrabbedObject restores the record and clears it.
 */
#include "game/antagonist/body/AgentGrab.h"

#include "engine/content/FieldReaders.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::AntagonistBrain::Body {

void AgentGrab::Describe(engine::Fields<AgentGrab>& f) {
    f.Ref("_rightHand", &AgentGrab::_rightHand)
        .Ref("_grabPoint", &AgentGrab::_grabPoint)
        .Ref("_animator", &AgentGrab::_animator);
}

void AgentGrab::OnCloned(const engine::CloneMap& map) {
    map.Remap(_rightHand);
    map.Remap(_grabPoint);
    map.Remap(_animator);
}

void AgentGrab::Awake() {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    // The lambdas capture this, so the handles are kept and dropped in OnDestroy, before the
    // component goes.
    _eventHandlers.push_back(animator->AddEventHandler("OnGrab", [this] { OnGrab(); }));
    _eventHandlers.push_back(animator->AddEventHandler("OnRelease", [this] { OnRelease(); }));
}

void AgentGrab::OnDestroy() {
    _eventHandlers.clear();
}

void AgentGrab::Update() {
    const engine::Transform* target = _currentGrabbingTarget.Get();
    engine::Transform* guide = _grabPoint.Get();
    if (target && guide) guide->SetPositionAndRotation(target->position(), target->rotation());
}

void AgentGrab::SetGrabTarget(engine::Transform& grabObject, engine::Transform& grabPoint) {
    _currentGrabbing = grabObject;
    _currentGrabbingTarget = grabPoint;
    // Read before the clip's OnGrab runs; once the object is in the hand, its parent and local
    // pose would be the hand's.
    _startParent = grabObject.parent();
    _startPosition = grabObject.localPosition();
    _startRotation = grabObject.localRotation();
}

void AgentGrab::ReturnGrabbedObject() {
    engine::Transform* grabbing = _currentGrabbing.Get();
    if (grabbing) {
        // The parent comes first because the local pose set next is relative to it.
        grabbing->SetParent(_startParent.Get(), false);
        grabbing->SetLocalPosition(_startPosition);
        grabbing->SetLocalRotation(_startRotation);
    }
    _currentGrabbing.Reset();
    _currentGrabbingTarget.Reset();
    _startParent.Reset();
}

void AgentGrab::OnGrab() {
    engine::Transform* grabbing = _currentGrabbing.Get();
    if (!grabbing) return;
    grabbing->SetParent(_rightHand.Get(), true);
    OnGrabbing.Invoke();
}

void AgentGrab::OnRelease() {
    engine::Transform* grabbing = _currentGrabbing.Get();
    if (!grabbing) return;
    // The grab stays recorded here, so ReturnGrabbedObject can still undo the offset the hand
    // left.
    grabbing->SetParent(_startParent.Get(), true);
    OnReleasing.Invoke();
}

}  // namespace MainGame::AntagonistBrain::Body
