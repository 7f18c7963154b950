/*
 * Maps each place to its fixed names, and a value to a word for the log.
 */
#include "shell/game/gallery_type.h"

namespace vlmr {

PlaceNames NamesOf(GalleryType place) {
  switch (place) {
    // Ends at the empty names below, like a number outside the enum. Without a default, a compiler
    // can warn of a place that has no case.
    case GalleryType::None: break;
    case GalleryType::Title: return {.scene = "Title"};
    case GalleryType::FrontDesk:
      return {"FrontDesk", "GalleryNames/FrontDesk", "galleries/front_desk"};
    case GalleryType::TheStyle:
      return {"CompositionRedBlueYellow", "GalleryNames/TheStyle", "galleries/composition",
              "TheStyle"};
    case GalleryType::ZeduzeDuraru:
      return {"ZeduzeDuraru", "GalleryNames/ZeduzeDuraru", "galleries/boogie_woogie",
              "ZeduzeDuraru"};
    case GalleryType::Suprematism:
      return {"Suprematism", "GalleryNames/Suprematism", "galleries/suprematism", "Suprematism"};
    case GalleryType::RedTree:
      // The save folder differs from the place's name; with another one, existing saves would no
      // longer be found.
      return {"Tree", "GalleryNames/RedTree", "galleries/red_tree", "DorAdeDare"};
    case GalleryType::DarIrovUved:
      return {"DarIrovUved", "GalleryNames/DarIrovUved", "galleries/city_grid", "DarIrovUved"};
  }
  return {};
}

std::string ToString(GalleryType place) {
  const std::string_view name = EnumName(place);
  // A value of 42 gives "42".
  return name.empty() ? std::to_string(static_cast<int>(place)) : std::string(name);
}

}  // namespace vlmr
