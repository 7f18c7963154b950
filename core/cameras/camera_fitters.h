// Components that fit the orthographic camera on their object to the shape of the screen.
//
//   CreateMainCamera().Object().Add<ForceMinScreenWidthAndHeight>(16, 9);
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vlmr {

// Keeps a width in view, and optionally a least height. It acts only when the screen's shape
// changes, so others may zoom in between.
class ForceScreenWidth final : public Component {
 public:
  explicit ForceScreenWidth(std::optional<float> viewWidth = 12,
                            std::optional<float> leastHeight = std::nullopt)
      : width(viewWidth), minHeight(leastHeight) {}

  // Fits now.
  void ForceARFix();

  void OnFirstFrame() override { ForceARFix(); }
  void Update() override;

  std::optional<float> width;
  std::optional<float> minHeight;

 private:
  float _aspect = 0;  // For which the size was last set.
};

// Keeps a rectangle in view, in every frame.
class ForceMinScreenWidthAndHeight final : public Component {
 public:
  explicit ForceMinScreenWidthAndHeight(float width = 12, float height = 12)
      : minWidth(width), minHeight(height) {}

  void OnFirstFrame() override { Update(); }
  void Update() override;

  float minWidth;
  float minHeight;
};

// Leaves bands beside the view, or above and below it, so that it keeps its shape.
class ForceAspectRatio final : public Component {
 public:
  explicit ForceAspectRatio(float aspect = 16.0f / 9) : targetAspect(aspect) {}

  void OnFirstFrame() override;

  float targetAspect;

 private:
  void Fit();
};

}  // namespace vlmr
