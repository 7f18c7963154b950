// Small components for whatever shows a gallery's name or icon.
#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "shell/game/gallery_type.h"

namespace vlmr {

class ButtonHVBetter2D;
class Image;
class LocalizedText;

// Puts the active gallery's name into the place {0} of the LocalizedText beside it.
class SetActiveGameStringOnLocalize final : public Component {
 public:
  void OnLocalizedCallback(std::string& translation);
  void OnCreate() override;
};

// Beside an image that stands for a gallery.
class LoadGameIcon final : public Component {
 public:
  void SetIconImage(Sprite sprite);
  void OnCreate() override;

  GalleryType GameType = GalleryType::None;
  Signal<> clicked;
};

// The parts of a gallery's sign.
class GameLoaderViewData final : public Component {
 public:
  Handle<LocalizedText> GameTitle;
  Handle<Image> GameImage;
  Handle<ButtonHVBetter2D> Button;
};

}  // namespace vlmr
