#pragma once
// How fast the antagonist actually moves: what its walk and run animation blends on. The body answers with
// its scripted moves' speed while one runs and the navigation agent's otherwise.

namespace MainGame::AntagonistBrain {

class IAgentSpeed {
public:
    virtual ~IAgentSpeed() = default;
    [[nodiscard]] virtual float CurrentSpeed() const = 0;
};

}  // namespace MainGame::AntagonistBrain
