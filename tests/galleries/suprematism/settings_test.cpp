/*
 * Takes the shipped settings, or a short JSON text, makes one part of them unusable and expects a
 * JsonError. The settings go through ExpectRefused, which calls Validate on a spoiled copy, and
 * the texts through ExpectRefusedText, where reading the record must already throw. One test goes
 * the other way and holds the shipped colours to a least distance in lightness.
 */
#include <gmock/gmock.h>

#include "engine/storage/data_file.h"
#include "galleries/suprematism/rules/suprematism_settings.h"
#include "galleries/suprematism/scene/memory_sub_game.h"

namespace vlmr::ORMSK {
namespace {

// Spoils the shipped settings in one way.
template <typename Settings>
void ExpectRefused(auto spoil) {
  // A fresh copy is loaded for each call, so one spoiling never hides behind another.
  Settings settings = TryLoadData<Settings>(Settings::kFile).value();
  spoil(settings);
  EXPECT_THROW(settings.Validate(), JsonError);
}

template <typename Record>
void ExpectRefusedText(std::string_view text) {
  const Json json = Json::Parse(text);
  EXPECT_THROW(FromJson<Record>(json), JsonError) << text;
}

// CIE L*, from 0 to 100.
float Lightness(Color color) {
  const auto linear = [](float channel) { return std::pow((channel + 0.055f) / 1.055f, 2.4f); };
  const float y = 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
  // White has 1 in every channel, so y is 1 and the result 116 - 16 = 100.
  return 116 * std::cbrt(y) - 16;
}

TEST(SuprematismSettings, TheColoursDifferInLightness) {
  const auto settings = TryLoadData<SuprematismSettings>(SuprematismSettings::kFile).value();
  std::vector<float> steps{Lightness(settings.FrontColor), Lightness(palette::kCanvas)};
  for (const Color color : settings.Colors) steps.push_back(Lightness(color));
  std::ranges::sort(steps);
  // Once sorted, it is enough to compare neighbours: if each is more than 8 above the one before,
  // so is every other pair.
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GT(steps[i] - steps[i - 1], 8) << i;
}

TEST(SuprematismSettings, RefusesWhatCouldNotFillEveryLevel) {
  ExpectRefused<SuprematismSettings>([](auto& bad) { bad.Colors.resize(5); });
  ExpectRefused<SuprematismSettings>([](auto& bad) { bad.Generators.clear(); });
  const auto generator = [](auto spoil) {
    PaintingGenerator bad =
        TryLoadData<SuprematismSettings>(SuprematismSettings::kFile).value().Generators.at(0);
    spoil(bad);
    EXPECT_THROW(bad.Validate(), JsonError);
  };
  generator([](auto& bad) { bad.MinMaxGridTiles.x = 8; });
  generator([](auto& bad) { bad.MinMaxRectWidth.x = 1; });
  generator([](auto& bad) { bad.MinMaxRectHeight.x = 1; });
}

TEST(SuprematismSettings, RefusesListsFromWhichNothingCanBePicked) {
  ExpectRefusedText<Suprematism::ColorList>(R"({"Colors": []})");
  ExpectRefusedText<Suprematism::WeightedColorList>(R"({"WeightedColors": []})");
  ExpectRefusedText<Suprematism::WeightedColorList>(
      R"({"WeightedColors": [{"ColorValue": "#FF0000", "Weight": 0}]})");
  // Weights that each fit an int, of a total beyond one, from which a pick cannot draw.
  ExpectRefusedText<Suprematism::WeightedColorList>(
      R"({"WeightedColors": [{"ColorValue": "#FF0000", "Weight": 2147483647},)"
      R"( {"ColorValue": "#00FF00", "Weight": 1}]})");
  ExpectRefused<SubGameSettings>(
      [](auto& bad) { bad.Trapezoids[0].WeightedUseCount = 2147483647; });
  // With UseWeights on, the filled plain list does not count, and the weighted one is missing.
  ExpectRefusedText<Suprematism::ColorModeSettings>(
      R"({"UseWeights": true, "ShapeColors": {"Colors": ["#FF0000"]}})");
  // The circles stay in their list, but a use count of 0 leaves nothing to pick.
  ExpectRefused<SubGameSettings>([](auto& bad) {
    bad.Trapezoids.clear();
    bad.Crosses.clear();
    bad.Polygons.clear();
    bad.Circles[0].WeightedUseCount = 0;
  });
  ExpectRefused<SubGameSettings>(
      [](auto& bad) { bad.UniformColorModes = bad.NonUniformColorModes = {}; });
}

}  // namespace
}  // namespace vlmr::ORMSK
