/*
 * Implements the move that gives one colour to a plane, or to the neighbours of a plane.
 * AddActions turns the planes into actions, and running an action has the controller perform
 * ExecuteMove and then report that it finished. During a simulation the planes are first filtered
 * by IsValidNextColorMove and the change is not animated.
 */
#include "core/helpers/list_extensions.h"
#include "galleries/composition/rules/moves.h"
#include "galleries/composition/rules/painting_controller.h"
#include "galleries/composition/rules/settings.h"

namespace vlmr::CompositionRedBlueYellow {

// The index is looked up once, so a later change of the colour variable does not reach this move.
CompRGBColorMove::CompRGBColorMove(ColorVariable& color, bool adjecent)
    : _color(color),
      _colorIndex(CompRGBVisualSettings::Instance().GetColorIndexForColor(color)),
      _adjecent(adjecent) {}

// The neighbour variant ignores the plane itself, and one differing neighbour is enough. For
// colour 2, neighbours of 2, 2 and 0 give true; 2 and 2, or no neighbours, give false.
bool CompRGBColorMove::MoveHasEffect(int planeIndex, const CompRGBPaintingModel& model) const {
  const auto changes = [&](int plane) {
    return model.planes.at(plane).materialIndex != _colorIndex;
  };
  if (!_adjecent) return changes(planeIndex);
  if (std::ranges::any_of(model.Neighbours().at(planeIndex), changes)) return true;
  LogInfo("Changing neighbours of rect {} into {} didn't have effect", planeIndex, _colorIndex);
  return false;
}

bool CompRGBColorMove::KillsColor(int planeIndex, const CompRGBPaintingModel& model,
                                  bool canKillWhite) const {
  // The move is tried out on a list of colour indices, so the model stays untouched. With planes
  // 0, 1, 1, painting the first in 1 leaves 1, 1, 1; colour 0 is gone and the answer is true.
  std::vector<int> colorsAfter;
  colorsAfter.reserve(model.planes.size());
  for (const CompRGBPlane& plane : model.planes) colorsAfter.push_back(plane.materialIndex);
  if (_adjecent) {
    for (const int plane : model.Neighbours().at(planeIndex)) colorsAfter[plane] = _colorIndex;
  } else {
    colorsAfter.at(planeIndex) = _colorIndex;
  }

  const CompRGBVisualSettings& settings = CompRGBVisualSettings::Instance();
  std::set<int> mustSurvive = model.GetUsedPlaneMaterialIndices();
  // Taking white out of the set means that its loss is not counted.
  if (canKillWhite) mustSurvive.erase(settings.GetColorIndexForName("Color_White"));
  for (const int color : mustSurvive) {
    if (ListExtensions::Contains(colorsAfter, color)) continue;
    if (_adjecent) {
      LogWarning("Didn't find the color {} when changing neighbours of rect {} to color {}",
                 settings.GameColors.at(color).Name, planeIndex, _color->Name());
    }
    return true;
  }
  return false;
}

bool CompRGBColorMove::IsValidNextColorMove(int planeIndex, const CompRGBPaintingModel& model,
                                            bool canKillWhite, std::string* failReason) const {
  // Both tests run even if the first one fails, so that failReason can name both causes. It is
  // cleared first, and is thus empty for a valid move; null skips the texts.
  const bool hasEffect = MoveHasEffect(planeIndex, model);
  const bool kills = KillsColor(planeIndex, model, canKillWhite);
  if (failReason) {
    failReason->clear();
    if (!hasEffect)
      *failReason += fmt::format("- Rect {} doesn't change any colors.\n", planeIndex);
    if (kills) {
      *failReason += fmt::format(
          "- Rect {} kills a color, possibly making a previous move redundant.\n", planeIndex);
    }
  }
  return hasEffect && !kills;
}

ActionPtr CompRGBColorMove::CreateColorAction(int planeIndex, CompRGBPaintingController& controller,
                                              MoveFinished onActionFinished) const {
  const CompRGBPlane& plane = controller.PaintingModel().planes.at(planeIndex);
  auto action = std::make_shared<CompRGBColorAction>();
  action->planeLocalPos = plane.LocalCenterPos();
  action->planeScale = Vec3(plane.GetLocalBounds().Size(), 0);
  action->planeIndex = planeIndex;
  action->colorIndex = _colorIndex;
  // Holds a bare pointer to this move, so the move must outlive its actions. The task is made when
  // the action runs, not when it is created.
  action->actionOnExecute = [this, planeIndex, target = Handle(controller),
                             finished = std::move(onActionFinished)] {
    target->Perform(ExecuteMove(planeIndex, *target), finished);
  };
  return action;
}

Task<> CompRGBColorMove::ExecuteMove(int planeIndex, CompRGBPaintingController& controller) const {
  // This is not a coroutine itself, so the simulation flag is read at the call and not when the
  // returned task resumes.
  const bool animate = !CompRGBGlobalData::IsSimulation();
  return _adjecent ? controller.ChangeNeighbourColors(planeIndex, _colorIndex, animate)
                   : controller.ChangePlaneColor(planeIndex, _colorIndex, animate);
}

void CompRGBColorMove::AddActions(CompRGBPaintingController& controller,
                                  const MoveFinished& onFinished,
                                  std::vector<ActionPtr>& actions) const {
  const CompRGBPaintingModel& model = controller.PaintingModel();
  // Outside a simulation each plane gets an action, even one whose colour would not change, so a
  // player can make a useless move.
  const bool onlyValid = CompRGBGlobalData::IsSimulation();
  for (int plane = 0; plane < model.PlaneCount(); ++plane) {
    if (onlyValid && !IsValidNextColorMove(plane, model, controller.CanKillWhite())) continue;
    actions.push_back(CreateColorAction(plane, controller, onFinished));
  }
}

Vec2 CompRGBColorMove::GetActionButtonLocalPos(const CompRGBPuzzleAction& action,
                                               const IPaintingView&) const {
  // The cast throws std::bad_cast for another kind of action, so pass only those that a colour
  // move has created.
  return dynamic_cast<const CompRGBColorAction&>(action).planeLocalPos;
}

Vec3 CompRGBColorMove::GetActionButtonScale(const CompRGBPuzzleAction& action,
                                            const IPaintingView&) const {
  return dynamic_cast<const CompRGBColorAction&>(action).planeScale;
}

}  // namespace vlmr::CompositionRedBlueYellow
