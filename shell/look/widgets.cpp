#include "shell/look/widgets.h"

#include "engine/localisation/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace vlmr {

Text& AddTermText(SceneObject& parent, std::string name, std::string term, const TextStyle& style,
                  const Placement& placement) {
  Text& text = AddText(parent, std::move(name), "", style, placement);
  text.Object().Add<LocalizedText>(std::move(term));
  return text;
}

SceneObject& AddCard(SceneObject& parent, std::string name, const Placement& placement,
                     Color color) {
  SceneObject& card = AddRect(parent, std::move(name), placement).Object();
  AddShadow(card).Object().GetOrAdd<IgnoreLayout>();
  AddImage(card, "Sheet", Stretched(), color).Object().Add<IgnoreLayout>();
  return card;
}

Sprite Icon(std::string_view name) { return Sprite::Load(std::string("icons/").append(name)); }

Button& AddIconButton(SceneObject& parent, std::string name, std::string_view icon,
                      const Placement& placement, Color color) {
  Button& button = AddButton(parent, std::move(name), placement, color);
  AddImage(button.Face().Object(), "Icon", Stretched(12), Icon(icon), palette::kInk)
      .preserveAspect = true;
  return button;
}

Button& AddTextButton(SceneObject& parent, std::string name, std::string term,
                      const Placement& placement, Color color) {
  Button& button = AddButton(parent, std::move(name), placement, color);
  AddTermText(button.Face().Object(), "Label", std::move(term), kButtonStyle, Stretched({14, 5}));
  return button;
}

Sprite HandSprite(std::string_view name) {
  return Sprite::Load(std::string("hand/").append(name))
      .WithPivot({38.0f / 96, 1 - 6.0f / 124})
      .WithPixelsPerUnit(250);
}

}  // namespace vlmr
