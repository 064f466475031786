#pragma once
// The player walls' numbers, one asset for the whole game: how long a wall keeps its state and how many
// walls each scene may start with switched on. Designer data.
//
//   {"type": "PlayerWallsConfig", "TimeToChangeStateMin": 10, "TimeToChangeStateMax": 15,
//    "TimeOffsetToAutoDeactivate": 5, "_trapsNumber": [{"Scene": "Scenes/Farm", "MinValue": 1, "MaxValue":
//    2}]}

#include <string>
#include <vector>

#include "engine/content/Fields.h"

namespace MainGame::Puzzles {

class PlayerWallsConfig {
public:
    // One scene's start range, both bounds included.
    struct StartTraps {
        std::string Scene;
        int MinValue = 0;
        int MaxValue = 0;

        static void Describe(engine::Fields<StartTraps>& f) {
            f.Field("Scene", &StartTraps::Scene)
                .Field("MinValue", &StartTraps::MinValue)
                .Field("MaxValue", &StartTraps::MaxValue);
        }
    };

    static void Describe(engine::Fields<PlayerWallsConfig>& f) {
        f.Field("TimeToChangeStateMin", &PlayerWallsConfig::TimeToChangeStateMin)
            .Field("TimeToChangeStateMax", &PlayerWallsConfig::TimeToChangeStateMax)
            .Field("TimeOffsetToAutoDeactivate", &PlayerWallsConfig::TimeOffsetToAutoDeactivate)
            .Field("_trapsNumber", &PlayerWallsConfig::_trapsNumber)
            .Field("_startActiveTrapsNumber", &PlayerWallsConfig::_startActiveTrapsNumber);
    }

    float TimeToChangeStateMin = 10;
    float TimeToChangeStateMax = 15;
    float TimeOffsetToAutoDeactivate = 5;

    // A random count in the scene's range, drawn anew on each call; a scene without a range logs
    // "Scene <path> not found" and gives 0.
    [[nodiscard]] int GetStartActiveTrapsNumber(const std::string& scenePath) const;

    void SetTrapsNumber(std::vector<StartTraps> ranges) { _trapsNumber = std::move(ranges); }

private:
    // Keyed by scene path; the first entry of a path counts.
    std::vector<StartTraps> _trapsNumber;
    // Kept as designers wrote it; nothing reads it.
    std::vector<StartTraps> _startActiveTrapsNumber;
};

}  // namespace MainGame::Puzzles
