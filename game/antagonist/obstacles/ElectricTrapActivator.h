#pragma once
// The electric traps the antagonist leaves behind, for now without traps: the switch is kept, nothing is
// laid and removing them all does nothing.

namespace MainGame::Traps {

class ElectricTrapActivator {
public:
    // Whether traps may be laid; off at first.
    [[nodiscard]] bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }

    // Removes every trap laid.
    void DestroyAllTraps() {}

private:
    bool _isActive = false;
};

}  // namespace MainGame::Traps
