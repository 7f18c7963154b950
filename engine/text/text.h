// Rich text, in the world and in UI; markup.h lists the tags. Its box is its object's rectangle, or
// else a size of its own around the object. Nothing is worked out until it is drawn or asked for.
//
//   Text& title = object.Add<Text>("Room <b>7</b>", TextStyle{.font = Font::Title, .size = 0.6f});
//   AddText(panel, "Name", Literal(name), {.size = 20, .align = TextAlign::Left}, Stretched(12));
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/render/renderer.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"
#include "engine/ui/layout.h"

namespace vlmr {

class RectTransform;
class Typesetter;

class Text : public Renderer, public LayoutSource {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  explicit Text(std::string text = {}, const TextStyle& style = {}, Color color = palette::kInk);
  ~Text() override;

  // With its tags. Setting the same text again costs nothing.
  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  Signal<> textChanged;

  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  void SetFont(Font font);
  void SetFontSize(float size);

  // In the object's own space. An object without a rectangle starts with a box of no size, in which
  // the text never wraps and is aligned to the origin.
  Rect Box() const;
  void SetBoxSize(Vec2 size);

  // Always up to date; good until the text, its style or its box changes.
  const TextLayout& Layout() const;
  int CharacterCount() const { return static_cast<int>(Layout().characters.size()); }
  // At full size: the width without wrapping, and the height at the box's present width.
  Vec2 PreferredSize() const;

  // Only this many characters are drawn; the rest keep their places. It outlasts a new text.
  int VisibleCharacters() const { return _visibleCharacters; }
  void SetVisibleCharacters(int count) { _visibleCharacters = count; }

  // The look of single characters, which a new text resets. An index without a character is
  // ignored. A colour, here or from a tag, replaces the text's own, whose alpha still multiplies
  // it.
  Color CharacterColor(int index) const;
  void SetCharacterColor(int index, Color color);
  float CharacterAlpha(int index) const { return CharacterColor(index).a; }
  void SetCharacterAlpha(int index, float alpha);
  float CharacterScale(int index) const { return LookOf(index).scale; }  // About its centre.
  void SetCharacterScale(int index, float scale);
  Vec2 CharacterOffset(int index) const { return LookOf(index).offset; }
  void SetCharacterOffset(int index, Vec2 offset);

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;
  SizeWish Measure(Axis axis) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct CharacterLook {
    std::optional<Color> color;
    std::optional<float> alpha;
    float scale = 1;
    Vec2 offset;
  };

  Typesetter& Shaped() const;
  RectTransform* FindRect() const;
  void Invalidate();
  CharacterLook LookOf(int index) const;
  CharacterLook* EditLook(int index);
  void DrawGlyphs(DrawList& list) const;
  void DrawVeil(DrawList& list) const;

  std::string _text;
  TextStyle _style;
  Vec2 _boxSize;
  int _visibleCharacters = kAllCharacters;
  std::vector<CharacterLook> _looks;  // Empty until one is changed.

  mutable std::unique_ptr<Typesetter> _typesetter;
  mutable TextLayout _layout;
  mutable std::optional<Rect> _arrangedBox;  // For which the layout holds.
  mutable Handle<RectTransform> _rect;
};

// A new last child with a rectangle and a text in ink.
Text& AddText(SceneObject& parent, std::string name, std::string text, const TextStyle& style = {},
              const Placement& placement = Stretched());

}  // namespace vlmr
