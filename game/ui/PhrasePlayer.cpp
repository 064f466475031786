/*
 * Admits or refuses a voice line and tracks its end as a point in game time, so nothing has to run
 * when a line finishes.
 */
#include "game/ui/PhrasePlayer.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "engine/core/Time.h"
#include "game/game_state/Pause.h"
#include "game/game_state/data/PhraseData.h"

namespace MainGame::UI {

PhrasePlayer::PhrasePlayer(std::shared_ptr<CompositeRoot::Pause> pause)
    : _pause(engine::NotNull(std::move(pause), "pause")) {}

bool PhrasePlayer::IsPlaying() const {
    return engine::Time::time() < _playsUntil;
}

bool PhrasePlayer::TryPlay(const Data::Phrases::PhraseData& phrase, int priority) {
    // While a line of priority 2 plays, another 2 is refused and a 3 replaces it, without
    // OnPhraseStop.
    if (IsPlaying() && _priority >= priority) return false;
    if (_pause->IsPause()) return false;
    float length = 0;
    try {
        length = engine::Content::LoadAsset<engine::AudioClip>(phrase.Clip())->length();
    } catch (const engine::ContentException& error) {
        // The length stays 0, so the line counts as ended at once, yet OnPhrasePlay is still
        // raised.
        engine::Log::Error(std::string("PhrasePlayer: ") + error.what());
    }
    _priority = priority;
    _playsUntil = engine::Time::time() + length;
    OnPhrasePlay.Invoke(phrase);
    return true;
}

void PhrasePlayer::StopPhrase() {
    if (!IsPlaying()) return;
    _playsUntil = engine::Time::time();
    OnPhraseStop.Invoke();
}

}  // namespace MainGame::UI
