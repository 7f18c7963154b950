// A puzzle's solution in terms that hold on any painting, whatever the order of its planes.
#pragma once

#include "core/helpers/list_extensions.h"
#include "galleries/composition/rules/puzzle.h"
#include "galleries/composition/rules/puzzle_generator.h"
#include "galleries/composition/rules/settings.h"

namespace vlmr::CompositionRedBlueYellow {

struct SolutionStep {
  int moveIndex = 0;
  Vec2i point;                        // Of a line.
  std::optional<CompRGBPlane> plane;  // Of a colour.

  // Among the actions that the player is offered now; -1 when it is not.
  int ActionIndex(const CompRGBPaintingController& player) const {
    if (plane) return ListExtensions::IndexOf(player.PaintingModel().planes, *plane);
    for (int i = 0; i < std::ssize(player.PuzzleActions()); ++i) {
      const auto* line = dynamic_cast<const CompRGBLineAction*>(player.PuzzleActions()[i].get());
      if (line && line->lineStartGridPos == point) return i;
    }
    return -1;
  }
};

// Replays the target's own history from the opening, which the player's painting must still show.
inline std::vector<SolutionStep> SolutionSteps(Puzzle& puzzle, const CompRGBPuzzleSetupData& row) {
  const Simulation simulation;
  CompRGBPaintingController& solution = puzzle.Solution();
  solution.SetModel(puzzle.Player().PaintingModel(), false, false);
  std::vector<SolutionStep> steps;
  for (int i = 0; const ActionPtr action = solution.GetPuzzleActionForIndex(i); ++i) {
    const auto* line = dynamic_cast<const CompRGBLineAction*>(action.get());
    const auto* color = dynamic_cast<const CompRGBColorAction*>(action.get());
    const auto isItsMove = [&](const CompRGBPuzzleMove* move) {
      if (line) return AsLineMove(move) && AsLineMove(move)->Type() == line->type;
      return AsColorMove(move) && CompRGBVisualSettings::Instance().GetColorIndexForColor(
                                      AsColorMove(move)->GetColor()) == color->colorIndex;
    };
    const auto& moves = row.Moves.items;
    SolutionStep& step = steps.emplace_back();
    step.moveIndex = static_cast<int>(std::ranges::find_if(moves, isItsMove) - moves.begin());
    if (line) step.point = line->lineStartGridPos;
    if (color) step.plane = solution.PaintingModel().planes[color->planeIndex];
    action->actionOnExecute();
  }
  return steps;
}

}  // namespace vlmr::CompositionRedBlueYellow
