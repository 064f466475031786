#pragma once
// Whether the game is paused. For now SetPause and Unpause are called directly; stopping game time, the
// cursor, and following the in-game pages and the notes come with the pause service.

#include "engine/core/Event.h"

namespace CompositeRoot {

class Pause {
public:
    // Raised after each real change of IsPause.
    engine::Event<> OnPauseChanged;

    [[nodiscard]] bool IsPause() const { return _isPause; }

    void SetPause() {
        if (_isPause) return;
        _isPause = true;
        OnPauseChanged.Invoke();
    }
    void Unpause() {
        if (!_isPause) return;
        _isPause = false;
        OnPauseChanged.Invoke();
    }

private:
    bool _isPause = false;
};

}  // namespace CompositeRoot
