/*
 * Turns the configured sounds into mixer changes, clips and voice lines. Snapshot requests go from
 * an enum value through a name to the mixer, and two pointers remember the current and previous
 * snapshot so that a caller can step back. Volume requests are converted to decibels before they
 * reach the mixer. The voice line getters share the Draw overloads, with one flag choosing between
 * ordinary and alternative pools. Registration of the content types sits at the end.
 */
#include "game/game_state/data/SoundsData.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/ExtensionUtilities.h"
#include "game/game_state/data/PhraseData.h"
#include "game/game_state/data/SoundsDataInstaller.h"

namespace MainGame::Data::Sounds {

// Clips, phrases, their pools and the mixer are described as assets, while numbers and the scene
// list are plain fields; the list's entries describe their own clip. The two snapshot pointers are
// left out, so they are run-time state only and start null in a record built from data.
void SoundsData::Describe(engine::Fields<SoundsData>& f) {
    f.Asset("_audioMixer", &SoundsData::_audioMixer)
        .Asset("_chaseMusic", &SoundsData::_chaseMusic)
        .Asset("_menuMusic", &SoundsData::_menuMusic)
        .Asset("_intro", &SoundsData::_intro)
        .Asset("_endGameMusic", &SoundsData::_endGameMusic)
        .Asset("_drivingMusic", &SoundsData::_drivingMusic)
        .Field("_serializedThemes", &SoundsData::_serializedThemes)
        .Asset("_crouchSound", &SoundsData::_crouchSound)
        .Asset("_standUpSound", &SoundsData::_standUpSound)
        .Asset("_pickUpItem", &SoundsData::_pickUpItem)
        .Asset("_dropItem", &SoundsData::_dropItem)
        .Asset("_hintSound", &SoundsData::_hintSound)
        .Asset("_crossScene", &SoundsData::_crossScene)
        .Asset("_adsPhrase", &SoundsData::_adsPhrase)
        .Asset("_lastLifePhrase", &SoundsData::_lastLifePhrase)
        .Asset("_pauseWaitPhrases", &SoundsData::_pauseWaitPhrases)
        .Asset("_longTimePhrases", &SoundsData::_longTimePhrases)
        .Asset("_catch", &SoundsData::_catch)
        .Asset("_pickUpHeavyItem", &SoundsData::_pickUpHeavyItem)
        .Field("_smoothDuration", &SoundsData::_smoothDuration)
        .Field("_smoothDurationChase", &SoundsData::_smoothDurationChase)
        .Field("_smoothDurationMenu", &SoundsData::_smoothDurationMenu)
        .Field("_hintSoundDelay", &SoundsData::_hintSoundDelay)
        .Field("_timeToPausePhrase", &SoundsData::_timeToPausePhrase)
        .Field("_timeToTasksPhrase", &SoundsData::_timeToTasksPhrase)
        .Field("_interstitialToPhrase", &SoundsData::_interstitialToPhrase)
        .Field("_phrasesPriority", &SoundsData::_phrasesPriority)
        .Asset("_smallButtonSound", &SoundsData::_smallButtonSound)
        .Asset("_bigButtonSound", &SoundsData::_bigButtonSound)
        .Asset("_star1Sound", &SoundsData::_star1Sound)
        .Asset("_star2Sound", &SoundsData::_star2Sound)
        .Asset("_star3Sound", &SoundsData::_star3Sound)
        .Asset("_star4Sound", &SoundsData::_star4Sound)
        .Asset("_star5Sound", &SoundsData::_star5Sound)
        .Asset("_HUDSound", &SoundsData::_HUDSound)
        .Asset("_closePaperSound", &SoundsData::_closePaperSound)
        .Asset("_errorSound", &SoundsData::_errorSound)
        .Asset("_antagonistSpeechPatrol", &SoundsData::_antagonistSpeechPatrol)
        .Asset("_antagonistSpeechPatrolAlternative", &SoundsData::_antagonistSpeechPatrolAlternative)
        .Asset("_antagonistSpeechChase", &SoundsData::_antagonistSpeechChase)
        .Asset("_antagonistSpeechChaseAlternative", &SoundsData::_antagonistSpeechChaseAlternative)
        .Asset("_antagonistSpeechCatch", &SoundsData::_antagonistSpeechCatch)
        .Asset("_antagonistSpeechCatchAlternative", &SoundsData::_antagonistSpeechCatchAlternative)
        .Asset("_antagonistSpeechHit", &SoundsData::_antagonistSpeechHit)
        .Asset("_antagonistSpeechHitAlternative", &SoundsData::_antagonistSpeechHitAlternative)
        .Asset("_antagonistSpeechTrap", &SoundsData::_antagonistSpeechTrap)
        .Asset("_antagonistSpeechTrapAlternative", &SoundsData::_antagonistSpeechTrapAlternative)
        .Asset("_antagonistSpeechSleep", &SoundsData::_antagonistSpeechSleep)
        .Asset("_antagonistSpeechSleepAlternative", &SoundsData::_antagonistSpeechSleepAlternative)
        .Asset("_antagonistSoundReaction", &SoundsData::_antagonistSoundReaction)
        .Asset("_antagonistSoundReactionAlternative", &SoundsData::_antagonistSoundReactionAlternative)
        .Asset("_playerLosePhrases", &SoundsData::_playerLosePhrases)
        .Asset("_playerLosePhrasesAlternative", &SoundsData::_playerLosePhrasesAlternative)
        .Field("_speechDelayMin", &SoundsData::_speechDelayMin)
        .Field("_speechDelayMax", &SoundsData::_speechDelayMax)
        .Field("_minMessageDistance", &SoundsData::_minMessageDistance)
        .Asset("_throwClips", &SoundsData::_throwClips)
        .Asset("_collectSound", &SoundsData::_collectSound)
        .Asset("_allCollectablesSound", &SoundsData::_allCollectablesSound)
        .Asset("_allCollectablesPhrase", &SoundsData::_allCollectablesPhrase)
        .Asset("_collectPhrases", &SoundsData::_collectPhrases)
        .Field("AlternativeAntagonistSounds", &SoundsData::AlternativeAntagonistSounds);
}

const char* SoundsData::SnapshotName(SnapshotType type) {
    // There is no default case, so compilers that check enum switches can point out an enumerator
    // added without a name. Only a value outside the enumeration gets past the switch to the
    // throw.
    switch (type) {
        case SnapshotType::Menu:
            return MenuSnapshot;
        case SnapshotType::Game:
            return GameSnapshot;
        case SnapshotType::CutsceneWithoutMusic:
            return CutsceneWithoutMusicSnapshot;
        case SnapshotType::Radio:
            return RadioZoneSnapshot;
        case SnapshotType::Drive:
            return DriveSnapshot;
        case SnapshotType::Boombox:
            return BoomboxSnapshot;
        case SnapshotType::CutsceneWithMusic:
            return CutsceneWithMusicSnapshot;
    }
    throw engine::NotImplementedException("The method or operation is not implemented.");
}

// A pure lookup that leaves the current and previous snapshots alone and logs nothing, unlike
// SetSnapshot.
const engine::AudioMixerSnapshot* SoundsData::GetSnapshot(SnapshotType type) const {
    const char* name = SnapshotName(type);
    return _audioMixer ? _audioMixer->FindSnapshot(name) : nullptr;
}

void SoundsData::SetSnapshot(SnapshotType type, float duration) {
    // The name is resolved before the mixer is checked, so a type outside the enumeration throws
    // even when there is no mixer.
    const char* name = SnapshotName(type);
    if (!_audioMixer) {
        engine::Log::Error("SoundsData has no audio mixer");
        return;
    }
    const auto* snapshot = _audioMixer->FindSnapshot(name);
    if (!snapshot) {
        engine::Log::Error(std::string("The audio mixer has no snapshot \"") + name + "\"");
        return;
    }
    // Both failure returns lie above this point, so a failed request keeps the history intact. The
    // old current must be saved before it is overwritten. Setting Menu and then Game leaves Menu
    // as previous and Game as current; setting Game once more makes both of them Game.
    _previousSnapshot = _currentSnapshot;
    _currentSnapshot = snapshot;
    snapshot->TransitionTo(duration);
}

void SoundsData::SetPreviousSnapshot() {
    // Swapping rather than copying makes the call its own inverse: with Game current and Menu
    // previous, one call returns to Menu and a second to Game. The swap also happens when previous
    // is null; current is then null and the mixer stays where it is until another call swaps back.
    std::swap(_currentSnapshot, _previousSnapshot);
    if (_currentSnapshot) _currentSnapshot->TransitionTo(_smoothDuration / 2);
}

// The path must match exactly, and `clip` is left untouched when no entry does. True means that an
// entry was found, not that its clip is non-null.
bool SoundsData::TryGetMusicByScene(std::string_view scenePath, Clip& clip) const {
    for (const auto& theme : _serializedThemes) {
        if (theme.scene == scenePath) {
            clip = theme.clip;
            return true;
        }
    }
    return false;
}

float SoundsData::VolumeToDecibels(float volume) {
    // Written as a negated test because every comparison with NaN is false, so `volume <= 0` would
    // let NaN through.
    if (!(volume > 0)) volume = 0;  // NaN too: the square root of a negative is no level
    // As 6400 is 80 squared, this equals 80 * sqrt(volume) - 80: a volume of 0.5 gives about -23.4
    // dB. There is no upper clamp, so 1.21 gives +8 dB.
    return std::sqrt(volume * 6400.0f) - 80.0f;
}

// Can be const because it changes the mixer and not this record. Copies of the record hold the
// same mixer pointer, so a volume set through one of them applies to all.
void SoundsData::SetMixerVolume(const char* parameter, float volume) const {
    if (!_audioMixer) {
        engine::Log::Error("SoundsData has no audio mixer");
        return;
    }
    if (!_audioMixer->SetFloat(parameter, VolumeToDecibels(volume))) {
        engine::Log::Error(std::string("The audio mixer has no exposed parameter \"") + parameter + "\"");
    }
}

void SoundsData::SetMusicMixer(float volume) const {
    SetMixerVolume(MusicMixer, volume);
}

void SoundsData::SetSoundMixer(float volume) const {
    SetMixerVolume(SoundMixer, volume);
}

// The reference points into this record and is valid only as long as the record is; copy the
// pointer to keep the clip longer.
const SoundsData::Clip& SoundsData::GetSoundByButtonType(ButtonSoundType type) const {
    switch (type) {
        case ButtonSoundType::big:
            return _bigButtonSound;
        case ButtonSoundType::star1:
            return _star1Sound;
        case ButtonSoundType::star2:
            return _star2Sound;
        case ButtonSoundType::star3:
            return _star3Sound;
        case ButtonSoundType::star4:
            return _star4Sound;
        case ButtonSoundType::star5:
            return _star5Sound;
        case ButtonSoundType::hud:
            return _HUDSound;
        case ButtonSoundType::closePaper:
            return _closePaperSound;
        case ButtonSoundType::error:
            return _errorSound;
        // Leaves the switch to share the final return with unknown values: a value of 10 gets the
        // small button's sound, where SnapshotName would throw.
        case ButtonSoundType::small:
            break;
    }
    return _smallButtonSound;
}

SoundsData::Clip SoundsData::Draw(const std::vector<Clip>& pool) {
    Clip clip;
    // The returned flag can be ignored because `clip` starts out null, which is already the answer
    // for an empty pool.
    Extensions::ExtensionUtilities::TryGetRandom(pool, clip);
    return clip;
}

bool SoundsData::Draw(const std::vector<Phrase>& pool, Phrase& phrase) {
    return Extensions::ExtensionUtilities::TryGetRandom(pool, phrase);
}

SoundsData::Clip SoundsData::GetCatchClip() const {
    return Draw(_catch);
}
SoundsData::Clip SoundsData::GetPickUpHeavy() const {
    return Draw(_pickUpHeavyItem);
}

bool SoundsData::TryGetPauseWaitPhrase(Phrase& phrase) const {
    // This pool and the long-time one have no alternative, so AlternativeAntagonistSounds has no
    // effect on them.
    return Draw(_pauseWaitPhrases, phrase);
}
bool SoundsData::TryGetLongTimePhrase(Phrase& phrase) const {
    return Draw(_longTimePhrases, phrase);
}
bool SoundsData::TryGetAntagonistPatrolPhrase(Phrase& phrase) const {
    // The three-argument Draw picks one pool by the flag and draws from that one alone. An empty
    // alternative pool therefore gives false even if the ordinary one has lines.
    return Draw(_antagonistSpeechPatrol, _antagonistSpeechPatrolAlternative, phrase);
}
bool SoundsData::TryGetAntagonistChasePhrase(Phrase& phrase) const {
    return Draw(_antagonistSpeechChase, _antagonistSpeechChaseAlternative, phrase);
}
bool SoundsData::TryGetAntagonistCatchPhrase(Phrase& phrase) const {
    return Draw(_antagonistSpeechCatch, _antagonistSpeechCatchAlternative, phrase);
}
bool SoundsData::TryGetAntagonistHitPhrase(Phrase& phrase) const {
    return Draw(_antagonistSpeechHit, _antagonistSpeechHitAlternative, phrase);
}
bool SoundsData::TryGetAntagonistTrapPhrase(Phrase& phrase) const {
    return Draw(_antagonistSpeechTrap, _antagonistSpeechTrapAlternative, phrase);
}
bool SoundsData::TryGetAntagonistSleepPhrase(Phrase& phrase) const {
    return Draw(_antagonistSpeechSleep, _antagonistSpeechSleepAlternative, phrase);
}
bool SoundsData::TryGetSoundReactionPhrase(Phrase& phrase) const {
    return Draw(_antagonistSoundReaction, _antagonistSoundReactionAlternative, phrase);
}
bool SoundsData::TryGetLosePhrase(Phrase& phrase) const {
    // The player's losing lines follow the antagonist's flag too.
    return Draw(_playerLosePhrases, _playerLosePhrasesAlternative, phrase);
}

float SoundsData::AntagonistSpeechDelay() const {
    // Both bounds are integers and the upper one is excluded, so the defaults 10 and 20 give 10 to
    // 19 whole seconds.
    return static_cast<float>(engine::Random::Range(_speechDelayMin, _speechDelayMax));
}

// The installer's record refers to clips, a mixer and phrases, so their types are registered
// together with it.
void RegisterSoundsContent() {
    engine::Audio::RegisterContent();
    engine::Content::RegisterAsset<Phrases::PhraseData>("PhraseData");
    engine::Content::RegisterAsset<SoundsDataInstaller>("SoundsDataInstaller");
}

}  // namespace MainGame::Data::Sounds
