/*
 * Checks what Json keeps, describes and writes at the edges of its format: numbers out of range,
 * nesting past kMaxDepth, broken UTF-8 and keys written more than once. The tests parse a text or
 * build a value, look at single values within it, and compare what Dump writes, often parsing that
 * again to see that nothing was lost or moved.
 */
#include "engine/storage/json.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace vlmr {
namespace {

// If answers a pointer, so a held false or 0 counts as well. False is left for a value that merely
// marks its place: a number out of range or a part nested too deep.
bool IsOfAType(const Json& value) {
  return value.IsNull() || value.If<bool>() || value.If<std::int64_t>() || value.If<double>() ||
         value.If<std::string>() || value.If<Json::Array>() || value.If<Json::Object>();
}

TEST(Json, ANumberThatNoTypeHoldsStaysInItsPlaceAsItStood) {
  struct Case {
    std::string number;
    std::string described;
  };
  // With 401 digits it is too long to be quoted, so Describe leaves the digits out, while Dump
  // still writes them all.
  const std::string longest = "1" + std::string(400, '0');
  // The whole numbers stand one past a limit: 9223372036854775808 is one above the largest signed
  // 64-bit value, and -9223372036854775809 one below the smallest. They are not rounded to a
  // double.
  const Case cases[] = {
      {"1e400", "a number too large (1e400)"},
      {"-1.5E+309", "a number too large (-1.5E+309)"},
      {"9223372036854775808", "a number too large (9223372036854775808)"},
      {"18446744073709551616", "a number too large (18446744073709551616)"},
      {"-9223372036854775809", "a number too large (-9223372036854775809)"},
      {longest, "a number too large"},
  };
  for (const Case& test : cases) {
    const std::string text = "[" + test.number + ", 1e-400, 2]";
    const Json json = Json::Parse(text);
    const Json& number = json.If<Json::Array>()->front();
    EXPECT_FALSE(IsOfAType(number)) << text;
    EXPECT_EQ(number.Describe(), test.described) << text;
    // Written back with the same digits; a number too small for a double is still 0.
    EXPECT_EQ(json.Dump(), "[" + test.number + ",0.0,2]") << text;
    EXPECT_EQ(Json::Parse(json.Dump()), json) << text;
  }
}

// The value at kMaxDepth + 1, below the first key.
const Json* Deepest(const Json& json, std::string_view key) {
  const Json* deepest = json.Find(key);
  // The outer object is depth 1 and the value under the key depth 2, so 63 steps to the first
  // child end at depth 65. A value of no type met on the way gives null, as the limit then struck
  // too early. Each level passed must be a list or an object with an entry, since front() is taken
  // unchecked.
  for (std::size_t depth = 2; deepest && depth <= Json::kMaxDepth; ++depth) {
    if (!IsOfAType(*deepest)) return nullptr;
    deepest = deepest->If<Json::Array>() ? &deepest->If<Json::Array>()->front()
                                         : &deepest->If<Json::Object>()->front().value;
  }
  return deepest;
}

TEST(Json, AValueNestedTooDeepStandsInItsPlaceAndIsWrittenAsNull) {
  const auto nested = [](int depth, std::string_view open, std::string_view close) {
    std::string text;
    for (int level = 0; level < depth; ++level) text += open;
    text += "1e400";
    for (int level = 0; level < depth; ++level) text += close;
    return text;
  };
  // In the mixed case 35 pairs make 70 levels. Lists stand at even depths and objects at odd ones,
  // so the value at depth 65 is an object.
  const std::pair<std::string, std::string> cases[] = {
      {nested(70, "[", "]"), "a list nested more than 64 deep"},
      {nested(70, "{\"a\": ", "}"), "an object nested more than 64 deep"},
      {nested(35, "[{\"a\": ", "}]"), "an object nested more than 64 deep"},
  };
  for (const auto& [deep, described] : cases) {
    // What stands behind it is read, numbers that no type holds too.
    const Json json = Json::Parse(R"({"deep": )" + deep + R"(, "after": [1e400, 2]})");
    const Json* deepest = Deepest(json, "deep");
    ASSERT_TRUE(deepest) << deep;
    EXPECT_FALSE(IsOfAType(*deepest)) << deep;
    EXPECT_EQ(deepest->Describe(), described) << deep;
    EXPECT_EQ(json.Find("after")->Dump(), "[1e400,2]") << deep;
    const Json written = Json::Parse(json.Dump());
    ASSERT_TRUE(Deepest(written, "deep")) << deep;
    EXPECT_TRUE(Deepest(written, "deep")->IsNull()) << deep;
  }
}

TEST(Json, DumpWritesAnOrdinaryValueAsItAlwaysHas) {
  // Doubles come back in their shortest digits and keep a ".0" or an exponent, so that they are
  // not read as whole numbers later: 100.0 stays 100.0, and 1e15 becomes 1e+15.
  const Json json = Json::Parse(R"({"n": null, "t": true, "f": false,
    "i": [0, -1, 9223372036854775807, -9223372036854775808],
    "d": [0.1, 1.5, 100.0, -0.0, 1e300, 1e-5, 0.0001, 123456789012345680000.0, 1e15, 1e16,
          2.5e-7, 5e-324, 1.7976931348623157e308],
    "s": ["", "é\"\\/\b\f\n\r\t\u0001\u001f\u007f", "\ud83d\ude00", "a b"],
    "e": [[], {}, [[]], {"": {}}]})");
  EXPECT_EQ(json.Dump(),
            R"({"n":null,"t":true,"f":false,"i":[0,-1,9223372036854775807,-9223372036854775808],)"
            R"("d":[0.1,1.5,100.0,-0.0,1e+300,1e-05,0.0001,1.2345678901234568e+20,1e+15,1e+16,)"
            R"(2.5e-07,5e-324,1.7976931348623157e+308],)"
            R"("s":["","é\"\\/\b\f\n\r\t\u0001\u001f)"
            "\x7F"
            R"(","😀","a b"],"e":[[],{},[[]],{"":{}}]})");
  // A sequence cut short becomes one U+FFFD, however many of its bytes are there: E2 82 gives one,
  // F0 9F 98 gives one. The "(" behind C3 is no part of a sequence and stays.
  const Json broken(Json::Object{{"k\xFF", Json(std::string("a\xC3(\xE2\x82\xF0\x9F\x98"))}});
  EXPECT_EQ(broken.Dump(), "{\"k\uFFFD\":\"a\uFFFD(\uFFFD\uFFFD\"}");
}

TEST(Json, OfAKeyWrittenTwiceTheFirstIsReadAndWritten) {
  std::string many = R"({"a": 1, )";
  for (int key = 0; key < 20; ++key) many += fmt::format(R"("k{}": {}, )", key, key);
  // The text in many ends with ", ", which is cut off before the closing bracket.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"a": 1, "b": 2, "a": 3})", R"({"a":1,"b":2})"},
      {many + R"("a": 3})", many.substr(0, many.size() - 2) + "}"},
  };
  for (const auto& [text, written] : cases) {
    const Json json = Json::Parse(text);
    EXPECT_EQ(*json.Find("a"), Json(std::int64_t{1})) << text;
    EXPECT_EQ(Json::Parse(json.Dump()), Json::Parse(written)) << text;
  }
}

// A key written three times among few or many others: each later member points to the first of
// its key, is counted with it, and is left out when written.
TEST(Json, EachRepeatOfAKeyPointsToTheFirst) {
  for (const int others : {0, 20}) {
    Json::Object members = {{"a", Json(std::int64_t{1})}, {"b", Json(std::int64_t{2})}};
    for (int key = 0; key < others; ++key) members.push_back({fmt::format("k{}", key), Json()});
    const Json::Object firsts = members;
    // The repeats stand at after, after + 1 and after + 2, and belong to members 0, 1 and 0. That
    // makes "a" written three times and "b" twice.
    for (const char* key : {"a", "b", "a"}) members.push_back({key, Json(std::int64_t{3})});
    const std::size_t after = firsts.size();
    const Json::Keys keys(members);
    EXPECT_EQ(keys.RepeatCount(), 3u) << others;
    for (std::size_t index = 0; index < after; ++index) EXPECT_FALSE(keys.IsRepeat(index));
    EXPECT_EQ(keys.FirstOf(after), 0u);
    EXPECT_EQ(keys.FirstOf(after + 1), 1u);
    EXPECT_EQ(keys.FirstOf(after + 2), 0u);
    EXPECT_EQ(keys.TimesWritten(after + 2), 3u);
    EXPECT_EQ(keys.TimesWritten(1), 2u);
    // Counts inside the objects of a list too: three in the first, none in the second.
    EXPECT_EQ(Json::RepeatsWithin(Json(Json::Array{Json(members), Json(firsts)})), 3u);
    EXPECT_EQ(Json(members).Dump(), Json(firsts).Dump()) << others;
  }
  EXPECT_FALSE(Json::Keys({}).HasRepeats());
}

}  // namespace
}  // namespace vlmr
