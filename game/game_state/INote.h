#pragma once
// A readable object (lore note, end-game panel) that the player opens and closes.

#include "engine/core/Event.h"

namespace MainGame::UI {

class INote {
public:
    virtual ~INote() = default;
    engine::Event<> OnStart;  // opened
    engine::Event<> OnEnd;    // closed
    // Whether opening this note pauses the game.
    [[nodiscard]] virtual bool SetPause() const = 0;
};

}  // namespace MainGame::UI
