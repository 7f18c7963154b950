/*
 * Hangs a row of covered icons in the menu's container and uncovers them as levels are reached,
 * with pictures from a camera or from files. Load rebuilds the whole row before it unlocks levels,
 * and TakeSnapshot unlocks one level after a wait; both end in UnlockLevel, where derived walls
 * hook in. The icons are found by level through `_icons`, while their places in the container also
 * count labels and splitters. Save goes by the pictures that the icons hold, so the wall must
 * still be hung when it is called.
 */
#include "galleries/shared/snapshot_wall.h"

#include "engine/base/log.h"
#include "engine/storage/save_library.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "shell/game/game_manager.h"
#include "shell/game/localized_terms.h"
#include "shell/menus/gallery_menu_ui.h"

namespace vlmr {
namespace {

constexpr char kReadableFontTerm[] = "WallInfoFont";

}  // namespace

SnapshotWall::SnapshotWall(std::string pictureName, std::string logName)
    : _pictureName(std::move(pictureName)), _logName(std::move(logName)) {}

GalleryMenuUI* SnapshotWall::Menu() const {
  // A search that finds nothing is not remembered, so a menu that appears later is found by a
  // later call.
  if (!_menu) _menu = TheWorld().Find<GalleryMenuUI>();
  return _menu.Get();
}

void SnapshotWall::RestartGallery() {
  ClearGallery();
  CreateAllGalleryObjects();
}

void SnapshotWall::ClearGallery() {
  // TakeSnapshot compares this count before and after its wait, so a wall that was cleared
  // meanwhile gets no picture of the game before.
  ++_clearings;
  _icons.clear();
  if (Menu()) Menu()->ClearPaintings();
}

void SnapshotWall::CreateAllGalleryObjects() {
  // Without a menu there is no container to hang anything in, and the signal stays silent too.
  if (!Menu()) return;
  HangGalleryObjects();
  onGalleryObjectsCreated.Emit();
}

void SnapshotWall::HangGalleryObjects() {
  for (int level = 0; level < game->NrOfLevels(); ++level) CreateLockedLevelIcon(level);
}

// Needs a menu, which CreateAllGalleryObjects checks before it lets anything be hung.
PaintingLocalData& SnapshotWall::CreateLockedLevelIcon(int levelIndex) {
  PaintingLocalData& icon = NormalLevelIconTemplate.Instantiate(&Menu()->GetPaintingContainer());
  icon.Object().SetName(fmt::format("LevelIcon{}", levelIndex));
  icon.PaintingNumberText->SetText(std::to_string(levelIndex + 1));
  icon.PaintingObject->SetActive(false);
  icon.SetGameType(game->GetGalleryType());
  icon.LoadLevelScript->SetData(levelIndex);
  icon.LoadLevelScript->onLoadLevelRequested.Connect(
      *this, [this](int level) { onLoadLevelRequested.Emit(level); });

  // Levels may be hung in any order: level 5 on an empty wall makes six entries, of which 0 to 4
  // are empty handles until their icons come. Save skips such entries, and GetPaintingLocalData
  // gives null for them.
  if (levelIndex >= IconCount()) _icons.resize(levelIndex + 1);
  _icons.at(levelIndex) = icon;
  const std::span<PaintingData> records = game->GetGalleryPaintingList();
  if (levelIndex < std::ssize(records)) {
    // This is the place among all children, not the level: with one label hung first in an empty
    // container, level 0 is at 1.
    records[levelIndex].GalleryContainerIndex = icon.Object().SiblingIndex();
  } else {
    LogError("[{}] PaintingData out of bounds, this shouldn't happen anymore?!", RecordsLogName());
  }
  return icon;
}

WallInfo& SnapshotWall::CreateWallInfo(const std::string& term) {
  WallInfo& label = WallInfoTemplate.Instantiate(&Menu()->GetPaintingContainer());
  label.SetTerm(term);
  return label;
}

void SnapshotWall::CreateRoomSplitter() {
  RoomSplitterTemplate.Instantiate(&Menu()->GetPaintingContainer());
}

// Save numbers the files by level, whereas Load passes the level through PictureNumberToLoad
// first, so an override changes what is read but not what is written.
std::string SnapshotWall::PicturePath(int number) const {
  return fmt::format("{}/{}{}.png", GameManager::GetSavePath(game->GetGalleryType(), true).value(),
                     _pictureName, number);
}

// A level reached without a picture in this game may still find one in the folder: an earlier
// game's, when this one started afresh, or one numbered for an older save. The next load would hang
// it beside this game's, so it is moved aside, and kept.
void SnapshotWall::Save() {
  SaveLibrary& saves = Service<SaveLibrary>();
  for (int level = 0; level < IconCount(); ++level) {
    if (!_icons[level]) continue;
    const std::string path = PicturePath(level);
    if (const Sprite& picture = _icons[level]->PaintingSprite->GetSprite()) {
      saves.SavePicture(path, picture.texture);
    } else if (level <= game->GetUnlockedLevelIndex()) {
      if (const std::optional<std::string> kept = saves.SetAsidePicture(path)) {
        LogWarning("[{}::Save] {} is no picture of this game; it is kept as {}", _logName, path,
                   *kept);
      }
    }
  }
}

void SnapshotWall::Load() {
  RestartGallery();
  if (!Menu()) return;
  // The unlocked level itself is included: an index of 2 loads levels 0, 1 and 2, and an index of
  // -1 loads none.
  for (int level = 0; level <= game->GetUnlockedLevelIndex(); ++level) {
    const std::string path = PicturePath(PictureNumberToLoad(level));
    if (TexturePtr picture = Service<SaveLibrary>().LoadPicture(path)) {
      UnlockLevel(level, Sprite::FromTexture(std::move(picture)));
    } else {
      if (WasPhotographed(level)) {
        LogWarning("[{}::Load] Did not find image at path {} so gallery-image will be white",
                   _logName, path);
      }
      UnlockLevel(level);
    }
  }
}

// The furthest level reached may not have been played yet; every one before it was solved, and so
// photographed, and so was any level with a score.
bool SnapshotWall::WasPhotographed(int levelIndex) const {
  const std::span<PaintingData> records = game->GetGalleryPaintingList();
  // A score of -1 counts as none. With an unlocked index of 3 and no scores, levels 0 to 2 count
  // as photographed and level 3 does not.
  const bool scored = levelIndex < std::ssize(records) && records[levelIndex].Score != -1;
  return scored || levelIndex < game->GetUnlockedLevelIndex();
}

void SnapshotWall::UnlockLevel(int levelIndex, Sprite picture) {
  PaintingLocalData* icon = FindIconOrReport(levelIndex);
  if (!icon) return;
  icon->Cover->SetActive(false);
  // The picture is set even when it is empty, and IsSnapshotMissing looks for just that.
  icon->PaintingSprite->SetSprite(std::move(picture));
  icon->PaintingObject->SetActive(true);
  icon->Locked = false;
  OnLevelUnlocked(*icon, levelIndex);
  // Comes after the hook, so the signature ends up hidden whatever an override of OnLevelUnlocked
  // did with it.
  icon->Signature->Object().SetActive(false);
}

void SnapshotWall::OnLevelUnlocked(PaintingLocalData& icon, int levelIndex) {
  // The caption is handed over as a function that captures the level index by value, so it holds
  // no reference to the wall or the icon.
  icon.ShowCaption([levelIndex] {
    return fmt::format("{}<size=80%>{} {}</size>", ArtistLine(),
                       LocalizedTerms::GalleryNames::UntitledTerm(), PaintingNumber(levelIndex));
  });
}

std::string SnapshotWall::ArtistLine() {
  const std::string& name = GameManager::Instance()->yourName;
  return name.empty() ? "" : "<b>" + Literal(name) + "</b><br>";
}

std::string SnapshotWall::PaintingNumber(int levelIndex) {
  return fmt::format("{:02}", levelIndex + 1);
}

// Another component may run this routine, and may outlive the wall.
Task<> SnapshotWall::TakeSnapshot(int levelIndex) {
  const Handle<SnapshotWall> self = this;
  const int clearings = _clearings;
  co_await EndOfFrame();
  // The handle must be tested first: `_clearings` is a member, and reading it through a wall that
  // is gone would be undefined.
  if (!self || clearings != _clearings) co_return;
  UnlockLevel(levelIndex, Sprite::FromBitmap(Photograph(levelIndex)));
}

Bitmap SnapshotWall::Photograph(int /*levelIndex*/) {
  return PaintingGrabCamera->Capture(kSnapshotSize);
}

PaintingLocalData* SnapshotWall::GetPaintingLocalData(int levelIndex) const {
  // An index out of range and an entry whose icon was not hung, or is gone, both give null.
  return levelIndex >= 0 && levelIndex < IconCount() ? _icons[levelIndex].Get() : nullptr;
}

PaintingLocalData* SnapshotWall::FindIconOrReport(int levelIndex) const {
  PaintingLocalData* icon = GetPaintingLocalData(levelIndex);
  if (!icon) ReportMissingIcon();
  return icon;
}

void SnapshotWall::ReportMissingIcon() const {
  LogError(
      "Couldn't find painting local data, probably a mismatch between level-counts in save-data "
      "and current level data");
}

int SnapshotWall::GetPaintingIndexInContainer(int levelIndex) const {
  const PaintingLocalData* icon = GetPaintingLocalData(levelIndex);
  return icon ? icon->Object().SiblingIndex() : -1;
}

bool SnapshotWall::IsLevelLocked(int levelIndex) const {
  const PaintingLocalData* icon = FindIconOrReport(levelIndex);
  return !icon || icon->Locked;
}

// True as well for an icon that is still locked, as long as it has no picture; a level without an
// icon gives false and is not logged.
bool SnapshotWall::IsSnapshotMissing(int levelIndex) const {
  const PaintingLocalData* icon = GetPaintingLocalData(levelIndex);
  return icon && !icon->PaintingSprite->GetSprite();
}

void SnapshotWall::SmoothScrollToLevel(int levelIndex, bool onLoad) {
  GalleryMenuUI* menu = Menu();
  if (!menu) return;
  menu->SmoothScrollToChild(
      menu->GetPaintingContainer(), GetPaintingIndexInContainer(levelIndex),
      onLoad ? menu->SmoothScrollDurationOnLoad : menu->NormalSmoothScrollDuration);
}

void SnapshotWall::EnableWallInfoTillLevel(int levelIndex) {
  if (!Menu()) return;
  const SceneObject& row = Menu()->GetPaintingContainer();
  const int icon = GetPaintingIndexInContainer(levelIndex);
  // The icon's place equals the number of children before it: at place 4, children 0 to 3 are
  // visited. Those without a WallInfo are passed over.
  for (const SceneObject* child : row.Children().first(icon < 0 ? row.ChildCount() : icon)) {
    if (auto* label = child->Get<WallInfo>()) label->MakeReadable(kReadableFontTerm);
  }
}

void SnapshotWall::TransposePaintingIcons(int stepSize) {
  const int unlocked = game->GetUnlockedLevelIndex();
  for (int level = 0; level <= unlocked; ++level) {
    int source = stepSize + level;
    // In C++ the remainder takes the sign of the left operand, so adding `unlocked` brings
    // negative steps back into range: with 5 unlocked, level 0 and a step of -2, -2 becomes 3. The
    // test above zero keeps the remainder from dividing by zero.
    if (unlocked > 0) source = (source % unlocked + unlocked) % unlocked;
    const PaintingLocalData *to = GetPaintingLocalData(level), *from = GetPaintingLocalData(source);
    if (to && from) to->PaintingSprite->SetSprite(from->PaintingSprite->GetSprite());
  }
}

Task<> SnapshotWall::TransposePaintingIconsRoutine(int stepSize, float stepDuration) {
  // The loop tests the handle again after each wait, before it touches the wall, and so ends once
  // the wall is gone.
  for (const Handle<SnapshotWall> self = this; self;) {
    TransposePaintingIcons(stepSize);
    co_await WaitSeconds(stepDuration);
  }
}

}  // namespace vlmr
