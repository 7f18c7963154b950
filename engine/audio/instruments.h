// The instruments that a bank can name. They are numbered: the 128 General MIDI programs, then the
// drum kits.
#pragma once

#include <optional>
#include <string_view>

namespace vlmr {

inline constexpr int kFirstDrumKit = 128;
inline constexpr int kInstrumentCount = 256;

std::optional<int> FindInstrument(std::string_view name);

}  // namespace vlmr
