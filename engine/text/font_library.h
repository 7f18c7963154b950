// The service that knows which file serves which font, and opens each when it is first needed.
#pragma once

#include <map>
#include <string_view>

#include "engine/text/font_face.h"
#include "engine/text/text_style.h"

namespace vlmr {

struct FontChoice {
  const FontFace* face = nullptr;
  bool slanted = false;  // The family has no such italic, so the upright face is to be sheared.

  bool operator==(const FontChoice&) const = default;
};

class FontLibrary {
 public:
  FontChoice Choose(Font font, bool bold, bool italic);
  // The same, but from Label when only that has the character.
  FontChoice ChooseFor(char32_t character, Font font, bool bold, bool italic);

 private:
  std::map<std::string_view, FontFace> _faces;  // By file name.
};

}  // namespace vlmr
