/*
 * Adapts the shared snapshot wall to this gallery, above all by translating between the level
 * numbers of version 1 saves and the present ones.
 */
#include "galleries/boogie_woogie/play/zeduze_duraru_progression_manager.h"

#include "shell/game/game_manager.h"
#include "shell/menus/gallery_menu_ui.h"

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr int kFirstDroppedLevel = 16;
constexpr int kDroppedLevels = 2;

bool IsVersion1() { return GameManager::Instance()->currentSaveVersion == 1; }

}  // namespace

int MigrateLevelIndex(int savedIndex) {
  // In a version 1 save 18 becomes 16 and 20 becomes 18. Indices up to 17 stay, so a save on a
  // dropped level continues at the level that now has its number.
  const bool moved = IsVersion1() && savedIndex >= kFirstDroppedLevel + kDroppedLevels;
  return moved ? savedIndex - kDroppedLevels : savedIndex;
}

int ZeduzeDuraruProgressionManager::PictureNumberToLoad(int levelIndex) const {
  // The opposite direction, for pictures stored under the old numbers: level 15 loads picture 15,
  // and level 16 loads picture 18.
  return IsVersion1() && levelIndex >= kFirstDroppedLevel ? levelIndex + kDroppedLevels
                                                          : levelIndex;
}

void ZeduzeDuraruProgressionManager::OnProgressionMenuOpened(int currentLevelIndex, bool painted) {
  if (!IsSnapshotMissing(currentLevelIndex)) return;
  if (!painted) return UnlockLevel(currentLevelIndex);
  StartRoutine(TakeSnapshot(currentLevelIndex));
}

void ZeduzeDuraruProgressionManager::EnableWallInfo(int levelIndex) {
  const SceneObject& before =
      Menu()->GetPaintingContainer().Child(GetWallIndexInContainer(levelIndex));
  if (auto* label = before.Get<WallInfo>()) label->MakeReadable("WallInfoFont");
}

void ZeduzeDuraruProgressionManager::HangGalleryObjects() {
  // Objects hang in the order of the calls, so one filler must come before the icons and one
  // after.
  CreateHalfRoomFillSoFirstAndLastPaintingAreCentered();
  SnapshotWall::HangGalleryObjects();
  CreateHalfRoomFillSoFirstAndLastPaintingAreCentered();
}

void ZeduzeDuraruProgressionManager::CreateHalfRoomFillSoFirstAndLastPaintingAreCentered() {
  Menu()->AddRoomFiller("SpaceFiller", 100);
}

}  // namespace vlmr::ZeduzeDuraru
