/*
 * Listens to continuous interactions and to travel, and moves the antagonist between its disabled
 * state and an active one. A start records how the antagonist was, a start or change may disable
 * it, and the end uses the record to choose the state to return to. Travel sets a flag that blocks
 * this return from then on.
 */
#include "game/presentation/cutscenes/AntagonistContinuousChanger.h"

#include <utility>

#include "engine/core/NotNull.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/StunState.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/cutscenes/Travel.h"

namespace MainGame::Presentation {

using AntagonistBrain::States::DisabledState;
using AntagonistBrain::States::EnemyState;
using AntagonistBrain::States::LookAroundState;
using AntagonistBrain::States::StunState;

AntagonistContinuousChanger::AntagonistContinuousChanger(
    std::shared_ptr<AntagonistBrain::Antagonist> antagonist,
    std::shared_ptr<ContinuousControl> continuousControl, std::shared_ptr<Travel> travel)
    : _antagonist(engine::NotNull(std::move(antagonist), "antagonist")),
      _continuousControl(engine::NotNull(std::move(continuousControl), "continuousControl")),
      _travel(engine::NotNull(std::move(travel), "travel")) {
    // The handlers capture this, so the subscriptions are kept as members and must not outlive the
    // object.
    _subscriptions.push_back(
        _continuousControl->OnContiniousStart.Connect([this](IPermissive& p) { OnContiniousStart(p); }));
    _subscriptions.push_back(
        _continuousControl->OnContiniousChanged.Connect([this](IPermissive& p) { OnContiniousChanged(p); }));
    _subscriptions.push_back(_continuousControl->OnContiniousEnd.Connect([this] { OnContiniousEnd(); }));
    _subscriptions.push_back(_travel->OnTravel.Connect([this] { OnTravel(); }));
}

void AntagonistContinuousChanger::Dispose() {
    _subscriptions.clear();
}

// An interaction that replaces another (one end for the whole chain) keeps what the first one found: by
// then the first may have switched the antagonist off itself.
void AntagonistContinuousChanger::OnContiniousStart(IPermissive& permissive) {
    // Example: A starts with the antagonist on and disables it, then B starts before any end. The
    // record still says on, so the one end brings it back.
    if (!_isContinuous) {
        _isAntagonistEnabled = _antagonist->Enabled();
        _isAntagonistStunned = _antagonist->EnemyState() == EnemyState::Stun;
    }
    _isContinuous = true;
    // This must follow the record above, which would otherwise read the disabled state.
    DisableIfForbidden(permissive);
}

void AntagonistContinuousChanger::OnContiniousChanged(IPermissive& permissive) {
    DisableIfForbidden(permissive);
}

void AntagonistContinuousChanger::OnContiniousEnd() {
    _isContinuous = false;
    // A state other than Disabled means the antagonist is already active, and it is left there.
    if (_antagonist->EnemyState() != EnemyState::Disabled || !_isAntagonistEnabled || _isTravel) return;
    if (_isAntagonistStunned) {
        _antagonist->MoveToState<StunState>();
    } else {
        _antagonist->MoveToState<LookAroundState>();
    }
}

void AntagonistContinuousChanger::OnTravel() {
    // Set before the move, so an end arriving during it already sees the travel.
    _isTravel = true;
    _antagonist->MoveToState<DisabledState>();
}

// An interaction without permissions forbids nothing.
void AntagonistContinuousChanger::DisableIfForbidden(IPermissive& permissive) {
    const auto permissions = permissive.Permessions();
    if (permissions && !permissions->IsAntagonistEnabled()) _antagonist->MoveToState<DisabledState>();
}

}  // namespace MainGame::Presentation
