#pragma once
// The component on the antagonist's object template that hands the scene's container the parts of the
// antagonist living in that template: its body, animator driver, eye and aim points, the point the catch
// and abduction cutscenes frame, the hand grab, the voice and step sources and the step-surface lookup.
//
// Content ("type": "AntagonistBindings"):
//   {"type": "AntagonistBindings", "_body": "Antagonist:AntagonistBody", "_animator":
//   "Antagonist:AgentAnimator",
//    "_raycastPoint": "Antagonist/Head/Eyes", "_aimPoint": "Antagonist/Head/Aim",
//    "_defaultAimPoint": "Antagonist/Head/DefaultAim", "_cameraPoint": "Antagonist/CameraPoint",
//    "_grab": "Antagonist:AgentGrab", "_voiceSource": "Antagonist/Voice:AudioSource",
//    "_stepSource": "Antagonist/Steps:AudioSource", "_surfaceManager": "Surfaces/SurfaceManager"}
// The surface lookup is an asset, named by its resources path.
// Each getter throws InvalidOperationException naming its field when the template leaves it unset (or the
// object is gone): a template without one cannot build the antagonist.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AgentGrab.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/environment/SurfaceManager.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain {

class AntagonistBindings final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AntagonistBindings>& f);

    HUSH_CLONABLE(AntagonistBindings)
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] AntagonistBody& Body() const;
    [[nodiscard]] AgentAnimator& Animator() const;
    // The eyes' ray origin.
    [[nodiscard]] engine::Transform& RaycastPoint() const;
    // The head's aim target, and where the head looks when it sees nobody.
    [[nodiscard]] engine::Transform& AimPoint() const;
    [[nodiscard]] engine::Transform& DefaultAimPoint() const;
    // The point the catch and abduction cutscenes frame.
    [[nodiscard]] engine::Transform& CameraPoint() const;
    [[nodiscard]] Body::AgentGrab& Grab() const;
    [[nodiscard]] engine::AudioSource& VoiceSource() const;
    [[nodiscard]] engine::AudioSource& StepSource() const;
    [[nodiscard]] const std::shared_ptr<const Environment::SurfaceManager>& SurfaceManager() const;

private:
    engine::Ref<AntagonistBody> _body;
    engine::Ref<AgentAnimator> _animator;
    engine::Ref<engine::Transform> _raycastPoint;
    engine::Ref<engine::Transform> _aimPoint;
    engine::Ref<engine::Transform> _defaultAimPoint;
    engine::Ref<engine::Transform> _cameraPoint;
    engine::Ref<Body::AgentGrab> _grab;
    engine::Ref<engine::AudioSource> _voiceSource;
    engine::Ref<engine::AudioSource> _stepSource;
    std::shared_ptr<const Environment::SurfaceManager> _surfaceManager;
};

}  // namespace MainGame::AntagonistBrain
