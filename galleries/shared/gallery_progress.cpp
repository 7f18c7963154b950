#include "galleries/shared/gallery_progress.h"

#include <stdexcept>

#include "engine/storage/save_library.h"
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
  KeysOf(gallery);  // Only a gallery of levels.
  std::optional<GalleryProgress> progress =
      ReadGalleryProgress(OpenFileOf(gallery), gallery, nrOfLevels, migrateIndex);
  if (progress && std::ssize(progress->paintings) < nrOfLevels) {
    progress->paintings.resize(nrOfLevels);
  }
  return progress;
}

}  // namespace vlmr
