/*
 * Builds the marker from three stacked discs and a text, and recolours the front disc in each late
 * update to contrast with the colour that the label has by then. The template hands that disc to
 * the component, which leaves the colours alone while it has none.
 */
#include "galleries/shared/comp_rgb_hint_view.h"

#include "engine/render/draw_group.h"
#include "engine/render/sprite_renderer.h"
#include "shell/look/contrast.h"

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
  if (disc) disc->SetColor(IsLight(_text->GetColor()) ? palette::kInk : lightDisc);
}

Template<CompRGBHintView> HintMarkerTemplate(int sortingOrder) {
  return {"HintMarker", [sortingOrder](SceneObject& object) -> CompRGBHintView& {
            object.Add<DrawGroup>().sortingOrder = sortingOrder;
            // The diameters 1, 0.94 and 0.82 leave 0.03 of the halo and 0.06 of the ring to be
            // seen around the front disc.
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
