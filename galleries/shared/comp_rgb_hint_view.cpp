#include "galleries/shared/comp_rgb_hint_view.h"

#include "engine/render/draw_group.h"
#include "engine/render/sprite_renderer.h"

namespace vlmr {
namespace {

SpriteRenderer& AddDisc(SceneObject& marker, std::string name, float diameter, Color color) {
  auto& disc =
      marker.AddChild(std::move(name)).Add<SpriteRenderer>(Sprite::Load("menus/disc"), color);
  disc.SetSize(Vec2(diameter));
  return disc;
}

}  // namespace

void CompRGBHintView::LateUpdate() {
  const Color label = _text->GetColor();
  const bool light = 0.3f * label.r + 0.59f * label.g + 0.11f * label.b > 0.55f;
  if (disc) disc->SetColor(light ? palette::kInk : lightDisc);
}

Template<CompRGBHintView> HintMarkerTemplate(int sortingOrder) {
  return {"HintMarker", [sortingOrder](SceneObject& object) -> CompRGBHintView& {
            object.Add<DrawGroup>().sortingOrder = sortingOrder;
            AddDisc(object, "Halo", 1, palette::kCanvas);
            AddDisc(object, "Ring", 0.94f, palette::kInk);
            SpriteRenderer& disc = AddDisc(object, "Disc", 0.82f, palette::kCanvas);
            auto& view = object.Add<CompRGBHintView>(object.AddChild("Number").Add<Text>(
                "", TextStyle{.font = Font::Title, .size = 0.56f}));
            view.disc = disc;
            return view;
          }};
}

}  // namespace vlmr
