// The canvas on the wall, centred on its object, and the order of what is painted on it.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_group.h"
#include "engine/render/sprite_renderer.h"

namespace vlmr::RedTree {

inline constexpr Vec2 kCanvasSize{18, 13.5f};  // World units.
inline constexpr int kTreeLayer = 8;           // What a snapshot shows, with the next.
inline constexpr int kWoodLayer = 9;           // The tree, which the screen may show as a picture.
inline constexpr int kWoodPictureLayer = 10;   // That picture, which only the screen shows.
inline constexpr int kWoodAsideLayer = 11;     // Wood that a band of that picture leaves out.
inline constexpr std::string_view kDrawingAreaTag = "TreeDrawingArea";

// Sorting orders, from the back.
enum PaintOrder {
  kLinen,
  kSky,
  kClouds,
  kGround,
  kStroke,
  kBranches,
  kProps,
  kOutline,
  kOverPaint
};

// Paint that strays beyond the canvas is cut off.
class PaintingCanvas final : public DrawModifier {
 public:
  // Leaves a picture of the painting as it is now, which fades away; so it can be cleared gently.
  void LeaveAfterimage();
  // Draws an inactive part once, unseen, so that its first real frame need not wait for the device.
  void Rehearse(SceneObject& part) const;

  std::optional<Rect> DrawClip() const override { return Rect::FromCenter({0, 0}, kCanvasSize); }

  Handle<Camera> paintingGrabCamera;  // Inactive; it frames the canvas exactly.
};

// A blank canvas with its shadow, that takes the pointer. Paint goes below the component's object.
PaintingCanvas& AddPaintingCanvas(SceneObject& paintingRoot);

}  // namespace vlmr::RedTree
