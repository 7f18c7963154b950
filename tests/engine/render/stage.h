// A white screen of 100 x 100 pixels, on which a world unit is a pixel and the origin is the lower
// left corner.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/game_driver.h"
#include "tests/support/pixels.h"

namespace vlmr {

class Stage : public testing::Test {
 protected:
  static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

  Stage() { camera.Object().SetPosition({50, 50, -100}); }

  static SceneObject& Place(Vec3 position, SceneObject* parent = nullptr) {
    SceneObject& object = CreateObject("Shape", parent);
    object.SetLocalPosition(position);
    return object;
  }
  static SpriteRenderer& Square(Color color, Vec3 center = {50, 50, 0},
                                SceneObject* parent = nullptr) {
    return Place(center, parent).Add<SpriteRenderer>(Vec2(20), color);
  }
  static int DrawCalls() { return Service<Graphics>().Stats().drawCalls; }

  Pixel Center() const { return game.Screenshot().At(50, 50); }
  int Area(Color color) const { return CountPixels(game.Screenshot(), color); }

  GameDriver game{{.size = {100, 100}}};
  Camera& camera = CreateMainCamera(50, kWhite);
};

}  // namespace vlmr
