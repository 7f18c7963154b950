#include "galleries/red_tree/rules/stroke.h"

#include <utility>

#include "engine/base/log.h"
#include "galleries/red_tree/rules/tree_settings.h"

namespace vlmr::RedTree {

Stroke::Stroke(Vec2 start, double now, const FlowSettings& settings)
    : _settings(settings), _points{start}, _restingSince(now) {
  PutDown(start);
}

float Stroke::UpdateLine(Vec2 pointer, double now) {
  const Vec2 move = pointer - std::exchange(_prevMousePos, pointer);
  PunishResting(move, now);
  StepTowards(pointer);
  return Length(move);
}

void Stroke::PunishResting(Vec2 move, double now) {
  if (Dot(move, move) > _settings.FlowHoldDistance) {
    _restingSince = now;
  } else if (now - _restingSince > _settings.FlowHoldPunishTime) {
    _flow -= _settings.FlowHoldPunishAmount;
    _restingSince = now;
    LogInfo("PUNISH:{}", _flow);
  }
}

// What is left of the way counts towards the next point.
void Stroke::StepTowards(Vec2 pointer) {
  const Vec2 way = pointer - _prevPointCreatedPos;
  if (Dot(way, way) <= kMinPointDistance * kMinPointDistance) return;
  const Vec2 direction = Normalized(way);
  const int steps = FloorToInt(Length(way) / kMinPointDistance);
  for (int i = 0; i < steps; ++i) _points.push_back(_points.back() + direction * kMinPointDistance);
  // Not fmod, which can round the other way than the count did and so gain a step.
  const float remainder = Length(way) - static_cast<float>(steps) * kMinPointDistance;
  _prevPointCreatedPos = pointer - direction * remainder;
}

}  // namespace vlmr::RedTree
