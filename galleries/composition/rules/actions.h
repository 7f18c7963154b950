// The concrete choices that a move offers on a painting.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace vlmr::CompositionRedBlueYellow {

class CompRGBPaintingModel;

enum class CompRGBLineMoveType { MoveRight, MoveDown, MoveLeftAndRight, MoveUpAndDown };

struct CompRGBPuzzleAction {
  virtual ~CompRGBPuzzleAction() = default;

  // Where a hint marker goes, measured from the middle of that painting.
  virtual Vec2 GetHintLocalPos(const CompRGBPaintingModel& /*grid*/) const { return {0, 0}; }
  virtual Color GetHintColor() const { return {1, 0, 1, 1}; }

  // Starts the move. Its end makes the controller drop its actions, so hold on to this one.
  std::function<void()> actionOnExecute;
};
using ActionPtr = std::shared_ptr<const CompRGBPuzzleAction>;

struct CompRGBColorAction final : CompRGBPuzzleAction {
  Vec2 GetHintLocalPos(const CompRGBPaintingModel& grid) const override;
  Color GetHintColor() const override { return kBlack; }

  Vec2 planeLocalPos;
  Vec3 planeScale;
  int planeIndex = 0;
  int colorIndex = 0;
};

struct CompRGBLineAction final : CompRGBPuzzleAction {
  Vec2 GetHintLocalPos(const CompRGBPaintingModel& grid) const override;
  Color GetHintColor() const override { return kBlack; }

  Vec2i lineStartGridPos;
  CompRGBLineMoveType type = CompRGBLineMoveType::MoveRight;
};

}  // namespace vlmr::CompositionRedBlueYellow
