/*
 * Voices lines from a timed coroutine and from event methods, and plays footsteps independently of
 * both. Lines end in PlayPhrase, which records the start time and clip length; the coroutine adds
 * that length to its next wait, and TryPlayPhrase uses both values to turn down lines that would
 * overlap. StartVoice swaps the cancellation token, so the old coroutine stops and a new one takes
 * over the schedule. An object built for footsteps alone has no sounds data, so the public voice
 * methods test for it first.
 */
#include "game/antagonist/AntagonistSound.h"

#include <cmath>
#include <string>

#include "engine/async/Wait.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/teleport/CheckNavmesh.h"
#include "game/core/AsyncExtensions.h"
#include "game/game_state/Chase.h"
#include "game/game_state/GameState.h"
#include "game/game_state/IDialogue.h"
#include "game/game_state/IMessenger.h"
#include "game/game_state/IRadioCall.h"
#include "game/game_state/data/PhraseData.h"
#include "game/game_state/data/SoundsData.h"
#include "game/game_state/zones/CheckVolume.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"

namespace MainGame::AntagonistBrain {

using Extensions::Async::AsyncExtensions;
using States::EnemyState;

AntagonistSound::AntagonistSound(
    std::shared_ptr<Data::Sounds::SoundsData> soundsData, engine::Ref<engine::AudioSource> voiceSource,
    engine::Ref<engine::AudioSource> stepSource, AntagonistBody& antagonistBody,
    std::shared_ptr<States::AntagonistStateMachine> antagonistState, std::shared_ptr<GameState> gameState,
    std::shared_ptr<const Environment::SurfaceManager> surfaceManager, std::shared_ptr<Chase> chase,
    std::shared_ptr<CheckNavmesh> checkNavmesh, std::shared_ptr<UI::IMessenger> messenger,
    std::shared_ptr<Character::CameraMotion> cameraMotion, std::shared_ptr<Presentation::IRadioCall> radio,
    std::shared_ptr<Presentation::IDialogue> dialogue, std::shared_ptr<Character::Player> player,
    std::shared_ptr<CheckVolume> checkVolume, std::vector<engine::Ref<IPlayerLostPhrase>> lostPhrases)
    : _soundsData(std::move(soundsData)),
      _antagonistBody(&antagonistBody),
      _antagonistState(std::move(antagonistState)),
      _gameState(std::move(gameState)),
      _voiceSource(voiceSource),
      _stepSource(stepSource),
      _surfaceManager(std::move(surfaceManager)),
      _chase(std::move(chase)),
      _checkNavmesh(std::move(checkNavmesh)),
      _messenger(std::move(messenger)),
      _cameraMotion(std::move(cameraMotion)),
      _radio(std::move(radio)),
      _player(std::move(player)),
      _checkVolume(std::move(checkVolume)),
      _dialogue(std::move(dialogue)),
      _lostPhrases(std::move(lostPhrases)),
      _token(std::make_unique<engine::CancellationTokenSource>()) {
    // These are the services later used without a test. The surface lookup, messenger, camera,
    // radio and dialogue may be null, since the methods that use them check first.
    if (!_soundsData) throw engine::ArgumentNullException("soundsData");
    if (!_antagonistState) throw engine::ArgumentNullException("antagonistState");
    if (!_gameState) throw engine::ArgumentNullException("gameState");
    if (!_chase) throw engine::ArgumentNullException("chase");
    if (!_checkNavmesh) throw engine::ArgumentNullException("checkNavmesh");
    if (!_player) throw engine::ArgumentNullException("player");
    if (!_checkVolume) throw engine::ArgumentNullException("checkVolume");
    _chaseEnded = _chase->OnChaseEnded.Connect([this] { PlayerLost(); });
    StartVoice();
}

AntagonistSound::AntagonistSound(engine::Ref<engine::AudioSource> stepSource,
                                 std::shared_ptr<const Environment::SurfaceManager> surfaceManager,
                                 engine::Ref<AntagonistBody> antagonistBody)
    : _antagonistBody(antagonistBody), _stepSource(stepSource), _surfaceManager(std::move(surfaceManager)) {}

AntagonistSound::~AntagonistSound() {
    Dispose();
}

void AntagonistSound::Dispose() {
    // The flag goes up before the token is cancelled, so a StartVoice call from here on returns
    // early instead of making a new token.
    _disposed = true;
    _chaseEnded.Reset();
    AsyncExtensions::CancelAndDispose(_token);
}

bool AntagonistSound::AlternativeSounds() const {
    return _soundsData && _soundsData->AlternativeAntagonistSounds;
}

void AntagonistSound::SetAlternativeSounds(bool alternative) {
    if (_soundsData) _soundsData->AlternativeAntagonistSounds = alternative;
}

void AntagonistSound::StartVoice() {
    if (_disposed) return;  // a late catch or lost line must not bring the routine back
    _token = AsyncExtensions::Refresh(_token);
    // VoiceUpdate takes the token by value, so a routine being replaced still looks at its own
    // cancelled token after _token holds the new source.
    VoiceUpdate(_token->Token()).Forget();
}

engine::Task<> AntagonistSound::VoiceUpdate(engine::CancellationToken token) {
    // A cancelled wait ends the routine by its exception, before `this` is touched again: the owner may be
    // gone by then.
    while (!token.IsCancellationRequested()) {
        // With 20 s drawn and a last clip of 3.5 s the wait is 23.5 s; begun at time 100 it sets
        // _nextDelay to 123.5 and sleeps 23500 ms. The length is read once here, so a line played
        // during the wait does not stretch it.
        _currentDelay = _soundsData->AntagonistSpeechDelay() + _lastClipLength;
        _nextDelay = engine::Time::time() + _currentDelay;
        co_await engine::DelayMs(static_cast<int>(std::lround(_currentDelay * 1000)), token);
        if (token.IsCancellationRequested()) co_return;
        // A silenced turn is skipped, not postponed: the loop draws a fresh delay, so the end of a
        // stun does not itself trigger a line.
        if (Silenced()) continue;
        if (_antagonistState->CurrentStateType() == EnemyState::Chase)
            PlayChasePhrase();
        else
            PlayPatrolPhrase();
    }
}

bool AntagonistSound::Silenced() const {
    const EnemyState state = _antagonistState->CurrentStateType();
    return state == EnemyState::Disabled || state == EnemyState::Stun;
}

bool AntagonistSound::PlayerInMuteZone() const {
    return _checkVolume->Contains(Environment::GameZone::Type::MutePatrolPhrases, _player->Position());
}

// Patrol lines and noise reactions respect the mute zone; chase lines do not ask and are spoken
// inside it too.
void AntagonistSound::PlayPatrolPhrase() {
    if (PlayerInMuteZone()) return;
    Phrase phrase;
    if (_soundsData->TryGetAntagonistPatrolPhrase(phrase)) PlayPhrase(*phrase);
}

void AntagonistSound::PlayChasePhrase() {
    Phrase phrase;
    if (_soundsData->TryGetAntagonistChasePhrase(phrase)) PlayPhrase(*phrase);
}

// With no catch line available the running routine keeps its wait; otherwise it restarts, even
// when the clip failed to load.
void AntagonistSound::CatchSound() {
    if (!_soundsData) return;
    Phrase phrase;
    if (!_soundsData->TryGetAntagonistCatchPhrase(phrase)) return;
    PlayPhrase(*phrase);
    // PlayPhrase has just stored the clip's length, so this reset must follow it and come before
    // StartVoice, whose routine reads the field for its first wait.
    _lastClipLength = 0;
    StartVoice();
}

// Asks neither whether a line is playing nor when the next one is due, and leaves the routine's
// current wait as it is. The trap and sleep lines work the same way.
void AntagonistSound::PlayHitPhrase() {
    Phrase phrase;
    if (_soundsData && _soundsData->TryGetAntagonistHitPhrase(phrase)) PlayPhrase(*phrase);
}

void AntagonistSound::PlayTrapPhrase() {
    Phrase phrase;
    if (_soundsData && _soundsData->TryGetAntagonistTrapPhrase(phrase)) PlayPhrase(*phrase);
}

void AntagonistSound::PlaySleepPhrase() {
    Phrase phrase;
    if (_soundsData && _soundsData->TryGetAntagonistSleepPhrase(phrase)) PlayPhrase(*phrase);
}

void AntagonistSound::SoundReaction() {
    // Must come first: without sounds data the zone, state and chase services read below are null
    // as well.
    if (!_soundsData) return;
    if (PlayerInMuteZone() || Silenced() || _chase->IsChase()) return;
    Phrase phrase;
    if (_soundsData->TryGetSoundReactionPhrase(phrase)) TryPlayPhrase(*phrase, 2, false);
}

void AntagonistSound::PlayerLost() {
    // The player off the mesh is out of reach; on it the antagonist could still come.
    if (Silenced() || _gameState->PlayerKilled() || _checkNavmesh->PlayerAtNavmesh()) return;
    // List order is precedence: the first phrase whose condition holds is the one tried, and the
    // general lose phrase is not a fallback if TryPlayPhrase then refuses it.
    for (const auto& ref : _lostPhrases) {
        const IPlayerLostPhrase* lost = ref.Get();
        if (lost && lost->CheckCondition()) {
            TryPlayPhrase(lost->Phrase(), 0, true);
            return;
        }
    }
    Phrase phrase;
    if (_soundsData->TryGetLosePhrase(phrase)) TryPlayPhrase(*phrase, 0, true);
}

// Example with a 3 s clip started at 100, the routine due at 120 and a threshold of 2: a line
// without priority is accepted only after 105 and before 118. One with priority skips the upper
// bound.
bool AntagonistSound::TryPlayPhrase(const Data::Phrases::PhraseData& phrase, float threshold, bool priority) {
    const float now = engine::Time::time();
    if (now - _lastTime <= _lastClipLength + threshold) return false;
    if (priority) {
        if (!PlayPhrase(phrase)) return false;
        // The pending wait was computed before this line existed. Restarting makes the routine
        // count the new clip length from now, so it does not speak over the line; a failed load
        // leaves the old wait running.
        StartVoice();
        return true;
    }
    if (now >= _nextDelay - threshold) return false;
    return PlayPhrase(phrase);
}

bool AntagonistSound::PlayPhrase(const Data::Phrases::PhraseData& phrase) {
    std::shared_ptr<const engine::AudioClip> clip;
    // Loading comes before any state changes, so a failed clip leaves the timing fields and the
    // source as they were.
    try {
        clip = engine::Content::LoadAsset<engine::AudioClip>(phrase.Clip());
    } catch (const engine::ContentException& error) {
        engine::Log::Error(std::string("AntagonistSound: ") + error.what());
        return false;
    }
    _lastClipLength = clip->length();
    if (engine::AudioSource* source = _voiceSource.Get()) {
        source->SetClip(clip);
        source->Play();
    }
    // Recorded even when the voice source is gone: the line then counts as spoken for the guards,
    // and its subtitle may still appear.
    _lastTime = engine::Time::time();
    if (CanShowMessage()) _messenger->ShowDialogMessage(phrase.Message(), _lastClipLength);
    return true;
}

// The null tests precede the calls they protect. A destroyed body gives no distance to measure, so
// no subtitle; the limit is strict, so with a minimum distance of 10 a camera exactly 10 away
// shows none.
bool AntagonistSound::CanShowMessage() const {
    if (!_messenger || !_cameraMotion || _messenger->IsDialogue()) return false;
    if ((_radio && _radio->IsCalling()) || (_dialogue && _dialogue->IsPlaying())) return false;
    const AntagonistBody* body = _antagonistBody.Get();
    if (!body) return false;
    return engine::Vector::Distance(_cameraMotion->CameraPosition(), body->Position()) <
           _soundsData->MinMessageDistance();
}

void AntagonistSound::StepSound() {
    engine::AudioSource* source = _stepSource.Get();
    if (!source) return;
    const Environment::SurfaceManager* surfaces = _surfaceManager.get();
    if (!surfaces) {
        if (source->clip()) source->PlayOneShot(source->clip());
        return;
    }
    const AntagonistBody* body = _antagonistBody.Get();
    const engine::Transform& under = body ? body->transform() : source->transform();
    Environment::SurfaceData::Clip clip;
    // The common surface is asked only if the first lookup fails, so the clip comes from whichever
    // call succeeded.
    if (!surfaces->GetDownSurface(under).TryGetRandomStepSound(clip) &&
        !surfaces->CommonSurface().TryGetRandomStepSound(clip)) {
        return;
    }
    source->PlayOneShot(clip);
}

}  // namespace MainGame::AntagonistBrain
