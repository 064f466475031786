#pragma once
// A fence that a thrown object breaks: its planks (rigid bodies) come loose and are pushed along the world's
// forward axis (+z, whatever way the fence faces). Nobody can use it by hand. Broken, it is saved; a scene
// loaded with it broken lays the planks at their broken poses, and a fence set back to Available stands
// again at the poses its planks had when it was built.
//
//   {"type": "WeakFence", "_pushForce": 300,
//    "_rigidbodies": [{"Body": "Fence/Plank1:Rigidbody", "Position": "Fence/Broken1:Transform"}],
//    "_startInteraction": [...]}   beside a trigger collider

#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TransformPoint.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/DisposeInteraction.h"

namespace MainGame::Interaction {

// A body and the transform that marks its pose once it has moved.
struct RigidbodyPosition {
    engine::Ref<engine::Rigidbody> Body;
    engine::Ref<engine::Transform> Position;

    static void Describe(engine::Fields<RigidbodyPosition>& f) {
        f.Ref("Body", &RigidbodyPosition::Body).Ref("Position", &RigidbodyPosition::Position);
    }
};

class WeakFence final : public DisposeInteraction {
public:
    HUSH_CLONABLE(WeakFence)
    static void Describe(engine::Fields<WeakFence>& f) {
        f.Base<DisposeInteraction>()
            .Field("_pushForce", &WeakFence::_pushForce)
            .Field("_rigidbodies", &WeakFence::_rigidbodies)
            .Field("_startInteraction", &WeakFence::_startInteraction);
    }

    WeakFence() = default;
    WeakFence(float pushForce, std::vector<RigidbodyPosition> rigidbodies, Events::EventList startInteraction)
        : _pushForce(pushForce),
          _rigidbodies(std::move(rigidbodies)),
          _startInteraction(std::move(startInteraction)) {}
    // A copy has the settings; it records its own start poses when it is built.
    WeakFence(const WeakFence& other)
        : DisposeInteraction(other),
          _pushForce(other._pushForce),
          _rigidbodies(other._rigidbodies),
          _startInteraction(other._startInteraction) {}
    void OnCloned(const engine::CloneMap& map) override;

    // Called by the container: records each plank's world pose and local scale as its start, then applies
    // the editor availability (the interactable's own injection).
    void Construct();

    [[nodiscard]] const std::vector<Utils::Transformation::TransformPoint>& StartPoints() const {
        return _startPoints;
    }

protected:
    // Only a thrown object (an IThrowable on the entering collider's own object) breaks it, once.
    void OnTriggerEnter(engine::Collider& other) override;
    [[nodiscard]] bool InteractionCondition() const override { return false; }
    // The fence keeps its layer and availability whatever the interactable rules say.
    void OnAvailableChange() override {}
    void OnAvailableInitialize() override {}
    // Planks at their broken poses, loose; the fence off the interaction ray.
    void OnDisposeInitialize() override;
    // Back to Available: planks held at their start poses, the fence on "Interaction".
    void OnMoveToState() override;

private:
    void Break();

    float _pushForce = 0;
    std::vector<RigidbodyPosition> _rigidbodies;
    std::vector<Utils::Transformation::TransformPoint> _startPoints;
    Events::EventList _startInteraction;
};

}  // namespace MainGame::Interaction
