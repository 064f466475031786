#pragma once
// The antagonist's hand grab: during a catch cutscene the hand takes an object (a barrel's lid) and lets it
// go again. The cutscene names the object and where the hand takes it (SetGrabTarget); the catch clips'
// animation events "OnGrab" and "OnRelease" on `_animator` move the object into the hand and out of it;
// ReturnGrabbedObject puts it back where it was and ends the grab.
//
//   {"type": "AgentGrab", "_rightHand": "Antagonist/Model/RightHand", "_grabPoint": "Antagonist/GrabPoint",
//    "_animator": "Antagonist:Animator"}
// `_grabPoint` is the hand's guide: while a grab target is set it takes the target's world pose each frame.

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain::Body {

class AgentGrab final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AgentGrab>& f);

    AgentGrab() = default;
    // A copy has the editor fields only: no grab, no listeners, no event handlers.
    AgentGrab(const AgentGrab& other)
        : Behaviour(other),
          _rightHand(other._rightHand),
          _grabPoint(other._grabPoint),
          _animator(other._animator) {}
    HUSH_CLONABLE(AgentGrab)
    void OnCloned(const engine::CloneMap& map) override;

    engine::Event<> OnGrabbing;
    engine::Event<> OnReleasing;

    // Remembers `grabObject`, where the hand takes it, and the object's parent and local pose now.
    void SetGrabTarget(engine::Transform& grabObject, engine::Transform& grabPoint);
    // Puts the object back under its remembered parent at its remembered local pose and forgets the grab.
    // Nothing without a grab.
    void ReturnGrabbedObject();

    // ---- Animation events of the catch clips. Without an object both do nothing.
    // The object goes into the right hand, keeping its world pose, then OnGrabbing.
    void OnGrab();
    // The object goes back under its remembered parent, keeping its world pose, then OnReleasing.
    void OnRelease();

    [[nodiscard]] engine::Transform* CurrentGrabbing() const { return _currentGrabbing.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _rightHand;
    engine::Ref<engine::Transform> _grabPoint;
    engine::Ref<engine::Animator> _animator;

    engine::Ref<engine::Transform> _currentGrabbing;
    engine::Ref<engine::Transform> _currentGrabbingTarget;
    engine::Ref<engine::Transform> _startParent;
    engine::Vector3 _startPosition{0, 0, 0};
    engine::Quaternion _startRotation{1, 0, 0, 0};
    std::vector<std::shared_ptr<void>> _eventHandlers;  // removed from the animator when they go
};

}  // namespace MainGame::AntagonistBrain::Body
