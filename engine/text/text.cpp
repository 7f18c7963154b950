/*
 * Draws rich text and answers where its characters stand. Work passes through two caches: the
 * shaped text, made from the text and its style, and the layout, arranged from that for one box. A
 * new text or style drops both, while a new box only makes the layout be arranged again when it is
 * next asked for. Changes to single characters are kept apart and mixed in at drawing, so that
 * moving or tinting one costs no new layout.
 */
#include "engine/text/text.h"

#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/typesetter.h"
#include "engine/ui/rect_transform.h"

namespace vlmr {
namespace {

// In ems.
constexpr float kSlant = 0.2f;
constexpr float kMiddleHeight = 0.33f;
constexpr float kVeilHeight = 0.5f;
constexpr float kInkOverhang = 0.5f;

constexpr float kVeilAlpha = 0.3f;

// Carries a glyph's points, in ems, into the text's space.
struct GlyphFrame {
  Vec2 origin;
  float size = 0;
  float slant = 0;

  Quad Place(const Rect& rect, Color color) const {
    const auto corner = [&](Vec2 uv) {
      // The slant moves a point sideways by its height over the baseline: at 0.2, a corner 0.5 em
      // up goes 0.1 em to the right, and one on the baseline stays.
      const Vec2 point = rect.Min() + rect.Size() * uv;
      return Vertex{Vec3(origin + Vec2(point.x + point.y * slant, point.y) * size, 0), uv, color};
    };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
  }
};

GlyphFrame FrameOf(const TextCharacter& character, float scale, Vec2 offset) {
  // Moves the origin so that the middle stays put. With an advance of 10, a size of 20 and a scale
  // of 2, the middle is (5, 6.6) and the origin moves by (-5, -6.6).
  const Vec2 middle(character.advance / 2, character.size * kMiddleHeight);
  return {character.origin + middle * (1 - scale) + offset, character.size * scale};
}

}  // namespace

Text::Text(std::string text, const TextStyle& style, Color color)
    : _text(std::move(text)), _style(style) {
  SetColor(color);
}

// Stands here because the header only declares Typesetter, which must be complete where the
// unique_ptr deletes it.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _looks.clear();
  Invalidate();
  // Last, so that a listener that asks for the layout gets that of the new text.
  textChanged.Emit();
}

void Text::SetStyle(const TextStyle& style) {
  if (style == _style) return;
  _style = style;
  Invalidate();
}

void Text::SetFont(Font font) {
  TextStyle style = _style;
  style.font = font;
  SetStyle(style);
}

void Text::SetFontSize(float size) {
  TextStyle style = _style;
  style.size = size;
  SetStyle(style);
}

void Text::Invalidate() {
  _typesetter.reset();
  // Without this, Layout() would go on giving the old arrangement for as long as the box stays the
  // same.
  _arrangedBox.reset();
  MarkLayoutDirty(Object());
}

RectTransform* Text::FindRect() const {
  if (!_rect) _rect = Object().Get<RectTransform>();
  return _rect.Get();
}

Rect Text::Box() const {
  const RectTransform* rect = FindRect();
  return rect ? rect->LocalRect() : Rect::FromCenter({0, 0}, _boxSize);
}

void Text::SetBoxSize(Vec2 size) {
  _boxSize = size;
  if (RectTransform* rect = FindRect()) rect->SetSize(size);
}

Typesetter& Text::Shaped() const {
  if (!_typesetter) _typesetter = std::make_unique<Typesetter>(_text, _style);
  return *_typesetter;
}

const TextLayout& Text::Layout() const {
  const Rect box = Box();
  if (_arrangedBox != box) Shaped().Arrange(box, _layout);
  _arrangedBox = box;
  return _layout;
}

Vec2 Text::PreferredSize() const { return {Shaped().Measure().x, Shaped().Measure(Box().width).y}; }

SizeWish Text::Measure(Axis axis) {
  // The height depends on the present width, so the width must be settled before the vertical axis
  // is asked for.
  return {.preferred = Shaped().Measure(axis == kHorizontal ? 0 : Box().width)[axis]};
}

void Text::OnEnable() { MarkLayoutDirty(Object()); }

void Text::OnDisable() { MarkLayoutDirty(Object()); }

Text::CharacterLook Text::LookOf(int index) const {
  return index >= 0 && index < std::ssize(_looks) ? _looks[index] : CharacterLook();
}

Text::CharacterLook* Text::EditLook(int index) {
  _looks.resize(Shaped().Characters().size());
  return index >= 0 && index < std::ssize(_looks) ? &_looks[index] : nullptr;
}

Color Text::CharacterColor(int index) const {
  const auto characters = Shaped().Characters();
  const CharacterLook look = LookOf(index);
  std::optional<Color> own = look.color;
  if (!own && index >= 0 && index < std::ssize(characters)) own = characters[index].color;
  // The text's own alpha is left out here, because Draw applies it to the whole list. With a text
  // at 0.5 and a look at 0.4, this gives 0.4 and the glyph is drawn at 0.2.
  const Color color = own.value_or(GetColor().WithAlpha(1));
  return color.WithAlpha(look.alpha.value_or(color.a));
}

void Text::SetCharacterColor(int index, Color color) {
  if (CharacterLook* look = EditLook(index)) look->color = color;
  // Also replaces an alpha that was set earlier, which would otherwise win over the new colour's.
  SetCharacterAlpha(index, color.a);
}

void Text::SetCharacterAlpha(int index, float alpha) {
  if (CharacterLook* look = EditLook(index)) look->alpha = alpha;
}

void Text::SetCharacterScale(int index, float scale) {
  if (CharacterLook* look = EditLook(index)) look->scale = scale;
}

void Text::SetCharacterOffset(int index, Vec2 offset) {
  if (CharacterLook* look = EditLook(index)) look->offset = offset;
}

Bounds Text::LocalBounds() const {
  const TextLayout& layout = Layout();
  float reach = 0;
  for (const CharacterLook& look : _looks) {
    // In a text of size 20, a character at scale 2 adds 20. One that only shrinks adds nothing,
    // since reach starts at 0.
    reach = std::max(reach, Length(look.offset) + (std::abs(look.scale) - 1) * layout.size);
  }
  reach += layout.size * kInkOverhang;
  return {Vec3(layout.extent.Min() - reach, 0), Vec3(layout.extent.Max() + reach, 0)};
}

void Text::Draw(DrawList& list) {
  if (_text.empty() || _visibleCharacters <= 0 || GetColor().a <= 0) return;
  list.SetColor(kWhite.WithAlpha(GetColor().a));
  if (_style.font == Font::Veiled) {
    DrawVeil(list);
  } else {
    DrawGlyphs(list);
  }
}

void Text::DrawGlyphs(DrawList& list) const {
  const TextLayout& layout = Layout();
  // How many pixels one unit of the text covers at its middle, so that glyph pictures are asked
  // for at their size on screen.
  const float pixelsPerUnit = Length(Vec3(Object().LocalToWorld()[1])) /
                              list.PixelSizeAt(Object().ToWorld(Vec3(layout.extent.Center(), 0)));
  GlyphCache& cache = Service<GlyphCache>();
  for (const Typesetter::Glyph& glyph : Shaped().Glyphs()) {
    if (glyph.character >= _visibleCharacters) break;
    const TextCharacter& character = layout.characters[glyph.character];
    const CharacterLook look = LookOf(glyph.character);
    const Color color = CharacterColor(glyph.character);
    if (color.a <= 0 || look.scale == 0) continue;
    const GlyphPicture& picture =
        cache.Get(*glyph.font.face, glyph.id, character.size * pixelsPerUnit);
    if (!picture.sprite) continue;

    GlyphFrame frame = FrameOf(character, look.scale, look.offset);
    frame.origin += glyph.offset * frame.size;
    frame.slant = glyph.font.slanted ? kSlant : 0;
    list.AddGlyph(picture.sprite, frame.Place(picture.bounds, color), {DistanceMap::kSpread});
  }
}

void Text::DrawVeil(DrawList& list) const {
  // CharacterCount() brings _layout up to date, so it must come before the loop reads it.
  const int count = std::min(CharacterCount(), _visibleCharacters);
  for (int i = 0; i < count; ++i) {
    const TextCharacter& character = _layout.characters[i];
    if (!character.hasInk) continue;
    const Vec2 corner = character.origin;
    const Color color = CharacterColor(i);
    // As wide as the advance, letter spacing included, so that the bars of a word's characters
    // meet in one and blanks leave the gaps.
    list.AddRect({}, {corner.x, corner.y, character.advance, character.size * kVeilHeight},
                 {0, 0, 1, 1}, color.WithAlpha(color.a * kVeilAlpha));
  }
}

Text& AddText(SceneObject& parent, std::string name, std::string text, const TextStyle& style,
              const Placement& placement) {
  return AddRect(parent, std::move(name), placement).Object().Add<Text>(std::move(text), style);
}

}  // namespace vlmr
