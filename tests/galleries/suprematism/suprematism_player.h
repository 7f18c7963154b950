// Plays the Suprematism gallery by pointer. It knows what is on the back of every shape.
#pragma once

#include "galleries/suprematism/play/suprematism_manager.h"
#include "tests/support/game_driver.h"

namespace vlmr::ORMSK {

class SuprematismPlayer {
 public:
  explicit SuprematismPlayer(GameDriver& game) : _game(game) {}

  static SuprematismManager& Manager() { return *SuprematismManager::Instance(); }
  static const std::vector<Handle<SprShape>>& Shapes() { return Manager().Painting().Shapes; }
  static SprShape& ShapeOf(int group, int tile) {
    for (const auto& shape : Shapes()) {
      if (shape->MemoryGroupIndex == group && shape->MemoryGroupTileIndex == tile) return *shape;
    }
    throw std::runtime_error("The painting has no such shape");
  }

  void WaitForPainting() { _game.RunFor(1.2); }
  void WaitForTurns() {
    const auto turns = [](const Handle<SprShape>& shape) { return shape->IsTurning(); };
    _game.RunUntil([&] { return std::ranges::none_of(Shapes(), turns); }, 3);
  }
  // Waits until it is open, or has come back.
  void Turn(const SprShape& shape) {
    _game.Tap(shape);
    WaitForTurns();
  }
  void FindGroup(int group) {
    for (int tile = 0; tile < Manager().Details().MemoryGroups[group]; ++tile) {
      if (!ShapeOf(group, tile).Flipped) Turn(ShapeOf(group, tile));
    }
  }
  void FindEveryGroup() {
    const SuprDetails& details = Manager().Details();
    if (details.CurrentMemoryGroup != kNoGroup) FindGroup(details.CurrentMemoryGroup);
    for (int group = 0; group < std::ssize(details.MemoryGroups); ++group) FindGroup(group);
  }
  // From any state of the level until the next one has been built.
  void PlayLevel() {
    const int level = Manager().CurrentLevelIndex();
    WaitForPainting();
    if (Manager().CurrentLevelIndex() == level) FindEveryGroup();
    _game.RunUntil([&] { return Manager().CurrentLevelIndex() == level + 1; }, 2);
  }

 private:
  GameDriver& _game;
};

}  // namespace vlmr::ORMSK
