/*
 * Hands a voice line, with this component's own priority, to the injected player and returns that
 * player's answer unchanged; a missing player throws.
 */
#include "game/presentation/audio/PhraseBehaviour.h"

#include "engine/core/Exception.h"
#include "engine/scene/GameObject.h"

namespace MainGame::Audio {

bool PhraseBehaviour::TryPlay(const Data::Phrases::PhraseData& phrase) {
    if (!_phrasePlayer)
        throw engine::InvalidOperationException("PhraseBehaviour " + gameObject().name() +
                                                ": Construct was not called");
    return _phrasePlayer->TryPlay(phrase, _priority);
}

}  // namespace MainGame::Audio
