// One icon of the column of moves, and the lamp that shows whether a colour is in use.
#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "galleries/composition/rules/level_data.h"

namespace vlmr::CompositionRedBlueYellow {

class PuzzleMoveIndicator final : public Component {
 public:
  const CompRGBPuzzleMove* MoveType() const { return _moveType; }
  void SetupType(const CompRGBPuzzleMove& move);
  void SetMaterial(MaterialPtr material, bool colorBlindEnabled);
  void UpdateColorBlindMaterial(bool colorBlindEnabled) const;
  // The scale is a factor on that which the icon had at the first call. Only animated, it changes.
  void Highlight(bool highlight, float scale, bool animated);

  Handle<Renderer> edge;
  // Either may be absent.
  Handle<SceneObject> highlightView;
  Handle<Renderer> bg;

 private:
  const CompRGBPuzzleMove* _moveType = nullptr;
  std::optional<Vec3> _baseScale;
};

// One unit square. An arrow points the way that the line will run on the player's painting.
Template<PuzzleMoveIndicator> MoveIndicatorTemplate(const CompRGBPuzzleMove& move,
                                                    const CompRGBPuzzleSetupData& setupData);

class ColorIndicator final : public Component {
 public:
  ColorIndicator(Renderer& activeIndicator, Renderer& nonActiveIndicator)
      : _activeIndicator(activeIndicator), _nonActiveIndicator(nonActiveIndicator) {}

  void SetActive(bool active) const;
  void SetColor(Color color) const;

 private:
  Handle<Renderer> _activeIndicator, _nonActiveIndicator;
};

}  // namespace vlmr::CompositionRedBlueYellow
