#pragma once
// The player's sleeping spray as the antagonist meets it: OnActivated at the end of every spraying window,
// hit or miss. The spray itself (the can, its charges and aim) comes with the hiding and traps gadgets;
// until then nothing sprays, so no event is ever raised and nothing is under way.

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"

namespace MainGame::Character {

class SleepingSprayHandler final : public engine::IDisposable {
public:
    SleepingSprayHandler() = default;
    SleepingSprayHandler(const SleepingSprayHandler&) = delete;
    SleepingSprayHandler& operator=(const SleepingSprayHandler&) = delete;

    // IsSpray changed.
    engine::Event<> OnSprayChanged;
    // A spraying window ended.
    engine::Event<> OnActivated;

    // Whether the last window put the antagonist to sleep.
    [[nodiscard]] bool IsActivated() const { return false; }
    // A spray sequence is under way.
    [[nodiscard]] bool IsSpray() const { return false; }

    void Dispose() override {}
};

}  // namespace MainGame::Character
