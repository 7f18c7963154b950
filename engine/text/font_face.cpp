/*
 * Reads one font file through two libraries that share its bytes: HarfBuzz finds and places the
 * glyphs, FreeType supplies their outlines. Both are asked for font units, and _emsPerUnit
 * converts the results. Shape yields the glyph ids that Outline expects; Outline then has the
 * curves cut into straight segments, ready for a DistanceMap.
 */
#include "engine/text/font_face.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <array>

#include "engine/base/log.h"
#include "engine/base/owned.h"

namespace vlmr {
namespace {

// The value 0 turns a feature off, here over the whole text.
constexpr hb_feature_t Without(hb_tag_t feature) {
  return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}
constexpr hb_feature_t kFeatures[] = {Without(HB_TAG('l', 'i', 'g', 'a')),
                                      Without(HB_TAG('c', 'l', 'i', 'g')),
                                      Without(HB_TAG('c', 'a', 'l', 't'))};

// Turns an outline's curves into short straight segments.
class OutlineTracer {
 public:
  explicit OutlineTracer(float pixelsPerUnit) : _scale(pixelsPerUnit) {}

  // FreeType walks the outline and calls the four functions below, passing the tracer along as
  // self. It also closes each contour with a line to its start, so the segments form loops. The
  // segments are moved out, so a tracer serves for one outline.
  std::vector<OutlineSegment> Trace(FT_Outline& outline) {
    const FT_Outline_Funcs steps{MoveTo, LineTo, ConicTo, CubicTo};
    if (FT_Outline_Decompose(&outline, &steps, this) != 0) return {};
    return std::move(_segments);
  }

 private:
  using Point = const FT_Vector*;

  // Starts a contour: the pen jumps without leaving a segment.
  static int MoveTo(Point to, void* self) {
    auto& tracer = *static_cast<OutlineTracer*>(self);
    tracer._pen = tracer.Scaled(to);
    return 0;
  }
  static int LineTo(Point to, void* self) { return Follow(self, to); }
  static int ConicTo(Point a, Point to, void* self) { return Follow(self, a, to); }
  static int CubicTo(Point a, Point b, Point to, void* self) { return Follow(self, a, b, to); }

  // Lines and both kinds of curve meet here. The pen, where the last piece ended, becomes the
  // first control point, so 2, 3 or 4 points reach AddCurve.
  static int Follow(void* self, auto... points) {
    auto& tracer = *static_cast<OutlineTracer*>(self);
    tracer.AddCurve(std::array{tracer._pen, tracer.Scaled(points)...});
    return 0;
  }

  template <std::size_t kCount>
  void AddCurve(const std::array<Vec2, kCount>& controls) {
    // Enough to stay within a twentieth of a pixel of a quarter circle.
    const float chord = Distance(controls.front(), controls.back());
    // A straight line needs one step. For curves the count grows with the root of the chord: 9
    // pixels give 1 + 2 * 3 = 7 steps.
    const int steps = kCount == 2 ? 1 : 1 + static_cast<int>(2 * std::sqrt(chord));
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      std::array points = controls;
      // De Casteljau's method: each round blends neighbouring points and leaves one fewer, until
      // the first is the point on the curve at t. At t = 1 that is exactly the last control point,
      // so the next piece joins without a gap.
      for (std::size_t left = kCount - 1; left > 0; --left) {
        for (std::size_t i = 0; i < left; ++i) points[i] = points[i] * (1 - t) + points[i + 1] * t;
      }
      _segments.push_back({_pen, points.front()});
      _pen = points.front();
    }
  }

  Vec2 Scaled(Point point) const { return Vec2(point->x, point->y) * _scale; }

  float _scale;
  Vec2 _pen;
  std::vector<OutlineSegment> _segments;
};

}  // namespace

// The order matters, because members are destroyed from last to first: FreeType closes its face
// while the bytes in file still exist.
struct FontFace::Libraries {
  Owned<hb_blob_t, hb_blob_destroy> file;
  Owned<hb_font_t, hb_font_destroy> shaper;
  Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
  FT_Face outlines = nullptr;  // Owned by freeType; reads from file.
};

FontFace::FontFace(const std::string& path) : _libraries(std::make_unique<Libraries>()) {
  // These names bind by position, so they must follow the order of the members of Libraries.
  auto& [file, shaper, freeType, outlines] = *_libraries;
  file.reset(hb_blob_create_from_file(path.c_str()));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
  shaper.reset(hb_font_create(face.get()));
  // A new HarfBuzz font is scaled to the face's units per em, so its lengths come in font units.
  // With 1000 units per em, an advance of 500 becomes 0.5 em.
  _emsPerUnit = 1.0f / hb_face_get_upem(face.get());

  hb_codepoint_t capital = 0;
  hb_glyph_extents_t extents{};
  // The top of the H stands for the height of all capitals. In a font without an H, glyph 0 is
  // measured instead.
  hb_font_get_nominal_glyph(shaper.get(), 'H', &capital);
  hb_font_get_glyph_extents(shaper.get(), capital, &extents);
  _capHeight = extents.y_bearing * _emsPerUnit;

  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  freeType.reset(library);
  unsigned length = 0;
  const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file.get(), &length));
  // FreeType does not copy the bytes, so the blob has to outlive the face. On failure outlines
  // stays null, which Outline checks for.
  if (FT_New_Memory_Face(library, bytes, length, 0, &outlines) != 0) {
    LogError("{}: expected a font file", path);
  }
}

// Defined here because the header only declares Libraries, and unique_ptr needs the whole type to
// delete it.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_libraries->shaper.get(), character, &glyph);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text) const {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
  // The index goes in as the cluster, which is how each glyph finds its way back to its character
  // below.
  for (std::size_t i = 0; i < text.size(); ++i) hb_buffer_add(buffer.get(), text[i], i);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  // This level does not merge a mark's cluster with its base character's from the outset, so they
  // can keep separate indices.
  hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_shape(_libraries->shaper.get(), buffer.get(), kFeatures, std::size(kFeatures));

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs[i] = {.id = infos[i].codepoint,
                 .character = static_cast<int>(infos[i].cluster),
                 .offset = Vec2(places[i].x_offset, places[i].y_offset) * _emsPerUnit,
                 .advance = places[i].x_advance * _emsPerUnit};
  }
  return glyphs;
}

std::vector<OutlineSegment> FontFace::Outline(std::uint32_t glyph, int pixelsPerEm) const {
  FT_Face face = _libraries->outlines;
  // Without scaling, the points come in font units, and the tracer scales them: at 64 pixels per
  // em and 1000 units per em, 500 units become 32 pixels. The outline lives in the face's single
  // glyph slot, which the next load overwrites, so it is traced at once.
  if (!face || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
  return OutlineTracer(pixelsPerEm * _emsPerUnit).Trace(face->glyph->outline);
}

}  // namespace vlmr
