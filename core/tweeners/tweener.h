// Base of the components that hold small animations as data and play them forward or in reverse.
// Disabling one does not stop its tweens.
#pragma once

#include <span>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

class Tweener : public Component {
 public:
  // Both activate the target first.
  void Play();
  void ReversePlay();
  // Ends the current play where it is, without an event.
  void Stop();

  // Those of the current play.
  std::span<const Tween> Tweens() const { return _tweenObjects; }

  Handle<SceneObject> objectToAnimate;  // The tweener's own object when empty.
  Signal<> onPlayStart;
  // When the record with the longest duration has played, delays and loops not counted.
  Signal<> onPlayComplete;
  // When the first tween of a reverse play has.
  Signal<> onReversePlayComplete;

 protected:
  enum class Direction { Forward, Reverse };
  struct RecordTweens {
    float duration;
    std::vector<Tween> tweens;
  };

  SceneObject& Target() const { return objectToAnimate ? *objectToAnimate : Object(); }

  template <typename Data>
  static Data Directed(const Data& data, Direction direction) {
    return direction == Direction::Forward ? data : data.Reversed();
  }

 private:
  // Before anything else of a play. Unless this stops them, the tweens of earlier plays run on.
  virtual void Prepare(Direction /*direction*/) {}
  virtual std::size_t RecordCount() const { return 1; }
  virtual RecordTweens Build(std::size_t record, Direction direction) = 0;

  // Answers the first tween of the longest record.
  Tween BuildAll(Direction direction);

  std::vector<Tween> _tweenObjects;
};

}  // namespace vlmr
