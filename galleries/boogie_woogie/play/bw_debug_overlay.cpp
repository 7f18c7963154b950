/*
 * Draws debug text over the gallery by asking for fresh labels every frame. One component reads
 * the painting's model and turns grid cells into screen points through the main camera; the other
 * prints status lines at fixed places. Both only read the manager and their settings, so a label
 * whose setting is switched off is simply not asked for again.
 */
#include "galleries/boogie_woogie/play/bw_debug_overlay.h"

#include "engine/base/log.h"
#include "engine/platform/display.h"
#include "engine/text/debug_labels.h"
#include "galleries/boogie_woogie/view/bw_settings.h"

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr Color kGreen{0, 0.55f, 0, 1};
constexpr float kSmall = 10, kMedium = 20, kLarge = 80;

Vec2 ScreenSize() { return Service<Display>().Size(); }

}  // namespace

Vec2 BWDebugOverlay::OnScreen(Vec2i cell) const {
  return Camera::Main()->WorldToScreen(_manager->Puzzle().GetWorldPosForGridPos(cell));
}

void BWDebugOverlay::LateUpdate() {
  const BWDebugSettings& show = BWDebugSettings::Instance();
  const BWPaintingModel& model = _manager->Puzzle().Model();
  for (int i = 0; show.ShowRectIndices && i < std::ssize(model.Rects); ++i) {
    const Vec3 centre = _manager->Puzzle().GetRectWorldSpaceCenterForIndex(i);
    ShowDebugLabel(Camera::Main()->WorldToScreen(centre), std::to_string(i), kMedium);
  }
  for (int i = 0; show.ShowEntrances && i < std::ssize(model.Entrances); ++i) {
    ShowDebugLabel(OnScreen(model.Entrances[i]), fmt::format("e{}", i), kMedium);
  }
  // TargetsEntrances holds indices into Entrances: with {2, 0}, label 0 stands at entrance 2 and
  // label 1 at entrance 0.
  for (int i = 0; show.ShowSolution && i < std::ssize(model.TargetsEntrances); ++i) {
    ShowDebugLabel(OnScreen(model.Entrances[model.TargetsEntrances[i]]), std::to_string(i), kLarge);
  }
  if (show.ShowLevelIndex) {
    ShowDebugLabel(ScreenSize() - Vec2(200, 30), std::to_string(_manager->CurrentLevelIndex()),
                   kMedium);
  }
  if (show.ShowCellCoords || show.ShowGridIndices || show.showGridStates != GridType::None) {
    LabelCells();
  }
}

void BWDebugOverlay::LabelCells() const {
  const BWDebugSettings& show = BWDebugSettings::Instance();
  const BWPaintingModel& model = _manager->Puzzle().Model();
  for (const BWGridTile& tile : model.Grid(show.showGridStates)) {
    const Vec2i cell = model.GetCellFromIndex(tile.gridIndex);
    Vec2 point = OnScreen(cell);
    if (show.ShowCellCoords) ShowDebugLabel(point, fmt::format("({},{})", cell.x, cell.y), kSmall);
    if (show.ShowGridIndices) ShowDebugLabel(point, fmt::format("({})", tile.gridIndex), kSmall);
    // The tiles are walked even for GridType::None, since coordinates and indices need them too;
    // only the states are left out.
    if (show.showGridStates == GridType::None) continue;
    for (const TileState flag : FlagsOf(tile.state)) {
      const std::string_view label = TileStateToShortString(flag);
      ShowDebugLabel(point, label.empty() ? EnumName(flag) : label, kSmall, kGreen);
      // A tile may carry several flags, so each goes 10 units beyond the last: y, y + 10, y + 20.
      point.y += kSmall;
    }
  }
}

TileState CrossingLevelDataInGameEditor::BrushToBWTileState(CrossingBrushes crossingBrushes) {
  // Without a default case, compilers can warn of a brush that is missing here; a value outside
  // the cases is logged and gives None.
  switch (crossingBrushes) {
    case CrossingBrushes::CCS: return TileState::CounterClockWiseBlock;
    case CrossingBrushes::CS: return TileState::ClockWiseBlock;
    case CrossingBrushes::Tunnel: return TileState::Tunnel;
    case CrossingBrushes::Bounce: return TileState::BounceBlock;
    case CrossingBrushes::Victory: return TileState::Victory;
  }
  LogError("[BrushToBWTileState] Add {} to switch-case!", static_cast<int>(crossingBrushes));
  return TileState::None;
}

void CrossingLevelDataInGameEditor::LateUpdate() {
  if (!CrossingEditModeActive) return;
  Vec2 point{10, ScreenSize().y - 120};
  const auto line = [&](std::string_view text, Color color) {
    ShowDebugLabel(point, text, kMedium, color, TextAlign::TopLeft);
    // The captured point moves by 1.4 * 20 = 28 after each line, so at a height of 1080 the lines
    // start at y 960, 932 and 904.
    point.y -= 1.4f * kMedium;
  };
  // This warning does not end the method: it takes the first place and the other lines move down
  // by one.
  if (!_manager->CurrentLevel().CrossingDataOverwrite) {
    line("NO CROSSINGLEVELDATA SO FOUND IN LEVELDATA. ADD IT FIRST, THEN START EDITING LEVEL!!",
         palette::kRed);
  }
  line("Crossing Editor Mode Active !!", kGreen);
  line(fmt::format("Active brush: {}", EnumName(activeBrush)), kGreen);
  line(fmt::format("Last cell clicked: ({}, {})", debugCell.x, debugCell.y), kGreen);
}

}  // namespace vlmr::ZeduzeDuraru
