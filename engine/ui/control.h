// Base of buttons and sliders: it follows the pointer over its rectangle, and shows its state by
// easing its face to a tint and a size. After a press on one, the arrow keys lead from control to
// control; the one that they have reached looks hovered.
#pragma once

#include <optional>
#include <string>

#include "engine/animation/tween.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/image.h"

namespace vlmr {

struct ControlLook {
  // Tints, which multiply the face's own colour.
  Color normal = kWhite;
  Color hovered = {0.94f, 0.94f, 0.94f, 1};
  Color pressed = {0.8f, 0.8f, 0.8f, 1};
  Color disabled = kWhite;
  // Factors on the scale of the face's object, and so of all that is below it.
  float hoveredScale = 1;
  float pressedScale = 0.94f;
  float disabledAlpha = 0.4f;  // Of the whole control, labels included.
  float seconds = 0.1f;
};
// For a control that must not show itself, such as a backdrop.
inline constexpr ControlLook kStillLook{kWhite, kWhite, kWhite, kWhite, 1, 1, 1};

class Control : public Component,
                public HitTarget,
                public IPointerEnterHandler,
                public IPointerExitHandler,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public ISelectionHandler {
 public:
  // Without a face it takes the image of its own object, if there is one.
  explicit Control(Image* face = nullptr) : _face(face) {}

  // Its own switch. A control that is switched off still stops the pointer.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Switched on, enabled, and not held back by a group.
  bool Responds() const;
  bool IsPressed() const { return _pressedBy.has_value(); }

  // Throws when there is none. Labels and icons belong below its object.
  Image& Face() const { return *_face; }
  const ControlLook& Look() const { return _look; }
  void SetLook(const ControlLook& look);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  void OnNavigate(Vec2i direction) override;
  void OnDeselect() override { SetReachedByKeys(false); }
  void OnCreate() override;
  void OnEnable() override { ShowState(0); }
  void OnDisable() override;

  std::string pressSound = "event:/Sound Design/Main & UI/Button";  // Empty for none.

 protected:
  // Whether the arrow keys have led here, and nothing has been put in front of it since.
  bool HasKeyboard() const;
  bool IsPressedBy(const PointerEvent& event) const { return _pressedBy == event.pointerId; }

 private:
  struct Dimmer;
  struct Appearance {
    Color tint = kWhite;
    float scale = 1;
    float alpha = 1;

    Appearance Towards(const Appearance& to, float t) const;
    bool operator==(const Appearance&) const = default;
  };

  void SetReachedByKeys(bool reached);
  Appearance AppearanceOfState() const;
  void ShowState(float seconds);
  void Show(Appearance appearance);

  Handle<Image> _face;
  ControlLook _look;
  Appearance _shown;
  Vec3 _restScale{1, 1, 1};
  Tween _change;
  std::optional<int> _pressedBy;
  bool _hovered = false;  // By the mouse; a finger never hovers.
  bool _reachedByKeys = false;
  bool _interactable = true;
};

}  // namespace vlmr
