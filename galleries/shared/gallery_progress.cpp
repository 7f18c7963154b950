/*
 * Writes and reads a level gallery's progress under the keys that its save rules name for each
 * role. Both directions first make sure that the gallery keeps levels, and then make its file the
 * library's default one. That order matters, because the calls that save name a key but no file.
 */
#include "galleries/shared/gallery_progress.h"

#include <stdexcept>

#include "engine/storage/save_library.h"
#include "shell/game/game_manager.h"

namespace vlmr {
namespace {

// Only a gallery of levels has records of them.
const SaveRules& RulesOfLevels(GalleryType gallery) {
  const SaveRules& rules = RulesOf(FileOf(gallery));
  if (!rules.Holds(SavedRole::Paintings)) {
    throw std::invalid_argument(ToString(gallery) + " keeps no levels");
  }
  return rules;
}

SaveLibrary& OpenFileOf(GalleryType gallery) {
  SaveLibrary& saves = Service<SaveLibrary>();
  saves.SetDefaultFile(GameManager::GetSavePath(gallery).value());
  return saves;
}

}  // namespace

void SaveGalleryProgress(GalleryType gallery, const GalleryProgress& progress) {
  const SaveRules& rules = RulesOfLevels(gallery);
  SaveLibrary& saves = OpenFileOf(gallery);
  saves.Save(rules.Of(SavedRole::Seed).key, progress.gameSeed);
  saves.Save(rules.Of(SavedRole::Current).key, progress.currentLevelIndex);
  saves.Save(rules.Of(SavedRole::Unlocked).key, progress.unlockedLevelIndex);
  saves.Save(rules.Of(SavedRole::Paintings).key, progress.paintings);
}

std::optional<GalleryProgress> LoadGalleryProgress(GalleryType gallery, int nrOfLevels,
                                                   const std::function<int(int)>& migrateIndex) {
  // Called for its check alone: a gallery without levels throws here, before the library's default
  // file is changed.
  RulesOfLevels(gallery);
  std::optional<GalleryProgress> progress =
      ReadGalleryProgress(OpenFileOf(gallery), gallery, nrOfLevels, migrateIndex);
  // With 10 levels and 7 stored paintings, three default ones are added at the end.
  if (progress && std::ssize(progress->paintings) < nrOfLevels) {
    progress->paintings.resize(nrOfLevels);
  }
  return progress;
}

}  // namespace vlmr
