// Plays the City grid gallery by swipes.
//
//   DarIrovUved::CityGridPlayer(game).PlayLevel();
#pragma once

#include "engine/platform/display.h"
#include "galleries/city_grid/play/game_manager.h"
#include "galleries/city_grid/view/levels_runtime_data.h"
#include "tests/galleries/city_grid/slide_planner.h"
#include "tests/support/game_driver.h"

namespace vlmr::DarIrovUved {

class CityGridPlayer {
 public:
  explicit CityGridPlayer(GameDriver& game) : _game(game) {}

  static int Level() { return Progression().CurrentLevelIndex(); }
  static NYCGridVisual& View() { return *Levels().ViewOf(Level()); }
  static const NYCLevelGrid& Grid() { return View().Grid(); }
  NYCGameManager& Manager() const { return _game.Find<NYCGameManager>(); }
  NYCPlayer& Block() const { return *Manager().player; }

  static std::vector<Vec2i> LetterCells() {
    std::vector<Vec2i> cells;
    for (const SceneObject* letter : View().Pickups().Children()) {
      const Vec2 place = (Vec2(letter->Position()) - Grid().GetWorldPos({})) / Grid().CellSize();
      cells.emplace_back(RoundToInt(place.x), RoundToInt(place.y));
    }
    return cells;
  }

  // Near the top of the screen, where no panel lies.
  void Swipe(Side side) {
    const Vec2 screen = Service<Display>().Size();
    _game.Swipe(screen * Vec2(0.5f, 0.7f), Vec2(OffsetOf(side)) * (screen.y / 8), 0.05);
  }
  void Slide(Side side) {
    Swipe(side);
    _game.RunUntil([&] { return !Block().IsMoving(); }, kPatience);
  }
  // Throws when there is no way.
  Side WayTo(const std::vector<Vec2i>& targets) const {
    return FirstSlideTowards(Grid(), Block().CurrentCell(), targets).value();
  }

  void CollectLetters(int leaving = 0) {
    for (int swipes = 0; View().GetRemainingPickups() > leaving; ++swipes) {
      if (swipes == kMostSwipes) throw std::runtime_error("A letter cannot be collected");
      Slide(WayTo(LetterCells()));
    }
  }
  void DriveToExit() {
    _game.RunUntil([] { return !Grid().IsExitLocked(); }, kPatience);
    const NYCLevelGrid& grid = Grid();
    for (int swipes = 0; Block().CurrentCellIndex() != grid.GetExit(); ++swipes) {
      if (swipes == kMostSwipes) throw std::runtime_error("The exit cannot be reached");
      Slide(WayTo({grid.GetExitCoord()}));
    }
  }
  // Reads the poem, if it is shown. Ends ready to play the next level, or at the ending.
  void WalkOn(int finishedLevel) {
    if (ShouldShowPoemAtEndOfLevel(finishedLevel)) _game.Tap("Poem/ContinueButton");
    _game.RunUntil(
        [&] {
          return _game.IsActive("EndingCard") ||
                 (Level() > finishedLevel && Progression().PlayerInputEnabled);
        },
        kPatience);
  }

  void PlayLevel() {
    const int level = Level();
    CollectLetters();
    DriveToExit();
    WalkOn(level);
  }

 private:
  static constexpr double kPatience = 60;  // Seconds; a slide can wind through a whole level.
  static constexpr int kMostSwipes = 500;

  GameDriver& _game;
};

}  // namespace vlmr::DarIrovUved
