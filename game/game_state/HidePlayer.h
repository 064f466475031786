#pragma once
// Whether the player hides in a shelter. For now the shelters report by calling ShelterEnter and
// ShelterExit; following the scene's shelters, the current shelter and the restore come with hiding.

#include "engine/core/Event.h"

namespace MainGame {

class HidePlayer {
public:
    // Raised after the state has changed.
    engine::Event<> OnEnter;
    engine::Event<> OnExit;

    [[nodiscard]] bool IsHid() const { return _isHid; }

    // Hiding twice, or leaving without hiding, is a programming error: engine::InvalidOperationException.
    void ShelterEnter();
    void ShelterExit();

private:
    bool _isHid = false;
};

}  // namespace MainGame
