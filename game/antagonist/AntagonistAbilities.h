#pragma once
// The antagonist's transformed ("electric") form. For now only its switch: the skin, traps, walls, teleport,
// voice and indicator it drives, and the cross-scene record that remembers it, come with the abilities.

namespace MainGame::AntagonistBrain {

class AntagonistAbilities {
public:
    // Whether the transformed form is in effect now; off in a new scene until something switches it on.
    [[nodiscard]] bool IsActive() const { return _isActive; }
    void SetActiveState(bool isActive) { _isActive = isActive; }

private:
    bool _isActive = false;
};

}  // namespace MainGame::AntagonistBrain
