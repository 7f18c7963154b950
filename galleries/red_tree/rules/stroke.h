// The one stroke of a painting: a chain of equal steps that follows the pointer, and the flow that
// it loses while the pointer rests. Times are seconds on any one clock.
#pragma once

#include <vector>

#include "engine/storage/within.h"

namespace vlmr::RedTree {

struct FlowSettings {
  // Any number works: below 0 no move is a rest, and above any move of an update, every one is;
  // at 0 or below a rest is punished in every update, and a negative amount gains flow. The flow's
  // score is rounded to the nearest int, and the bar shows it full or empty.
  float FlowHoldDistance = 0.01f;  // Squared. A move up to this, in one update, is a rest.
  float FlowHoldPunishTime = 0.3f;
  float FlowHoldPunishAmount = 0.01f;  // Of the flow, which starts at 10.
  VLMR_FIELDS(FlowHoldDistance, FlowHoldPunishTime, FlowHoldPunishAmount)
};

class Stroke {
 public:
  Stroke(Vec2 start, double now, const FlowSettings& settings = {});

  // The pointer comes down again somewhere; the chain goes on from its last point.
  void PutDown(Vec2 pointer) { _prevPointCreatedPos = _prevMousePos = pointer; }
  // Once a frame. Answers how far the pointer has moved.
  float UpdateLine(Vec2 pointer, double now);

  const std::vector<Vec2>& Points() const { return _points; }
  float Flow() const { return _flow; }

 private:
  void PunishResting(Vec2 move, double now);
  void StepTowards(Vec2 pointer);

  FlowSettings _settings;
  std::vector<Vec2> _points;
  Vec2 _prevPointCreatedPos;
  Vec2 _prevMousePos;
  double _restingSince;
  float _flow = 10;
};

}  // namespace vlmr::RedTree
