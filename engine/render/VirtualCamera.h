#pragma once
// Virtual cameras and the brain that follows them: a cutscene places and activates virtual cameras (a
// timeline's activation track cuts between them), and the brain on the main camera puts the real camera
// where the live one is.
//
//   auto& shot = object.AddComponent<engine::VirtualCamera>();
//   shot.SetPriority(20);
//   shot.SetLookAt(&player.transform());
//   mainCamera.gameObject().AddComponent<engine::CameraBrain>();   // or in content, switched on and off
//   brain.SetEnabled(true);
//
// Rules.
// - The live virtual camera is the enabled one on an active object with the highest Priority; among equal
//   priorities the one enabled last (so activating a shot cuts to it).
// - While the brain is enabled on an active object, once a frame in the EndOfFrame phase (after the
//   routines waiting for the end of the frame, so after every timeline, tween and animator of the frame and
//   what those routines set), its object takes the live camera's world position and rotation, turned to
//   face its LookAt when that is set (and not at the same point); a Camera on the brain's object takes its
//   field of view, and the near and far planes the virtual camera sets. The virtual camera's own transform
//   is not changed. No live camera: nothing moves. No blending: each frame is a cut.
// - Disabling the brain leaves the camera where it is.
//
// Content: "VirtualCamera": "priority", "lookAt" (a Transform), "fieldOfView" (degrees), "nearClipPlane"
// and "farClipPlane" (left out: the camera keeps its own); "CameraBrain": no fields.

#include <memory>
#include <optional>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class VirtualCamera final : public Behaviour {
public:
    HUSH_CLONABLE(VirtualCamera)
    void OnCloned(const CloneMap& map) override;

    static void Describe(Fields<VirtualCamera>& f) {
        f.Field("priority", &VirtualCamera::_priority)
            .Ref("lookAt", &VirtualCamera::_lookAt)
            .Field("fieldOfView", &VirtualCamera::_fieldOfView)
            .Field("nearClipPlane", &VirtualCamera::_nearClipPlane)
            .Field("farClipPlane", &VirtualCamera::_farClipPlane);
    }

    [[nodiscard]] int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    // Null when unset or destroyed.
    [[nodiscard]] Transform* LookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* target) { _lookAt = target; }
    [[nodiscard]] float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    [[nodiscard]] const std::optional<float>& nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(std::optional<float> distance) { _nearClipPlane = distance; }
    [[nodiscard]] const std::optional<float>& farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(std::optional<float> distance) { _farClipPlane = distance; }

    // The live one (the rules above), or null.
    [[nodiscard]] static VirtualCamera* Live();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _priority = 10;
    Ref<Transform> _lookAt;
    float _fieldOfView = 60;
    std::optional<float> _nearClipPlane;
    std::optional<float> _farClipPlane;
};

class CameraBrain final : public Behaviour {
public:
    CameraBrain() = default;
    CameraBrain(const CameraBrain& other) : Behaviour(other) {}
    HUSH_CLONABLE(CameraBrain)

    // Puts the camera on the live virtual camera now (what the frame step does); false when there is none.
    bool UpdateCamera();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<void> _phase;  // the EndOfFrame handler while enabled
};

}  // namespace engine
