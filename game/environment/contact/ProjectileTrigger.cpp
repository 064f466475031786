/*
 * Narrows contacts that passed the base's tests by layer and then by IThrowable, running the
 * ProjectileEnter hook before the event.
 */
#include "game/environment/contact/ProjectileTrigger.h"

#include "engine/content/FieldReaders.h"
#include "game/environment/contact/ContactRules.h"
#include "game/interaction/IThrowable.h"

namespace MainGame::AntagonistBrain::Stun {

void ProjectileTrigger::Describe(engine::Fields<ProjectileTrigger>& f) {
    f.Base<ContactTrigger>()
        .Field("_checkLayer", &ProjectileTrigger::_checkLayer)
        .Field("_layerMask", &ProjectileTrigger::_layerMask);
}

void ProjectileTrigger::Contact(engine::Rigidbody* body, const engine::GameObject& contact) {
    // The layer is the touched object's own, even when the throwable is found on its body; layer 3
    // needs bit value 8 in the mask.
    if (!ContactRules::OnLayer(_checkLayer, _layerMask, contact)) return;
    auto* throwable = ContactRules::FindOn<Interaction::IThrowable>(contact, body);
    if (!throwable) return;
    ProjectileEnter(*throwable);
    OnProjectileEnter.Invoke(*throwable);
}

}  // namespace MainGame::AntagonistBrain::Stun
