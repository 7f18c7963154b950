/*
 * Splits a count into two digits on the block and shifts the trailing one against the heading.
 */
#include "galleries/city_grid/view/pickup_counter.h"

#include "galleries/city_grid/view/visual_setup_data.h"

namespace vlmr::DarIrovUved {

void PickupCounter::Show(int count) {
  // 45 gives 4 and 5; 100 gives 0 and 0, which hides both.
  const int tens = GetPlace(count, 10) / 10, units = GetPlace(count, 1);
  _digit1->SetText(std::to_string(tens));
  _digit1->Object().SetActive(tens != 0);
  _digit2->SetText(std::to_string(units));
  _digit2->Object().SetActive(tens != 0 || units != 0);
}

void PickupCounter::Orient(Side heading) {
  // Relies on Show having run: without tens there is no shift.
  const Vec2 behind = _digit1->Object().IsActiveSelf() ? OffsetOf(Opposite(heading)) : Vec2i();
  // Heading left, the units trail on the right, so 12 still reads as 12.
  const bool tensTrail = heading == Side::Down || heading == Side::Right;
  const float z = VisualSetup().PickupCounterDigitZPos;
  _digit1->Object().SetLocalPosition({tensTrail ? behind : Vec2(), z});
  _digit2->Object().SetLocalPosition({tensTrail ? Vec2() : behind, z});
}

}  // namespace vlmr::DarIrovUved
