#include "galleries/shared/gallery_progress.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "engine/storage/save_library.h"
#include "shell/game/game_manager.h"
#include "shell/save/save_load_keys.h"

namespace vlmr {
namespace {

constexpr int kNoSave = -1;

struct ProgressKeys {
  const char *gameSeed, *currentLevelIndex, *unlockedLevelIndex, *paintings;
};

ProgressKeys KeysOf(GalleryType gallery) {
  switch (gallery) {
    case GalleryType::TheStyle: {
      namespace keys = SaveLoadKeys::TheStyle;
      return {keys::GameSeed, keys::CurrentLevelIndex, keys::UnlockedLevelIndex,
              keys::PaintingData};
    }
    case GalleryType::ZeduzeDuraru: {
      namespace keys = SaveLoadKeys::ZeduzeDuraru;
      return {keys::GameSeed, keys::CurrentLevelIndex, keys::UnlockedLevelIndex,
              keys::PaintingData};
    }
    case GalleryType::DarIrovUved: {
      namespace keys = SaveLoadKeys::DarIrovUved;
      return {keys::GameSeed, keys::CurrentLevelIndex, keys::UnlockedLevelIndex,
              keys::PaintingData};
    }
    default: throw std::invalid_argument(ToString(gallery) + " keeps no levels");
  }
}

SaveLibrary& OpenFileOf(GalleryType gallery) {
  SaveLibrary& saves = Service<SaveLibrary>();
  saves.SetDefaultFile(GameManager::GetSavePath(gallery).value());
  return saves;
}

// For a save whose unlocked index could not be read: the player has come at least as far as the
// level in play and every level with a score.
int ReachedLevel(const GalleryProgress& progress, int nrOfLevels) {
  int reached = progress.currentLevelIndex;
  const int scored = std::min(static_cast<int>(std::ssize(progress.paintings)), nrOfLevels);
  for (int level = reached + 1; level < scored; ++level) {
    if (progress.paintings[level].Score != -1) reached = level;
  }
  return reached;
}

int ClockSecond() { return static_cast<int>(std::fmod(Time().UnixMilliseconds() / 1000, 60)); }

}  // namespace

void SaveGalleryProgress(GalleryType gallery, const GalleryProgress& progress) {
  const ProgressKeys keys = KeysOf(gallery);
  SaveLibrary& saves = OpenFileOf(gallery);
  saves.Save(keys.gameSeed, progress.gameSeed);
  saves.Save(keys.currentLevelIndex, progress.currentLevelIndex);
  saves.Save(keys.unlockedLevelIndex, progress.unlockedLevelIndex);
  saves.Save(keys.paintings, progress.paintings);
}

std::optional<GalleryProgress> LoadGalleryProgress(GalleryType gallery, int nrOfLevels,
                                                   const std::function<int(int)>& migrateIndex) {
  const ProgressKeys keys = KeysOf(gallery);
  SaveLibrary& saves = OpenFileOf(gallery);
  const std::optional<int> unlocked = saves.Load<int>(keys.unlockedLevelIndex);
  const bool saved = unlocked ? *unlocked != kNoSave : saves.KeyExists(keys.unlockedLevelIndex);
  if (!saved || nrOfLevels < 1) return std::nullopt;

  // An index beyond the levels cannot be played, and no play can save one.
  const auto toLevel = [&](const char* key, int index) {
    const int migrated = migrateIndex ? migrateIndex(index) : index;
    const int level = std::clamp(migrated, 0, nrOfLevels - 1);
    if (level != migrated) {
      saves.ReportDamage(key, fmt::format("{}: {} lies beyond the {} levels, and is replaced by {}",
                                          key, index, nrOfLevels, level));
    }
    return level;
  };
  GalleryProgress progress{
      .gameSeed = saves.Load(keys.gameSeed, ClockSecond()),
      .currentLevelIndex = toLevel(keys.currentLevelIndex, saves.Load(keys.currentLevelIndex, 0)),
      .paintings = saves.Load(keys.paintings, std::vector<PaintingData>())};
  progress.unlockedLevelIndex =
      unlocked ? toLevel(keys.unlockedLevelIndex, *unlocked) : ReachedLevel(progress, nrOfLevels);
  if (std::ssize(progress.paintings) < nrOfLevels) progress.paintings.resize(nrOfLevels);
  return progress;
}

}  // namespace vlmr
