// What the manager of a gallery offers the shell. It registers itself in its creation step:
//
//   GameManager::Instance()->SetActiveMiniGame(*this);
//
// The shell then calls Load, or RestartGallery while loading is off, before the first frame.
#pragma once

#include <span>

#include "shell/game/gallery_type.h"
#include "shell/save/painting_data.h"

namespace vlmr {

class IGame {
 public:
  virtual ~IGame() = default;

  virtual GalleryType GetGalleryType() const = 0;
  // A new seed, nothing unlocked, and the first level.
  virtual void RestartGallery() = 0;
  virtual void ToggleShowSolution() = 0;
  // Each first points the save library at the gallery's own file. Without a save, Load restarts.
  virtual void Save() = 0;
  virtual void Load() = 0;
  virtual void GoToLevel(int levelIndex) = 0;
  // Empty in a gallery that keeps no records.
  virtual std::span<PaintingData> GetGalleryPaintingList() = 0;
  virtual int GetMaxUncoveredPaintingIndex() const = 0;
  virtual int GetUnlockedLevelIndex() const = 0;  // -1 before the first.
  virtual int NrOfLevels() const = 0;
  virtual int GameSeed() const = 0;
  virtual void SetGameSeed(int seed) = 0;

  // For a Load that goes on after it has returned: the shell calls no Save until it is done.
  virtual bool IsStillLoading() const { return false; }
};

}  // namespace vlmr
