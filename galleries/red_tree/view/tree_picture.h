// A standing tree as the screen shows it: one picture of all its wood, in place of the thousands of
// segments that would be batched anew every frame. Captures, such as the photograph for the wall,
// still draw the wood itself. Whenever the wood's place on the screen changes (the window is
// resized, the painting slides away) the screen shows the wood again, and the picture is taken anew
// once that place has stayed the same for a frame: where the wood lies in a frame, and then a band
// of it a frame, narrower where the wood is dense, so that no frame bears the cost of the whole.
#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "galleries/red_tree/view/wood_layout.h"

namespace vlmr::RedTree {

class TreePicture final : public Component {
 public:
  // The wood's object goes on kWoodLayer, with all that is added below it. The camera draws the
  // screen, orthographically; while the picture shows, it no longer sees that layer.
  TreePicture(SceneObject& wood, Camera& screenCamera) : _wood(wood), _screenCamera(screenCamera) {}

  // The renderers below the wood's object are whole and stay as they are until Fell.
  void Stand();
  // They may change again, so the screen shows them, and the picture is let go.
  void Fell();
  // Whether the screen shows the picture in place of the wood, all its bands taken.
  bool Shows() const { return _picture->IsEnabled(); }

  void OnCreate() override;

 private:
  // Where the wood lies on the screen.
  struct Placement {
    Mat4 worldToClip;
    Rect pixels;
    Mat4 woodToWorld;

    bool operator==(const Placement&) const = default;
  };
  // A picture on its way: where its wood lies, and the rows taken so far, from the bottom up.
  struct Progress {
    Progress(const Placement& at, WoodLayout layout) : placement(at), wood(std::move(layout)) {}

    Placement placement;
    WoodLayout wood;
    TexturePtr texture;  // None while no wood is in view.
    int rows = 0;
  };

  // Once everything has moved for the frame, and before it is drawn.
  void BeforeDrawing();
  std::optional<Placement> PlacementNow() const;
  void TakeBand(const Placement& placement);
  Bitmap CaptureBand(const WoodLayout& wood, int bottom, int rows) const;
  Bitmap Capture(const Rect& pixels, bool far) const;
  void Hang(const Progress& picture);
  void ShowPicture(bool show);

  Handle<SceneObject> _wood;
  Handle<Camera> _screenCamera;
  Handle<Camera> _pictureCamera;  // Inactive; it sees only the wood.
  Handle<SpriteRenderer> _picture;
  std::optional<Placement> _lastFrame, _pictured;
  std::optional<Progress> _taking;
  bool _standing = false;
};

}  // namespace vlmr::RedTree
