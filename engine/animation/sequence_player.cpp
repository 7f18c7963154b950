/*
 * Moves a play head along a timeline and lets tracks and markers follow. Advance goes through
 * PlayTo, which shows the new time on the tracks and then notifies the markers it has reached;
 * Seek only shows. Since any of these may call back into the player, Stop and Seek raise _jumps,
 * and Show, PlayTo and Advance drop their move once the count has changed.
 */
#include "engine/animation/sequence_player.h"

#include "engine/scene/scene_object.h"

namespace vlmr {

void SequencePlayer::Play() {
  if (IsPlaying()) return;
  const bool fromStop = std::exchange(_state, State::Playing) == State::Stopped;
  played.Emit(*this);
  // A listener may have paused or stopped it meanwhile.
  if (fromStop && IsPlaying()) Show(_time);
}

void SequencePlayer::Pause() {
  if (!IsPlaying()) return;
  _state = State::Paused;
  paused.Emit(*this);
}

void SequencePlayer::Resume() {
  if (IsPaused()) Play();
}

void SequencePlayer::Stop() {
  // Before the early return, because a stopped player may be in the middle of a Seek, which must
  // end too.
  ++_jumps;
  _time = 0;
  _nextMarker = 0;
  if (std::exchange(_state, State::Stopped) == State::Stopped) return;
  for (std::size_t i = 0; i < timeline._tracks.size(); ++i) timeline._tracks[i]->OnStop();
  stopped.Emit(*this);
}

void SequencePlayer::Seek(double time) {
  ++_jumps;
  time = Clamp(time, 0.0, Duration());
  const auto& markers = timeline._markers;
  // The first marker at or after this time, so one that lies exactly here is still notified when
  // play goes on.
  _nextMarker =
      std::ranges::lower_bound(markers, time, {}, &TimelineMarker::time) - markers.begin();
  Show(time);
}

void SequencePlayer::Advance(float seconds) {
  if (!IsPlaying()) return;
  const int jumps = _jumps;
  const double duration = Duration();
  const double time = _time + seconds;
  PlayTo(std::min(time, duration));
  if (time < duration || jumps != _jumps || !IsPlaying()) return;

  if (wrapMode == WrapMode::None) {
    Stop();
  } else if (wrapMode == WrapMode::Loop && duration > 0) {
    // With a duration of 4, a step to 4.5 first plays to 4, so that the last clips and markers get
    // their turn, and then from 0 to 0.5.
    _time = 0;
    _nextMarker = 0;
    PlayTo(std::fmod(time, duration));
  }
}

void SequencePlayer::OnEnable() {
  AnimatedComponent::OnEnable();
  if (playOnAwake) Play();
}

void SequencePlayer::OnDisable() {
  AnimatedComponent::OnDisable();
  Stop();
}

void SequencePlayer::Show(double time) {
  const int jumps = _jumps;
  const TimelineStep step{std::exchange(_time, time), time, time >= Duration()};
  for (std::size_t i = 0; i < timeline._tracks.size() && jumps == _jumps; ++i) {
    timeline._tracks[i]->Evaluate(step);
  }
}

void SequencePlayer::PlayTo(double time) {
  const int jumps = _jumps;
  Show(time);
  const auto& markers = timeline._markers;
  while (jumps == _jumps && _nextMarker < markers.size() && markers[_nextMarker]->time <= time) {
    // The index moves on before the call, so that a receiver that seeks or stops has the last word
    // on it.
    Notify(*markers[_nextMarker++]);
  }
}

// A receiver may add components, hence the indices.
void SequencePlayer::Notify(const TimelineMarker& marker) {
  for (std::size_t i = 0; i < Object().Components().size(); ++i) {
    auto* receiver = dynamic_cast<INotificationReceiver*>(Object().Components()[i].get());
    if (receiver) receiver->OnNotify(*this, marker);
  }
}

}  // namespace vlmr
