/*
 * Turns the move names of the level data into shared move assets, and works out what a line move
 * offers on a painting. The controller hands itself to AddActions, which tests each grid point,
 * wraps the ones that pass in actions, and appends them to the controller's list. Nothing on the
 * painting changes until such an action is executed; it then goes back through the controller's
 * Perform. The view asks the same move where each button sits and how large it is.
 */
#include "galleries/composition/rules/moves.h"

#include "engine/base/log.h"
#include "galleries/composition/rules/painting_controller.h"
#include "galleries/composition/rules/settings.h"

namespace vlmr::CompositionRedBlueYellow {

const CompRGBPuzzleMove* CompRGBPuzzleMove::Named(std::string_view name) {
  if (name == "Right") return &Asset<CompRGBLineMoveRight>(name);
  if (name == "Down") return &Asset<CompRGBLineMoveDown>(name);
  if (name == "LeftRight") return &Asset<CompRGBLineMoveLeftRight>(name);
  if (name == "UpDown") return &Asset<CompRGBLineMoveUpDown>(name);

  // "AroundRed" loses its prefix and is looked up as "Color_Red", just as "Red" is. The two moves
  // share one colour variable and differ in the flag and in the name of their asset.
  constexpr std::string_view kAround = "Around";
  const bool around = name.starts_with(kAround);
  const CompRGBVisualSettings& settings = CompRGBVisualSettings::Instance();
  const int index = settings.GetColorIndexForName(
      "Color_" + std::string(name.substr(around ? kAround.size() : 0)));
  if (index < 0) return nullptr;
  return &Asset<CompRGBColorMove>(name, settings.GameColors[index].Variable(), around);
}

void ReadJson(const Json& json, const CompRGBPuzzleMove*& move, Reading& reading) {
  std::string name;
  ReadJson(json, name, reading);
  move = CompRGBPuzzleMove::Named(name);
  if (!move) {
    json.Refuse(
        "a line move (Right, Down, LeftRight, UpDown) or a colour of GameColors, with or without "
        "Around");
  }
}

// A move that cannot be read is left out, in any reading, as no move stands in for it.
void ReadJson(const Json& json, CompRGBPuzzleMoveSet& moves, Reading& reading) {
  moves.items.clear();
  const Json::Array& names = detail::ItemsOf(json);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const CompRGBPuzzleMove* move = nullptr;
    // Later moves close the gap that an unread one leaves: of three names with the middle one
    // refused, the third gets index 1.
    if (reading.Part(
            i, [&] { ReadJson(names[i], move, reading); }, Unread::LeftOut)) {
      moves.items.push_back(move);
    }
  }
}

CompRGBLineMoveRight::CompRGBLineMoveRight()
    : CompRGBLineMove(CompRGBLineMoveType::MoveRight, {kRight}) {}
CompRGBLineMoveDown::CompRGBLineMoveDown()
    : CompRGBLineMove(CompRGBLineMoveType::MoveDown, {kDown}) {}
CompRGBLineMoveLeftRight::CompRGBLineMoveLeftRight()
    : CompRGBLineMove(CompRGBLineMoveType::MoveLeftAndRight, {kLeft, kRight}) {}
// Down is cast first, whatever the name suggests. IsHorizontal() reads the first direction alone,
// so both must lie on one axis.
CompRGBLineMoveUpDown::CompRGBLineMoveUpDown()
    : CompRGBLineMove(CompRGBLineMoveType::MoveUpAndDown, {kDown, kUp}) {}

// A double line has no starting edge, so it can start only on a line that is already there.
bool CompRGBLineMove::IsStartingEdge(Vec2i point, const CompRGBPaintingModel& model) const {
  return !IsDouble() && (IsHorizontal() ? model.IsLeftEdge(point) : model.IsUpperEdge(point));
}

bool CompRGBLineMove::ShouldCreateActionForCell(Vec2i point,
                                                const CompRGBPaintingModel& paintingModel,
                                                const CompRGBPaintingModel* solutionModel) const {
  // A line along the frame would divide no plane. With a height of 5, a horizontal move is offered
  // only for y from 1 to 3.
  const bool alongBorder = IsHorizontal() ? point.y == 0 || point.y == paintingModel.Height() - 1
                                          : point.x == 0 || point.x == paintingModel.Width() - 1;
  if (alongBorder || !paintingModel.InsideGrid(point)) return false;

  // The debug setting filters nothing where there is no solution to compare with.
  const bool filtered = solutionModel && CompRGBDebugSettings::Instance().ShowOnlyPotentialActions;
  const LinePuzzleTile& tile = paintingModel.GridData()[point];
  if (tile.state == LinePuzzleTileState::Empty) {
    return IsStartingEdge(point, paintingModel) &&
           !(filtered && solutionModel->IsState(point.x, point.y, tile.state, true));
  }
  // On a point that is already filled, each direction must be free and have a point to go to. A
  // point with a line to its left refuses LeftRight but may still offer Right; a point on the
  // right edge refuses both.
  return std::ranges::all_of(_directions, [&](Vec2i direction) {
    return !tile.IsConnected(direction) && paintingModel.InsideGrid(point + direction) &&
           (!filtered || solutionModel->GridData()[point].IsConnected(direction));
  });
}

ActionPtr CompRGBLineMove::CreateLineAction(Vec2i point, CompRGBPaintingController& controller,
                                            MoveFinished onActionFinished) const {
  auto action = std::make_shared<CompRGBLineAction>();
  action->lineStartGridPos = point;
  action->type = _type;
  // The move can be captured bare, as it lasts for the whole run. The callback is passed on as a
  // copy, so the action keeps its own.
  action->actionOnExecute = [this, point, target = Handle(controller),
                             finished = std::move(onActionFinished)] {
    target->Perform(IsDouble()
                        ? target->DoCastDoubleLineAsync(point, _directions[0], _directions[1])
                        : target->DoCastLineAsync(point, _directions[0]),
                    finished);
  };
  return action;
}

void CompRGBLineMove::AddActions(CompRGBPaintingController& controller,
                                 const MoveFinished& onFinished,
                                 std::vector<ActionPtr>& actions) const {
  const CompRGBPaintingModel& model = controller.PaintingModel();
  // Column by column: (0,0), (0,1) and so on, then (1,0). Swapping the loops would change the
  // paintings that seeds give.
  for (int x = 0; x < model.Width(); ++x) {
    for (int y = 0; y < model.Height(); ++y) {
      if (!ShouldCreateActionForCell({x, y}, model, controller.SolutionModel())) continue;
      actions.push_back(CreateLineAction({x, y}, controller, onFinished));
    }
  }
}

Vec2 CompRGBLineMove::GetActionButtonLocalPos(const CompRGBPuzzleAction& action,
                                              const IPaintingView& view) const {
  const CompRGBPaintingModel& model = view.Controller()->PaintingModel();
  // Throws for an action that is not a line action.
  const Vec2i point = dynamic_cast<const CompRGBLineAction&>(action).lineStartGridPos;
  const Vec2 position = model.GetLocalPosPoint(point);
  if (IsDouble() || IsStartingEdge(point, model)) return position;
  // A single line that leaves another line gets its button half a thickness along its way: with
  // lines of 0.2, Right moves it 0.1 from the middle of the line.
  return position + Vec2(_directions[0]) * (view.LineThicknessWorldSpace() / 2);
}

Vec3 CompRGBLineMove::GetActionButtonScale(const CompRGBPuzzleAction&,
                                           const IPaintingView& view) const {
  Vec3 scale(view.LineThicknessWorldSpace());
  // Room for both directions: with lines of 0.2, a LeftRight button is 0.6 by 0.2.
  if (IsDouble()) (IsHorizontal() ? scale.x : scale.y) *= 3;
  return scale;
}

}  // namespace vlmr::CompositionRedBlueYellow
