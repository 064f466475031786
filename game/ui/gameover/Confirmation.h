#pragma once
// The confirmation dialog: asks once, answers once. For now it is only logged and answered by its owner
// (a test, a script) through Confirm and Return; its look comes with the in-game pages.

#include <functional>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace MainGame::UI {

class Confirmation final : public engine::Behaviour {
public:
    HUSH_CLONABLE(Confirmation)
    static void Describe(engine::Fields<Confirmation>&) {}

    Confirmation() = default;
    Confirmation(const Confirmation& other) : engine::Behaviour(other) {}

    // "Confirmation shown" / "Confirmation hidden".
    void Show();
    void Hide();
    [[nodiscard]] bool Shown() const { return _shown; }

    // Waits for the player's answer and then calls `callback` with it, once. False, keeping the first
    // question, while an answer is awaited.
    bool TryConfirm(std::function<void(bool)> callback);
    [[nodiscard]] bool Waiting() const { return static_cast<bool>(_callback); }

    // The player's confirm and return inputs; nothing while no answer is awaited.
    void Confirm() { Answer(true); }
    void Return() { Answer(false); }

private:
    void Answer(bool confirm);

    std::function<void(bool)> _callback;
    bool _shown = false;
};

}  // namespace MainGame::UI
