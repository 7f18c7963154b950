// Waiting for a sequence, and calling game code from points on its timeline.
//
//   AddWiredEventMarker(player, 1.5).Connect(*this, &Story::OpenCurtain);
//   co_await SequencePlayerExtensions::PlayRoutine(player);
#pragma once

#include "engine/animation/sequence_player.h"
#include "engine/scene/task.h"

namespace vlmr {

namespace SequencePlayerExtensions {
// Plays it, and ends when it has stopped or is gone: never for one that holds or loops.
Task<> PlayRoutine(Handle<SequencePlayer> player);
}  // namespace SequencePlayerExtensions

struct WiredEventMarker final : TimelineMarker {
  Signal<> throwEvent;
};

// Raises the events of the markers of its object's sequence player.
class WiredEventMarkerReceiver final : public Component, public INotificationReceiver {
 public:
  void OnNotify(SequencePlayer& origin, const TimelineMarker& notification) override;
};

// Adds a marker, and a receiver when there is none. Answers the marker's event.
Signal<>& AddWiredEventMarker(SequencePlayer& player, double time);

}  // namespace vlmr
