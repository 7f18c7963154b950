// A person, about 3 units tall, who stands on the object's origin and faces right. The renderer's
// sprite is the arm, so a flip-book changes the gesture; its material colours the coat and the arm.
//
//   AddFigure(desk.AddChild("Receptionist"), {FigureHead::Bun, palette::kBlue});
//   object.Get<Animator>()->SetTrigger("Wave");
#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"

namespace vlmr {

enum class FigureHead { TopHat, Bun, Beret, Curls, Bob, Cap };

struct FigureLook {
  FigureHead head = FigureHead::Bun;
  Color coat = palette::kBlue;
};

class Figure final : public SpriteRenderer {
 public:
  // "rest", "back", "point", "point_high", "chin", "cheek", "scratch" or "wave_in".
  static Sprite Arm(std::string_view gesture);
  // Gestures for a flip-book.
  static std::vector<Sprite> LookingArms();
  static std::vector<Sprite> ThinkingArms();

  explicit Figure(FigureLook look);

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;

  // Angles in degrees, counter-clockwise.
  struct Pose {
    float stride = 0;  // Of one leg; the other mirrors it.
    float swing = 0;   // Of the arm.
    float nod = 0;
    float lean = 0;
    float lift = 0;  // Units off the floor.
  } pose;
  // For a figure whose animator is off.
  void EaseTo(Pose target);

 private:
  Sprite _shadow, _leg, _coat, _head;
};

// With an Animator whose states are "Idle" (the first), "Walk", "Admire", "Hop", "Talk" and "Wave".
// At speed 1 the walk covers kFigureWalkSpeed units a second.
Figure& AddFigure(SceneObject& object, FigureLook look);
inline constexpr float kFigureWalkSpeed = 1.1f;

}  // namespace vlmr
