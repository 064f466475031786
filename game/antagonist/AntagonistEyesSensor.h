#pragma once
// The antagonist's sight. For now only its answer; the sight rays and the sight timer come with the
// antagonist's senses.

namespace MainGame::AntagonistBrain {

class AntagonistEyesSensor {
public:
    virtual ~AntagonistEyesSensor() = default;

    // The eyes saw the player in their last check and the antagonist may see the player.
    [[nodiscard]] virtual bool IsPlayerVisible() const { return false; }
};

}  // namespace MainGame::AntagonistBrain
