// Plays the Composition gallery by pointer, as one who knows the solutions.
//
//   CompositionPlayer(game).PlayLevel();
#pragma once

#include "galleries/composition/play/zandrel_manager.h"
#include "tests/galleries/composition/solution_steps.h"
#include "tests/support/museum_driver.h"

namespace vlmr::CompositionRedBlueYellow {

class CompositionPlayer {
 public:
  using Phase = ZandrelManager::Phase;

  explicit CompositionPlayer(MuseumDriver& game) : _game(game) {}

  static ZandrelManager& Manager() { return *ZandrelManager::Instance(); }
  static CompRGBPaintingController& Painting() { return Manager().CurrentPuzzle()->Player(); }
  static const std::vector<Handle<SceneObject>>& Buttons() {
    return Manager().paintings.player->Buttons();
  }

  // Taps through titles, stories and the studio until the condition holds.
  void PassInterludesUntil(const std::function<bool()>& done) {
    for (int taps = 0; !done(); ++taps) {
      if (taps == kMostTaps) throw std::runtime_error("The interludes lead nowhere");
      for (const char* path : {"StudioStage/DoneButton", "TapArea"}) {
        if (_game.Offers(path)) _game.Tap(path);
      }
      _game.RunFor(0.2);
    }
  }
  // Up to the moment at which a move can be made.
  void ReachLevel() {
    PassInterludesUntil([] { return Manager().CurrentPhase() == Phase::Playing; });
    _game.DismissTutorial();
    _game.RunFor(0.3);
  }

  // From the opening, on a twin of the level.
  static std::vector<SolutionStep> Solution() {
    const CompRGBPuzzleSetupData& row = Manager().LevelSetupData();
    const int derived = WrappingAdd(Manager().CurrentLevelIndex(), Manager().GameSeed());
    Random random;
    const auto twin =
        Puzzle::Create(row, row.SeedOverwrite != -1 ? row.SeedOverwrite : derived, random);
    return SolutionSteps(*twin, row);
  }

  // Leaves the move running.
  void Begin(const SolutionStep& step) {
    const CompRGBPuzzleSetupData& row = Manager().LevelSetupData();
    if (row.ChooseYourOwnMoveMode)
      _game.Tap("PuzzleHud/Indicator" + row.Moves[step.moveIndex]->Name());
    _game.Tap(*Buttons().at(step.ActionIndex(Painting())));
  }
  void AwaitMove(int movesBefore) {
    _game.RunUntil([&] { return Painting().MovesMade() > movesBefore; }, 3);
  }
  void Play(const SolutionStep& step) {
    const int before = Painting().MovesMade();
    Begin(step);
    AwaitMove(before);
  }
  // Ends as the paintings match.
  void Solve() {
    for (const SolutionStep& step : Solution()) {
      if (Manager().CurrentPhase() == Phase::Playing) Play(step);
    }
  }
  // From any interlude before it, until the solved level has been left.
  void PlayLevel() {
    ReachLevel();
    Solve();
    _game.RunUntil(
        [] {
          return !Manager().paintings.player->Object().IsActiveSelf() ||
                 Manager().CurrentPhase() != Phase::Solved;
        },
        3);
  }

 private:
  static constexpr int kMostTaps = 200;

  MuseumDriver& _game;
};

}  // namespace vlmr::CompositionRedBlueYellow
