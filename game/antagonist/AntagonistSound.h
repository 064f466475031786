#pragma once
// The antagonist's voice and footsteps. One per gameplay scene, made eagerly by the antagonist's installer
// with the bindings' voice source, step source and surface lookup; disposed with the scene.
//
// The voice routine speaks at random intervals: it waits a whole number of seconds drawn from the sounds
// data (min up to but not including max) plus the length of the last line, then, unless the antagonist is
// disabled or stunned, says a chase line in a chase and a patrol line otherwise (none while the player
// stands in a MutePatrolPhrases zone). Events add lines: the catch (which restarts the routine with no
// clip length to wait for), one per kind of stun, a heard noise, and losing the player after a chase.
//
// Every line plays on the voice source; its message becomes a dialog subtitle for the clip's length when
// no dialog subtitle, radio call or dialogue runs and the camera is closer to the antagonist than the
// sounds data's minimum message distance.
//
// Guarded lines (noise reactions, lost-player lines) are refused while the last line still plays (with a
// margin, the threshold); one with priority then plays and restarts the routine, one without plays only
// when the routine's next line is more than the threshold away. A refused line is dropped.
//
// The lists are SoundsData's, or their alternative twins while AlternativeSounds is set; an empty list
// makes its line silently not happen, as does a line whose clip does not load (an error is logged).

#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/voice/IPlayerLostPhrase.h"
#include "game/environment/SurfaceManager.h"

namespace MainGame {
class Chase;
class CheckVolume;
class GameState;
}  // namespace MainGame
namespace MainGame::Character {
class CameraMotion;
class Player;
}  // namespace MainGame::Character
namespace MainGame::Data::Sounds {
class SoundsData;
}
namespace MainGame::Presentation {
class IDialogue;
class IRadioCall;
}  // namespace MainGame::Presentation
namespace MainGame::UI {
class IMessenger;
}
namespace MainGame::AntagonistBrain::States {
class AntagonistStateMachine;
}

namespace MainGame::AntagonistBrain {

class CheckNavmesh;

class AntagonistSound final : public engine::IDisposable {
public:
    // The scene's. The sources and the body are scene components of the antagonist, the surface lookup an
    // asset; a source destroyed meanwhile stays silent. Without a messenger or a camera no subtitle is shown;
    // without a radio or a dialogue none counts as running. Subscribes PlayerLost to the chase's end and
    // starts the voice routine.
    AntagonistSound(
        std::shared_ptr<Data::Sounds::SoundsData> soundsData, engine::Ref<engine::AudioSource> voiceSource,
        engine::Ref<engine::AudioSource> stepSource, AntagonistBody& antagonistBody,
        std::shared_ptr<States::AntagonistStateMachine> antagonistState, std::shared_ptr<GameState> gameState,
        std::shared_ptr<const Environment::SurfaceManager> surfaceManager, std::shared_ptr<Chase> chase,
        std::shared_ptr<CheckNavmesh> checkNavmesh, std::shared_ptr<UI::IMessenger> messenger,
        std::shared_ptr<Character::CameraMotion> cameraMotion,
        std::shared_ptr<Presentation::IRadioCall> radio, std::shared_ptr<Presentation::IDialogue> dialogue,
        std::shared_ptr<Character::Player> player, std::shared_ptr<CheckVolume> checkVolume,
        std::vector<engine::Ref<IPlayerLostPhrase>> lostPhrases);
    // Footsteps alone, without a voice (scenes that only borrow the antagonist's steps). Without a body the
    // surface is looked up under the step source.
    AntagonistSound(engine::Ref<engine::AudioSource> stepSource,
                    std::shared_ptr<const Environment::SurfaceManager> surfaceManager,
                    engine::Ref<AntagonistBody> antagonistBody = nullptr);
    ~AntagonistSound() override;
    AntagonistSound(const AntagonistSound&) = delete;
    AntagonistSound& operator=(const AntagonistSound&) = delete;

    // Reads and writes SoundsData::AlternativeAntagonistSounds (false without a voice).
    [[nodiscard]] bool AlternativeSounds() const;
    void SetAlternativeSounds(bool alternative);

    // One footstep, played once on the step source: a random step clip of the surface under the body, else
    // one of the common surface; nothing is heard when neither has one. Without a surface lookup it is the
    // step source's own clip.
    void StepSound();
    void CatchSound();
    void PlayHitPhrase();
    void PlayTrapPhrase();
    void PlaySleepPhrase();
    void SoundReaction();

    // Removes the chase handler and stops the voice routine for good (lines may still be played); repeatable.
    void Dispose() override;

    // The routine's timing on the game clock: the wait now running, the length of the last line, when it
    // started, and when the routine speaks next.
    [[nodiscard]] float CurrentDelay() const { return _currentDelay; }
    [[nodiscard]] float LastClipLength() const { return _lastClipLength; }
    [[nodiscard]] float LastTime() const { return _lastTime; }
    [[nodiscard]] float NextDelay() const { return _nextDelay; }

private:
    using Phrase = std::shared_ptr<const Data::Phrases::PhraseData>;

    // Replaces the running routine by a new one.
    void StartVoice();
    engine::Task<> VoiceUpdate(engine::CancellationToken token);
    void PlayPatrolPhrase();
    void PlayChasePhrase();
    void PlayerLost();
    // Plays the line and maybe shows its subtitle; false when its clip does not load.
    bool PlayPhrase(const Data::Phrases::PhraseData& phrase);
    bool TryPlayPhrase(const Data::Phrases::PhraseData& phrase, float threshold, bool priority);
    [[nodiscard]] bool CanShowMessage() const;
    [[nodiscard]] bool PlayerInMuteZone() const;
    // Disabled or stunned.
    [[nodiscard]] bool Silenced() const;

    std::shared_ptr<Data::Sounds::SoundsData> _soundsData;
    engine::Ref<AntagonistBody> _antagonistBody;
    std::shared_ptr<States::AntagonistStateMachine> _antagonistState;
    std::shared_ptr<GameState> _gameState;
    engine::Ref<engine::AudioSource> _voiceSource;
    engine::Ref<engine::AudioSource> _stepSource;
    std::shared_ptr<const Environment::SurfaceManager> _surfaceManager;
    std::shared_ptr<Chase> _chase;
    std::shared_ptr<CheckNavmesh> _checkNavmesh;
    std::shared_ptr<UI::IMessenger> _messenger;
    std::shared_ptr<Character::CameraMotion> _cameraMotion;
    std::shared_ptr<Presentation::IRadioCall> _radio;
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<CheckVolume> _checkVolume;
    std::shared_ptr<Presentation::IDialogue> _dialogue;
    std::vector<engine::Ref<IPlayerLostPhrase>> _lostPhrases;  // scene components; a destroyed one is skipped
    std::unique_ptr<engine::CancellationTokenSource> _token;
    float _currentDelay = 0;
    float _lastClipLength = 0;
    float _lastTime = 0;
    float _nextDelay = 0;
    bool _disposed = false;
    engine::Subscription _chaseEnded;
};

}  // namespace MainGame::AntagonistBrain
