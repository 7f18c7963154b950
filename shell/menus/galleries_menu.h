// The signs above a gallery's wall that lead to the front desk and to the other galleries.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/placement.h"
#include "shell/game/gallery_type.h"

namespace vlmr {

class GalleriesMenu final : public Component {
 public:
  // Builds the entries, each named "To" and its scene's name.
  void OnFirstFrame() override;

  Handle<SceneObject> GalleryContainer;  // Its last child is a fixed entry, which stays last.
  // Has a child "Painting", with an image and a ButtonHVBetter2D, and may have a text "Name".
  Template<> GalleryTemplate;

 private:
  void AddEntry(GalleryType gallery);
};

// Its fixed entry opens the credits.
GalleriesMenu& AddGalleriesMenu(SceneObject& parent, const Placement& placement);

}  // namespace vlmr
