// What the devices report. Positions are screen pixels from the lower left.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/math.h"
#include "engine/input/key.h"

namespace vlmr {

struct MouseMoved {
  Vec2 position;
};

struct MouseButtonChanged {
  MouseButton button = MouseButton::Left;
  bool down = false;
};

// The mouse has left the window.
struct MouseLeft {};

struct WheelTurned {
  Vec2 notches;
};

enum class FingerPhase { Down, Moved, Up };

struct FingerChanged {
  std::int64_t finger = 0;  // Any number that tells the fingers apart.
  FingerPhase phase = FingerPhase::Down;
  Vec2 position;
};

// Down again without an up in between is the system's key repeat.
struct KeyChanged {
  Key key = Key::Other;
  bool down = false;
};

struct TextTyped {
  std::string text;
};

// Losing the focus lets go of everything that is held.
struct FocusChanged {
  bool focus = true;
};

using InputEvent = std::variant<MouseMoved, MouseButtonChanged, MouseLeft, WheelTurned,
                                FingerChanged, KeyChanged, TextTyped, FocusChanged>;

}  // namespace vlmr
