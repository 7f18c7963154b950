// From its first frame on, gives every character of its object's text one of some colours.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace vlmr {

class RandomCharacterColours final : public Component {
 public:
  static constexpr int kEndlessCycles = -1;

  explicit RandomCharacterColours(std::vector<Color> colors) : _colors(std::move(colors)) {}
  void OnFirstFrame() override { StartRoutine(RunCycles()); }

  float timeBetweenRandomColor = 0;  // Seconds of scaled time.
  int cycles = 1;                    // Counted down as they run.

 private:
  Task<> RunCycles();
  void Recolor();

  std::vector<Color> _colors;
};

}  // namespace vlmr
