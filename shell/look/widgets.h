// The museum's signage: the text styles, cards and buttons from which every screen is put together.
// Lengths are canvas units.
//
//   AddIconButton(hud, "UndoButton", "undo", Anchored(anchor::kRight, {-24, 0}, kIconButtonSize));
//   AddTextButton(card, "KeepButton", "RedTree/Keep", Centered({200, 64}), palette::kYellow);
#pragma once

#include <string>
#include <string_view>

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/placement.h"

namespace vlmr {

inline constexpr float kButtonHeight = 68;
inline constexpr Vec2 kIconButtonSize{kButtonHeight, kButtonHeight};
inline constexpr float kScreenMargin = 22;  // Between the screen's edge and a control.

// Each shrinks a little before it overflows, since French runs longer than English.
inline constexpr TextStyle kHeadingStyle{.font = Font::Title, .size = 36, .minSize = 22};
inline constexpr TextStyle kLabelStyle{.size = 22, .minSize = 15};
inline constexpr TextStyle kButtonStyle{.size = 23, .bold = true, .minSize = 15};
inline constexpr TextStyle kStoryStyle{
    .font = Font::Story, .size = 28, .align = TextAlign::Left, .bold = true, .minSize = 18};

constexpr TextStyle Aligned(TextStyle style, TextAlign align) {
  style.align = align;
  return style;
}

// A text that shows a term, in whichever language is current.
Text& AddTermText(SceneObject& parent, std::string name, std::string term, const TextStyle& style,
                  const Placement& placement = Stretched());

// A sheet with a soft shadow; it stops the pointer. Its contents go below the object answered.
SceneObject& AddCard(SceneObject& parent, std::string name, const Placement& placement,
                     Color color = palette::kCanvas);

// One of the white pictures in data/art/icons/, to be tinted.
Sprite Icon(std::string_view name);

// The picture is the child "Icon" of the button's face, the text its child "Label". The colour for
// the one thing to do next is palette::kYellow.
Button& AddIconButton(SceneObject& parent, std::string name, std::string_view icon,
                      const Placement& placement, Color color = palette::kCanvas);
Button& AddTextButton(SceneObject& parent, std::string name, std::string term,
                      const Placement& placement, Color color = palette::kCanvas);

// One of the hands in data/art/hand/, "pointing" or "glove", with its pivot on the fingertip.
Sprite HandSprite(std::string_view name);

}  // namespace vlmr
