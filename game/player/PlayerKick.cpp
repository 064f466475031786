/*
 * Turns a collision that passes a layer and tag filter into one impulse on the other body.
 */
#include "game/player/PlayerKick.h"

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace MainGame::Character {

void PlayerKick::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider || !collision.rigidbody) return;
    if ((_layerMask & (1 << collision.collider->gameObject().layer())) == 0) return;
    engine::Rigidbody& body = *collision.rigidbody;
    if (!body.gameObject().CompareTag("Kick")) return;
    // The upward bias goes in before normalizing, so it tilts the push without strengthening it:
    // offset (3, 0, 0) with bias 4 gives (0.6, 0.8, 0).
    const engine::Vector3 direction = engine::Vector::Normalized(
        collision.transform().position() - transform().position() + engine::Vectors::up * _upDirection);
    body.AddForce(direction * _kickForce, engine::ForceMode::Impulse);
}

}  // namespace MainGame::Character
