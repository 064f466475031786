#pragma once
// The one continuous interaction that holds the player at a time. It tells the rest of the game when one
// starts, changes its permissions and ends, and forwards the back, action and movement controls to it.
// One object per gameplay scene; the interactions it holds are objects of the same scene.

#include <memory>

#include "engine/core/Event.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/game_state/IMovable.h"

class PlatformSettings;

namespace MainGame {

class ContinuousControl final : public Character::IMovable {
public:
    // An interaction took the player (also when it replaced another).
    engine::Event<IPermissive&> OnContiniousStart;
    // The current interaction changed its permissions.
    engine::Event<IPermissive&> OnContiniousChanged;
    // The player is free again: once for a chain of replacements.
    engine::Event<> OnContiniousEnd;

    // Without platform settings the cursor is never touched.
    void Construct(std::shared_ptr<const PlatformSettings> platformSettings) {
        _platformSettings = std::move(platformSettings);
    }

    // A current interaction is interrupted first ("Interrupt continious", no OnContiniousEnd for it).
    void EnterContinious(IContinuous& continuous);
    // Only the current interaction's exit ends it; any other logs "Interrupted continious end".
    void ExitContinious(IContinuous& continuous);
    void PermissionsChanged(IContinuous& permissions);
    void Interrupt();

    void Move(float forward, float side) override;
    void Back();
    void Action();

    [[nodiscard]] IContinuous* CurrentContinuous() const { return _current; }
    [[nodiscard]] bool IsContinuous() const { return _current != nullptr; }
    [[nodiscard]] bool IsDriving() const;
    [[nodiscard]] bool ContinuousReturnable() const;
    [[nodiscard]] bool CanPause() const;

private:
    void ShowCursor() const;
    void HideCursor() const;

    IContinuous* _current = nullptr;
    std::shared_ptr<const PlatformSettings> _platformSettings;  // a configuration asset of the run
};

}  // namespace MainGame
