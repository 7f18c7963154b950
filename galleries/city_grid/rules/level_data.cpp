/*
 * Works out from a level's index how it looks: its word, colours, distortion and wall thickness,
 * read from the table without changing it. Distortion is blended between the two ends of an
 * interval, and wall thickness follows a straight line through two points. Validate runs these
 * same calculations for the table's levels, so a change to either formula also changes which
 * tables pass.
 */
#include "galleries/city_grid/rules/level_data.h"

#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "galleries/city_grid/rules/camera_shots.h"

namespace vlmr::DarIrovUved {
namespace {

// The differences of two indices are taken in 64 bits: both may be any whole number. Two values
// so far apart that their difference is no float are met in double, and the value lies between
// them.
float ValueAt(int levelIndex, Vec2i indices, Vec2 values) {
  // Also covers an interval of a single level, where the division below would be by zero;
  // DistortionInterval::Validate allows equal indices only with equal values.
  if (values.x == values.y) return values.x;
  const auto apart = [](int from, int to) {
    return static_cast<float>(std::int64_t{to} - std::int64_t{from});
  };
  const float share = apart(indices.x, levelIndex), whole = apart(indices.x, indices.y);
  // Level 11 in the interval 10 to 14, with values from 0 to 1, has share 1 of whole 4 and gets
  // 0.25.
  if (std::isfinite(values.y - values.x)) return values.x + (values.y - values.x) * share / whole;
  return static_cast<float>(values.x + (double{values.y} - values.x) * share / whole);
}

}  // namespace

void DistortionInterval::Validate() const {
  const bool constant = DistortionStartEndValue.x == DistortionStartEndValue.y &&
                        ScaleStartEndValue.x == ScaleStartEndValue.y;
  Require(constant || DistortionStartEndIndex.x != DistortionStartEndIndex.y,
          "DistortionStartEndIndex", "two different levels, since the values differ");
}

std::string NYCityLevelData::TermOf(int levelIndex) const {
  return levelIndex >= 0 && levelIndex < std::ssize(WordsPerLevel) ? WordsPerLevel[levelIndex] : "";
}

Color NYCityLevelData::BackgroundColorOf(int levelIndex) const {
  // Tested first, so black wins where it overlaps the park.
  if (levelIndex >= BlackBackgroundStartIndex) return BlackBackgroundColor;
  const bool inPark =
      levelIndex >= CentralParkLevelLevelIndexStart && levelIndex <= CentralParkLevelLevelIndexEnd;
  return inPark ? CentralParkBackgroundColor : DefaultBackgroundColor;
}

bool NYCityLevelData::IsDark(int levelIndex) const {
  // From the black start on, the table is not looked at; below it, an index without a level makes
  // at() throw.
  return levelIndex >= BlackBackgroundStartIndex || levels.at(levelIndex).IsNight;
}

Color NYCityLevelData::TextColorOf(int levelIndex) const {
  return levelIndex < BlackBackgroundStartIndex ? TextColorDefault : TextColorBlackBackground;
}

Distortion NYCityLevelData::DistortionOf(int levelIndex) const {
  Distortion distortion;
  for (const DistortionInterval& interval : Distortions) {
    const Vec2i indices = interval.DistortionStartEndIndex;
    // Both ends belong to the interval, and one whose first index is above its last holds no
    // level.
    if (levelIndex < indices.x || levelIndex > indices.y) continue;
    distortion = {ValueAt(levelIndex, indices, interval.DistortionStartEndValue),
                  ValueAt(levelIndex, indices, interval.ScaleStartEndValue)};
  }
  return distortion;
}

// With thickness 0.1 at 9 rows and 0.3 at 29, the slope is 0.01 and 19 rows give 0.2. Nothing is
// clamped, so rows outside the two points continue the line.
float NYCityLevelData::WallThicknessForNrOfRows(int rows) const {
  const float slope =
      (WallThicknessMinMax.y - WallThicknessMinMax.x) / (RowsMinMax.y - RowsMinMax.x);
  return slope * static_cast<float>(rows) + (WallThicknessMinMax.y - RowsMinMax.y * slope);
}

// Leaves out the end index, which BackgroundColorOf still paints as park.
bool NYCityLevelData::IsCentralParkLevel(int levelIndex) const {
  return levelIndex >= CentralParkLevelLevelIndexStart &&
         levelIndex < CentralParkLevelLevelIndexEnd;
}

bool NYCityLevelData::IsLastCentralParkLevel(int levelIndex) const {
  return levelIndex == CentralParkLevelLevelIndexEnd;
}

void NYCityLevelData::Validate() const {
  Require(!levels.empty(), "levels", "at least one level");
  // Has to come before the thickness check, whose slope divides by this difference.
  Require(RowsMinMax.x != RowsMinMax.y, "RowsMinMax", "two different numbers");
  for (const NYCGridDetails& level : levels) {
    Require(std::abs(WallThicknessForNrOfRows(level.Rows)) < 0.5f, "WallThicknessMinMax",
            "a wall less than half a cell thick on every level's rows");
  }
  for (int index = 0; index < Count(); ++index) {
    const CameraState camera = levels[index].CameraState;
    const float most = MostZoomSeenWhole(camera, levels[index].Rows);
    Require(DistortionOf(index).scale <= most, "Distortions",
            fmt::format("a zoom of at most {:g} on level {}, whose camera shows what the player "
                        "needs within that",
                        most, index + 1));
  }
}

}  // namespace vlmr::DarIrovUved
