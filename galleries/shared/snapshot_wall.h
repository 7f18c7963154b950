// Fills a gallery's wall with one icon for each level, photographs levels into their icons, and
// keeps the pictures in the gallery's save folder. A gallery derives its own wall and overrides the
// steps in which it differs. Level i's icon is named "LevelIcon" and i.
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/task.h"
#include "galleries/shared/wall_info.h"
#include "shell/menus/painting_local_data.h"

namespace vlmr {

class GalleryMenuUI;
class IGame;

inline constexpr Vec2i kSnapshotSize{256, 256};

class SnapshotWall : public Component {
 public:
  // The start of its picture files' names, and the name under which it reports a missing one.
  SnapshotWall(std::string pictureName, std::string logName);

  // Set by the scene. The game gives the number of levels, the unlocked level and the records.
  Handle<IGame> game;
  Handle<Camera> PaintingGrabCamera;  // Keep it inactive; it can photograph all the same.
  Template<PaintingLocalData> NormalLevelIconTemplate = PaintingIconTemplate();
  Template<WallInfo> WallInfoTemplate = WallLabelTemplate();
  Template<> RoomSplitterTemplate = WallSplitterTemplate();
  Signal<> onGalleryObjectsCreated;
  Signal<int> onLoadLevelRequested;  // From the LoadLevel of any icon.

  // A wall of covered icons.
  void RestartGallery();
  // Also drops the photographs that are still to be taken.
  void ClearGallery();
  void CreateAllGalleryObjects();
  // Each of these three hangs a new last child.
  PaintingLocalData& CreateLockedLevelIcon(int levelIndex);
  WallInfo& CreateWallInfo(const std::string& term);
  void CreateRoomSplitter();

  // Writes the pictures that the icons show. The file of a level reached without one is moved
  // aside.
  virtual void Save();
  // Rebuilds the wall and unlocks every level reached, in white when its picture is missing. Only a
  // missing picture of a level that was solved is reported.
  void Load();

  // An empty picture shows as white. A level without an icon is logged.
  void UnlockLevel(int levelIndex, Sprite picture = {});
  // At the end of this frame, photographs the level into its icon and unlocks it.
  Task<> TakeSnapshot(int levelIndex);

  // None and -1 for a level without an icon.
  PaintingLocalData* GetPaintingLocalData(int levelIndex) const;
  int GetPaintingIndexInContainer(int levelIndex) const;
  // A level without an icon is logged and counts as locked.
  bool IsLevelLocked(int levelIndex) const;
  bool IsSnapshotMissing(int levelIndex) const;

  void SmoothScrollToLevel(int levelIndex, bool onLoad);
  // Makes the texts before the level's icon readable; all of them when it has no icon.
  void EnableWallInfoTillLevel(int levelIndex);

  // For debugging: each unlocked icon takes the picture of one further on.
  void TransposePaintingIcons(int stepSize);
  Task<> TransposePaintingIconsRoutine(int stepSize, float stepDuration);

 protected:
  // Hangs all that is on the wall; by default the icons and nothing else.
  virtual void HangGalleryObjects();
  // After an icon was uncovered and given its picture; by default shows the untitled caption.
  virtual void OnLevelUnlocked(PaintingLocalData& icon, int levelIndex);
  // By default kSnapshotSize, opaque, as the grab camera stands.
  virtual Bitmap Photograph(int levelIndex);
  // The number of the file that a level's picture is read from; by default its index.
  virtual int PictureNumberToLoad(int levelIndex) const { return levelIndex; }
  // The name under which a level without a record is reported.
  virtual std::string RecordsLogName() const { return _logName; }

  // The scene's wall, if it has one. Without one no icons are made.
  GalleryMenuUI* Menu() const;
  int IconCount() const { return static_cast<int>(_icons.size()); }

  // For a level that the wall does not have.
  virtual void ReportMissingIcon() const;

  // For captions: the artist's name in bold and a line break, or nothing while there is no name.
  static std::string ArtistLine();
  // "01" for level 0.
  static std::string PaintingNumber(int levelIndex);

 private:
  PaintingLocalData* FindIconOrReport(int levelIndex) const;
  std::string PicturePath(int number) const;
  bool WasPhotographed(int levelIndex) const;

  std::string _pictureName, _logName;
  std::vector<Handle<PaintingLocalData>> _icons;  // By level.
  mutable Handle<GalleryMenuUI> _menu;
  int _clearings = 0;
};

}  // namespace vlmr
