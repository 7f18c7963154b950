#include "galleries/city_grid/view/grid_debug_overlay.h"

#include "core/helpers/list_extensions.h"
#include "engine/render/camera.h"
#include "engine/text/debug_labels.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr Color kDarkGreen = Color::Hex(0x106300);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr float kPlaceSize = 10;
constexpr float kStateSize = 7;

void ShowLabel(Vec2 center, int linesUp, std::string_view text, float size, Color color) {
  // Moves the label half a line to the left and whole lines up: size 10 with a spacing of 1.2
  // makes lines of 12, so linesUp 2 gives an offset of (-6, 24).
  const float lineHeight = size * TextStyle().lineSpacing;
  ShowDebugLabel(center + Vec2(-0.5f, linesUp) * lineHeight, text, size, color, TextAlign::TopLeft);
}

}  // namespace

void ShowGridDebugOverlay(const NYCLevelGrid& grid, const NYCDebugSettings& settings) {
  if (!settings.ShowGridCoords && !settings.ShowGridIndices && !settings.ShowGridStates) return;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  for (const NYCTile& tile : grid) {
    const Vec2i cell = grid.CellOf(tile);
    const Vec2 center = camera->WorldToScreen({grid.GetWorldPos(cell), 0});
    if (settings.ShowGridCoords) {
      ShowLabel(center, 0, fmt::format("({},{})", cell.x, cell.y), kPlaceSize, kDarkGreen);
    }
    if (settings.ShowGridIndices) {
      const Color color = ListExtensions::Contains(grid.deadEnds, cell) ? kGreen : kDarkGreen;
      ShowLabel(center, 0, std::to_string(tile.gridIndex), kPlaceSize, color);
    }
    if (!settings.ShowGridStates) continue;
    int line = 0;
    for (const NYCTileState flag : FlagsOf(tile.state)) {
      ShowLabel(center, ++line, TileStateToShortString(flag), kStateSize, kGreen);
    }
  }
}

}  // namespace vlmr::DarIrovUved
