#pragma once
// Keyframed curves for designer-tuned values (volume fades, material ramps, eases). Keys are joined by cubic
// Hermite segments built from their tangents; outside the keys the curve holds the first or last value.

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); one key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A flat line at `value` between the two times.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The value at `time`; 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const;

    // Inserts a key in time order and returns its index.
    int AddKey(const Keyframe& key);
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return _keys; }
    [[nodiscard]] int length() const { return static_cast<int>(_keys.size()); }

private:
    std::vector<Keyframe> _keys;  // sorted by time
};

}  // namespace engine
