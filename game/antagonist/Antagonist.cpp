/*
 * Links the antagonist's events to its voice: the constructor connects body steps, heard sounds
 * and state changes to small handlers, which call the shared sound object if there is one. The
 * state event brings no argument, so its handler asks the machine for the current state. The
 * connections capture this, so Dispose, which the destructor also runs, has to drop them before
 * the object goes.
 */
#include "game/antagonist/Antagonist.h"

#include <string>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/AntagonistSound.h"
#include "game/antagonist/states/StunState.h"

namespace MainGame::AntagonistBrain {

// The bindings and the machine are dereferenced untested, so neither may be null. The body's
// address is read through _bindings, which works because that field is declared before
// _antagonistBody.
Antagonist::Antagonist(std::shared_ptr<AntagonistBindings> bindings,
                       std::shared_ptr<AntagonistEarsSensor> earsSensor,
                       std::shared_ptr<States::AntagonistStateMachine> machine,
                       std::shared_ptr<AntagonistSound> sound)
    : _bindings(std::move(bindings)),
      _antagonistBody(&_bindings->Body()),
      _earsSensor(std::move(earsSensor)),
      _antagonistState(std::move(machine)),
      _sound(std::move(sound)) {
    _step = _antagonistBody->OnAntagonistStep.Connect([this] { Step(); });
    if (_earsSensor) _hear = _earsSensor->OnHearSound.Connect([this](HearableSound) { HearStep(); });
    _stateChanged = _antagonistState->OnStateChanged.Connect([this] { StateChanged(); });
}

Antagonist::~Antagonist() {
    Dispose();
}

void Antagonist::Dispose() {
    _step.Reset();
    _hear.Reset();
    _stateChanged.Reset();
}

void Antagonist::Step() {
    if (_sound) _sound->StepSound();
}

void Antagonist::HearStep() {
    if (_sound) _sound->SoundReaction();
}

void Antagonist::StateChanged() {
    // Leaving here also skips the stun type check, so an unlisted type throws only when there is a
    // voice.
    if (!_sound) return;
    switch (_antagonistState->CurrentStateType()) {
        case States::EnemyState::CatchPlayer:
            _sound->CatchSound();
            break;
        case States::EnemyState::Stun: {
            // The stun type lives in the concrete state, hence the cast; a state object of another
            // class gives null and no phrase.
            const auto* stun = dynamic_cast<const States::StunState*>(_antagonistState->CurrentState());
            if (!stun) break;
            switch (stun->StunType()) {
                case States::EnemyStunType::Brick:
                    _sound->PlayHitPhrase();
                    break;
                case States::EnemyStunType::StickyTrap:
                    _sound->PlayTrapPhrase();
                    break;
                case States::EnemyStunType::SleepingSpray:
                    _sound->PlaySleepPhrase();
                    break;
                default:
                    throw engine::ArgumentOutOfRangeException(
                        engine::Format("stunType: {0}", static_cast<int>(stun->StunType())));
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace MainGame::AntagonistBrain
