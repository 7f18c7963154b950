// Watches a sequence player and tells more than the player does: also that it went round or came
// to its hold, and whether a stop was its natural end.
#pragma once

#include <limits>

#include "engine/animation/sequence_player.h"
#include "engine/scene/task.h"

namespace vlmr {

enum class SequenceState { UnPlayed, Playing, Paused, Stopped };

class SequencePlayerNotifications final : public Component {
 public:
  explicit SequencePlayerNotifications(SequencePlayer& director) : _director(director) {}

  // One event for all instances.
  static Signal<>& Played();

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  // Of each pair the wired one, which is for scenes, comes second.
  Signal<SequenceState> StateChanged;
  Signal<> WiredPlayed;
  Signal<> Paused, WiredPaused;
  Signal<> Stopped, WiredStopped;
  Signal<> Completed, WiredCompleted;  // After Stopped, when it stopped within a frame of its end.
  Signal<WrapMode> Wrapped;
  Signal<> WiredWrapped;

 private:
  static constexpr double kEpsilon = 1e-5;
  static constexpr double kNever = std::numeric_limits<double>::lowest();

  void Director_Played();
  void Director_Paused();
  void Director_Stopped();
  void StartWatching();
  Task<> WatchDirector();

  Handle<SequencePlayer> _director;
  Routine _watchRoutine;
  double _lastTime = kNever;  // The player's time in the last frame that was watched.
  bool _heardPlay = false;
};

}  // namespace vlmr
