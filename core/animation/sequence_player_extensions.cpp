/*
 * Lets a task wait for a sequence, and turns timeline markers into signals that a receiver on the
 * player's object emits.
 */
#include "core/animation/sequence_player_extensions.h"

#include "engine/scene/scene_object.h"

namespace vlmr {

Task<> SequencePlayerExtensions::PlayRoutine(Handle<SequencePlayer> player) {
  // A pause away from time 0 does not end the wait, which needs a player both idle and back at 0.
  if (player) player->Play();
  while (player && (player->IsPlaying() || player->CurrentTime() != 0)) co_await NextFrame();
}

void WiredEventMarkerReceiver::OnNotify(SequencePlayer& /*origin*/,
                                        const TimelineMarker& notification) {
  if (const auto* marker = dynamic_cast<const WiredEventMarker*>(&notification)) {
    marker->throwEvent.Emit();
  }
}

Signal<>& AddWiredEventMarker(SequencePlayer& player, double time) {
  player.Object().GetOrAdd<WiredEventMarkerReceiver>();
  return player.timeline.AddMarker<WiredEventMarker>(time).throwEvent;
}

}  // namespace vlmr
