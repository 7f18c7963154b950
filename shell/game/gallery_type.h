// The places of the museum. The values are stored in saves.
#pragma once

#include <string>

#include "engine/storage/record.h"

namespace vlmr {

enum class GalleryType {
  None,
  Title,
  FrontDesk,
  TheStyle,      // Composition
  ZeduzeDuraru,  // Boogie Woogie
  Suprematism,
  RedTree,
  DarIrovUved,  // City grid
};
VLMR_ENUM_NAMES(GalleryType, None, Title, FrontDesk, TheStyle, ZeduzeDuraru, Suprematism, RedTree,
                DarIrovUved)

// What a place goes by. A name that it lacks is empty, and so is every name of an invalid value.
struct PlaceNames {
  std::string_view scene;
  std::string_view nameTerm;
  std::string_view icon;
  std::string_view saveFolder;
};
PlaceNames NamesOf(GalleryType place);

// For the log: the value's name, or its number when it has none.
std::string ToString(GalleryType place);

}  // namespace vlmr
