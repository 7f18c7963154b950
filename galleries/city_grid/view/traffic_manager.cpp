/*
 * Fills a level's coloured lanes with pooled cars and flips the lights on its crossings at random
 * intervals. Starting clears what ran before, makes one LaneManager child for each lane and then
 * starts the lights. The cars become children of their lane, so the child count tells how full it
 * is. The lights are flags on the grid's crossing tiles, which this code only writes.
 */
#include "galleries/city_grid/view/traffic_manager.h"

#include "core/helpers/hv_transform_extensions.h"
#include "core/helpers/list_extensions.h"
#include "galleries/city_grid/view/pools.h"
#include "galleries/city_grid/view/visual_setup_data.h"

namespace vlmr::DarIrovUved {
namespace {

using enum NYCTileState;

constexpr int kCarsInPool = 0;  // The pool's entry.
constexpr Vec2 kLightSeconds{0.8f, 1.0f};

}  // namespace

void LaneManager::StartSimulation() {
  while (Object().ChildCount() <= _lane.scenario.MaxCarsPerLane) {
    CarBehaviour* car = Spawn();
    // With the pool empty the child count would stop rising, and this loop would never end.
    if (!car) return;
    car->StartBehaviourAtIndex(DrawStartIndex());
  }
}

Task<> LaneManager::SpawnAsync() {
  while (true) {
    CarBehaviour* car = Object().ChildCount() < _lane.scenario.MaxCarsPerLane ? Spawn() : nullptr;
    // The random pause follows only a car that was let in. When the lane is full or the pool is
    // empty, the wait is 0 and the check comes round again.
    float pause = 0;
    if (car) {
      car->StartBehaviourAtIndex(-1);
      pause = HVRandom::RangeMinMax(SharedRandom(), _lane.scenario.RangeBetweenCarSpawns);
    }
    co_await WaitSeconds(pause);
  }
}

CarBehaviour* LaneManager::Spawn() {
  SceneObject* object = SimplePool::Instance()->GiveObj(kCarsInPool);
  if (!object) return nullptr;
  object->SetParent(&Object());
  // Activation marks the car as lent; until then GiveObj would hand out the same one again.
  object->SetActive(true);
  auto* car = object->Get<CarBehaviour>();
  car->Init(_lane);
  // Whatever is not red becomes blue; SetupForGrid has already turned black scenarios away.
  const bool red = _lane.scenario.LaneType == FigurativeLaneRed;
  car->SetRoofMaterial(red ? VisualSetup().RedCarMaterial : VisualSetup().BlueCarMaterial);
  return car;
}

// Even on a row and odd on a column, so that no two start on one crossing.
int LaneManager::DrawStartIndex() const {
  // With a Length of 9 the bound is (9 + 1) / 2 = 5; a draw of 2 then gives index 4 on a row and 5
  // on a column.
  return 2 * SharedRandom().Int(0, (_lane.Length() + 1) / 2) + (_lane.scenario.Horizontal ? 0 : 1);
}

void LaneManager::Stop() {
  // The routines end first, since a running SpawnAsync would go on borrowing cars for a lane that
  // has just been emptied.
  StopAllRoutines();
  ReturnPoolObjects();
}

void LaneManager::ReturnPoolObjects() {
  for (auto* car : HVTransformExtensions::GetComponentsInDirectChildren<CarBehaviour>(Object())) {
    car->ReturnToPool();
  }
}

void TrafficManager::StartTrafficSimulation() {
  const std::vector<CarScenario>& scenarios = _grid->GridDetails().CarScenarios;
  if (scenarios.empty()) return;
  StopTrafficSimulation();
  for (const CarScenario& scenario : scenarios) SetupForGrid(scenario);
  StartTrafficLights();
}

void TrafficManager::StopTrafficSimulation() {
  _toggleTrafficLightsRoutine.Stop();
  // Cars are children of their lanes, so they must leave before the lanes' objects are destroyed
  // with what is under them.
  ReturnPoolObjects();
  ListExtensions::DestroyObjectsAndClear(_laneManagers);
}

void TrafficManager::SetupForGrid(const CarScenario& scenario) {
  if (scenario.LaneType == FigurativeLaneBlack) return;
  const FigurativeLanes& lanes =
      scenario.Horizontal ? _grid->figurativeRows : _grid->figurativeColumns;
  // One scenario serves all lanes of its colour in its direction, each with a manager of its own.
  for (const int laneIndex : lanes.Of(scenario.LaneType)) CreateLane(laneIndex, scenario);
}

void TrafficManager::CreateLane(int laneIndex, const CarScenario& scenario) {
  auto& lane =
      Object().AddChild("LaneManager").Add<LaneManager>(TrafficLane{_grid, scenario, laneIndex});
  _laneManagers.emplace_back(lane);
  lane.StartSimulation();
}

void TrafficManager::ReturnPoolObjects() {
  for (const Handle<LaneManager>& lane : _laneManagers) {
    if (lane) lane->ReturnPoolObjects();
  }
}

void TrafficManager::StartTrafficLights() {
  // A second routine would flip the same lights on a clock of its own.
  _toggleTrafficLightsRoutine.Stop();
  // Not a routine of this component: the view starts it while this one is yet to be enabled.
  _toggleTrafficLightsRoutine = vlmr::StartRoutine(*this, RandomToggleTrafficLightsRoutine());
}

void TrafficManager::ToggleStopLights() {
  _currentMoveDirection = _currentMoveDirection == MoveVertical ? MoveHorizontal : MoveVertical;
  SetupStopLights();
}

// Both flags are cleared before one is set, so traffic may cross in one direction only, and all
// crossings of the level agree on it.
void TrafficManager::SetupStopLights() {
  for (const Vec2i& crossing : _grid->Crossings()) {
    (*_grid)[crossing].UnsetState(MoveHorizontal | MoveVertical);
    (*_grid)[crossing].SetState(_currentMoveDirection);
  }
}

Task<> TrafficManager::RandomToggleTrafficLightsRoutine() {
  while (true) {
    // The wait comes first, so this routine leaves the crossings as the grid had them for the
    // first 0.8 to 1 second.
    co_await WaitSeconds(HVRandom::RangeMinMax(SharedRandom(), kLightSeconds));
    ToggleStopLights();
  }
}

}  // namespace vlmr::DarIrovUved
