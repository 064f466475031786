#pragma once
// Characters that doors react to (the player, the antagonist), and doors that others may ask to close.

#include "engine/math/Types.h"

namespace MainGame::Interaction {

class IDoorsOpening {
public:
    virtual ~IDoorsOpening() = default;
    // Above 0 for every agent (0 stands for none); the higher holds a door against the lower.
    [[nodiscard]] virtual int Priority() const = 0;
    // Doors open by themselves for this agent.
    [[nodiscard]] virtual bool AutoOpen() const = 0;
    [[nodiscard]] virtual engine::Vector3 Position() const = 0;
};

class IClosing {
public:
    virtual ~IClosing() = default;
    // Closes the door on behalf of someone of `priority`; true when it closed.
    virtual bool TryClose(int priority) = 0;
};

}  // namespace MainGame::Interaction
