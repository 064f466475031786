/*
 * Adapts the antagonist to the spray's target interface by forwarding each call to the shared
 * facade and keeping no state of its own. The constructor refuses a null antagonist, so the other
 * methods use the pointer without testing it.
 */
#include "game/antagonist/stun/AntagonistSprayTarget.h"

#include <utility>

#include "engine/core/NotNull.h"
#include "engine/physics/Rigidbody.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/states/StunState.h"

namespace MainGame::AntagonistBrain {

AntagonistSprayTarget::AntagonistSprayTarget(std::shared_ptr<Antagonist> antagonist)
    : _antagonist(engine::NotNull(std::move(antagonist), "antagonist")) {}

engine::Vector3 AntagonistSprayTarget::Position() const {
    return _antagonist->Position();
}

States::EnemyState AntagonistSprayTarget::EnemyState() const {
    return _antagonist->EnemyState();
}

// Asks what the body's object carries instead of comparing it with `_antagonist`; a null body is a
// plain false.
bool AntagonistSprayTarget::IsBody(const engine::Rigidbody* body) const {
    return body && body->GetComponent<AntagonistBody>() != nullptr;
}

void AntagonistSprayTarget::StunBySpray() {
    _antagonist->MoveToState<States::StunState>(States::EnemyStunType::SleepingSpray);
}

}  // namespace MainGame::AntagonistBrain
