#pragma once
// What a continuous interaction (hiding, a close look, a device) allows while it holds the player. For now
// only what the game state and the camera read; the other flags, the lock and the return, act and move
// targets come with the continuous control.

#include <memory>

namespace MainGame {

class ContiniousPermissions {
public:
    // Whether the antagonist may see the player while the interaction runs.
    [[nodiscard]] bool CanAntagonistWatch() const { return _canAntagonistWatch; }
    void SetCanAntagonistWatch(bool value) { _canAntagonistWatch = value; }
    // Whether the player may turn the camera while the interaction runs.
    [[nodiscard]] bool CanMoveCamera() const { return _canMoveCamera; }
    void SetCanMoveCamera(bool value) { _canMoveCamera = value; }

private:
    bool _canAntagonistWatch = true;
    bool _canMoveCamera = false;
};

class IPermissive {
public:
    virtual ~IPermissive() = default;
    [[nodiscard]] virtual std::shared_ptr<ContiniousPermissions> Permessions() = 0;
};

}  // namespace MainGame
