/*
 * Turns each move of the play head into one frame per clip, and works out how long tracks and
 * timelines last. Evaluate fills all frames before it calls ProcessClip or Mix, so these can read
 * the frame of any clip. AddSpan grows _spans and _frames together, because they share their
 * indices.
 */
#include "engine/animation/timeline.h"

#include "engine/base/math.h"

namespace vlmr {
namespace {

float Ramp(double elapsed, double length) {
  // Without a length there is no fade and no division by zero: the weight is full at once.
  return length > 0 ? Clamp01(static_cast<float>(elapsed / length)) : 1;
}

}  // namespace

double TimelineTrack::Duration() const {
  double duration = 0;
  for (const ClipSpan& span : _spans) duration = std::max(duration, span.End());
  return duration;
}

void TimelineTrack::AddSpan(const ClipSpan& span) {
  _spans.push_back(span);
  _frames.emplace_back();
}

void TimelineTrack::Evaluate(const TimelineStep& step) {
  for (std::size_t i = 0; i < _spans.size(); ++i) {
    const ClipSpan& span = _spans[i];
    // A clip's end is outside it, so where two clips meet only the later one is active.
    const bool beforeEnd = step.time < span.End() || (step.atEnd && step.time == span.End());
    const bool active = step.time >= span.start && beforeEnd;
    // The clamp gives a passed clip its full duration as time, so it ends on its last moment. A
    // leap from 1 to 5 also passes a clip that lies from 2 to 3.
    _frames[i] = {.time = Clamp<double>(step.time - span.start, 0, span.duration),
                  .previousTime = step.previous - span.start,
                  .weight = active ? WeightAt(span, step.time) : 0,
                  .active = active,
                  .passed = !beforeEnd && step.previous < span.End()};
  }
  // Those that are over go first, so that the clip under the play head has the last word.
  for (std::size_t i = 0; i < _frames.size(); ++i) {
    if (_frames[i].passed) ProcessClip(i);
  }
  for (std::size_t i = 0; i < _frames.size(); ++i) {
    if (_frames[i].active) ProcessClip(i);
  }
  Mix();
}

float TimelineTrack::WeightAt(const ClipSpan& span, double time) const {
  double easeIn = span.easeIn;
  double easeOut = span.easeOut;
  const auto leadsInto = [](const ClipSpan& a, const ClipSpan& b) {
    // A clip that ends before the other does lies within it and keeps its own eases. Clips from 0
    // to 4 and from 3 to 6 fade over 1 second: at 3.25 they weigh 0.75 and 0.25.
    return a.start < b.start && b.start < a.End() && a.End() <= b.End();
  };
  for (const ClipSpan& other : _spans) {
    if (leadsInto(other, span)) easeIn = other.End() - span.start;
    if (leadsInto(span, other)) easeOut = span.End() - other.start;
  }
  return Ramp(time - span.start, easeIn) * Ramp(span.End() - time, easeOut);
}

double Timeline::Duration() const {
  double duration = std::max(_minimumDuration, _markers.empty() ? 0 : _markers.back()->time);
  for (const auto& track : _tracks) duration = std::max(duration, track->Duration());
  return duration;
}

TimelineMarker& Timeline::InsertMarker(std::unique_ptr<TimelineMarker> marker, double time) {
  marker->time = time;
  // Behind those at the same time, so that they are notified in the order in which they were
  // added.
  const auto later = std::ranges::upper_bound(_markers, time, {}, &TimelineMarker::time);
  return **_markers.insert(later, std::move(marker));
}

}  // namespace vlmr
