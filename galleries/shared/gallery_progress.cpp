#include "galleries/shared/gallery_progress.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "engine/storage/save_library.h"
#include "galleries/shared/unlocked_index.h"
#include "shell/game/game_manager.h"
#include "shell/save/save_load_keys.h"

namespace vlmr {
namespace {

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

// For a save whose unlocked index could not be used: the player has come at least as far as
// `floor` and every level with a score.
int ReachedLevel(const GalleryProgress& progress, int floor, int nrOfLevels) {
  int reached = floor;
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
  const UnlockedIndex unlocked = ReadUnlockedIndex(
      saves, keys.unlockedLevelIndex, {keys.gameSeed, keys.currentLevelIndex, keys.paintings});
  if (!unlocked.saved || nrOfLevels < 1) return std::nullopt;

  // An index beyond the levels cannot be played, and no play can save one. The unlocked one comes
  // from a longer table: the player had passed every level that this one holds.
  const auto toLevel = [&](const char* key, int index, std::optional<std::string>& problem) {
    const int migrated = migrateIndex ? migrateIndex(index) : index;
    if (migrated >= 0 && migrated < nrOfLevels) return migrated;
    problem = fmt::format("{}: {} lies beyond the {} levels", key, index, nrOfLevels);
    return nrOfLevels - 1;
  };
  GalleryProgress progress{.gameSeed = saves.Load(keys.gameSeed, ClockSecond()),
                           .paintings = saves.Load(keys.paintings, std::vector<PaintingData>())};
  const Stored<int> current = saves.Read<int>(keys.currentLevelIndex);
  std::optional<std::string> currentProblem = current.problem;
  if (current.value) {
    progress.currentLevelIndex = toLevel(keys.currentLevelIndex, *current.value, currentProblem);
  }
  std::optional<std::string> unlockedProblem = unlocked.problem;
  if (unlocked.index) {
    progress.unlockedLevelIndex =
        toLevel(keys.unlockedLevelIndex, *unlocked.index, unlockedProblem);
  } else {  // Taken from what the rest of the save shows reached.
    const int floor = currentProblem ? 0 : progress.currentLevelIndex;
    progress.unlockedLevelIndex = ReachedLevel(progress, floor, nrOfLevels);
  }
  // Play never takes the current level beyond the unlocked one.
  if (currentProblem) progress.currentLevelIndex = progress.unlockedLevelIndex;

  // Each repair is reported with what replaces it, and written back.
  if (currentProblem) {
    saves.Replace(keys.currentLevelIndex, *currentProblem, progress.currentLevelIndex);
  }
  if (unlockedProblem) {
    RepairUnlockedIndex(saves, keys.unlockedLevelIndex, *unlockedProblem,
                        progress.unlockedLevelIndex);
  }
  if (std::ssize(progress.paintings) < nrOfLevels) progress.paintings.resize(nrOfLevels);
  return progress;
}

}  // namespace vlmr
