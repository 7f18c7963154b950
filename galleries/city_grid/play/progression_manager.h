// The city's side of the gallery wall. A framed level hangs there as a square, and every other one
// in the shape of the screen.
#pragma once

#include "galleries/city_grid/view/camera_manager.h"
#include "galleries/shared/snapshot_wall.h"

namespace vlmr::DarIrovUved {

class NYCProgressionManager final : public SnapshotWall {
 public:
  NYCProgressionManager() : SnapshotWall("DarIrovUvedGalleryImage", "NYCProgressionManager") {}

  void Save() override;
  // Scrolls to the level being played, and photographs it if it has no picture yet.
  void OnProgressionMenuOpened();

  // For a wall that has a text before each icon.
  int GetWallIndexInContainer(int level) const { return GetPaintingIndexInContainer(level) - 1; }
  void EnableWallInfo(int levelIndex);

  void OnEnable() override;
  void OnDisable() override { _opening.Disconnect(); }

  Handle<NYCCameraManager> camManager;  // Set by the scene.

 private:
  Task<> PhotographOnArrival(int levelIndex);
  void ReportMissingIcon() const override;
  void OnLevelUnlocked(PaintingLocalData& icon, int levelIndex) override;
  Bitmap Photograph(int levelIndex) override;

  Connection _opening;
};

}  // namespace vlmr::DarIrovUved
