// Things that a scene may add to the painting, though the museum's own does not: flowers to pick,
// walls to draw around, and a canvas that slides away between paintings.
#pragma once

#include <vector>

#include "galleries/red_tree/play/red_tree_manager.h"

namespace vlmr::RedTree {

// Its object stands at the foot of its stem.
class Dahlia final : public Component {
 public:
  void Grow(float height, float seconds);
  // Only the first time.
  void Pickup();
  void Hide() { Object().SetActive(false); }

  void OnCreate() override;

  Signal<> pickedUp;

 private:
  Handle<SpriteRenderer> _stem;
  Handle<SceneObject> _flower;
  bool _picked = false;
};

class RedTree_Wall final : public Component {
 public:
  void Show(bool show) { Object().Get<SpriteRenderer>()->SetEnabled(show); }
};

// The flowers and walls go with the painting.
class PaintingProps final : public Component {
 public:
  explicit PaintingProps(Easel& easel);

  // Along the bottom of the canvas.
  void GrowDahlias(int nrOfDahlias);
  // Picking the last flower ends the stroke.
  void OnDahliaPickup();
  bool CheckIfPuzzleComplete() const { return _picked >= _nrOfDahlias; }
  // Anywhere on the canvas.
  void GenerateWalls(int nrOfWalls);

  Vec2 minMaxDahliaGrowDuration{0.6f, 1.4f};
  Vec2 minMaxDahliaHeight{2, 7};
  Vec2 wallSize{2.4f, 0.4f};

 private:
  void Clear();

  Handle<Easel> _easel;
  int _nrOfDahlias = 0;
  int _picked = 0;
};

// On the root of the painting.
class PaintingSlide final : public Component {
 public:
  explicit PaintingSlide(RedTreeManager& manager) : _manager(manager) {}

  void TweenOutPainting();
  // Sets the next painting up beyond the right of the screen, and brings it in.
  void TweenOutEnded();
  void TweenIn();

  float paintingVisualWidth = 6;
  float seconds = 0.5f;

 private:
  float OffScreenX() const;

  Handle<RedTreeManager> _manager;
};

}  // namespace vlmr::RedTree
