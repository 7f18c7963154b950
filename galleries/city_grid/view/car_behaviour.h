// One car of the traffic, which is only decoration. Its place on its lane is an index that counts
// columns from the left or rows from the top, and may lie outside the grid.
#pragma once

#include <memory>

#include "engine/animation/tween.h"
#include "engine/render/renderer.h"
#include "galleries/city_grid/rules/level_grid.h"

namespace vlmr::DarIrovUved {

struct TrafficLane {
  Vec2i CellAt(int index) const;
  // The index just past the far end.
  int Length() const { return scenario.Horizontal ? grid->Cols() : grid->Rows(); }

  std::shared_ptr<NYCLevelGrid> grid;
  CarScenario scenario;
  int laneIndex = 0;  // The row or the column.
};

class CarBehaviour final : public Component {
 public:
  CarBehaviour(Renderer& body, Renderer& roof) : _body(body), _roof(roof) {}

  // Leaves it hidden, standing, and in the scenario's colour.
  void Init(TrafficLane lane);
  void SetRoofMaterial(MaterialPtr material) { _roof->SetMaterial(std::move(material)); }
  // Drives to the far end and comes back in at the near one, for ever, whatever the lights say.
  void StartBehaviourAtIndex(int index);
  // Drives the lane once, cell by cell, waiting at crossings for its light and for room.
  void StartBehaviourInternal();
  void StopBehaviour();
  void Show(bool shown);
  void ReturnToPool();

  float carZ = -0.05f;

 private:
  Vec3 PositionAt(int index) const;
  void SetPositionBasedOnIndex(int index);
  Tween MoveTo(int index);
  void FadeOutsideGrid();
  void Drive(int startIndex);
  Task<> DriveCarefully();
  NYCTile* TileAt(int index) const;
  bool CanEnter(int index) const;
  void Occupy(int index);

  Handle<Renderer> _body, _roof;
  TrafficLane _lane;
  Tween _currentTween;
  int _currentIndex = -1;  // The cell that a careful car has marked as its own.
};

}  // namespace vlmr::DarIrovUved
