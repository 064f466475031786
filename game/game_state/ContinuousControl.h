#pragma once
// The one continuous interaction that holds the player at a time. For now only its announcements; entering,
// leaving, interrupting and forwarding the controls come with the continuous control.

#include "engine/core/Event.h"
#include "game/game_state/ContiniousPermissions.h"

namespace MainGame {

class ContinuousControl {
public:
    // An interaction took the player (also when it replaced another).
    engine::Event<IPermissive&> OnContiniousStart;
    // The current interaction changed its permissions.
    engine::Event<IPermissive&> OnContiniousChanged;
    // The player is free again.
    engine::Event<> OnContiniousEnd;
};

}  // namespace MainGame
