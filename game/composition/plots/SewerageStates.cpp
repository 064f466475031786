/*
 * Plays the sewerage's meeting once the player enters a trigger, then hands the location over to
 * its default state. The antagonist's abilities are locked at initialization and unlocked on
 * entry, before the routine picks its cutscene and moves the antagonist.
 */
#include "game/composition/plots/SewerageStates.h"

#include "engine/content/FieldReaders.h"
#include "engine/core/Log.h"
#include "game/game_state/EnemyState.h"
#include "game/player/PlayerBody.h"

namespace MainGame::States {

void SewerageStart::Describe(engine::Fields<SewerageStart>& f) {
    f.Base<BaseState<SewerageState>>()
        .Ref("_playerTrigger", &SewerageStart::_playerTrigger)
        .Ref("_cutScenePlayer", &SewerageStart::_cutScenePlayer)
        .Ref("_cutScenePlayerAlternative", &SewerageStart::_cutScenePlayerAlternative)
        .Ref("_antagonistTeleport", &SewerageStart::_antagonistTeleport);
}

void SewerageStart::OnInitialize() {
    engine::Log::Info("Start Sewerage Start");
    _antagonistAbilities->SetLockAbilities(true);
}

void SewerageStart::OnEnable() {
    if (_playerTrigger)
        _entered = _playerTrigger->OnEnter.Connect([this](Character::PlayerBody&) { OnPlayerEnter(); });
}

void SewerageStart::OnDisable() {
    _entered.Reset();
}

// One meeting per scene: walking out and in again while it plays would start a second one over it.
void SewerageStart::OnPlayerEnter() {
    if (!InState(SewerageState::Start) || _meetingStarted) return;
    _meetingStarted = true;
    // Unlocked before the routine is created, so its IsActive check sees the abilities without the
    // lock.
    _antagonistAbilities->SetLockAbilities(false);
    MeetingSequence().Forget();
}

engine::Task<> SewerageStart::MeetingSequence() {
    const engine::CancellationToken lifetime = LifetimeToken();
    Cutscenes::CutScenePlayer& cutscene =
        _antagonistAbilities->IsActive() ? *_cutScenePlayerAlternative : *_cutScenePlayer;
    co_await cutscene.Play();
    // The scene may have ended during the cutscene; the throw then keeps the routine from moving
    // the antagonist or changing the state.
    lifetime.ThrowIfCancellationRequested();
    if (Antagonist->EnemyState() != AntagonistBrain::States::EnemyState::LookAround)
        Antagonist->MoveToState<AntagonistBrain::States::LookAroundState>();
    // Placed after the cutscene and before the state change, so Default begins with the antagonist
    // at its new position.
    Antagonist->SetPositionAndRotation(*_antagonistTeleport);
    ChangeState(SewerageState::Default);
}

void SewerageDefault::OnInitialize() {
    engine::Log::Info("Start Sewerage Default");
}

}  // namespace MainGame::States
