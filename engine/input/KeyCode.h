#pragma once
// Keys and mouse buttons by name. Input maps and input scripts name keys by these member names ("W",
// "Space", "LeftShift"); a desktop front end translates its own key codes into them.

#include <string_view>

#include "engine/json/Enums.h"

namespace engine {

// Contiguous from 0: a key's number is its button index on the keyboard controller.
// clang-format off
enum class KeyCode : int {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash, BackQuote,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
HUSH_ENUM_NAMES(KeyCode,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Comma, Period, Slash, Backslash, BackQuote,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12)
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(KeyCode::F12) + 1;

// The mouse's elements: axes "X", "Y" and "Wheel" (this frame's movement), buttons "LeftButton",
// "RightButton" and "MiddleButton".
enum class MouseAxis : int { X, Y, Wheel };
HUSH_ENUM_NAMES(MouseAxis, X, Y, Wheel)
enum class MouseButton : int { LeftButton, RightButton, MiddleButton };
HUSH_ENUM_NAMES(MouseButton, LeftButton, RightButton, MiddleButton)

}  // namespace engine
