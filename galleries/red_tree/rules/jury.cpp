/*
 * Judges a stroke by a drawn composition score, its duration and its flow, with the first painting
 * setting the low end for effort.
 */
#include "galleries/red_tree/rules/jury.h"

namespace vlmr::RedTree {

Scores Jury::Judge(const StrokeMetrics& stroke, bool isFirstPainting, Random& random) {
  if (isFirstPainting) timespanMinEffort = stroke.seconds;
  const int composition = random.Int(minimalScore, kTopScore + 1);
  const int effort = isFirstPainting ? kTopScore : EffortScore(stroke.seconds);
  return {composition, effort, RoundToInt(stroke.flow)};
}

int Jury::EffortScore(float seconds) {
  // Also keeps an empty span, left by a long first stroke, from reaching InverseLerp.
  if (timespanMinEffort >= timespanMaxEffort || seconds > timespanMaxEffort) {
    timespanMaxEffort *= 1.1f;
    return kTopScore;
  }
  // With 5 to 20 seconds, 10 seconds is a third of the way and scores 8.
  const float share = InverseLerp(timespanMinEffort, timespanMaxEffort, seconds);
  return RoundToInt(Lerp<float>(minimalScore, kTopScore, share));
}

}  // namespace vlmr::RedTree
