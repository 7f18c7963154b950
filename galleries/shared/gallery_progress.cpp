#include "galleries/shared/gallery_progress.h"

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
  const int unlocked = saves.Load(keys.unlockedLevelIndex, kNoSave);
  if (unlocked == kNoSave || nrOfLevels < 1) return std::nullopt;

  const auto toLevel = [&](int saved) {
    return std::clamp(migrateIndex ? migrateIndex(saved) : saved, 0, nrOfLevels - 1);
  };
  GalleryProgress progress{.gameSeed = saves.Load(keys.gameSeed, ClockSecond()),
                           .currentLevelIndex = toLevel(saves.Load(keys.currentLevelIndex, 0)),
                           .unlockedLevelIndex = toLevel(unlocked),
                           .paintings = saves.Load(keys.paintings, std::vector<PaintingData>())};
  if (std::ssize(progress.paintings) < nrOfLevels) progress.paintings.resize(nrOfLevels);
  return progress;
}

}  // namespace vlmr
