// Answers what happens in the memory game with sound and movement, and shows a newcomer where to
// tap. It decides nothing.
#pragma once

#include "engine/scene/component.h"

namespace vlmr::ORMSK {

class SprShape;
class SuprematismManager;

class GalleryFeedback final : public Component {
 public:
  explicit GalleryFeedback(SuprematismManager& game);

  void OnLevelCreated();
  void OnShapePressed(SprShape& shape) const;
  void OnTurnStarted();
  void OnShapeAccepted() const;
  void OnAttemptFailed(int group) const;
  void OnGroupFound(int group) const;

 private:
  void ShowHand(const SprShape& shape);
  void HideHand();

  Handle<SuprematismManager> _game;
  Handle<SceneObject> _hand;
};

}  // namespace vlmr::ORMSK
