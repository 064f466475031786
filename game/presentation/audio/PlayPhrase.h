#pragma once
// The scene event action that says a voice line through a scene speaker. Owners that wait for the line
// (a hive falling) read its clip's length.
//
//   {"type": "PlayPhrase", "PhraseBehaviour": "Hero:PhraseBehaviour", "Phrase": "Phrases/Bees"}

#include <memory>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/data/PhraseData.h"  // complete for the asset field's reader
#include "game/presentation/audio/PhraseBehaviour.h"

namespace MainGame::Events {

class PlayPhrase final : public IEvent {
public:
    using PhraseAsset = std::shared_ptr<const Data::Phrases::PhraseData>;

    static void Describe(engine::Fields<PlayPhrase>& f) {
        f.Ref("PhraseBehaviour", &PlayPhrase::PhraseBehaviour).Asset("Phrase", &PlayPhrase::Phrase);
    }

    PlayPhrase() = default;
    PlayPhrase(engine::Ref<Audio::PhraseBehaviour> speaker, PhraseAsset phrase)
        : PhraseBehaviour(std::move(speaker)), Phrase(std::move(phrase)) {}

    // Whether the line started; false without a speaker or a phrase.
    bool TryInvoke() override;
    // Seconds of the phrase's clip; 0 without a phrase, and 0 with an error in the log when the clip does
    // not load.
    [[nodiscard]] float ClipLength() const;

    engine::Ref<Audio::PhraseBehaviour> PhraseBehaviour;
    PhraseAsset Phrase;
};

}  // namespace MainGame::Events
