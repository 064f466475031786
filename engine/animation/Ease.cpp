/*
 * Maps progress to eased progress with one closed formula per curve. The input is clamped first,
 * so the formulas only have to hold between 0 and 1, and each works on its own with no shared
 * state.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace engine::Eases {

float Evaluate(Ease ease, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    // Unset becomes OutQuad here, so Evaluate(Ease::Unset, 0.5f) gives 0.75.
    switch (ease == Ease::Unset ? DefaultEase : ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            // The second half mirrors the first: u runs from 1 down to 0. At t = 0.75, u is 0.5
            // and the result 0.875.
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u / 2.0f;
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * u / 2.0f;
        }
        case Ease::OutExpo:
            // The curve only approaches 1, so its end is pinned.
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    }
    // The switch has no default label, so a number cast to Ease without a matching member ends
    // here.
    throw ArgumentOutOfRangeException(Format("Unknown ease {0}", static_cast<int>(ease)));
}

}  // namespace engine::Eases
