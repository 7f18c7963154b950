// The gallery's wall: one icon for each level, between two half rooms of empty wall.
#pragma once

#include "galleries/shared/snapshot_wall.h"

namespace vlmr::ZeduzeDuraru {

// Saves of version 1 had two levels more, 16 and 17.
int MigrateLevelIndex(int savedIndex);

class ZeduzeDuraruProgressionManager final : public SnapshotWall {
 public:
  ZeduzeDuraruProgressionManager()
      : SnapshotWall("ZeduzeDuraruGalleryImage", "ZeduzeDuraruProgressionManager") {}

  // Photographs the level in play, unless it has a picture. One that is not painted yet hangs as a
  // blank canvas, and keeps its claim to a picture.
  void OnProgressionMenuOpened(int currentLevelIndex, bool painted);

  // For a text that hangs just before the level's icon.
  int GetWallIndexInContainer(int levelIndex) const {
    return GetPaintingIndexInContainer(levelIndex) - 1;
  }
  void EnableWallInfo(int levelIndex);

 private:
  void HangGalleryObjects() override;
  int PictureNumberToLoad(int levelIndex) const override;
  void CreateHalfRoomFillSoFirstAndLastPaintingAreCentered();
};

}  // namespace vlmr::ZeduzeDuraru
