/*
 * Tracks the one running interaction and passes the player's input on to it. `_current` points to
 * an interaction owned elsewhere: entering sets it, while leaving and interrupting clear it. Input
 * and queries fetch the permission record on each call and cope with its absence.
 */
#include "game/game_state/ContinuousControl.h"

#include "engine/core/Log.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/Cursor.h"

namespace MainGame {

void ContinuousControl::EnterContinious(IContinuous& continuous) {
    if (_current) {
        engine::Log::Warning("Interrupt continious");
        // The replaced interaction ends silently: subscribers pairing start and end see one end per chain.
        _current->Interrupt();
    }
    _current = &continuous;
    if (const auto permissions = continuous.Permessions(); permissions && permissions->ShowCursor())
        ShowCursor();
    OnContiniousStart.Invoke(continuous);
}

void ContinuousControl::ExitContinious(IContinuous& continuous) {
    // Identity decides, so a late exit cannot end a successor: if A enters, B replaces it and A
    // then exits, B stays current and no end is raised.
    if (_current != &continuous) {
        engine::Log::Warning("Interrupted continious end");
        return;
    }
    HideCursor();
    _current = nullptr;
    OnContiniousEnd.Invoke();
}

void ContinuousControl::PermissionsChanged(IContinuous& permissions) {
    if (_current != &permissions) return;
    // A change can bring the cursor up but does not take it down; hiding waits until the
    // interaction ends.
    if (const auto record = permissions.Permessions(); record && record->ShowCursor()) ShowCursor();
    OnContiniousChanged.Invoke(permissions);
}

void ContinuousControl::Interrupt() {
    if (!_current) return;
    _current->Interrupt();
    // Cleared before the event, so a listener that asks CanPause already gets the answer for no
    // interaction.
    _current = nullptr;
    HideCursor();
    OnContiniousEnd.Invoke();
}

void ContinuousControl::Move(float forward, float side) {
    if (!_current) return;
    if (const auto permissions = _current->Permessions()) permissions->Move(forward, side);
}

void ContinuousControl::Back() {
    if (!_current) return;
    if (const auto permissions = _current->Permessions()) permissions->Back();
}

void ContinuousControl::Action() {
    if (!_current) return;
    if (const auto permissions = _current->Permessions()) permissions->Action();
}

bool ContinuousControl::IsDriving() const {
    // Tells whether the current interaction implements IDriving, without asking its own IsDriving.
    // A null `_current` casts to null and gives false.
    return dynamic_cast<const IDriving*>(_current) != nullptr;
}

bool ContinuousControl::ContinuousReturnable() const {
    if (!_current) return false;
    const auto permissions = _current->Permessions();
    return permissions && permissions->CanReturn();
}

bool ContinuousControl::CanPause() const {
    // Without an interaction pausing is allowed, but an interaction that has no record refuses it.
    if (!_current) return true;
    const auto permissions = _current->Permessions();
    return permissions && permissions->CanPause();
}

void ContinuousControl::ShowCursor() const {
    if (_platformSettings && _platformSettings->IsPC()) Cursor::Show();
}

void ContinuousControl::HideCursor() const {
    if (_platformSettings && _platformSettings->IsPC()) Cursor::Hide();
}

}  // namespace MainGame
