/*
 * Counts clicks of one mouse button into a series. A further click stops the pending wait; the
 * event goes out when a wait runs its full length, or immediately at the third click.
 */
#include "core/buttons/click_detection.h"

namespace vlmr {

void EvenSystemMultipleClickDetection::OnPointerClick(const PointerEvent& event) {
  if (event.button != button) return;
  _delayedClick.Stop();
  switch (++_clickCount) {
    case 1:
      _delayedClick = StartRoutine(DelayClick(&onSingleClick, timeLimit));
      onAtLeastOneClick.Emit();
      break;
    case 2: _delayedClick = StartRoutine(DelayClick(&onDoubleClick, timeLimit)); break;
    default: Reset(); onTripleClick.Emit();
  }
}

Task<> EvenSystemMultipleClickDetection::DelayClick(const Signal<>* clickEvent, float delay) {
  co_await WaitSeconds(delay);
  // Cleared before the event, so a click arriving from a listener begins a new series.
  _clickCount = 0;
  clickEvent->Emit();
}

void EvenSystemMultipleClickDetection::Reset() {
  _delayedClick.Stop();
  _clickCount = 0;
}

}  // namespace vlmr
