#include "game/game_state/data/PlayerWallsConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace MainGame::Puzzles {

int PlayerWallsConfig::GetStartActiveTrapsNumber(const std::string& scenePath) const {
    for (const StartTraps& range : _trapsNumber) {
        if (range.Scene != scenePath) continue;
        // Both bounds included; the shared generator's integer ranges leave the upper one out.
        return engine::Random::Range(range.MinValue, range.MaxValue + 1);
    }
    engine::Log::Error("Scene " + scenePath + " not found");
    return 0;
}

}  // namespace MainGame::Puzzles
