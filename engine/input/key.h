// The keys that the game knows, by what is printed on them.
#pragma once

namespace vlmr {

// clang-format off
enum class Key {
  Other,  // Any key that is not listed.
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Left, Right, Up, Down, Home, End, PageUp, PageDown,
  Space, Enter, Escape, Tab, Backspace, Delete,
  Plus, Minus, Equals, Comma, Period, KeypadPlus, KeypadMinus, KeypadEnter,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Count
};
// clang-format on

enum class MouseButton { Left, Right, Middle, Count };

}  // namespace vlmr
