#pragma once
// A pickup whose charges go into the backpack instead of the hands: the sticky traps, the sleeping-spray
// charges and the petard boxes.

#include "game/player/IBackpack.h"

namespace MainGame::Items {

class IBackpackPlacing {
public:
    virtual ~IBackpackPlacing() = default;
    // The counter the charges go to.
    [[nodiscard]] virtual Items::BackpackItemType BackpackItemType() const = 0;
    // How many charges the pickup holds (designer data).
    [[nodiscard]] virtual int Count() const = 0;
};

}  // namespace MainGame::Items
