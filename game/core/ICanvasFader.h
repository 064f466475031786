#pragma once
// What the panel helpers need of a panel's fade animation until the faders exist: the opacity it fades to
// next, the opacity it shows, whether a fade runs, whether the panel takes touches, and the fade itself.

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

namespace MainGame::UI {

class ICanvasFader {
public:
    virtual ~ICanvasFader() = default;

    [[nodiscard]] virtual float TargetAlpha() const = 0;
    virtual void SetTargetAlpha(float alpha) = 0;
    [[nodiscard]] virtual float CurrentAlpha() const = 0;
    [[nodiscard]] virtual bool IsAnimating() const = 0;
    // Whether the panel takes touches; nothing else changes.
    virtual void SetInteractive(bool interactive) = 0;

    // Fades from the current opacity to TargetAlpha; completes when the fade ends. The token cancels it.
    virtual engine::Task<> Play() = 0;
    virtual engine::Task<> Play(engine::CancellationToken token) = 0;
};

}  // namespace MainGame::UI
