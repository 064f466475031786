#pragma once
// What listeners of a passage read: whether it is open, and the moments it starts opening and finishes
// closing. An opening raises OnOpening before Opened turns true and OnClosed before it turns false, so a
// listener counts each real transition once by reading Opened in the handler.

#include "engine/core/Event.h"

namespace MainGame::Interaction {

class IOpening {
public:
    virtual ~IOpening() = default;
    [[nodiscard]] virtual engine::Event<>& OnOpening() = 0;
    [[nodiscard]] virtual engine::Event<>& OnClosed() = 0;
    [[nodiscard]] virtual bool Opened() const = 0;
};

}  // namespace MainGame::Interaction
