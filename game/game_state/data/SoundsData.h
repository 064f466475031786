#pragma once
// The game's audio configuration: the mixer with its snapshots and volume parameters, the music of each
// situation and scene, the player's and the interface's sounds, the pools of voice lines drawn at random,
// and the timings of music fades and voice lines. A plain record inside the sounds installer's asset; its
// mixer is the shared mixer asset, whose snapshot changes are this record's run-time state.
//
// The scene music is written as a list: "_serializedThemes": [{"scene": "menu", "clip": "Audio/Menu"}],
// a scene by its resources path (content/scenes/<path>.json), a clip by its asset path. The first entry
// for a scene is the one found.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Fields.h"
#include "engine/json/Enums.h"

namespace MainGame::Data::Phrases {
class PhraseData;
}

namespace MainGame::Data::Sounds {

enum class ButtonSoundType : std::int32_t {
    small = 0,
    big = 1,
    star1 = 2,
    star2 = 3,
    star3 = 4,
    star4 = 5,
    star5 = 6,
    hud = 7,
    closePaper = 8,
    error = 9,
};
HUSH_ENUM_NAMES(ButtonSoundType, small, big, star1, star2, star3, star4, star5, hud, closePaper, error)

class SoundsData {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using Phrase = std::shared_ptr<const Phrases::PhraseData>;

    static constexpr const char* MenuSnapshot = "Menu";
    static constexpr const char* GameSnapshot = "Game";
    static constexpr const char* CutsceneWithoutMusicSnapshot = "CutsceneWithoutMusic";
    static constexpr const char* RadioZoneSnapshot = "RadioZone";
    static constexpr const char* DriveSnapshot = "Drive";
    static constexpr const char* BoomboxSnapshot = "Boombox";
    static constexpr const char* CutsceneWithMusicSnapshot = "CutsceneWithMusic";
    static constexpr const char* MusicMixer = "MusicVolume";
    static constexpr const char* SoundMixer = "SoundVolume";

    enum class SnapshotType : std::int32_t {
        Menu = 0,
        Game = 1,
        CutsceneWithoutMusic = 2,
        Radio = 3,
        Drive = 4,
        Boombox = 5,
        CutsceneWithMusic = 6,
    };
    HUSH_NESTED_ENUM_NAMES(SnapshotType, Menu, Game, CutsceneWithoutMusic, Radio, Drive, Boombox,
                           CutsceneWithMusic)

    // One entry of the scene music.
    struct SceneTheme {
        std::string scene;
        Clip clip;

        static void Describe(engine::Fields<SceneTheme>& f) {
            f.Field("scene", &SceneTheme::scene).Asset("clip", &SceneTheme::clip);
        }
    };

    static void Describe(engine::Fields<SoundsData>& f);

    // Selects the alternative pools of the antagonist's lines (set through the antagonist's sound
    // component).
    bool AlternativeAntagonistSounds = false;

    // The snapshot last switched to and the one before it (snapshots of the mixer; null until set). The
    // setter of PreviousSnapshot shares its name with the operation SetPreviousSnapshot() below.
    [[nodiscard]] const engine::AudioMixerSnapshot* CurrentSnapshot() const { return _currentSnapshot; }
    void SetCurrentSnapshot(const engine::AudioMixerSnapshot* snapshot) { _currentSnapshot = snapshot; }
    [[nodiscard]] const engine::AudioMixerSnapshot* PreviousSnapshot() const { return _previousSnapshot; }
    void SetPreviousSnapshot(const engine::AudioMixerSnapshot* snapshot) { _previousSnapshot = snapshot; }

    // The previous snapshot takes the current one, the current becomes the mixer's snapshot for `type`, and
    // the mixer moves to it over `duration` seconds (SmoothDuration / 2 without one). A type outside the
    // enumeration throws engine::NotImplementedException; without a mixer or with no snapshot of that name
    // the error is logged and nothing changes.
    void SetSnapshot(SnapshotType type, float duration);
    void SetSnapshot(SnapshotType type) { SetSnapshot(type, _smoothDuration / 2); }
    // Swaps the current and previous snapshots and moves to the new current one over SmoothDuration / 2
    // (no move while there is no snapshot to go back to).
    void SetPreviousSnapshot();
    // The mixer's snapshot named for `type`; null without a mixer or such a snapshot.
    [[nodiscard]] const engine::AudioMixerSnapshot* GetSnapshot(SnapshotType type) const;
    [[nodiscard]] static const char* SnapshotName(SnapshotType type);

    // True, with the scene's music in `clip`, when the scene music names `scenePath`.
    bool TryGetMusicByScene(std::string_view scenePath, Clip& clip) const;

    // The mixer's "MusicVolume" / "SoundVolume" in decibels: sqrt(volume × 6400) - 80, so 0 gives -80 dB,
    // 0.25 gives -40 dB and 1 gives 0 dB (a negative volume counts as 0).
    void SetMusicMixer(float volume) const;
    void SetSoundMixer(float volume) const;
    [[nodiscard]] static float VolumeToDecibels(float volume);

    // `small` and any value the enumeration does not have give the small button's sound.
    [[nodiscard]] const Clip& GetSoundByButtonType(ButtonSoundType type) const;

    // A clip drawn at random from the pool; null when it is empty.
    [[nodiscard]] Clip GetCatchClip() const;
    [[nodiscard]] Clip GetPickUpHeavy() const;

    // A line drawn at random from the pool into `phrase`; false (and `phrase` reset) when it is empty. The
    // antagonist's pools are the alternative ones while AlternativeAntagonistSounds is set.
    bool TryGetPauseWaitPhrase(Phrase& phrase) const;
    bool TryGetLongTimePhrase(Phrase& phrase) const;
    bool TryGetAntagonistPatrolPhrase(Phrase& phrase) const;
    bool TryGetAntagonistChasePhrase(Phrase& phrase) const;
    bool TryGetAntagonistCatchPhrase(Phrase& phrase) const;
    bool TryGetAntagonistHitPhrase(Phrase& phrase) const;
    bool TryGetAntagonistTrapPhrase(Phrase& phrase) const;
    bool TryGetAntagonistSleepPhrase(Phrase& phrase) const;
    bool TryGetSoundReactionPhrase(Phrase& phrase) const;
    bool TryGetLosePhrase(Phrase& phrase) const;

    // Seconds between two of the antagonist's lines: a whole number from _speechDelayMin up to but not
    // including _speechDelayMax (the minimum when they are equal), drawn anew on every call.
    [[nodiscard]] float AntagonistSpeechDelay() const;

    [[nodiscard]] const Clip& ChaseMusic() const { return _chaseMusic; }
    [[nodiscard]] const Clip& MenuMusic() const { return _menuMusic; }
    [[nodiscard]] const Clip& Intro() const { return _intro; }
    [[nodiscard]] const Clip& EndGameMusic() const { return _endGameMusic; }
    [[nodiscard]] const Clip& DrivingMusic() const { return _drivingMusic; }
    [[nodiscard]] const Clip& CrouchSound() const { return _crouchSound; }
    [[nodiscard]] const Clip& StandUpSound() const { return _standUpSound; }
    [[nodiscard]] const Clip& PickUpItem() const { return _pickUpItem; }
    [[nodiscard]] const Clip& DropItem() const { return _dropItem; }
    [[nodiscard]] const Clip& HintSound() const { return _hintSound; }
    [[nodiscard]] const Clip& CrossSceneClip() const { return _crossScene; }
    [[nodiscard]] const Phrase& AdsPhrase() const { return _adsPhrase; }
    [[nodiscard]] const Phrase& LastLifePhrase() const { return _lastLifePhrase; }
    [[nodiscard]] float SmoothDuration() const { return _smoothDuration; }
    [[nodiscard]] float SmoothDurationChase() const { return _smoothDurationChase; }
    [[nodiscard]] float SmoothDurationMenu() const { return _smoothDurationMenu; }
    [[nodiscard]] float HintSoundDelay() const { return _hintSoundDelay; }
    [[nodiscard]] float TimeToPausePhrase() const { return _timeToPausePhrase; }
    [[nodiscard]] float TimeToTasksPhrase() const { return _timeToTasksPhrase; }
    [[nodiscard]] std::int32_t InterstitialToPhrase() const { return _interstitialToPhrase; }
    [[nodiscard]] std::int32_t PhrasesPriority() const { return _phrasesPriority; }
    [[nodiscard]] float MinMessageDistance() const { return _minMessageDistance; }
    [[nodiscard]] const std::vector<Clip>& ThrowClips() const { return _throwClips; }
    [[nodiscard]] const Clip& CollectSound() const { return _collectSound; }
    [[nodiscard]] const Clip& AllCollectablesSound() const { return _allCollectablesSound; }
    [[nodiscard]] const Phrase& AllCollectablesPhrase() const { return _allCollectablesPhrase; }
    [[nodiscard]] const std::vector<Phrase>& CollectPhrases() const { return _collectPhrases; }

private:
    bool Draw(const std::vector<Phrase>& ordinary, const std::vector<Phrase>& alternative,
              Phrase& phrase) const {
        return Draw(AlternativeAntagonistSounds ? alternative : ordinary, phrase);
    }
    static bool Draw(const std::vector<Phrase>& pool, Phrase& phrase);
    static Clip Draw(const std::vector<Clip>& pool);
    void SetMixerVolume(const char* parameter, float volume) const;

    std::shared_ptr<const engine::AudioMixer> _audioMixer;
    Clip _chaseMusic;
    Clip _menuMusic;
    Clip _intro;
    Clip _endGameMusic;
    Clip _drivingMusic;
    std::vector<SceneTheme> _serializedThemes;
    Clip _crouchSound;
    Clip _standUpSound;
    Clip _pickUpItem;
    Clip _dropItem;
    Clip _hintSound;
    Clip _crossScene;
    Phrase _adsPhrase;
    Phrase _lastLifePhrase;
    std::vector<Phrase> _pauseWaitPhrases;
    std::vector<Phrase> _longTimePhrases;
    std::vector<Clip> _catch;
    std::vector<Clip> _pickUpHeavyItem;
    float _smoothDuration = 2;
    float _smoothDurationChase = 2;
    float _smoothDurationMenu = 4;
    float _hintSoundDelay = 5;
    float _timeToPausePhrase = 15;
    float _timeToTasksPhrase = 300;
    std::int32_t _interstitialToPhrase = 3;
    std::int32_t _phrasesPriority = 3;
    Clip _smallButtonSound;
    Clip _bigButtonSound;
    Clip _star1Sound;
    Clip _star2Sound;
    Clip _star3Sound;
    Clip _star4Sound;
    Clip _star5Sound;
    Clip _HUDSound;
    Clip _closePaperSound;
    Clip _errorSound;
    std::vector<Phrase> _antagonistSpeechPatrol;
    std::vector<Phrase> _antagonistSpeechPatrolAlternative;
    std::vector<Phrase> _antagonistSpeechChase;
    std::vector<Phrase> _antagonistSpeechChaseAlternative;
    std::vector<Phrase> _antagonistSpeechCatch;
    std::vector<Phrase> _antagonistSpeechCatchAlternative;
    std::vector<Phrase> _antagonistSpeechHit;
    std::vector<Phrase> _antagonistSpeechHitAlternative;
    std::vector<Phrase> _antagonistSpeechTrap;
    std::vector<Phrase> _antagonistSpeechTrapAlternative;
    std::vector<Phrase> _antagonistSpeechSleep;
    std::vector<Phrase> _antagonistSpeechSleepAlternative;
    std::vector<Phrase> _antagonistSoundReaction;
    std::vector<Phrase> _antagonistSoundReactionAlternative;
    std::vector<Phrase> _playerLosePhrases;
    std::vector<Phrase> _playerLosePhrasesAlternative;
    std::int32_t _speechDelayMin = 10;
    std::int32_t _speechDelayMax = 20;
    float _minMessageDistance = 10;
    std::vector<Clip> _throwClips;
    Clip _collectSound;
    Clip _allCollectablesSound;
    Phrase _allCollectablesPhrase;
    std::vector<Phrase> _collectPhrases;

    const engine::AudioMixerSnapshot* _currentSnapshot = nullptr;
    const engine::AudioMixerSnapshot* _previousSnapshot = nullptr;
};

}  // namespace MainGame::Data::Sounds
