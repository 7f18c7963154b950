/*
 * Builds the canvas on the wall and takes pictures of the paint on it. An inactive camera frames
 * the canvas and draws when Capture is called. LeaveAfterimage turns such a picture into a sprite
 * that fades, while Rehearse wants only the drawing and drops the result.
 */
#include "galleries/red_tree/view/painting_canvas.h"

#include "engine/animation/tweens.h"
#include "engine/input/collider.h"
#include "shell/look/room.h"

namespace vlmr::RedTree {
namespace {

// The same 4:3 shape as the canvas of 18 by 13.5, so the picture is not stretched when it is laid
// over it.
constexpr Vec2i kAfterimagePixels{640, 480};
constexpr float kAfterimageSeconds = 0.4f;
// This gallery's world units are small on screen, and a shadow is measured in them.
constexpr float kShadowScale = 2.4f;

Camera& AddGrabCamera(SceneObject& parent) {
  SceneObject& object = CreateInactiveObject("PaintingGrabCamera", &parent);
  object.SetLocalPosition({0, 0, -10});
  auto& camera = object.Add<Camera>();
  // An orthographic size is half the height of the view, here 6.75.
  camera.lens.orthographicSize = kCanvasSize.y / 2;
  camera.layers = MaskOf(kTreeLayer) | MaskOf(kWoodLayer);
  camera.background = palette::kCanvas;
  return camera;
}

}  // namespace

void PaintingCanvas::LeaveAfterimage() {
  // Hangs beside the paint's object and not below it, so that clearing the paint leaves the
  // picture in place.
  SceneObject& object = Object().Parent()->AddChild("Afterimage");
  // Without the hue's turn, which the screen's camera gives it.
  const float hueShift = std::exchange(paintingGrabCamera->post.hueShift, 0.0f);
  const Bitmap afterimage = paintingGrabCamera->Capture(kAfterimagePixels);
  paintingGrabCamera->post.hueShift = hueShift;
  auto& picture = object.Add<SpriteRenderer>(Sprite::FromBitmap(afterimage));
  picture.SetSize(kCanvasSize);
  picture.SetSortingOrder(kOverPaint);
  TweenAlpha(picture, 0, kAfterimageSeconds).OnComplete([&object] { object.Destroy(); });
}

void PaintingCanvas::Rehearse(SceneObject& part) const {
  // A part already active must not go further, as the last line would switch it off.
  if (part.IsActiveSelf()) return;
  part.SetActive(true);
  paintingGrabCamera->Capture({4, 3});
  part.SetActive(false);
}

PaintingCanvas& AddPaintingCanvas(SceneObject& paintingRoot) {
  SceneObject& hanging = paintingRoot.AddChild("Hanging");
  // The scale and the divided size cancel out: 18 / 2.4 = 7.5, and 7.5 * 2.4 = 18. The frame still
  // fits the canvas, and only the shadow's own measures grow.
  hanging.SetLocalScale({kShadowScale, kShadowScale, 1});
  AddHangingShadow(hanging, kCanvasSize / kShadowScale, kLinen);

  SceneObject& area = paintingRoot.AddChild("DrawingArea");
  area.SetTag(std::string(kDrawingAreaTag));
  area.Add<BoxCollider2D>(kCanvasSize);
  area.Add<SpriteRenderer>(kCanvasSize, palette::kCanvas).SetSortingOrder(kLinen);

  SceneObject& paint = paintingRoot.AddChild("Paint");
  paint.SetLayer(kTreeLayer);
  auto& canvas = paint.Add<PaintingCanvas>();
  canvas.paintingGrabCamera = AddGrabCamera(paintingRoot);
  return canvas;
}

}  // namespace vlmr::RedTree
