/*
 * Moves a petard through the stages of its flight: a tween in the parent's space while it is held,
 * then release and push on its rigid body. SetKinematic and Push do nothing when the body is unset
 * or gone.
 */
#include "game/player/gadgets/Petard.h"

#include "engine/animation/Tween.h"
#include "engine/async/Cancellation.h"
#include "engine/scene/Transform.h"

namespace MainGame::Character {

engine::Task<> Petard::PlayLaunchAnimation(float launchDistance, float duration,
                                           engine::CancellationToken token) {
    engine::Transform& self = transform();
    // The up axis is expressed in the parent's space, because LocalMove works on the local
    // position. Turned 90 degrees about z, up becomes (-1, 0, 0), so a distance of 0.5 lowers
    // local x by 0.5.
    const engine::Vector3 up = self.localRotation() * engine::Vector3(0, 1, 0);
    engine::Tween slide =
        engine::Tween::LocalMove(self, self.localPosition() + up * launchDistance, duration);
    try {
        auto done = slide.AwaitCompletion(token);
        co_await done;
    } catch (const engine::OperationCanceledException&) {
        // Rethrown after the kill, so the awaiting WaitExplode ends there and never reaches the
        // push.
        slide.Kill();
        throw;
    }
}

void Petard::SetParent(engine::Transform* parent) {
    transform().SetParent(parent, true);
}

void Petard::SetKinematic(bool active) {
    if (_body) _body->SetIsKinematic(active);
}

void Petard::Push(const engine::Vector3& force) {
    if (_body) _body->AddForce(force, engine::ForceMode::Force);
}

}  // namespace MainGame::Character
