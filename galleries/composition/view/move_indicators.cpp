/*
 * Builds a column of icons from a level's moves and keeps two lists: the icons on show, and for
 * each move the icon that stands for it. CreateIndicators fills both lists and lays the column
 * out; highlighting finds an icon by its move, while resting sizes, offers and hatching go over
 * the icons on show. In an interactive column a tap hands the move's index to the painting
 * controller and then to the signal's listeners.
 */
#include "galleries/composition/view/move_indicators.h"

#include "core/buttons/button_3d.h"
#include "core/helpers/list_extensions.h"
#include "engine/animation/tweens.h"
#include "engine/audio/sound.h"
#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"
#include "galleries/composition/rules/settings.h"
#include "galleries/composition/view/flexible_grid_layout_non_ui.h"
#include "shell/save/global_game_settings.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

// An icon that is already on show is left as it is, so a repeated call does not replay its
// entrance; only one that was off grows from nothing to its scale.
void Offer(SceneObject& icon, bool offered) {
  const bool arrives = offered && !icon.IsActiveSelf();
  icon.SetActive(offered);
  if (arrives) TweenScale(icon, icon.LocalScale(), 0.3f).From(0).SetEase(Ease::OutBack);
}

}  // namespace

PuzzleMoveIndicators& AddMoveIndicators(SceneObject& parent, float height) {
  SceneObject& column = parent.AddChild("MoveIndicators");
  auto& layout = column.Add<FlexibleGridLayoutNonUI>();
  layout.size = {0.62f, height};
  layout.spacing = {0, 0.2f};
  layout.fitX = layout.fitY = layout.squareTiles = true;
  layout.SetFitType(FlexibleGridLayoutNonUI::FitTypeEnum::FixedColumns);
  layout.SetColumns(1);
  return column.Add<PuzzleMoveIndicators>(layout);
}

PuzzleMoveIndicators::PuzzleMoveIndicators(FlexibleGridLayoutNonUI& layout) : _layout(layout) {
  GlobalGameSettings::Instance().ColorBlindModeEnabled.changed.Connect(
      *this, &PuzzleMoveIndicators::OnColorBlindModeEnabledChanged);
}

void PuzzleMoveIndicators::CreateIndicators(const CompRGBPuzzleSetupData& setupData,
                                            CompRGBPaintingController& playerController,
                                            bool interactive) {
  ClearIcons();
  _interactive = interactive;
  for (int i = 0; i < setupData.Moves.Count(); ++i) {
    // For moves A, B, A an interactive column gets two icons, but three entries in _iconOfMove,
    // the third being A's icon again. That icon's button carries index 0, the first place of its
    // move. A column that is not interactive gets three icons.
    const int first = ListExtensions::IndexOf(setupData.Moves.items, setupData.Moves[i]);
    if (interactive && first < i) {
      _iconOfMove.push_back(_iconOfMove[first]);
      continue;
    }
    _iconOfMove.emplace_back(AddIcon(*setupData.Moves[i], setupData));
    if (interactive) MakeButton(*_iconOfMove.back(), i, playerController);
  }
  // The connector is measured from the icons' positions, so the layout has to run first. Being
  // added afterwards, it takes no cell in this calculation.
  _layout->RecalculateLayout();
  if (!interactive && !_moveIndicators.empty()) AddConnector();
  UnhighlightAll(false);
}

// They last until the end of the frame, so they have to leave the layout now.
void PuzzleMoveIndicators::ClearIcons() {
  // Detaching a child shortens the list, so the first is taken until none is left. This removes
  // the connector too, which neither vector holds.
  while (Object().ChildCount() > 0) {
    SceneObject& child = Object().Child(0);
    child.SetActive(false);
    child.SetParent(nullptr);
    child.Destroy();
  }
  _moveIndicators.clear();
  _iconOfMove.clear();
}

PuzzleMoveIndicator& PuzzleMoveIndicators::AddIcon(const CompRGBPuzzleMove& move,
                                                   const CompRGBPuzzleSetupData& setup) {
  PuzzleMoveIndicator& icon = MoveIndicatorTemplate(move, setup).Instantiate(&Object());
  icon.SetupType(move);
  icon.SetMaterial(Material::Create(CompRGBVisualSettings::Instance().PlaneMaterial),
                   GlobalGameSettings::Instance().ColorBlindModeEnabled);
  return *_moveIndicators.emplace_back(icon);
}

void PuzzleMoveIndicators::MakeButton(PuzzleMoveIndicator& indicator, int moveIndex,
                                      Handle<CompRGBPaintingController> controller) {
  indicator.edge->SetColor(palette::kInk);
  SceneObject& icon = indicator.Object();
  icon.Add<BoxCollider2D>(Vec2(1.6f, 1.33f));  // Up to its neighbours, for the sake of fingers.
  icon.Add<Button3D>().AddListener(*this, [this, moveIndex, controller = std::move(controller)] {
    // With an empty handle, or while the controller takes no input, a tap does nothing at all.
    // Listeners of the signal run after SetNextMove.
    if (!controller || !controller->AcceptsInput()) return;
    PlayOneShot("event:/Sound Design/Main & UI/Button YES");
    controller->SetNextMove(moveIndex);
    onMoveIndicatorClicked.Emit(moveIndex);
  });
}

void PuzzleMoveIndicators::AddConnector() const {
  // With the last icon 3 units below the first, at the origin, the bar sits at y = -1.5 and is 3
  // long. A single icon gives a length of 0.
  const Vec3 span = _moveIndicators.back()->Object().LocalPosition() -
                    _moveIndicators.front()->Object().LocalPosition();
  SceneObject& connector = Object().AddChild("Connector", span * 0.5f);
  connector.SetLocalScale({_layout->cellSize.x * 0.12f, Length(span), 1});
  auto& bar = connector.Add<SpriteRenderer>(Vec2(1, 1), palette::kGrey);
  bar.SetSortingOrder(-1);
}

Task<> PuzzleMoveIndicators::ShowIndicatorsAnimated() {
  if (_moveIndicators.empty()) co_await NextFrame();
  Tween last;
  float delay = 0;
  // Each icon starts one interval after the one before and all take equally long, so waiting for
  // the last covers the whole column. At 0.25 and 0.05 seconds, the third icon starts at 0.1 and
  // ends at 0.35.
  for (const Handle<PuzzleMoveIndicator>& icon : _moveIndicators) {
    last = TweenScale(icon->Object(), icon->Object().LocalScale(), appearDuration)
               .From(0)
               .SetDelay(delay)
               .SetEase(Ease::OutBack);
    delay += appearInterval;
  }
  co_await last;
}

void PuzzleMoveIndicators::HighlightIndicator(int moveIndex) const {
  // An index out of range leaves the present highlight as it was, since the test comes before the
  // others are put to rest.
  if (moveIndex < 0 || moveIndex >= std::ssize(_iconOfMove)) return;
  UnhighlightAll(true);
  _iconOfMove[moveIndex]->Highlight(true, highlightedScale, true);
}

void PuzzleMoveIndicators::UnhighlightAll(bool animated) const {
  for (const auto& icon : _moveIndicators) icon->Highlight(false, RestingScale(), animated);
}

void PuzzleMoveIndicators::EnableColorMoves(bool enable) const {
  for (const auto& icon : _moveIndicators) {
    if (AsColorMove(icon->MoveType())) Offer(icon->Object(), enable);
  }
}

void PuzzleMoveIndicators::EnableCrossMoves(bool enable) const {
  // Line moves that are not double, and moves of other kinds, stay as they are.
  for (const auto& icon : _moveIndicators) {
    const CompRGBLineMove* move = AsLineMove(icon->MoveType());
    if (move && move->IsDouble()) Offer(icon->Object(), enable);
  }
}

void PuzzleMoveIndicators::OnColorBlindModeEnabledChanged(bool colorBlindEnabled) const {
  for (const auto& icon : _moveIndicators) icon->UpdateColorBlindMaterial(colorBlindEnabled);
}

}  // namespace vlmr::CompositionRedBlueYellow
