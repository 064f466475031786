#pragma once
// Easing curves by identifier. Editor data stores an ease as its number (or its name in the general JSON
// form), so the numbers below never change; new eases go at the end.
//
// `Unset` means "the tween library's default": Evaluate treats it as DefaultEase.

#include <string_view>

#include "engine/json/Enums.h"

namespace engine {

enum class Ease : int {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    OutExpo = 11,
};
HUSH_ENUM_NAMES(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                OutCubic, InOutCubic, OutExpo)

// What `Unset` stands for.
inline constexpr Ease DefaultEase = Ease::OutQuad;

namespace Eases {
// The eased progress for progress `t` (clamped to 0..1): 0 at 0 and 1 at 1 for every ease. A value with no
// member throws ArgumentOutOfRangeException.
[[nodiscard]] float Evaluate(Ease ease, float t);
}  // namespace Eases

}  // namespace engine
