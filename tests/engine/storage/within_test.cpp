/*
 * Checks number fields that carry their allowed range in their type: reading JSON refuses a value
 * outside the range, keeps the field's default and reports why. Accepted values then take part in
 * arithmetic, formatting and writing like plain numbers.
 */
#include "engine/storage/within.h"

#include <gmock/gmock.h>

#include "engine/storage/lenient_reading.h"

namespace vlmr {
namespace {

struct Growth {
  // The defaults lie within their ranges and differ from the refused values in the cases, so a
  // kept default is recognisable.
  Within<int, "1..2000"> Leaves = 50;
  Within<float, "0.01..10"> Length = 1;
  Within<Vec2, "1..179"> Angles{80, 100};
  Within<int, "-1..30"> Moves = -1;
  VLMR_FIELDS(Leaves, Length, Angles, Moves)
};

// Collects each report as one line of error and outcome. The callback holds this object's address,
// so it must stay where it was built.
struct Told {
  std::vector<std::string> reports;
  LenientReading reading{UnknownKeys::Refuse, Unread::LeftOut,
                         [this](const JsonError& error, std::string_view outcome) {
                           reports.push_back(fmt::format("{}; {}", error.what(), outcome));
                         }};
};

TEST(Within, AValueOutsideItsRangeKeepsTheDefaultAndIsToldWithTheRange) {
  // 2000000000 fits in an int, so the range refuses it and not the type. 1.5 lies within 1 to 2000
  // but fails earlier, as no whole number. In [80,180] one part is too large, and the whole vector
  // falls back to (80, 100).
  const struct {
    std::string text;
    std::string report;
  } cases[] = {
      {R"({"Leaves": 2000000000})",
       "Leaves: expected a number from 1 to 2000, found 2000000000; kept its default"},
      {R"({"Leaves": 0})", "Leaves: expected a number from 1 to 2000, found 0; kept its default"},
      {R"({"Length": 0})", "Length: expected a number from 0.01 to 10, found 0; kept its default"},
      {R"({"Length": 1e30})",
       "Length: expected a number from 0.01 to 10, found 1e+30; kept its default"},
      {R"({"Angles": [80, 180]})",
       "Angles: expected numbers from 1 to 179, found [80,180]; kept its default"},
      {R"({"Moves": -2})", "Moves: expected a number from -1 to 30, found -2; kept its default"},
      {R"({"Leaves": 1.5})", "Leaves: expected a whole number, found 1.5; kept its default"},
  };
  for (const auto& [text, report] : cases) {
    SCOPED_TRACE(text);
    Told told;
    const auto growth = FromJson<Growth>(Json::Parse(text), told.reading);
    told.reading.Finish();
    EXPECT_THAT(told.reports, testing::ElementsAre(report));
    EXPECT_EQ(growth.Leaves, 50);
    EXPECT_EQ(growth.Length, 1.0f);
    EXPECT_EQ(growth.Angles, Vec2(80, 100));
    EXPECT_EQ(growth.Moves, -1);
  }
}

TEST(Within, TheEndsOfTheRangeAreTakenAndTheFieldActsAsItsNumber) {
  Growth growth = FromJson<Growth>(
      Json::Parse(R"({"Leaves": 2000, "Length": 0.01, "Angles": [1, 179], "Moves": 30})"));
  EXPECT_EQ(growth.Leaves + 1, 2001);
  EXPECT_FLOAT_EQ(growth.Length * 100, 1.0f);
  EXPECT_EQ(growth.Angles.x, 1.0f);
  EXPECT_EQ(growth.Angles.y, 179.0f);
  EXPECT_EQ(fmt::format("{}", growth.Moves), "30");
  EXPECT_EQ(Vec2(2, 3) * growth.Length, Vec2(0.02f, 0.03f));
  EXPECT_EQ(growth.Length * Vec3(1) - growth.Length, Vec3(0));
  EXPECT_EQ(decltype(growth.Leaves)::kMost, 2000);
  EXPECT_EQ(decltype(growth.Angles)::kLeast, 1.0f);
  // 30 - 31 gives -1, the lowest value allowed, so the result is still in range.
  growth.Moves -= 31;
  EXPECT_EQ(growth.Moves, -1);
  // Length is written as 0.01, not with the extra digits its float would show as a double.
  EXPECT_EQ(ToJson(growth).Dump(),
            R"({"Leaves":2000,"Length":0.01,"Angles":[1.0,179.0],"Moves":-1})");
}

}  // namespace
}  // namespace vlmr
