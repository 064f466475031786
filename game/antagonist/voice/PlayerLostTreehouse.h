#pragma once
// The lost-player line of a place the antagonist cannot follow into: said while the player is inside the
// place's trigger.
//
//   {"type": "PlayerLostTreehouse", "_phrase": "Phrases/LostInTreehouse", "_trigger":
//   "Treehouse:PlayerTrigger"}
//
// Without a trigger (unset, or destroyed) the condition never holds; without a phrase the line is an empty
// one.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/voice/IPlayerLostPhrase.h"
#include "game/interaction/PlayerTrigger.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain {

class PlayerLostTreehouse final : public engine::Behaviour, public IPlayerLostPhrase {
public:
    HUSH_CLONABLE(PlayerLostTreehouse)
    static void Describe(engine::Fields<PlayerLostTreehouse>& f);

    [[nodiscard]] const Data::Phrases::PhraseData& Phrase() const override;
    [[nodiscard]] bool CheckCondition() const override;

    // For objects put together in code; content sets the fields.
    void Set(std::shared_ptr<const Data::Phrases::PhraseData> phrase,
             engine::Ref<Interaction::PlayerTrigger> trigger) {
        _phrase = std::move(phrase);
        _trigger = trigger;
    }

private:
    std::shared_ptr<const Data::Phrases::PhraseData> _phrase;
    engine::Ref<Interaction::PlayerTrigger> _trigger;
};

}  // namespace MainGame::AntagonistBrain
