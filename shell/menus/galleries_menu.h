// The signs above a gallery's wall that lead to the front desk and to the other galleries.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/placement.h"
#include "shell/game/gallery_type.h"

namespace vlmr {

class GameLoaderViewData;

class GalleriesMenu final : public Component {
 public:
  // Builds the entries, each named "To" and its scene's name.
  void OnFirstFrame() override;

  Handle<SceneObject> GalleryContainer;  // Its last child is a fixed entry, which stays last.
  Template<GameLoaderViewData> GalleryTemplate;

 private:
  void AddEntry(GalleryType gallery);
};

// Its fixed entry opens the credits.
GalleriesMenu& AddGalleriesMenu(SceneObject& parent, const Placement& placement);

}  // namespace vlmr
