#include "game/game_state/HidePlayer.h"

#include "engine/core/Exception.h"

namespace MainGame {

void HidePlayer::ShelterEnter() {
    if (_isHid) throw engine::InvalidOperationException("Trying to hide in a hidden state");
    _isHid = true;
    OnEnter.Invoke();
}

void HidePlayer::ShelterExit() {
    if (!_isHid) throw engine::InvalidOperationException("Trying to get out of cover without being in cover");
    _isHid = false;
    OnExit.Invoke();
}

}  // namespace MainGame
