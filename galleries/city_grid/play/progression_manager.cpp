/*
 * Keeps the city's gallery wall in step with play: opening the menu scrolls to the current level
 * and, if its picture is missing, takes one once the camera has settled. Frame width and
 * photograph both get their size from PictureSizeOf, so an empty frame has the shape its picture
 * would get now.
 */
#include "galleries/city_grid/play/progression_manager.h"

#include "core/helpers/extensions.h"
#include "engine/base/log.h"
#include "engine/platform/display.h"
#include "engine/storage/save_library.h"
#include "engine/ui/image.h"
#include "galleries/city_grid/rules/game_progression_data.h"
#include "shell/game/game_manager.h"
#include "shell/menus/gallery_menu_ui.h"

namespace vlmr::DarIrovUved {
namespace {

constexpr float kScrollDelay = 0.3f;

// A full screen level gets half the screen, 960 by 540 on 1920 by 1080. The floor of 1 keeps the
// height from being 0, as OnLevelUnlocked divides by it.
Vec2i PictureSizeOf(int levelIndex) {
  if (!IsFullScreenCamera(LevelTable().levels.at(levelIndex).CameraState)) return kSnapshotSize;
  const Vec2i screen = Service<Display>().Size();
  return {std::max(screen.x / 2, 1), std::max(screen.y / 2, 1)};
}

}  // namespace

void NYCProgressionManager::OnEnable() {
  if (!Menu()) return;
  _opening = Menu()->OnOpenStart.Connect(*this, &NYCProgressionManager::OnProgressionMenuOpened);
}

void NYCProgressionManager::Save() {
  SnapshotWall::Save();
  Service<SaveLibrary>().Save("NumberOfNYCityImages", IconCount());
}

void NYCProgressionManager::OnProgressionMenuOpened() {
  const int level = Progression().CurrentLevelIndex();
  // The level is the one at opening, while IsLoading is asked only when the delay is over.
  Extensions::InvokeWithDelay(
      *this, [this, level] { SmoothScrollToLevel(level, GameManager::Instance()->IsLoading()); },
      kScrollDelay);
  if (IsSnapshotMissing(level)) StartRoutine(PhotographOnArrival(level));
}

// The wall may be opened while the camera is still on the level before.
Task<> NYCProgressionManager::PhotographOnArrival(int levelIndex) {
  co_await WaitUntil([this] { return camManager->IsSettled(); });
  // The player may have moved on during the wait, and the picture would then show another level;
  // the next opening tests again.
  if (levelIndex == Progression().CurrentLevelIndex()) co_await TakeSnapshot(levelIndex);
}

void NYCProgressionManager::ReportMissingIcon() const {
  LogError(
      "[NYCProgressionManager] PaintingData out of bounds, still have to fix this, look at "
      "ZandrelManager");
}

void NYCProgressionManager::EnableWallInfo(int levelIndex) {
  // An icon at index 0 has no text before it, which gives -1.
  const int index = GetWallIndexInContainer(levelIndex);
  auto* text = index < 0 ? nullptr : Menu()->GetPaintingContainer().Child(index).Get<WallInfo>();
  if (text) text->MakeReadable("WallInfoFont");
}

// A picture keeps the shape that the window had when it was taken.
void NYCProgressionManager::OnLevelUnlocked(PaintingLocalData& icon, int levelIndex) {
  const Sprite& picture = icon.PaintingSprite->GetSprite();
  const Vec2 size = picture ? picture.pixelSize : Vec2(PictureSizeOf(levelIndex));
  icon.SetWidth(kPaintingIconSize * size.x / size.y);
  SnapshotWall::OnLevelUnlocked(icon, levelIndex);
}

Bitmap NYCProgressionManager::Photograph(int levelIndex) {
  const Camera& main = *Camera::Main();
  const Vec2i size = PictureSizeOf(levelIndex);
  // Copied afresh for every picture, since the next step scales it in place and the factor would
  // otherwise pile up. In a 9:16 window a square picture uses 0.5625 of the size, in a landscape
  // one all of it.
  PaintingGrabCamera->lens = main.lens;
  // A square takes in the shorter side of the view.
  if (size.x == size.y) PaintingGrabCamera->lens.orthographicSize *= std::min(main.Aspect(), 1.0f);
  return PaintingGrabCamera->Capture(size);
}

}  // namespace vlmr::DarIrovUved
