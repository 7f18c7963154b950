/*
 * Combines the cell canvas, the pieces and the entrance buttons into one painting. SetModel hands
 * the model to all of them and clears the board; after that a level appears at once, in full
 * animation, or with some stages skipped. Presses on the buttons leave through entrancePressed,
 * with the entrance's index.
 */
#include "galleries/boogie_woogie/view/bw_painting_view.h"

#include "core/helpers/list_extensions.h"
#include "galleries/boogie_woogie/view/bw_settings.h"
#include "shell/look/room.h"

namespace vlmr::ZeduzeDuraru {

void BWPaintingView::SetModel(BWPaintingModel& model, bool redraw, bool animated) {
  _model = &model;
  _cells->Create(model);
  _pieces->SetModel(model);
  resized.Emit(model.GetWorldSize());
  ClearGrid(redraw, animated);
}

void BWPaintingView::ClearGrid(bool redraw, bool animated) {
  // Stops the view's routines first, so that a SpawnEntrances still waiting cannot add buttons to
  // the list emptied below.
  StopAllRoutines();
  _cells->ResetTweens();
  redraw ? _cells->RedrawGrid(animated) : _cells->ClearColor();
  _pieces->Clear();
  HideEntranceButtonsAnimated();  // They must take no tap in what is left of this frame.
  ListExtensions::DestroyObjectsAndClear(_entranceButtons);
  if (!redraw) return;
  StartRoutine(SpawnEntrances(false));
  _pieces->SpawnCrossings(true);
  _pieces->SpawnTargets(true);
}

void BWPaintingView::ShowAtOnce() { ClearGrid(true, false); }

Task<> BWPaintingView::BuildUp() {
  // Spawned hidden, since the paint comes first; TweenInTargetsAndCrossings shows them later.
  _pieces->SpawnCrossings(false);
  _pieces->SpawnTargets(false);
  std::vector<Task<>> strokes;
  strokes.push_back(_cells->DrawLanesAsync());
  strokes.push_back(_cells->DrawSquaresAsync());
  co_await WhenAll(std::move(strokes));
  co_await WaitMilliseconds(
      CreateLevelTimingSettings::Instance().msBeforeTargetsAndCrossingsComeIn);
  co_await _pieces->TweenInTargetsAndCrossings(TileState::None);
  co_await SpawnEntrances(true);
}

Task<> BWPaintingView::HandleSkipLevelGenerationCommand(SkipLevelGenerationCommand skip) {
  std::vector<Task<>> stages;
  skip.SkipLanes ? _cells->DrawLanesSync() : stages.push_back(_cells->DrawLanesAsync());
  skip.SkipSquares ? _cells->DrawSquaresSync() : stages.push_back(_cells->DrawSquaresAsync());
  // None means no journeys: the pieces are visible from the start. Any other value sends them
  // travelling, except those whose cell has one of its flags.
  const bool travel = skip.SkipCrossings != TileState::None;
  _pieces->SpawnCrossings(!travel);
  _pieces->SpawnTargets(!travel);
  if (travel) stages.push_back(_pieces->TweenInTargetsAndCrossings(skip.SkipCrossings));
  co_await WhenAll(std::move(stages));
  // Started, not awaited: the task can end while entrances are still appearing.
  StartRoutine(SpawnEntrances(!skip.SkipEntrances));
}

Task<> BWPaintingView::StartAppearAnimation() { co_await NextFrame(); }

// Buttons are added in the model's order, so an index means the same entrance in both lists.
Task<> BWPaintingView::SpawnEntrances(bool animated) {
  for (int i = 0; i < std::ssize(_model->Entrances); ++i) {
    EntranceButton& button = AddEntranceButton(Object(), *_model, i, pulsingEntrances);
    button.pressed.Connect(*this, [this, i] { entrancePressed.Emit(i); });
    _entranceButtons.emplace_back(button);
    if (animated) {
      co_await WaitMilliseconds(CreateLevelTimingSettings::Instance().msBetweenEntranceSpawns);
    }
  }
}

void BWPaintingView::ShowOpenEntranceButtons() {
  for (int i = 0; i < std::ssize(_entranceButtons); ++i) {
    _entranceButtons[i]->Show(_model->IsEntranceOpen(i));
  }
}

void BWPaintingView::HideEntranceButtonsAnimated() {
  for (const auto& button : _entranceButtons) button->Show(false);
}

BWPaintingView& AddPaintingView(SceneObject& painting) {
  auto& cells = painting.AddChild("Cells").Add<CellCanvas>();
  auto& view = painting.Add<BWPaintingView>(cells, painting.Add<BoardPieces>());

  const Vec2 usualSize = BwDetails().worldSize;
  SceneObject& shadow = painting.AddChild("Shadow");
  AddHangingShadow(shadow, usualSize);
  // The shadow is made for the usual size and then scaled by the ratio: a painting 6 wide instead
  // of 5 gives 1.2. It is connected before any SetModel, so the first size reaches it too.
  view.resized.Connect(
      shadow, [&shadow, usualSize](Vec2 size) { shadow.SetLocalScale(Vec3(size / usualSize, 1)); });
  return view;
}

}  // namespace vlmr::ZeduzeDuraru
