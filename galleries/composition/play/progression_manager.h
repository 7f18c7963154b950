// The gallery's wall: a photograph of each level's target with its score, and a text after every
// third of them.
#pragma once

#include "galleries/shared/snapshot_wall.h"

namespace vlmr::CompositionRedBlueYellow {

class ZandrelManager;

class ProgressionManager final : public SnapshotWall {
 public:
  explicit ProgressionManager(ZandrelManager& manager);

  void UnlockLevelNoImage(int levelIndex) { UnlockLevel(levelIndex); }
  void TakePaintingSnapshot(int levelIndex) { StartRoutine(TakeSnapshot(levelIndex)); }
  // The caption, signed with a check up to par and with a cross above it.
  void UpdateScoreUI(int currentLevelIndex, int currentScore) const;
  // The current level hangs in grey.
  void HighlightLevel(int levelIndex) const;
  void UnhighlightAll() const;
  void OnGameCompleted() { EnableWallInfoTillLevel(-1); }
  // For a wall that holds icons for sayings: fills one with what quoteGrabCamera sees.
  void TakeQuoteSnapshot(int quoteIndex) { StartRoutine(PhotographQuote(quoteIndex)); }

  Handle<Camera> quoteGrabCamera;

 private:
  void HangGalleryObjects() override;
  void OnLevelUnlocked(PaintingLocalData& icon, int levelIndex) override;
  Bitmap Photograph(int levelIndex) override;
  std::string RecordsLogName() const override { return "CompRGB::ProgressionManager"; }
  Task<> PhotographQuote(int quoteIndex);
  void HangText(int number);

  Handle<ZandrelManager> _manager;
  MaterialPtr _greyscaleMaterial;
};

}  // namespace vlmr::CompositionRedBlueYellow
