#pragma once
// A flying firecracker: the copy of a petard of the box, given a body at launch (PetardFactory). It slides
// out of the box held by the hand, then flies on its body until its fuse burns down (DropPetard).

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace MainGame::Character {

class Petard final : public engine::Behaviour {
public:
    HUSH_CLONABLE(Petard)

    void Initialize(engine::Rigidbody& body) { _body = &body; }
    [[nodiscard]] engine::Rigidbody* Body() const { return _body.Get(); }

    // Slides the petard `launchDistance` along its own up over `duration` (the default ease). Cancelled:
    // the slide stops where it is and the wait ends with OperationCanceledException.
    engine::Task<> PlayLaunchAnimation(float launchDistance, float duration, engine::CancellationToken token);
    // Keeps the world pose; null for world space.
    void SetParent(engine::Transform* parent);
    void SetKinematic(bool active);
    // A force (not an impulse) on the next step.
    void Push(const engine::Vector3& force);

private:
    engine::Ref<engine::Rigidbody> _body;
};

}  // namespace MainGame::Character
