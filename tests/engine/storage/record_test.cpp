#include "engine/storage/record.h"

#include <gmock/gmock.h>

namespace vlmr {
namespace {

enum class Side { Left = -1, Right = 4 };
VLMR_ENUM_NAMES(Side, Left, Right)
enum class Plain { A, B };

struct Level {
  int Rows = 3;
  Side Start = Side::Left;
  std::vector<Color> Colors;
  VLMR_FIELDS(Rows, Start, Colors)

  void Validate() const { Require(Rows > 0, "Rows", "at least 1"); }
  bool operator==(const Level&) const = default;
};

struct Table {
  std::string title;
  float speed = 1;
  Plain plain = Plain::A;
  Vec2i size;
  std::vector<bool> flags;
  std::optional<Vec3> offset;
  std::map<std::string, std::array<int, 2>> ranges;
  std::vector<Level> levels;
  VLMR_FIELDS(title, speed, plain, size, flags, offset, ranges, levels)

  bool operator==(const Table&) const = default;
};

std::string ProblemWith(const std::string& text) {
  try {
    FromJson<Table>(Json::Parse(text));
    return "none";
  } catch (const JsonError& error) {
    return error.what();
  }
}

TEST(Record, SurvivesTheTripThroughText) {
  const Table table{"Été \"1\"",   0.1f,          Plain::B,        {2, -3},
                    {true, false}, Vec3(1, 2, 3), {{"a", {1, 2}}}, {{5, Side::Right, {kWhite}}}};
  const std::string text = ToJson(table).Dump();
  EXPECT_THAT(text, testing::HasSubstr(R"("speed":0.1,"plain":1,"size":[2,-3])"));
  EXPECT_EQ(FromJson<Table>(Json::Parse(text)), table);
}

TEST(Record, ReadsWhatADesignerWrites) {
  const Json json = Json::Parse(R"({"Start": "Right", /* brick */ "Colors": ["#D7352B"]})");
  EXPECT_EQ(FromJson<Level>(json), (Level{3, Side::Right, {palette::kRed}}));
}

TEST(Record, NamesThePlaceAndTheExpectation) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"levels": [{}, {"Rows": 1.5}]})", "levels[1].Rows: expected a whole number, found 1.5"},
      {R"({"levels": [{"Rows": 0}]})", "levels[0].Rows: expected at least 1"},
      {R"({"levels": [{"Rows": 4294967297}]})", "levels[0].Rows: expected a number from"},
      {R"({"levels": [{"Row": 1}]})", "levels[0].Row: unknown key"},
      {R"({"levels": [{"Start": 2}]})", "levels[0].Start: expected one of Left, Right, found 2"},
      {R"({"levels": [{"Colors": ["red"]}]})", "levels[0].Colors[0]: expected a colour"},
      {R"({"size": [1, 2, 3]})", "size: expected a list of 2, found a list of 3"},
      {R"({"speed": 1e300})", "speed: expected a smaller number"},
      {"{\n\"title\" 1}", "line 2"},
      {std::string(100'000, '['), "nested too deeply"},
  };
  for (const auto& [text, problem] : cases) {
    EXPECT_THAT(ProblemWith(text), testing::HasSubstr(problem));
  }
}

TEST(Record, WritesBrokenTextSoThatItCanBeReadBack) {
  EXPECT_EQ(FromJson<std::string>(Json::Parse(ToJson("a\xFF").Dump())), "a\uFFFD");
}

}  // namespace
}  // namespace vlmr
