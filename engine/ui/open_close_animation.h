// Eases a panel in and out. The panel is open while its object is active: activating it by any
// means plays the opening, and a closing ends by deactivating it. Build it inactive to start
// closed.
//
//   auto& credits = panel.Add<OpenCloseAnimation>(OpenCloseStyle{.offset = {0, -40}});
//   button.clicked.Connect(credits, &OpenCloseAnimation::Toggle);
#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"

namespace vlmr {

class CanvasGroup;

struct OpenCloseStyle {
  float openSeconds = 0.25f;
  float closeSeconds = 0.2f;
  // The closed pose, relative to the open one. Leave the offset at 0 inside a layout group.
  float alpha = 0;
  float scale = 0.92f;
  Vec2 offset{0, 0};
  // Closes by itself after being open this long, as a flash does.
  std::optional<float> holdSeconds;
};

class OpenCloseAnimation final : public Component {
 public:
  // The whole object fades. What moves and scales is the given part, else the whole object too.
  explicit OpenCloseAnimation(const OpenCloseStyle& style = {}, RectTransform* movingPart = nullptr)
      : _style(style), _movingPart(movingPart) {}

  // True from the start of an opening to the start of a closing.
  bool IsOpen() const { return Object().IsActiveSelf() && !_closing; }
  // Each turns round from wherever the panel is. While it closes, its controls do not respond.
  void Open();
  void Close();
  void Toggle();
  // Opens from the closed pose, even when it is open already.
  void Replay();

  // When the movement has ended.
  Signal<> opened;
  Signal<> closed;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetClosing(bool closing);
  void MoveTo(float openness, float seconds, Ease ease, Tween::Callback onArrival);
  void FinishOpening();
  void FinishClosing();
  void Pose(float openness);

  OpenCloseStyle _style;
  Handle<RectTransform> _movingPart;
  Handle<CanvasGroup> _group;
  Tween _movement;
  Vec2 _openPosition{0, 0};
  Vec3 _openScale{1, 1, 1};
  float _openness = 1;  // An inactive panel waits in its open pose, where others can place it.
  bool _closing = false;
};

}  // namespace vlmr
