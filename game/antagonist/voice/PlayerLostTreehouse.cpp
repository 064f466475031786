/*
 * Supplies a phrase and the condition for saying it, both from content fields. Either field may be
 * empty, and each method handles that for itself.
 */
#include "game/antagonist/voice/PlayerLostTreehouse.h"

#include "engine/content/Fields.h"

namespace MainGame::AntagonistBrain {

void PlayerLostTreehouse::Describe(engine::Fields<PlayerLostTreehouse>& f) {
    f.Asset("_phrase", &PlayerLostTreehouse::_phrase).Ref("_trigger", &PlayerLostTreehouse::_trigger);
}

const Data::Phrases::PhraseData& PlayerLostTreehouse::Phrase() const {
    // The method returns a reference, so the empty phrase is static and outlives the call.
    static const Data::Phrases::PhraseData none;
    return _phrase ? *_phrase : none;
}

bool PlayerLostTreehouse::CheckCondition() const {
    const Interaction::PlayerTrigger* trigger = _trigger.Get();
    return trigger && trigger->IsPlayerInTrigger();
}

}  // namespace MainGame::AntagonistBrain
