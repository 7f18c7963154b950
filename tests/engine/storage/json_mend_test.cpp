// A mend gives the value that the text held before its slip, or none. Documents are generated in
// the layouts of the files in data/, comments and blank lines included, and each bracket in turn is
// lost, lost with its line, or doubled.
#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/folders.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/json_text.h"

namespace vlmr {
namespace {

// What ParseMending made of a text.
struct Outcome {
  std::optional<Json> value;
  std::vector<std::string> told;
};

Outcome ReadMending(const std::string& text) {
  Outcome outcome;
  try {
    outcome.value = Json::ParseMending(text, [&](const JsonError& error, const std::string& mend) {
      outcome.told.push_back(std::string(error.what()) + "; " + mend);
    });
  } catch (const JsonError&) {
  }
  return outcome;
}

// Writes a value as a person lays out the files of data/: on one line, with each entry on a line
// of its own and the closing bracket below the line that opens, with the closing bracket behind
// the last entry, or with the entries after the first below it, one letter to the right of the
// opening bracket. Comments and blank lines stand between entries. Notes where each bracket is.
class Writer {
 public:
  explicit Writer(std::mt19937& random) : _random(random) {}

  std::string Write(const Json& value) {
    if (Chance(2)) Put("// A document as a designer writes it.\n");
    if (Chance(4)) Put("// With a second line of comment.\n");
    Value(value, Chance(3) ? Style::Block : Style::Hanging, true);
    Put("\n");
    return _text;
  }
  const std::vector<std::size_t>& Brackets() const { return _brackets; }

 private:
  enum class Style { Inline, Block, BlockEnd, Hanging };

  bool Chance(int outOf) { return _random() % outOf == 0; }
  void Put(std::string_view text) { _text += text; }
  void Bracket(char bracket) {
    _brackets.push_back(_text.size());
    _text += bracket;
  }
  void Line(int column) {
    _text += '\n';
    _text.append(column, ' ');
    _lineStart = column;
  }
  int Column() const {
    const std::size_t newline = _text.rfind('\n');
    return static_cast<int>(_text.size() - (newline == std::string::npos ? 0 : newline + 1));
  }

  static bool Small(const Json& value) {
    if (const auto* items = value.If<Json::Array>()) {
      return items->size() <= 3 && std::ranges::all_of(*items, [](const Json& item) {
               return !item.If<Json::Array>() && !item.If<Json::Object>();
             });
    }
    if (const auto* members = value.If<Json::Object>()) {
      return members->size() <= 2 && std::ranges::all_of(*members, [](const Json::Member& member) {
               return !member.value.If<Json::Array>() && !member.value.If<Json::Object>();
             });
    }
    return true;
  }

  Style Pick(const Json& value, bool blockAllowed) {
    if (Small(value) && !Chance(6)) return Style::Inline;
    if (!blockAllowed) return Chance(2) ? Style::Inline : Style::Hanging;
    switch (_random() % 5) {
      case 0: return Style::Inline;
      case 1: return Style::Hanging;
      case 2: return Style::BlockEnd;
      default: return Style::Block;
    }
  }

  // A block within is allowed where nothing of a list or an object around it follows on a line
  // below it at a column to its left.
  void Value(const Json& value, Style style, bool blockAllowed) {
    const auto* items = value.If<Json::Array>();
    const auto* members = value.If<Json::Object>();
    if (!items && !members) return Put(value.Dump());
    const std::size_t count = items ? items->size() : members->size();
    const auto entry = [&](std::size_t index, Style inner, bool allowed) {
      if (members) {
        Put(Json(members->at(index).key).Dump());
        Put(": ");
        Value(members->at(index).value, inner, allowed);
      } else {
        Value(items->at(index), inner, allowed);
      }
    };
    const auto entryValue = [&](std::size_t index) -> const Json& {
      return members ? members->at(index).value : items->at(index);
    };
    // A bracket on a line of its own is closed on a line of its own.
    if (style == Style::BlockEnd && Column() == _lineStart) style = Style::Block;
    Bracket(items ? '[' : '{');
    if (style == Style::Inline) {
      for (std::size_t index = 0; index < count; ++index) {
        if (index > 0) Put(Chance(30) ? ", /* between */ " : ", ");
        entry(index, Style::Inline, false);
      }
    } else if (style == Style::Hanging) {
      const int column = Column();
      for (std::size_t index = 0; index < count; ++index) {
        if (index > 0) {
          Put(",");
          if (Chance(2)) {
            Line(column);
          } else {
            Put(" ");
          }
        }
        const bool allowed = blockAllowed && index + 1 == count;
        entry(index, Pick(entryValue(index), allowed), allowed);
      }
    } else {
      const int base = _lineStart;
      const int column = base + (Chance(5) ? 4 : 2);
      bool lastInline = false;
      for (std::size_t index = 0; index < count; ++index) {
        const Style inner = Pick(entryValue(index), true);
        const bool isInline = inner == Style::Inline;
        if (index > 0) Put(",");
        if (index > 0 && lastInline && isInline && Chance(2)) {
          Put(" ");
        } else {
          if (index > 0 && Chance(12)) Put(" // the reason for it");
          if (index > 0 && Chance(8)) Put("\n");
          if (Chance(6)) {
            Line(column);
            Put("// what follows: rows [3], columns [3, 7], {\"a\": 1}");
          }
          Line(column);
        }
        entry(index, inner, true);
        lastInline = isInline;
      }
      if (style == Style::Block || count == 0) Line(base);
    }
    Bracket(items ? ']' : '}');
  }

  std::mt19937& _random;
  std::string _text;
  std::vector<std::size_t> _brackets;
  int _lineStart = 0;
};

// Values in the shapes of the files in data/: tables of rows whose keys are shared or not,
// settings with lists and objects within, and small lists and objects inside rows.
class Generator {
 public:
  explicit Generator(std::mt19937& random) : _random(random) {}

  Json Document() {
    switch (_random() % 4) {
      case 0: return Table(0);
      case 1: return Json(Json::Object{{"levels", Table(0)}});
      default: return Settings(0);
    }
  }

 private:
  bool Chance(int outOf) { return _random() % outOf == 0; }
  int Up(int to) { return static_cast<int>(_random() % to); }
  std::string NewKey() { return "key" + std::to_string(_keys++); }

  Json Scalar() {
    switch (Up(7)) {
      case 0: return Json(std::int64_t{Up(300) - 2});
      case 1: return Json(0.25 * Up(20));
      case 2: return Json("Word" + std::to_string(Up(50)) + (Chance(4) ? " No. {0}, [1]" : ""));
      case 3: return Json(Chance(2));
      case 4: {
        Json::Array pair{Json(std::int64_t{Up(12)}), Json(std::int64_t{Up(12)})};
        return Json(std::move(pair));
      }
      case 5:
        return Json(Json::Object{{std::to_string(Up(99)), Json("Block" + std::to_string(Up(3)))}});
      default: return Json(std::int64_t{Up(20)});
    }
  }

  Json Inner(int depth) {
    if (depth >= 3 || !Chance(4)) return Scalar();
    return Chance(2) ? Table(depth + 1) : Settings(depth + 1);
  }

  // With its keys in the order of the pool. Now and then a key is written twice in a row, as a
  // slip of its own that no bracket stands in.
  Json Row(const std::vector<std::string>& pool, int depth) {
    Json::Object members;
    for (const std::string& key : pool) {
      if (members.empty() || Chance(3) != 0) members.push_back({key, Inner(depth)});
    }
    if (Chance(20)) {
      const std::size_t at = Up(static_cast<int>(members.size()));
      members[at].value = Json(std::int64_t{Up(9)});
      members.insert(members.begin() + at + 1, {members[at].key, Json(std::int64_t{Up(9)})});
    }
    return Json(std::move(members));
  }

  Json Table(int depth) {
    const int rows = 1 + Up(4);
    const bool shared = Chance(2);
    std::vector<std::string> pool;
    for (int key = 0, keys = 2 + Up(4); key < keys; ++key) pool.push_back(NewKey());
    Json::Array table;
    for (int row = 0; row < rows; ++row) {
      if (!shared) {
        for (std::string& key : pool) key = NewKey();
      }
      table.push_back(Chance(8) ? Json(Json::Array{Scalar(), Scalar()}) : Row(pool, depth));
    }
    return Json(std::move(table));
  }

  Json Settings(int depth) {
    Json::Object members;
    for (int member = 0, count = 1 + Up(6); member < count; ++member) {
      if (Chance(6)) {
        Json::Array words;
        for (int word = 0, length = Up(5); word < length; ++word) words.push_back(Scalar());
        members.push_back({NewKey(), Json(std::move(words))});
      } else {
        members.push_back({NewKey(), Inner(depth)});
      }
    }
    return Json(std::move(members));
  }

  std::mt19937& _random;
  int _keys = 0;
};

// The line of the bracket at `at`, with its end, when it holds nothing else but a comma.
std::optional<std::pair<std::size_t, std::size_t>> LineOf(const std::string& text, std::size_t at) {
  const std::size_t before = text.rfind('\n', at);
  const std::size_t from = before == std::string::npos ? 0 : before + 1;
  const std::size_t end = text.find('\n', at);
  const std::size_t to = end == std::string::npos ? text.size() : end + 1;
  for (std::size_t index = from; index < to; ++index) {
    if (index != at && text[index] != ' ' && text[index] != ',' && text[index] != '\n') return {};
  }
  return std::pair(from, to);
}

// The texts with one slip: each bracket lost, lost with a line that holds nothing else, or
// doubled.
std::vector<std::string> Slips(const std::string& text, const std::vector<std::size_t>& brackets) {
  std::vector<std::string> slips;
  for (const std::size_t at : brackets) {
    slips.push_back(std::string(text).erase(at, 1));
    if (const auto line = LineOf(text, at)) {
      slips.push_back(std::string(text).erase(line->first, line->second - line->first));
    }
    slips.push_back(std::string(text).insert(at, 1, text[at]));
  }
  return slips;
}

// Each text with one slip reads as `value`, with its mends told, or not at all, with none told.
// Answers how many were mended.
int ExpectOwnValueOrNone(const Json& value, const std::string& text,
                         const std::vector<std::size_t>& brackets) {
  int mended = 0;
  for (const std::string& slip : Slips(text, brackets)) {
    const Outcome outcome = ReadMending(slip);
    if (!outcome.value) {
      EXPECT_THAT(outcome.told, testing::IsEmpty());
      continue;
    }
    ++mended;
    EXPECT_TRUE(*outcome.value == value) << outcome.value->Dump() << "\nof the text:\n"
                                         << text << "\nwith the slip:\n"
                                         << slip;
    EXPECT_THAT(outcome.told, testing::Not(testing::IsEmpty())) << slip;
  }
  return mended;
}

TEST(JsonMend, OneBracketLostOrDoubledGivesTheDocumentsOwnValueOrNone) {
  constexpr int kDocuments = 600;
  std::mt19937 random(20261230);
  std::size_t slips = 0;
  int mended = 0;
  for (int document = 0; document < kDocuments; ++document) {
    const Json value = Generator(random).Document();
    Writer writer(random);
    const std::string text = writer.Write(value);
    ASSERT_EQ(Json::Parse(text), value) << text;
    slips += Slips(text, writer.Brackets()).size();
    mended += ExpectOwnValueOrNone(value, text, writer.Brackets());
  }
  // Losing every such file would keep the rule too: a good share of them are mended.
  EXPECT_GT(mended, slips / 3);
}

TEST(JsonMend, EachFileOfTheGameWithOneBracketLostOrDoubledReadsAsItselfOrNotAtAll) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DataPath(""))) {
    if (entry.path().extension() != ".json") continue;
    ++files;
    const std::string text = ReadFile(entry.path().string());
    std::vector<std::size_t> brackets;
    json_text::ForEachToken(text, [&](json_text::Token token) {
      if (std::string_view("{}[]").find(text[token.start]) != std::string_view::npos) {
        brackets.push_back(token.start);
      }
      return true;
    });
    SCOPED_TRACE(entry.path().string());
    ExpectOwnValueOrNone(Json::Parse(text), text, brackets);
  }
  EXPECT_GT(files, 20);
}

TEST(JsonMend, AKeyThatTheTextHoldsTwiceDoesNotStopAMend) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"a": 1, "a": 2, "rows": [{"b": 1}, "b": 2}]})",
       R"({"a": 1, "a": 2, "rows": [{"b": 1}, {"b": 2}]})"},
      {"[\n  {\"b\": 1, \"b\": 2},\n  {\"b\": 3, \"c\": [4]},\n  \"b\": 5}\n]",
       R"([{"b": 1, "b": 2}, {"b": 3, "c": [4]}, {"b": 5}])"},
  };
  for (const auto& [text, read] : cases) {
    const Outcome outcome = ReadMending(text);
    ASSERT_TRUE(outcome.value) << text;
    EXPECT_TRUE(*outcome.value == Json::Parse(read)) << outcome.value->Dump();
    EXPECT_EQ(outcome.told.size(), 1) << text;
  }
}

}  // namespace
}  // namespace vlmr
