/*
 * Shows a level grid as coloured cells in one mesh, wall strips from a pool, words, letters to
 * pick up, and traffic. Create comes first, since it takes the grid and builds the mesh that the
 * painting writes to. UpdateCompleteGrid then paints the cells and spawns the walls, while
 * RedrawCell repaints one cell and leaves the walls alone. Colours are worked out from a tile's
 * state when it is painted, so a change to a tile needs a repaint to show.
 */
#include "galleries/city_grid/view/grid_visual.h"

#include "core/helpers/list_extensions.h"
#include "engine/animation/tweens.h"
#include "engine/render/mesh_renderer.h"
#include "galleries/city_grid/rules/game_progression_data.h"
#include "galleries/city_grid/view/grid_debug_overlay.h"
#include "galleries/city_grid/view/letter.h"
#include "galleries/city_grid/view/pools.h"
#include "galleries/city_grid/view/visual_setup_data.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr float kFrameScalePerRow = 0.2f;
constexpr float kFadeSeconds = 0.9f;
constexpr Color kShade = Color::Hex(0x141A36);
constexpr float kShadeStrength = 0.5f;
constexpr float kSmallestEvenLetter = 1.0f / 30;  // Of the level's height.

// The words of a line look best in one size, as long as that can still be read.
float EvenScaleOf(std::span<const PlacedWord> words, int rows) {
  // With 15 rows the floor is 15 / 30 = 0.5, so scales of 0.8 and 0.4 give 0.5. SetupWords then
  // takes the smaller of this and each word's own scale, 0.5 and 0.4 here, so no word outgrows its
  // place.
  float scale = 1;
  for (const PlacedWord& word : words) scale = std::min(scale, word.placement.scale);
  return std::max(scale, kSmallestEvenLetter * static_cast<float>(rows));
}

}  // namespace

void NYCGridVisual::Create(std::shared_ptr<NYCLevelGrid> grid, bool dark) {
  if (!grid) return;
  _dark = dark;
  _grid = std::move(grid);
  _grid->view = Handle<IGridView>(*this, *this);
  Object().SetPosition(_grid->Pos());
  _trafficManager = Object().AddChild("TrafficManager").Add<TrafficManager>(_grid);
  // The renderer and the bleed are both handed this mesh, so it has to be built before them.
  _cells = CellMesh(*_grid);
  Object().Add<MeshRenderer>(_cells.GetMesh()).SetSortingOrder(draw_order::kCells);
  CreateTrim();
}

void NYCGridVisual::CreateTrim() {
  const bool framed = _grid->GridDetails().CameraState == CameraState::Painting;
  gridFrame->SetActive(framed);
  gridFrame->SetLocalScale(Vec3(kFrameScalePerRow * static_cast<float>(_grid->Rows())));
  _bleed = Object().Add<LaneBleed>(_grid, _cells);
  _bleed->SetSortingOrder(draw_order::kBleed);
  _bleed->SetEnabled(!framed);
  _outline = Object().AddChild("Outline", {0, 0, VisualSetup().WallZ}).Add<StreetOutline>(_grid);
  _outline->SetSortingOrder(draw_order::kOutline);
  _bleed->lineColor = _dark ? litOutlineColor : normalWallColor;
  _outline->SetColor(_bleed->lineColor);
  exitSigns->Place(_grid);
}

void NYCGridVisual::UpdateCompleteGrid(bool animated) {
  for (int index = 0; index < _grid->NrOfCells(); ++index) {
    const Vec2i cell = _grid->GetCell(index);
    PaintCell(cell, animated);
    // Adds walls without looking for earlier ones, so a repeat has to return those to the pool
    // first, as RedrawCompletely does.
    SpawnWalls(cell);
  }
  _cells.Apply();
  _outline->width = _bleed->lineWidth = GetWallThickness();
}

void NYCGridVisual::RedrawCell(Vec2i cell, bool animated) {
  PaintCell(cell, animated);
  _cells.Apply();
}

void NYCGridVisual::RedrawCompletely() {
  ReturnPoolObjects();
  UpdateCompleteGrid(false);
}

void NYCGridVisual::ReturnPoolObjects() {
  // The pools may be gone already, and a wall's handle may be empty; the list is cleared in either
  // case.
  if (const auto& pools = NYCPools::Instance()) {
    for (const Handle<SceneObject>& wall : _cachedWalls) {
      if (wall) pools->Walls().Release(*wall);
    }
  }
  _cachedWalls.clear();
}

Color NYCGridVisual::ColorFor(const NYCTile& tile) const {
  const Color color = TileColors().ColorOf(tile.state);
  // Keeping the tile's own alpha leaves clear cells clear; the blend could otherwise make them
  // visible and add them to the mesh's triangles.
  return _dark && !tile.reached ? Lerp(color, kShade, kShadeStrength).WithAlpha(color.a) : color;
}

void NYCGridVisual::PaintCell(Vec2i cell, bool animated) {
  // The fade below keeps a reference to this tile, so the grid's tiles must stay in place while it
  // runs.
  const NYCTile& tile = (*_grid)[cell];
  _cells.SetDepth(tile.gridIndex, tile.IsBridge() ? float{VisualSetup().FigurativeTileZPos} : 0);
  if (!animated) return _cells.SetColor(tile.gridIndex, ColorFor(tile));
  // The goal is looked up at every step, since the block may drive over a cell that is fading in.
  TweenValue(*this, 0, 1, VisualSetup().GridCellColorFadeInDuration,
             [this, &tile, from = ColorAt(cell)](float t) {
               _cells.SetColor(tile.gridIndex, Lerp(from, ColorFor(tile), t));
               _cells.Apply();
             });
}

// Where a street ends against one that goes on.
void NYCGridVisual::SpawnWalls(Vec2i cell) {
  const NYCTile& tile = (*_grid)[cell];
  // Three walls make a dead end. A strip goes on those walled sides whose neighbour is walkable
  // and has an opening of its own; a neighbour with four walls is closed off and gets none.
  if (tile.GetWallCount() < 3 || !(tile.Walkable() || tile.NonWalkableLane())) return;
  for (const Side side : kSides) {
    const NYCTile* next = _grid->GetNeighbour(cell, side);
    if (tile.HasWall(side) && next && next->Walkable() && next->GetWallCount() < 4) {
      SpawnWall(cell, side);
    }
  }
}

void NYCGridVisual::SpawnWall(Vec2i cell, Side side) {
  SceneObject* wall = NYCPools::Instance()->Walls().Get(false);
  if (!wall) return;
  // Stored before the check for a WallLine, so that the wall goes back to the pool in either case.
  _cachedWalls.emplace_back(wall);
  wall->SetParent(wallParent.Get());
  wall->SetLocalPosition({0, 0, VisualSetup().WallZ});
  wall->SetActive(true);
  auto* line = wall->Get<WallLine>();
  if (!line) return;

  line->strip = {RectAround(*_grid, cell, cell), side};
  line->width = GetWallThickness();
  const NYCTile& tile = (*_grid)[cell];
  line->SetColor(tile.IsState(NYCTileState::CentralPark) ? centralParkColor
                 : tile.IsState(NYCTileState::Darkness)  ? darknessColor
                                                         : normalWallColor);
}

float NYCGridVisual::GetWallThickness() const {
  const NYCityLevelData& table = LevelTable();
  const int rows = table.levels.at(Progression().CurrentLevelIndex()).Rows;
  // The table's value is a share of the cell's width: 0.2 with cells 1.5 wide makes 0.3.
  return table.WallThicknessForNrOfRows(rows) * _grid->CellSize().x;
}

void NYCGridVisual::SetAlpha(float alpha) {
  _fade.Kill();
  _alpha = alpha;
}

void NYCGridVisual::FadeTo(float alpha) {
  _fade.Kill();
  // Starts from the present value, so a fade that cuts off another does not jump.
  _fade = TweenValue(*this, _alpha, alpha, kFadeSeconds, [this](float now) {
            _alpha = now;
          }).SetEase(Ease::InOutSine);
}

void NYCGridVisual::SetupWords(std::span<const PlacedWord> words, int levelIndex) {
  ListExtensions::DestroyObjectsAndClear(_currentWords);
  const MaterialPtr material = Material::Create(LevelTable().TextColorOf(levelIndex));
  const float evenScale = EvenScaleOf(words, _grid->Rows());
  for (const PlacedWord& placed : words) {
    NYCWord& word = VisualSetup().WordTemplate.Instantiate(&Object());
    word.SetWord(placed.word);
    word.SetMaterial(material);
    word.Object().SetLocalPosition({placed.placement.leftEnd, VisualSetup().WordZPos});
    word.Object().SetLocalScale(word.Object().LocalScale() *
                                std::min(placed.placement.scale, evenScale));
    _currentWords.emplace_back(word);
    // The cells run in the order of the word's letters: cell i gets the pickup for space i, which
    // supplies its character.
    for (int i = 0; i < std::ssize(placed.letterCells); ++i) {
      SpawnPickup(placed.letterCells[i], word.GetLetterSpaceForIndex(i), material, levelIndex);
    }
  }
}

void NYCGridVisual::SpawnPickup(Vec2i cell, NYCLetterSpace& space, const MaterialPtr& material,
                                int levelIndex) {
  Letter& letter = VisualSetup().PickupTemplate.Instantiate(&Pickups());
  letter.SetMaterial(material);
  letter.SetLetterChar(space.GetLetter());
  letter.LetterSpace = space;
  letter.levelIndex = levelIndex;
  // Shifts the letter by one wall thickness away from the open side: a gap direction of (1, 0) and
  // a thickness of 0.2 give (-0.2, 0).
  const Vec2 offWall = Vec2((*_grid)[cell].GetGapDirectionFor3WalledTile()) * -GetWallThickness();
  letter.Object().SetPosition({_grid->GetWorldPos(cell) + offWall, VisualSetup().LetterZPos});
  // The cell's height is used both ways, so a letter keeps its proportions in cells that are not
  // square.
  letter.Object().SetLocalScale({Vec2(_grid->CellSize().y), 1});
}

void NYCGridVisual::StartTraffic() {
  if (_trafficManager) _trafficManager->StartTrafficSimulation();
}

void NYCGridVisual::StopTraffic() {
  if (_trafficManager) _trafficManager->StopTrafficSimulation();
}

void NYCGridVisual::LateUpdate() {
  // The labels last for one frame, so they are asked for in each; before Create there is no grid
  // to label.
  if (_grid) ShowGridDebugOverlay(*_grid, NYCDebugSettings::Instance());
}

}  // namespace vlmr::DarIrovUved
