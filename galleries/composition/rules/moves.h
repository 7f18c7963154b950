// The types of move that a level cycles through. Each exists once in a run and never changes.
#pragma once

#include <span>
#include <string>

#include "core/variables/runtime_set.h"
#include "core/variables/variable.h"
#include "engine/scene/task.h"
#include "engine/storage/record.h"
#include "galleries/composition/rules/actions.h"

namespace vlmr::CompositionRedBlueYellow {

class CompRGBPaintingController;
class IPaintingView;

using MoveFinished = std::function<void()>;

class CompRGBPuzzleMove : public DataAsset {
 public:
  // "Right", "Down", "LeftRight", "UpDown", a colour such as "Red" for GameColors' "Color_Red", or
  // "AroundRed" for the move that paints a plane's neighbours. None for any other name.
  static const CompRGBPuzzleMove* Named(std::string_view name);

  // Adds what it offers on the controller's painting. The order decides what a seed picks.
  virtual void AddActions(CompRGBPaintingController& controller, const MoveFinished& onFinished,
                          std::vector<ActionPtr>& actions) const = 0;
  virtual bool MoveHasEffect(int planeIndex, const CompRGBPaintingModel& model) const = 0;
  virtual bool HasButton() const { return true; }
  // Measured from the painting's lower left.
  virtual Vec2 GetActionButtonLocalPos(const CompRGBPuzzleAction& action,
                                       const IPaintingView& view) const = 0;
  virtual Vec3 GetActionButtonScale(const CompRGBPuzzleAction& action,
                                    const IPaintingView& view) const = 0;
};

// In a data file a move is its name (CompRGBPuzzleMove::Named).
void ReadJson(const Json& json, const CompRGBPuzzleMove*& move, Reading& reading);

// A move may stand in it more than once. In a data file it is a list of names, each read, and told
// when it cannot be, at its own place in the list.
using CompRGBPuzzleMoveSet = RuntimeSet<const CompRGBPuzzleMove*>;
void ReadJson(const Json& json, CompRGBPuzzleMoveSet& moves, Reading& reading);

// Casts a line from a point, or two in opposite directions.
class CompRGBLineMove : public CompRGBPuzzleMove {
 public:
  CompRGBLineMoveType Type() const { return _type; }
  // In the order of casting.
  std::span<const Vec2i> Directions() const { return _directions; }
  bool IsDouble() const { return _directions.size() == 2; }
  bool IsHorizontal() const { return _directions[0].x != 0; }

  bool ShouldCreateActionForCell(Vec2i point, const CompRGBPaintingModel& paintingModel,
                                 const CompRGBPaintingModel* solutionModel) const;
  ActionPtr CreateLineAction(Vec2i point, CompRGBPaintingController& controller,
                             MoveFinished onActionFinished) const;

  void AddActions(CompRGBPaintingController& controller, const MoveFinished& onFinished,
                  std::vector<ActionPtr>& actions) const override;
  bool MoveHasEffect(int, const CompRGBPaintingModel&) const override { return true; }
  Vec2 GetActionButtonLocalPos(const CompRGBPuzzleAction& action,
                               const IPaintingView& view) const override;
  Vec3 GetActionButtonScale(const CompRGBPuzzleAction& action,
                            const IPaintingView& view) const override;

  // Whether the point lies on the edge from which this single line can start.
  bool IsStartingEdge(Vec2i point, const CompRGBPaintingModel& model) const;

 protected:
  CompRGBLineMove(CompRGBLineMoveType type, std::vector<Vec2i> directions)
      : _type(type), _directions(std::move(directions)) {}

 private:
  CompRGBLineMoveType _type;
  std::vector<Vec2i> _directions;
};

struct CompRGBLineMoveRight final : CompRGBLineMove {
  CompRGBLineMoveRight();
};
struct CompRGBLineMoveDown final : CompRGBLineMove {
  CompRGBLineMoveDown();
};
struct CompRGBLineMoveLeftRight final : CompRGBLineMove {
  CompRGBLineMoveLeftRight();
};
struct CompRGBLineMoveUpDown final : CompRGBLineMove {
  CompRGBLineMoveUpDown();
};

// Paints the chosen plane or, when adjacent, all of its neighbours and not the plane itself.
class CompRGBColorMove final : public CompRGBPuzzleMove {
 public:
  CompRGBColorMove(ColorVariable& color, bool adjecent);

  const ColorVariable& GetColor() const { return *_color; }
  bool Adjecent() const { return _adjecent; }

  // The generator makes only moves that change something and wipe out no colour.
  bool MoveHasEffect(int planeIndex, const CompRGBPaintingModel& model) const override;
  bool KillsColor(int planeIndex, const CompRGBPaintingModel& model, bool canKillWhite) const;
  bool IsValidNextColorMove(int planeIndex, const CompRGBPaintingModel& model, bool canKillWhite,
                            std::string* failReason = nullptr) const;

  ActionPtr CreateColorAction(int planeIndex, CompRGBPaintingController& controller,
                              MoveFinished onActionFinished) const;
  Task<> ExecuteMove(int planeIndex, CompRGBPaintingController& controller) const;

  void AddActions(CompRGBPaintingController& controller, const MoveFinished& onFinished,
                  std::vector<ActionPtr>& actions) const override;
  Vec2 GetActionButtonLocalPos(const CompRGBPuzzleAction& action,
                               const IPaintingView& view) const override;
  Vec3 GetActionButtonScale(const CompRGBPuzzleAction& action,
                            const IPaintingView& view) const override;

 private:
  Handle<ColorVariable> _color;
  int _colorIndex;
  bool _adjecent;
};

// None for a move of the other kind, and for no move.
inline const CompRGBLineMove* AsLineMove(const CompRGBPuzzleMove* move) {
  return dynamic_cast<const CompRGBLineMove*>(move);
}
inline const CompRGBColorMove* AsColorMove(const CompRGBPuzzleMove* move) {
  return dynamic_cast<const CompRGBColorMove*>(move);
}

}  // namespace vlmr::CompositionRedBlueYellow
