// What a SequencePlayer plays: tracks of clips, and markers, on one line of time in seconds.
//
//   timeline.AddTrack<AnimationTrack>(hand).Add({.start = 0.5f, .duration = 2}, tap);
//
// A track of one's own derives from ClipTrack, keeps its binding in a Handle, and overrides either
// ProcessFrame, to act for each clip, or Mix, to blend them all by their weights.
#pragma once

#include <deque>
#include <memory>
#include <vector>

namespace vlmr {

class SequencePlayer;

// Where a clip lies. Its weight rises over easeIn and falls over easeOut; two clips that overlap
// fade into each other over the overlap instead.
struct ClipSpan {
  float start = 0;
  float duration = 1;
  float easeIn = 0;
  float easeOut = 0;

  double End() const { return static_cast<double>(start) + duration; }
};

// One move of the play head.
struct TimelineStep {
  double previous = 0;
  double time = 0;
  bool atEnd = false;  // A clip that ends with the timeline still counts there.
};

// What one move means to one clip.
struct ClipFrame {
  double time = 0;          // From the clip's start, within its duration.
  double previousTime = 0;  // Not above 0 when the clip has just been entered from the front.
  float weight = 0;
  bool active = false;  // The play head is inside it.
  bool passed = false;  // The play head has just left by its end, or leapt over it.
};

class TimelineTrack {
 public:
  virtual ~TimelineTrack() = default;

  double Duration() const;
  void Evaluate(const TimelineStep& step);
  // The player has stopped, at the end or on request.
  virtual void OnStop() {}

 protected:
  std::size_t ClipCount() const { return _spans.size(); }
  // In the order in which the clips were added.
  const ClipFrame& FrameOf(std::size_t clip) const { return _frames[clip]; }
  void AddSpan(const ClipSpan& span);

  // For each clip that is active or was passed, so that none is missed in a long frame.
  virtual void ProcessClip(std::size_t /*clip*/) {}
  // After those, in every frame.
  virtual void Mix() {}

 private:
  float WeightAt(const ClipSpan& span, double time) const;

  std::vector<ClipSpan> _spans;
  std::vector<ClipFrame> _frames;
};

// A track whose clips each carry a Clip.
template <typename Clip>
class ClipTrack : public TimelineTrack {
 public:
  ClipTrack& Add(const ClipSpan& span, Clip clip = {}) {
    AddSpan(span);
    _clips.push_back(std::move(clip));
    return *this;
  }

 protected:
  const Clip& ClipAt(std::size_t clip) const { return _clips[clip]; }
  virtual void ProcessFrame(Clip& /*clip*/, const ClipFrame& /*frame*/) {}

 private:
  void ProcessClip(std::size_t clip) final { ProcessFrame(_clips[clip], FrameOf(clip)); }

  std::deque<Clip> _clips;
};

// A point in time. When a playing sequence comes to it, the receivers on the player's object hear.
struct TimelineMarker {
  virtual ~TimelineMarker() = default;
  double time = 0;
};

class INotificationReceiver {
 public:
  virtual ~INotificationReceiver() = default;
  virtual void OnNotify(SequencePlayer& origin, const TimelineMarker& notification) = 0;
};

class Timeline {
 public:
  // Tracks are evaluated in the order in which they were added.
  template <typename Track, typename... Args>
  Track& AddTrack(Args&&... args) {
    _tracks.push_back(std::make_unique<Track>(std::forward<Args>(args)...));
    return static_cast<Track&>(*_tracks.back());
  }

  template <typename Marker>
  Marker& AddMarker(double time) {
    return static_cast<Marker&>(InsertMarker(std::make_unique<Marker>(), time));
  }

  // Up to the last clip's end or the last marker, or longer when SetMinimumDuration says so.
  double Duration() const;
  void SetMinimumDuration(double seconds) { _minimumDuration = seconds; }

 private:
  friend class SequencePlayer;

  TimelineMarker& InsertMarker(std::unique_ptr<TimelineMarker> marker, double time);

  std::vector<std::unique_ptr<TimelineTrack>> _tracks;
  std::vector<std::unique_ptr<TimelineMarker>> _markers;  // In order of time.
  double _minimumDuration = 0;
};

}  // namespace vlmr
