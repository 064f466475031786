#pragma once
// How loud the antagonist's proximity sound is over its distance to the player, bound once for the whole
// game. Designer data.
//
// Content ("type": "AntagonistIndicatorsConfig"), MaxDistance above 0:
//   {"type": "AntagonistIndicatorsConfig", "MaxDistance": 20,
//    "VolumeCurve": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}

#include <utility>

#include "engine/content/Fields.h"
#include "engine/math/AnimationCurve.h"

namespace MainGame::AntagonistBrain {

class AntagonistIndicatorsConfig {
public:
    static void Describe(engine::Fields<AntagonistIndicatorsConfig>& f) {
        f.Field("VolumeCurve", &AntagonistIndicatorsConfig::_volumeCurve)
            .Field("MaxDistance", &AntagonistIndicatorsConfig::_maxDistance);
    }
    // A MaxDistance of 0 would make every distance infinite and a negative one would turn the curve round.
    void CheckContent(engine::FieldReader& reader) const;

    // Volume over the distance divided by MaxDistance; past MaxDistance the curve's post-wrap mode decides.
    [[nodiscard]] float GetVolume(float distance) const {
        return _volumeCurve.Evaluate(distance / _maxDistance);
    }

    [[nodiscard]] const engine::AnimationCurve& VolumeCurve() const { return _volumeCurve; }
    void SetVolumeCurve(engine::AnimationCurve curve) { _volumeCurve = std::move(curve); }
    // The distance that normalises to 1.
    [[nodiscard]] float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float value) { _maxDistance = value; }

private:
    engine::AnimationCurve _volumeCurve;
    float _maxDistance = 1;
};

}  // namespace MainGame::AntagonistBrain
