#pragma once
// A speaker of voice lines in a scene: it asks the voice-line player to play a line with its own priority.
// Scene event actions (PlayPhrase) speak through it.
//
//   {"type": "PhraseBehaviour", "_priority": 2}

#include <memory>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/game_state/IPhrasePlayer.h"

namespace MainGame::Data::Phrases {
class PhraseData;
}

namespace MainGame::Audio {

class PhraseBehaviour : public engine::Behaviour {
public:
    HUSH_CLONABLE(PhraseBehaviour)
    static void Describe(engine::Fields<PhraseBehaviour>& f) {
        f.Field("_priority", &PhraseBehaviour::_priority);
    }

    explicit PhraseBehaviour(int priority = 0) : _priority(priority) {}
    // A copy has the priority and the same voice-line player.
    PhraseBehaviour(const PhraseBehaviour&) = default;

    void Construct(std::shared_ptr<UI::IPhrasePlayer> phrasePlayer) {
        _phrasePlayer = std::move(phrasePlayer);
    }

    [[nodiscard]] int Priority() const { return _priority; }
    // Whether the line started. engine::InvalidOperationException before Construct.
    virtual bool TryPlay(const Data::Phrases::PhraseData& phrase);

private:
    int _priority = 0;
    std::shared_ptr<UI::IPhrasePlayer> _phrasePlayer;
};

}  // namespace MainGame::Audio
