// Plays a timeline in scaled time. Disabling it stops it. Every operation is safe inside a track,
// a receiver or a listener.
//
//   SequencePlayer& hint = object.Add<SequencePlayer>(WrapMode::Loop);
//   hint.timeline.AddTrack<AnimationTrack>(hand).AddAt(0, tap);
//   hint.Play();
#pragma once

#include "engine/animation/animation_system.h"
#include "engine/animation/timeline.h"
#include "engine/base/signal.h"

namespace vlmr {

// What happens at the end.
enum class WrapMode {
  Hold,  // It goes on playing its last moment.
  Loop,
  None,  // It stops.
};

class SequencePlayer : public AnimatedComponent {
 public:
  explicit SequencePlayer(WrapMode wrap = WrapMode::None) : wrapMode(wrap) {}

  // From where it stands, which it shows at once. While it plays this does nothing.
  void Play();
  void Pause();
  // Only after a pause.
  void Resume();
  // It then stands at time 0 exactly, and what it moved stays as it is.
  void Stop();

  bool IsPlaying() const { return _state == State::Playing; }
  bool IsPaused() const { return _state == State::Paused; }
  double CurrentTime() const { return _time; }
  double Duration() const { return timeline.Duration(); }
  // Shows that moment at once. The markers in between stay silent.
  void Seek(double time);

  void Advance(float seconds) override;
  void OnEnable() override;
  void OnDisable() override;

  Timeline timeline;
  WrapMode wrapMode;
  bool playOnAwake = false;  // Plays whenever it is enabled.
  Signal<SequencePlayer&> played, paused, stopped;

 private:
  enum class State { Stopped, Playing, Paused };

  void Show(double time);
  void PlayTo(double time);
  void Notify(const TimelineMarker& marker);

  State _state = State::Stopped;
  double _time = 0;
  std::size_t _nextMarker = 0;
  int _jumps = 0;  // Counts stops and seeks, which end whatever move they interrupt.
};

}  // namespace vlmr
