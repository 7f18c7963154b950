// One painting on a gallery's wall, and the button with which it opens its level.
//
//   PaintingLocalData& icon = PaintingIconTemplate().Instantiate(&menu.GetPaintingContainer());
#pragma once

#include <functional>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/template.h"
#include "shell/game/gallery_type.h"

namespace vlmr {

class Button;
class ButtonHVBetter2D;
class Image;
class PassDrag;
class Text;

inline constexpr float kPaintingIconSize = 300;  // The height of every picture on the wall.

class LoadLevel final : public Component {
 public:
  int LevelIndex() const { return _levelIndex; }
  void SetData(int levelIndex) { _levelIndex = levelIndex; }
  void SetGameType(GalleryType gameType) { _gameType = gameType; }
  // Opens the level and closes the wall. In a gallery without levels it does nothing.
  void DoLoadLevel();

  // The City grid gallery opens its levels through this, the others through IGame::GoToLevel.
  Signal<int> onLoadLevelRequested;

 private:
  int _levelIndex = 0;
  GalleryType _gameType = GalleryType::None;
};

class PaintingLocalData final : public Component {
 public:
  void OnPaintingClicked();
  void SetGameType(GalleryType gallery) { LoadLevelScript->SetGameType(gallery); }

  // Of the icon, and with it of its picture, cover and shadow.
  void SetWidth(float width);
  // Shows the caption. The markup is asked for again whenever the language changes.
  void ShowCaption(std::function<std::string()> markup);

  Handle<SceneObject> PaintingObject;
  Handle<Image> PaintingSprite;
  Handle<ButtonHVBetter2D> PaintingButton;
  Handle<SceneObject> AO;  // The shadow.
  Handle<LoadLevel> LoadLevelScript;
  Handle<Text> PaintingTitleText;
  Handle<SceneObject> PaintingTitleParent;
  Handle<SceneObject> Cover;  // In front of the picture, with the number.
  Handle<Text> PaintingNumberText;
  Handle<Image> Signature;  // On the caption.
  Handle<Button> SellBtn;   // The Red Tree gallery's template adds it.
  Handle<vlmr::PassDrag> PassDrag;
  bool Locked = true;

 private:
  Connection _captionRefresh;
};

// Makes the object a covered icon, without caption or signature, that passes drags to the scroller
// above it. Its button is not bound yet. For a gallery's own template.
PaintingLocalData& BuildPaintingIcon(SceneObject& object, float width = kPaintingIconSize);
// A square icon whose button is bound to OnPaintingClicked.
Template<PaintingLocalData> PaintingIconTemplate();

}  // namespace vlmr
