/*
 * Starts a phrase through the scene speaker and, separately, reads its clip's length without
 * playing it.
 */
#include "game/presentation/audio/PlayPhrase.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"

namespace MainGame::Events {

bool PlayPhrase::TryInvoke() {
    // The field hides the class of the same name here, hence the qualified type.
    Audio::PhraseBehaviour* speaker = PhraseBehaviour.Get();
    if (!speaker || !Phrase) return false;
    return speaker->TryPlay(*Phrase);
}

float PlayPhrase::ClipLength() const {
    if (!Phrase) return 0;
    try {
        // A failure other than ContentException passes to the caller.
        return engine::Content::LoadAsset<engine::AudioClip>(Phrase->Clip())->length();
    } catch (const engine::ContentException& error) {
        engine::Log::Error(std::string("PlayPhrase: ") + error.what());
        return 0;
    }
}

}  // namespace MainGame::Events
