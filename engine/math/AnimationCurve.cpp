#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

std::string_view EnumName(CurveWrapMode mode) {
    switch (mode) {
        case CurveWrapMode::Clamp:
            return "Clamp";
        case CurveWrapMode::Loop:
            return "Loop";
        case CurveWrapMode::PingPong:
            return "PingPong";
    }
    return "?";
}

std::optional<CurveWrapMode> TryParseCurveWrapMode(std::string_view name) {
    for (CurveWrapMode mode : {CurveWrapMode::Clamp, CurveWrapMode::Loop, CurveWrapMode::PingPong}) {
        if (EnumName(mode) == name) return mode;
    }
    return std::nullopt;
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, slope, slope}, Keyframe{timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe{timeStart, value, 0, 0}, Keyframe{timeEnd, value, 0, 0}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float time, const Keyframe& k) { return time < k.time; });
    at = _keys.insert(at, key);
    return static_cast<int>(at - _keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // A NaN passes every range check below and would send the key search past the end.
    if (std::isnan(time)) return time;
    const float first = _keys.front().time;
    const float last = _keys.back().time;
    const float span = last - first;
    const bool before = time < first;
    const bool past = time > last;
    if (!before && !past) return EvaluateInside(time);

    const CurveWrapMode mode = before ? _preWrapMode : _postWrapMode;
    // An infinite distance from the keys has no place in a repeated span; it holds like a clamped end.
    if (mode == CurveWrapMode::Clamp || !(span > 0) || std::isinf(time - first)) {
        return before ? _keys.front().value : _keys.back().value;
    }
    if (mode == CurveWrapMode::Loop) {
        float offset = std::fmod(time - first, span);
        if (offset < 0) offset += span;
        return EvaluateInside(std::min(first + offset, last));
    }
    // PingPong: forward over the span, then back, so the ends meet without a jump.
    float offset = std::fmod(time - first, 2 * span);
    if (offset < 0) offset += 2 * span;
    if (offset > span) offset = 2 * span - offset;
    return EvaluateInside(std::clamp(first + offset, first, last));
}

float AnimationCurve::EvaluateInside(float time) const {
    // Written so that a NaN from extreme wrap arithmetic lands on the first key, never past the last one.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // First key strictly after `time`; its predecessor starts the segment, so the segment is never empty.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;

    // An infinite tangent marks a stepped key: hold the value until the next key.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    float dt = k1.time - k0.time;
    float s = (time - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine
