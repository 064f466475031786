#pragma once
// The numbers of the antagonist's path teleport, bound once for the whole game. Designer data.
//
// Content ("type": "PathTeleportConfig"):
//   {"type": "PathTeleportConfig", "StepsNumber": 3, "StepDistance": 2, "StepDelay": 0.1,
//    "LinkProximity": 1.5, "MinTeleportTime": 4, "MaxTeleportTime": 8}

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

namespace MainGame::AntagonistBrain {

class PathTeleportConfig {
public:
    static void Describe(engine::Fields<PathTeleportConfig>& f) {
        f.Field("StepsNumber", &PathTeleportConfig::_stepsNumber)
            .Field("StepDistance", &PathTeleportConfig::_stepDistance)
            .Field("StepDelay", &PathTeleportConfig::_stepDelay)
            .Field("LinkProximity", &PathTeleportConfig::_linkProximity)
            .Field("MinTeleportTime", &PathTeleportConfig::_minTeleportTime)
            .Field("MaxTeleportTime", &PathTeleportConfig::_maxTeleportTime);
    }

    // The most hops of one teleport.
    [[nodiscard]] int StepsNumber() const { return _stepsNumber; }
    void SetStepsNumber(int value) { _stepsNumber = value; }
    // The length of one hop along the path.
    [[nodiscard]] float StepDistance() const { return _stepDistance; }
    void SetStepDistance(float value) { _stepDistance = value; }
    // Seconds of game time between two hops.
    [[nodiscard]] float StepDelay() const { return _stepDelay; }
    void SetStepDelay(float value) { _stepDelay = value; }
    // No teleport starts this close to an off-mesh link end, and none goes on past a corner this close to
    // one.
    [[nodiscard]] float LinkProximity() const { return _linkProximity; }
    void SetLinkProximity(float value) { _linkProximity = value; }
    // Bounds of the pause between two teleports, in seconds.
    [[nodiscard]] float MinTeleportTime() const { return _minTeleportTime; }
    void SetMinTeleportTime(float value) { _minTeleportTime = value; }
    [[nodiscard]] float MaxTeleportTime() const { return _maxTeleportTime; }
    void SetMaxTeleportTime(float value) { _maxTeleportTime = value; }

    // A new draw from the shared generator on every call, both bounds included.
    [[nodiscard]] float GetRandomTeleportTime() const {
        return engine::Random::Range(_minTeleportTime, _maxTeleportTime);
    }

private:
    int _stepsNumber = 0;
    float _stepDistance = 0;
    float _stepDelay = 0;
    float _linkProximity = 0;
    float _minTeleportTime = 0;
    float _maxTeleportTime = 0;
};

}  // namespace MainGame::AntagonistBrain
