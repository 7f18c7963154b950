#include "engine/input/raycaster.h"

#include "engine/input/event_system.h"

namespace vlmr {

bool PointerHit::IsBehind(const PointerHit& other) const {
  // Things in one plane differ in distance by rounding alone.
  constexpr float kSameDistance = 1e-4f;
  if (cameraOrder != other.cameraOrder) return cameraOrder < other.cameraOrder;
  if (sortingOrder != other.sortingOrder) return sortingOrder < other.sortingOrder;
  if (std::abs(distance - other.distance) > kSameDistance) return distance > other.distance;
  return drawIndex < other.drawIndex;
}

void Raycaster::StartRaycasting() { Service<EventSystem>()._raycasters.Join(*this, _seat); }

}  // namespace vlmr
