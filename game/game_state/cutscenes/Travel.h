#pragma once
// Travelling to another location chosen on the travel map. For now only its announcement and its flag: the
// map's selection, the travel cutscene and the hand-over to the end-of-scene flow come with the travel map.

#include "engine/core/Event.h"

namespace MainGame {

class Travel {
public:
    // The player has chosen an available location and starts travelling (before the travel cutscene).
    engine::Event<> OnTravel;

    // True while the travel cutscene plays.
    [[nodiscard]] bool IsAnimating() const { return _isAnimating; }

private:
    bool _isAnimating = false;
};

}  // namespace MainGame
