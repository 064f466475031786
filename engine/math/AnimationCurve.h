#pragma once
// Keyframed curves for designer-tuned values (volume fades, material ramps, eases). Keys are joined by cubic
// Hermite segments built from their tangents. Before the first key and past the last one each side follows
// its own wrap mode: hold the end value, repeat the keyed span, or mirror it back and forth.

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

enum class CurveWrapMode { Clamp, Loop, PingPong };

std::string_view EnumName(CurveWrapMode mode);
// The mode `name` names exactly, if any.
std::optional<CurveWrapMode> TryParseCurveWrapMode(std::string_view name);

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); one key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A flat line at `value` between the two times.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The value at `time`; 0 for a curve without keys, NaN for a NaN time. A curve whose keys share one time
    // has no span to repeat and holds its end values whatever the modes.
    [[nodiscard]] float Evaluate(float time) const;

    [[nodiscard]] CurveWrapMode preWrapMode() const { return _preWrapMode; }
    [[nodiscard]] CurveWrapMode postWrapMode() const { return _postWrapMode; }
    void SetPreWrapMode(CurveWrapMode mode) { _preWrapMode = mode; }
    void SetPostWrapMode(CurveWrapMode mode) { _postWrapMode = mode; }

    // Inserts a key in time order and returns its index.
    int AddKey(const Keyframe& key);
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return _keys; }
    [[nodiscard]] int length() const { return static_cast<int>(_keys.size()); }

private:
    // The value at a time within the keys.
    [[nodiscard]] float EvaluateInside(float time) const;

    std::vector<Keyframe> _keys;  // sorted by time
    CurveWrapMode _preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode _postWrapMode = CurveWrapMode::Clamp;
};

}  // namespace engine
