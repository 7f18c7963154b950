// The traffic of one level: cars on its red and blue lanes, and lights on their crossings. It draws
// from the shared generator, but only once the level is complete.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "galleries/city_grid/view/car_behaviour.h"

namespace vlmr::DarIrovUved {

// Its children are the cars of one lane.
class LaneManager final : public Component {
 public:
  explicit LaneManager(TrafficLane lane) : _lane(std::move(lane)) {}

  int LaneIndex() const { return _lane.laneIndex; }
  // Scatters the cars along the lane, as far as the pool has any.
  void StartSimulation();
  // Lets cars in at the near end, one at a time, whenever the lane has room.
  Task<> SpawnAsync();
  void Stop();
  void ReturnPoolObjects();

  void OnDestroy() override { Stop(); }

 private:
  CarBehaviour* Spawn();
  int DrawStartIndex() const;

  TrafficLane _lane;
};

class TrafficManager final : public Component {
 public:
  explicit TrafficManager(std::shared_ptr<NYCLevelGrid> grid) : _grid(std::move(grid)) {}

  // From scratch. A level without car scenarios has neither cars nor lights.
  void StartTrafficSimulation();
  void StopTrafficSimulation();
  // Adds the scenario's lanes to what is running. Black lanes carry no cars.
  void SetupForGrid(const CarScenario& scenario);
  void StartTrafficLights();
  void ToggleStopLights();
  void ReturnPoolObjects();

  void OnDestroy() override { StopTrafficSimulation(); }

 private:
  void CreateLane(int laneIndex, const CarScenario& scenario);
  void SetupStopLights();
  Task<> RandomToggleTrafficLightsRoutine();

  std::shared_ptr<NYCLevelGrid> _grid;
  std::vector<Handle<LaneManager>> _laneManagers;
  NYCTileState _currentMoveDirection = NYCTileState::MoveHorizontal;
  Routine _toggleTrafficLightsRoutine;
};

}  // namespace vlmr::DarIrovUved
