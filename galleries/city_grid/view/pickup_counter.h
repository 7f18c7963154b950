// The number of letters still to collect, on the block. A second digit trails behind like a wagon.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "galleries/city_grid/rules/side.h"

namespace vlmr::DarIrovUved {

// What one decimal place adds to the value: 40 for the tens of 345.
constexpr int GetPlace(int value, int place) { return value % (10 * place) - value % place; }

class PickupCounter final : public Component {
 public:
  // Each text's object is the whole digit, and a child of the block.
  PickupCounter(Text& tens, Text& units) : _digit1(tens), _digit2(units) {}

  // The last two digits, without leading zeros.
  void Show(int count);
  // So that it reads from the left or from the top.
  void Orient(Side heading);

 private:
  Handle<Text> _digit1, _digit2;
};

}  // namespace vlmr::DarIrovUved
