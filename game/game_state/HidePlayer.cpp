/*
 * Turns the enter and exit events of many shelters into one hidden flag plus a pointer to the
 * shelter in use. Enter and exit must alternate, while a restore resets both fields from either
 * state.
 */
#include "game/game_state/HidePlayer.h"

#include "engine/core/Exception.h"
#include "game/game_state/IPlayerRestore.h"
#include "game/game_state/IShelter.h"

namespace MainGame {

HidePlayer::HidePlayer(std::shared_ptr<IPlayerRestore> restore,
                       std::vector<std::shared_ptr<IShelter>> shelters)
    : _restore(std::move(restore)) {
    if (_restore)
        _subscriptions.push_back(
            _restore->OnRestoring.Connect([this](RestoreType type) { PlayerRestored(type); }));
    for (auto& shelter : shelters) {
        if (!shelter) continue;
        // The lambda keeps a plain pointer because the shared one is moved into _shelters below,
        // which keeps the shelter alive.
        IShelter* raw = shelter.get();
        _subscriptions.push_back(raw->OnEnter.Connect([this, raw] { ShelterEnter(raw); }));
        _subscriptions.push_back(raw->OnExit.Connect([this] { ShelterExit(); }));
        _shelters.push_back(std::move(shelter));
    }
}

void HidePlayer::Dispose() {
    _subscriptions.clear();
    _shelters.clear();
}

void HidePlayer::ShelterEnter(IShelter* shelter) {
    if (_isHid) throw engine::InvalidOperationException("Trying to hide in a hidden state");
    _currentShelter = shelter;
    _isHid = true;
    OnEnter.Invoke();
}

void HidePlayer::ShelterExit() {
    if (!_isHid) throw engine::InvalidOperationException("Trying to get out of cover without being in cover");
    _currentShelter = nullptr;
    _isHid = false;
    OnExit.Invoke();
}

void HidePlayer::PlayerRestored(RestoreType) {
    // With the state cleared, the next ShelterEnter is accepted instead of throwing.
    _currentShelter = nullptr;
    _isHid = false;
}

}  // namespace MainGame
