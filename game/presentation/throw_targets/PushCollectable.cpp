#include "game/presentation/throw_targets/PushCollectable.h"

#include "engine/math/Math.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::Interaction {

void PushCollectable::OnCloned(const engine::CloneMap& map) {
    map.Remap(_mockup);
    map.Remap(_body);
    map.Remap(_original);
    map.Remap(_trigger);
    map.Remap(_pushPoint);
}

void PushCollectable::OnEnable() {
    if (auto* trigger = _trigger.Get())
        _enter = trigger->OnProjectileEnter.Connect([this](IThrowable&) { ProjectileEnter(); });
}

void PushCollectable::ProjectileEnter() {
    if (_pushed) return;
    _pushed = true;
    if (auto* mockup = _mockup.Get()) mockup->SetActive(false);
    if (auto* original = _original.Get()) original->gameObject().SetActive(true);
    engine::Rigidbody* body = _body.Get();
    const engine::Transform* point = _pushPoint.Get();
    // The swap is already done here, so a missing body or push point costs only the push, and
    // later hits do not retry it.
    if (!body || !point) return;
    const engine::Vector3 offset = point->position() - body->position();
    // Too close to tell a direction: no push.
    const float distance = engine::Vector::Magnitude(offset);
    // Dividing by the length makes the push equally strong at any distance: offset (0, 3, 4) has
    // length 5, giving (0, 0.6, 0.8), and a force of 50 applies (0, 30, 40).
    const engine::Vector3 direction = distance < 1e-5f ? engine::Vector3(0, 0, 0) : offset / distance;
    body->AddForce(direction * _force);
}

}  // namespace MainGame::Interaction
