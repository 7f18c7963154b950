/*
 * Checks how records are read from Json and written to it, and how slips in the text are mended
 * before that. Without a reading, FromJson throws a JsonError at a problem; with a LenientReading
 * it goes on, puts a default or a neighbour in the gap or leaves the entry out, and reports the
 * problem with that outcome. The records declared here have defaults and checks chosen to bring
 * out these outcomes. The last tests mostly call Json::ParseMending directly and compare the
 * value, the mends told and the fault that is left.
 */
#include "engine/storage/record.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/storage/lenient_reading.h"
#include "tests/support/log_capture.h"

namespace vlmr {
namespace {

// Neither value equals its position in the list, so a mix-up of the two would show when Right is
// written and read back.
enum class Side { Left = -1, Right = 4 };
// With its names given, Side is read from a text such as "Right", and the number 2 is refused.
// Plain has no names and is written as its number, so B becomes 1.
VLMR_ENUM_NAMES(Side, Left, Right)
enum class Plain { A, B };

struct Level {
  // A valid default: a row whose Rows is refused can fall back to 3 and stay in the table.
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
  // The order here is also the order in which the message about an unknown key lists the names.
  VLMR_FIELDS(title, speed, plain, size, flags, offset, ranges, levels)

  bool operator==(const Table&) const = default;
};

// A reading as that of a file of data/, which logs each problem with the file's name.
LenientReading Data(std::string file) {
  // The lambda holds its own copy of file, as the reading is used after this function has
  // returned. A logged line is the file, the problem with its place, and then what became of the
  // value.
  return LenientReading(UnknownKeys::Refuse, Unread::LeftOut,
                        [file](const JsonError& error, std::string_view outcome) {
                          LogError("{}: {}; {}", file, error.what(), outcome);
                        });
}

template <typename T>
T ReadAsData(const Json& json) {
  // The reading ends with this call, so a caller finds its reports in the log afterwards.
  LenientReading reading = Data("t.json");
  return FromJson<T>(json, reading);
}

// Reads strictly, without a reading to report to, so a problem ends the read and its message is
// the answer. Faults in the text and faults in a field both arrive as a JsonError.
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
  // 0.1f is written with the digits of the float. Widened to a double first, it would stand as
  // 0.10000000149011612.
  EXPECT_THAT(text, testing::HasSubstr(R"("speed":0.1,"plain":1,"size":[2,-3])"));
  EXPECT_EQ(FromJson<Table>(Json::Parse(text)), table);
}

TEST(Record, ReadsWhatADesignerWrites) {
  // Rows is not given and keeps its 3, and the comment between the members is skipped.
  const Json json = Json::Parse(R"({"Start": "Right", /* brick */ "Colors": ["#D7352B"]})");
  EXPECT_EQ(FromJson<Level>(json), (Level{3, Side::Right, {palette::kRed}}));
}

TEST(Record, NamesThePlaceAndTheExpectation) {
  // 4294967297 is 2^32 + 1: cut down to 32 bits it would be 1 and pass the check on Rows, so the
  // range has to be tested before the value is narrowed. 1e300 fits a double but not the float of
  // speed. The 100,000 nested lists must not exhaust the stack, and the outermost is still
  // described as a list of 1. Left open, the same brackets fail one column past the last of them.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"levels": [{}, {"Rows": 1.5}]})", "levels[1].Rows: expected a whole number, found 1.5"},
      {R"({"levels": [{"Rows": 0}]})", "levels[0].Rows: expected at least 1"},
      {R"({"levels": [{"Rows": 4294967297}]})", "levels[0].Rows: expected a number from"},
      {R"({"levels": [{"Row": 1}]})", "levels[0].Row: unknown key"},
      {R"({"levels": [{"Start": 2}]})", "levels[0].Start: expected one of Left, Right, found 2"},
      {R"({"levels": [{"Colors": ["red"]}]})", "levels[0].Colors[0]: expected a colour"},
      {R"({"size": [1, 2, 3]})", "size: expected a list of 2, found a list of 3"},
      {R"({"speed": 1e300})", "speed: expected a smaller number"},
      // At the first letter of what the parser did not expect.
      {"{\n\"title\" 12}", "line 2, column 9: syntax error while parsing object separator"},
      // A value that no type holds costs only its field.
      {R"({"levels": [{"Rows": 1e400}]})",
       "levels[0].Rows: expected a whole number, found a number too large (1e400)"},
      {R"({"levels": [{"Rows": 9223372036854775808}]})",
       "levels[0].Rows: expected a whole number, found a number too large (9223372036854775808)"},
      {R"({"speed": -1e309})", "speed: expected a number, found a number too large (-1e309)"},
      {R"({"title": 18446744073709551616})",
       "title: expected a text, found a number too large (18446744073709551616)"},
      {"{\"title\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}",
       "title: expected a text, found a list of 1"},
      {std::string(100'000, '['), "line 1, column 100001: syntax error while parsing value"},
  };
  for (const auto& [text, problem] : cases) {
    EXPECT_THAT(ProblemWith(text), testing::HasSubstr(problem));
  }
}

// A row of a table whose index matters, and whose default is no valid row.
struct Stage {
  int Rows = 0;
  // kKeepsItsPlace has a bad row filled from a neighbour. Leaving it out would move the rows
  // behind it to other indexes.
  VLMR_FIELDS(Rows)
  static constexpr bool kKeepsItsPlace = true;
  void Validate() const { Require(Rows > 0, "Rows", "at least 1"); }
};

TEST(Record, WithAReportABadEntryCostsOnlyItselfAndIsReported) {
  struct Case {
    std::string text;
    // Looks at what the case is about, both the value that was refused and something beside it
    // that must have been read.
    std::function<bool(const Table&)> holds;
    // In the order in which they are logged, without the file's name, which is put in front below.
    std::vector<std::string> errors;
  };
  // A refused field goes back to its default and its record stays, so the "x" in row 1 gives Rows
  // 3 and the table keeps three rows. An entry of a plain list or a map has no default to go back
  // to and is left out.
  const Case cases[] = {
      {R"({"levels": [{"Rows": 2}, {"Rows": "x"}, {"Rows": 4}], "speed": 2})",
       [](const Table& t) { return t.speed == 2 && t.levels.size() == 3 && t.levels[1].Rows == 3; },
       {R"(levels[1].Rows: expected a whole number, found "x"; kept its default)"}},
      {R"({"titel": "A", "speed": 2})",
       [](const Table& t) { return t.speed == 2; },
       {"titel: unknown key, expected one of title, speed, plain, size, flags, offset, ranges, "
        "levels; left out"}},
      // Told once, as unknown and doubled.
      {R"({"titel": "A", "speed": 2, "titel": "B"})",
       [](const Table& t) { return t.speed == 2; },
       {"titel: unknown key, written twice, expected one of title, speed, plain, size, flags, "
        "offset, ranges, levels; left out"}},
      {R"({"levels": [{"Rows": 0, "Start": "Right"}]})",
       [](const Table& t) {
         // The check fails after all fields are read, yet it costs just the field that it names:
         // Rows goes back to 3, and Start keeps the Right that was written.
         return t.levels[0] == Level{3, Side::Right, {}};
       },
       {"levels[0].Rows: expected at least 1, found 0; kept its default"}},
      {R"({"flags": [true, 3, false]})",
       [](const Table& t) {
         // The last false moves from index 2 to 1, while the message names the place in the text.
         return t.flags == std::vector{true, false};
       },
       {"flags[1]: expected true or false, found 3; left out"}},
      {R"({"ranges": {"a": [1, 2], "b": [1]}, "title": "T"})",
       [](const Table& t) { return t.ranges.size() == 1 && t.title == "T"; },
       {"ranges.b: expected a list of 2, found a list of 1; left out"}},
      {R"({"levels": [{"Rows": 2, "Start": "Right", "Rows": 5}]})",
       [](const Table& t) {
         // The first value wins, so Rows is 2. The message gives both values, as either may be the
         // one that was meant.
         return t.levels[0] == Level{2, Side::Right, {}};
       },
       {"levels[0].Rows: written twice, first 2, then 5; the first is read"}},
      // The value that is read, and then refused by the record's check.
      {R"({"levels": [{"Rows": 0, "Rows": 5}]})",
       [](const Table& t) { return t.levels[0].Rows == 3; },
       {"levels[0].Rows: written twice, first 0, then 5; the first is read",
        "levels[0].Rows: expected at least 1, found 0; kept its default"}},
      {R"({"ranges": {"a": [1, 2], "a": [3, 4]}})",
       [](const Table& t) {
         return t.ranges.at("a") == std::array{1, 2};
       },
       {"ranges.a: written twice, first a list of 2, then a list of 2; the first is read"}},
      // The first is the one read, though it cannot be: the later one is not read in its place.
      {R"({"ranges": {"a": [1], "a": [3, 4]}})",
       [](const Table& t) { return t.ranges.empty(); },
       {"ranges.a: expected a list of 2, found a list of 1; left out",
        "ranges.a: written twice, first a list of 1, then a list of 2; the first is read"}},
      {R"({"levels": [{"Colors": ["#D7352B", "red"]}]})",
       [](const Table& t) { return t.levels[0].Colors == std::vector{palette::kRed}; },
       {R"(levels[0].Colors[1]: expected a colour such as "#D7352B", found "red"; left out)"}},
      // A component as the screen shows it.
      {R"({"levels": [{"Colors": [[1, 0, 0.5, 0], [2, 0, 0, 1], [0, 0, 0, -0.1]]}]})",
       [](const Table& t) {
         // Both ends of the range are allowed: 1 and 0 pass, while 2 and -0.1 each cost their
         // whole colour.
         return t.levels[0].Colors == std::vector{Color{1, 0, 0.5f, 0}};
       },
       {"levels[0].Colors[1]: expected numbers from 0 to 1, found [2,0,0,1]; left out",
        "levels[0].Colors[2]: expected numbers from 0 to 1, found [0,0,0,-0.1]; left out"}},
  };
  for (const Case& test : cases) {
    // A new capture for each case, so that no message carries over to the next.
    const LogCapture log;
    const Table table = ReadAsData<Table>(Json::Parse(test.text));
    EXPECT_TRUE(test.holds(table)) << test.text;
    std::vector<std::string> errors;
    for (const std::string& error : test.errors) errors.push_back("t.json: " + error);
    // Compares number and order too, so a problem told twice or a message not listed fails the
    // case.
    EXPECT_THAT(log.Errors(), testing::ElementsAreArray(errors)) << test.text;
  }
}

TEST(Record, WithAReportARowThatKeepsItsPlaceCopiesANeighbour) {
  // A bad row copies the good row before it, as in 1, 1, 3. Bad rows at the start have none before
  // them and take the first good one behind, which gives 2, 2, 2, even for the 7 that is no record
  // at all. With no good row to copy, the list comes back empty.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {R"([{"Rows": 1}, {"Rows": -1}, {"Rows": 3}])", {1, 1, 3}},
      {R"([{"Rows": -1}, 7, {"Rows": 2}])", {2, 2, 2}},
      {R"([{"Rows": -1}])", {}},
  };
  for (const auto& [text, rows] : cases) {
    const LogCapture log;
    LenientReading reading = Data("t.json");
    std::vector<int> read;
    for (const Stage& stage : FromJson<std::vector<Stage>>(Json::Parse(text), reading)) {
      read.push_back(stage.Rows);
    }
    reading.Finish();
    EXPECT_EQ(read, rows) << text;
    // The count must match the lines in the log, so that no problem is counted without being told,
    // or told without being counted.
    EXPECT_EQ(reading.Count(), std::ssize(log.Errors())) << text;
  }
  const LogCapture log;
  ReadAsData<std::vector<Stage>>(Json::Parse(R"([{"Rows": 1}, {"Rows": -1}])"));
  // The list is the whole document, so the place starts with the index and no key stands before
  // it.
  EXPECT_THAT(log.Errors(), testing::ElementsAre("t.json: [1].Rows: expected at least 1, found -1; "
                                                 "read as a copy of row 0"));
}

struct Frame {
  // The default fails the check below, so a Frame whose Width cannot be read has nothing valid to
  // fall back to and is lost as a whole.
  int Width = 0;
  VLMR_FIELDS(Width)
  void Validate() const { Require(Width > 0, "Width", "at least 1"); }
};

struct Holder {
  // The value that stays when the part is lost. It differs from the 0 of Frame itself, which shows
  // whose default was kept.
  Frame frame{2};
  int other = 1;
  VLMR_FIELDS(frame, other)
};

TEST(Record, ASlipThatCostsTheWholePartIsToldOnceWithWhatBecameOfThePart) {
  const LogCapture log;
  // "x" is refused and leaves Width at 0, which Validate refuses in turn, so frame stays at 2.
  // Both come from one slip, so one line is logged, without a second one about "at least 1". The
  // member behind it is read as usual.
  const Holder holder = ReadAsData<Holder>(Json::Parse(R"({"frame": {"Width": "x"}, "other": 2})"));
  EXPECT_EQ(holder.frame.Width, 2);
  EXPECT_EQ(holder.other, 2);
  EXPECT_THAT(log.Errors(), testing::ElementsAre("t.json: frame.Width: expected a whole number, "
                                                 "found \"x\"; frame kept its default"));
  // A key written twice tells which value was read, and the check then what was wrong with it.
  const LogCapture doubled;
  // The later 3 would pass the check but is not tried: the first value, 0, is refused and the
  // holder's 2 stays.
  EXPECT_EQ(ReadAsData<Holder>(Json::Parse(R"({"frame": {"Width": 0, "Width": 3}})")).frame.Width,
            2);
  EXPECT_THAT(doubled.Errors(),
              testing::ElementsAre(
                  "t.json: frame.Width: written twice, first 0, then 3; frame kept its default",
                  "t.json: frame.Width: expected at least 1, found 0; kept its default"));
}

TEST(Record, APunctuationMistakeIsMendedWhereTheTextShowsIt) {
  // Each text is paired with what Dump writes once it is mended. Layout decides where brackets
  // alone do not: in the "rows" text, "d" stands in the column of "b", so the second "}" behind
  // {"c": 2 is the one too many, and "d" stays in the first row. In the "all" text, "y" lines up
  // with "x", so the missing "}" belongs before "y", although the parser misses it only at the
  // end.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"a": [1, 2, "b": 3})", R"({"a":[1,2],"b":3})"},         // a list left open
      {R"([{"a": 1, {"a": 2}])", R"([{"a":1},{"a":2}])"},          // an object left open
      {R"({"a": 1 "b": 2})", R"({"a":1,"b":2})"},                  // a comma missing
      {R"([1, 2,])", R"([1,2])"},                                  // a comma too many
      {"{\n  \"a\": {\n    \"b\": 1\n  }\n", R"({"a":{"b":1}})"},  // the end missing
      {R"({"a": 1})", R"({"a":1})"},                               // nothing to mend
      // The last row taken out, a comment behind its comma.
      {"[1, 2, // the last\n]", R"([1,2])"},
      {R"({"a": {"b": 1}, /* b */ })", R"({"a":{"b":1}})"},
      // A row without its "},", then one without its "{".
      {"[{\"a\": 1\n {\"a\": 2}]", R"([{"a":1},{"a":2}])"},
      {"[{\"a\": [1]},\n \"a\": [2]},\n {\"a\": [3]}]", R"([{"a":[1]},{"a":[2]},{"a":[3]}])"},
      {R"([1, 1e400, 2 3])", R"([1,1e400,2,3])"},  // a value that no type holds
      // A bracket too many, and one missing, seen only further on: the layout shows where the
      // rows end.
      {"{\"rows\": [\n  {\"a\": 1,\n   \"b\": {\"c\": 2}},\n   \"d\": 3},\n  {\"a\": 4}\n]}",
       R"({"rows":[{"a":1,"b":{"c":2},"d":3},{"a":4}]})"},
      {"{\n  \"all\": {\n    \"x\": {\"a\": 1,\n          \"b\": [1],\n    \"y\": {\"a\": 2,\n"
       "          \"b\": [2]}}\n}",
       R"({"all":{"x":{"a":1,"b":[1]},"y":{"a":2,"b":[2]}}})"},
      // A list that lost its "[": nothing else reads.
      {R"({"m": "a", "b"]})", R"({"m":["a","b"]})"},
  };
  for (const auto& [text, read] : cases) {
    int mends = 0;
    const Json json =
        Json::ParseMending(text, [&](const JsonError&, const std::string&) { ++mends; });
    EXPECT_EQ(json.Dump(), read) << text;
    // One slip is told as one mend, even where several characters are put in, such as "},". A text
    // without a fault tells none.
    EXPECT_EQ(mends, text == R"({"a": 1})" ? 0 : 1) << text;
  }
}

// Answers each mend as the fault and what was read in its place. A text that stays unreadable adds
// an entry that starts with "lost: ". It is added behind the mends, so a mend told before the
// failure would show as an extra entry.
std::vector<std::string> MendsTold(const std::string& text) {
  std::vector<std::string> told;
  try {
    Json::ParseMending(text, [&](const JsonError& error, const std::string& mend) {
      told.push_back(std::string(error.what()) + "; " + mend);
    });
  } catch (const JsonError& error) {
    told.push_back(std::string("lost: ") + error.what());
  }
  return told;
}

TEST(Record, AMendIsToldAtItsPlaceInTheTextAsWritten) {
  // The fault is where the parser stopped, and the mend where the text is changed, which may be
  // lines earlier. The "é" takes two bytes but counts as one column, so the missing comma is told
  // at column 9 and not 10. In [1 2 3] the second mend is told at column 6, where the 3 was
  // written, and not at 7, where the first added comma would have moved it.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"{\"a\": [1, 2,\n \"b\": 2}",
       {"parse error at line 2, column 5: syntax error while parsing array - unexpected ':'; "
        "expected ']'; read with \"],\" for the \",\" at line 1, column 12"}},
      // Counted in letters.
      {R"({"é": 1 "b": 2})",
       {"parse error at line 1, column 9: syntax error while parsing object - unexpected string "
        "literal; expected '}'; read as if \",\" stood at line 1, column 9"}},
      // Where the bracket is missing, though the parser finds that only at the end.
      {"{\n  \"all\": {\n    \"x\": {\"a\": 1,\n          \"b\": [1],\n    \"y\": {\"a\": 2,\n"
       "          \"b\": [2]}}\n}",
       {"parse error at line 7, column 2: syntax error while parsing object - unexpected end of "
        "input; expected '}'; read with \"},\" for the \",\" at line 4, column 19"}},
      // The second not moved by the first.
      {R"([1 2 3])",
       {"parse error at line 1, column 4: syntax error while parsing array - unexpected number "
        "literal; expected ']'; read as if \",\" stood at line 1, column 4",
        "parse error at line 1, column 6: syntax error while parsing array - unexpected number "
        "literal; expected ']'; read as if \",\" stood at line 1, column 6"}},
  };
  for (const auto& [text, told] : cases) {
    EXPECT_THAT(MendsTold(text), testing::ElementsAreArray(told)) << text;
  }
}

TEST(Record, ATextThatMendsCannotSaveTellsNoMendAndItsFirstFault) {
  // The fault told is the first in the text as written, even if that one could be mended: with the
  // string left open behind a missing comma, the comma's place at column 9 is given. A mend is
  // also refused where two values are equally likely. The last text has the same rows as one that
  // is mended above, but without the indentation that showed where "d" belongs.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"a": "open)", "line 1, column 7: syntax error while parsing value - invalid string"},
      // Mended as far as the string left open.
      {R"({"a": 1 "b": "open})",
       "line 1, column 9: syntax error while parsing object - "
       "unexpected string literal; expected '}'"},
      {"[{\"a\": 1},\n /* {\"a\": 2},\n {\"a\": 3}]",
       "line 2, column 2: syntax error while "
       "parsing value - invalid comment"},
      {"{\"a\": 1 \"b\": 2 /* \"c\": 3}", "line 1, column 9: syntax error while parsing object"},
      // One bracket could make two values of these: [[1]] or [1]; {"a":[1],"b":2} or
      // {"a":1,"b":2}; {"a":{},"b":1} or {"a":{"b":1}}; [[1,2],[3],4] or [[1,2],[3,4]].
      {R"({"a": [1]], "b": 2})", "line 1, column 10: syntax error while parsing object"},
      {"{\"a\": [1,\n \"b\": 2}", "line 2, column 5: syntax error while parsing array"},
      {R"({"a": {"b": 1})", "line 1, column 15: syntax error while parsing object"},
      {"[[1, 2], [3, 4]", "line 1, column 16: syntax error while parsing array"},
      // A row with a "{" too many, or an empty row before it.
      {"[\n  {{\"a\": 1},\n  {\"a\": 2}\n]", "line 2, column 4: syntax error while parsing"},
      // Rows that the layout does not set apart: a third row, or a key of the first?
      {"[\n{\"a\": 1,\n\"b\": {\"c\": 2}},\n\"d\": 3},\n{\"a\": 4}\n]",
       "line 4, column 4: syntax error while parsing array"},
  };
  for (const auto& [text, fault] : cases) {
    // Exactly one entry, so no mend may have been told for a text that was then given up. The
    // start is enough, as some faults are listed without their full wording.
    EXPECT_THAT(MendsTold(text),
                testing::ElementsAre(testing::StartsWith("lost: parse error at " + fault)))
        << text;
  }
}

TEST(Record, WritesBrokenTextSoThatItCanBeReadBack) {
  // The byte FF is not valid UTF-8, and a text with it could not be parsed again. U+FFFD is
  // written in its place, so the text can be read back, though the byte itself is lost.
  EXPECT_EQ(FromJson<std::string>(Json::Parse(ToJson("a\xFF").Dump())), "a\uFFFD");
}

}  // namespace
}  // namespace vlmr
