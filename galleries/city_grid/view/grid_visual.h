// The picture of one level: all cells as one mesh, the wall lines, the words and their letters, the
// lane builders and the traffic. Deactivating its object hides the level and stops its traffic.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/draw_group.h"
#include "galleries/city_grid/rules/poem_layout.h"
#include "galleries/city_grid/view/cell_mesh.h"
#include "galleries/city_grid/view/traffic_manager.h"
#include "galleries/city_grid/view/wall_lines.h"
#include "galleries/city_grid/view/word.h"

namespace vlmr::DarIrovUved {

class NYCGridVisual final : public DrawModifier, public IGridView {
 public:
  // Once, when the model's streets are laid. In the dark, the streets that can be reached are lit
  // and all else is dim.
  void Create(std::shared_ptr<NYCLevelGrid> grid, bool dark);
  const NYCLevelGrid& Grid() const { return *_grid; }

  // Adds wall lines to those that it has.
  void UpdateCompleteGrid(bool animated);
  // Leaves the walls alone.
  void RedrawCell(Vec2i cell, bool animated) override;
  void RedrawCompletely() override;
  void ReturnPoolObjects();
  Color ColorAt(Vec2i cell) const { return _cells.ColorOf((*_grid)[cell].gridIndex); }
  // It goes by the level being played, so that the levels on screen all look alike.
  float GetWallThickness() const override;
  LaneBleed& Bleed() const { return *_bleed; }
  void SetAlpha(float alpha);
  void FadeTo(float alpha);

  // Replaces the words, and puts their letters on the streets.
  void SetupWords(std::span<const PlacedWord> words, int levelIndex);
  const std::vector<Handle<NYCWord>>& CurrentWords() const { return _currentWords; }
  // Its children are the letters that still lie on the streets.
  SceneObject& Pickups() const { return *pickupsParent; }
  int GetRemainingPickups() const { return Pickups().ChildCount(); }

  void AddLaneBuilder(SceneObject& builder) { builder.SetParent(laneBuildersParent.Get()); }
  TrafficManager& Traffic() const { return *_trafficManager; }
  void StartTraffic();
  void StopTraffic();

  float DrawAlpha() const override { return _alpha; }
  void OnEnable() override { StartTraffic(); }
  void OnDisable() override { StopTraffic(); }
  void OnDestroy() override { ReturnPoolObjects(); }
  void LateUpdate() override;

  // Set by the template.
  Handle<SceneObject> wallParent, pickupsParent, laneBuildersParent;
  Handle<SceneObject> gridFrame;  // Fits five rows.
  Handle<ExitSigns> exitSigns;
  Color normalWallColor = palette::kInk;
  Color centralParkColor = Color::Hex(0x1F4A2A);
  Color darknessColor = kBlack;
  Color litOutlineColor = palette::kCanvas;

 private:
  void CreateTrim();
  Color ColorFor(const NYCTile& tile) const;
  void PaintCell(Vec2i cell, bool animated);
  void SpawnWalls(Vec2i cell);
  void SpawnWall(Vec2i cell, Side side);
  void SpawnPickup(Vec2i cell, NYCLetterSpace& space, const MaterialPtr& material, int levelIndex);

  std::shared_ptr<NYCLevelGrid> _grid;
  CellMesh _cells;
  std::vector<Handle<SceneObject>> _cachedWalls;
  std::vector<Handle<NYCWord>> _currentWords;
  Handle<TrafficManager> _trafficManager;
  Handle<StreetOutline> _outline;
  Handle<LaneBleed> _bleed;
  bool _dark = false;
  float _alpha = 1;
  Tween _fade;
};

}  // namespace vlmr::DarIrovUved
