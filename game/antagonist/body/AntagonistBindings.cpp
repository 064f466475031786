/*
 * Resolves the references set in the antagonist's template and hands them out as plain C++
 * references. Describe fills the fields from content, OnCloned points them at the copy's own
 * objects, and each getter resolves its field on every call, throwing when nothing is there.
 */
#include "game/antagonist/body/AntagonistBindings.h"

#include <string>

#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::AntagonistBrain {

namespace {

// Puts the component's name in front of the field, so the exception tells which entry of the
// template to look at. The field string is typed by hand in each getter and has to match the name
// in Describe.
template <class T>
T& Bound(const engine::Ref<T>& ref, std::string_view field) {
    return engine::Required(ref, "AntagonistBindings", field);
}

}  // namespace

void AntagonistBindings::Describe(engine::Fields<AntagonistBindings>& f) {
    f.Ref("_body", &AntagonistBindings::_body)
        .Ref("_animator", &AntagonistBindings::_animator)
        .Ref("_raycastPoint", &AntagonistBindings::_raycastPoint)
        .Ref("_aimPoint", &AntagonistBindings::_aimPoint)
        .Ref("_defaultAimPoint", &AntagonistBindings::_defaultAimPoint)
        .Ref("_cameraPoint", &AntagonistBindings::_cameraPoint)
        .Ref("_grab", &AntagonistBindings::_grab)
        .Ref("_voiceSource", &AntagonistBindings::_voiceSource)
        .Ref("_stepSource", &AntagonistBindings::_stepSource)
        .Asset("_surfaceManager", &AntagonistBindings::_surfaceManager);
}

// Without this a copy would go on using the template's objects. _surfaceManager is left out
// because it is an asset held by shared pointer, not an object of the cloned hierarchy. A new
// scene reference needs a line here, one in Describe and a getter.
void AntagonistBindings::OnCloned(const engine::CloneMap& map) {
    map.Remap(_body);
    map.Remap(_animator);
    map.Remap(_raycastPoint);
    map.Remap(_aimPoint);
    map.Remap(_defaultAimPoint);
    map.Remap(_cameraPoint);
    map.Remap(_grab);
    map.Remap(_voiceSource);
    map.Remap(_stepSource);
}

AntagonistBody& AntagonistBindings::Body() const {
    return Bound(_body, "_body");
}

AgentAnimator& AntagonistBindings::Animator() const {
    return Bound(_animator, "_animator");
}

engine::Transform& AntagonistBindings::RaycastPoint() const {
    return Bound(_raycastPoint, "_raycastPoint");
}

engine::Transform& AntagonistBindings::AimPoint() const {
    return Bound(_aimPoint, "_aimPoint");
}

engine::Transform& AntagonistBindings::DefaultAimPoint() const {
    return Bound(_defaultAimPoint, "_defaultAimPoint");
}

engine::Transform& AntagonistBindings::CameraPoint() const {
    return Bound(_cameraPoint, "_cameraPoint");
}

Body::AgentGrab& AntagonistBindings::Grab() const {
    return Bound(_grab, "_grab");
}

engine::AudioSource& AntagonistBindings::VoiceSource() const {
    return Bound(_voiceSource, "_voiceSource");
}

engine::AudioSource& AntagonistBindings::StepSource() const {
    return Bound(_stepSource, "_stepSource");
}

const std::shared_ptr<const Environment::SurfaceManager>& AntagonistBindings::SurfaceManager() const {
    // Checked by hand because this field is a shared_ptr, while Bound takes an engine::Ref.
    if (!_surfaceManager)
        throw engine::InvalidOperationException("AntagonistBindings: _surfaceManager is not set");
    return _surfaceManager;
}

}  // namespace MainGame::AntagonistBrain
