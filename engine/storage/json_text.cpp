// Json to and from text. This is the only file that pays for the parser's header.
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/storage/json.h"

namespace vlmr {
namespace {

using Foreign = nlohmann::ordered_json;

// Builds the value from the parser's events, and stops before nesting can exhaust the stack.
class Builder final : public nlohmann::json_sax<Foreign> {
 public:
  Json TakeResult() { return std::move(_result); }

  bool null() override { return Add(Json()); }
  bool boolean(bool value) override { return Add(Json(value)); }
  bool number_integer(std::int64_t value) override { return Add(Json(value)); }
  bool number_unsigned(std::uint64_t value) override {
    if (!std::in_range<std::int64_t>(value)) return Add(Json(static_cast<double>(value)));
    return Add(Json(static_cast<std::int64_t>(value)));
  }
  bool number_float(double value, const std::string&) override { return Add(Json(value)); }
  bool string(std::string& value) override { return Add(Json(std::move(value))); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open(true); }
  bool key(std::string& name) override {
    _open.back().members.push_back({std::move(name), Json()});
    return true;
  }
  bool end_object() override { return Close(Json(std::move(_open.back().members))); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(Json(std::move(_open.back().items))); }

  bool parse_error(std::size_t position, const std::string&,
                   const Foreign::exception& error) override {
    // Without the parser's error code in front, and its echo of the input behind.
    std::string_view message = error.what();
    message.remove_prefix(message.find("] ") + 2);
    _stoppedAt = position;
    throw JsonError("", std::string(message.substr(0, message.find("; last read")).substr(0, 200)));
  }

  // The byte before which the parser gave up.
  std::size_t StoppedAt() const { return _stoppedAt; }

 private:
  struct Container {
    bool isObject;
    Json::Array items;
    Json::Object members;
  };

  bool Open(bool isObject) {
    if (_open.size() == Json::kMaxDepth) throw JsonError("", "nested too deeply");
    _open.push_back({isObject});
    return true;
  }

  bool Close(Json finished) {
    _open.pop_back();
    return Add(std::move(finished));
  }

  bool Add(Json value) {
    if (_open.empty()) {
      _result = std::move(value);
    } else if (_open.back().isObject) {
      _open.back().members.back().value = std::move(value);
    } else {
      _open.back().items.push_back(std::move(value));
    }
    return true;
  }

  std::vector<Container> _open;
  Json _result;
  std::size_t _stoppedAt = 0;
};

struct Attempt {
  std::optional<Json> value;
  std::optional<JsonError> error;
  std::size_t stoppedAt = 0;
};

Attempt TryParse(std::string_view text) {
  Builder builder;
  try {
    Foreign::sax_parse(text, &builder, Foreign::input_format_t::json, /*strict=*/true,
                       /*ignore_comments=*/true);
    return {builder.TakeResult(), std::nullopt, text.size()};
  } catch (const JsonError& error) {
    // The parser counts from 1; a stop at the end may lie one past it.
    return {std::nullopt, error,
            std::min(std::max<std::size_t>(builder.StoppedAt(), 1) - 1, text.size())};
  }
}

std::string LineAndColumn(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, offset);
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t column = lineStart == std::string_view::npos ? offset : offset - lineStart - 1;
  return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1, column + 1);
}

// A change of punctuation that a person may have missed: `erase` bytes at `at` give way to
// `insert`.
struct Mend {
  std::size_t at;
  std::size_t erase;
  std::string_view insert;

  std::string AppliedTo(std::string_view text) const {
    return std::string(text.substr(0, at)).append(insert).append(text.substr(at + erase));
  }
  std::string Describe(std::string_view text) const {
    const std::string place = LineAndColumn(text, at);
    if (erase == 0) return fmt::format("read as if \"{}\" stood at {}", insert, place);
    if (insert.empty())
      return fmt::format("read without the \"{}\" at {}", text.substr(at, erase), place);
    return fmt::format("read with \"{}\" for the \"{}\" at {}", insert, text.substr(at, erase),
                       place);
  }
};

// The last byte before `offset` that is neither blank nor in a comment, if any.
std::optional<std::size_t> LastMark(std::string_view text, std::size_t offset) {
  while (offset > 0) {
    const char mark = text[--offset];
    if (mark == ' ' || mark == '\t' || mark == '\n' || mark == '\r') continue;
    return offset;
  }
  return std::nullopt;
}

// The parser stops on the last byte of the token that it did not expect: the start of that token.
std::size_t TokenStart(std::string_view text, std::size_t stop) {
  if (stop >= text.size()) return stop;
  if (text[stop] == '"') {
    for (std::size_t at = stop; at-- > 0;) {
      if (text[at] == '"' && (at == 0 || text[at - 1] != '\\')) return at;
    }
    return stop;
  }
  const auto inWord = [](char mark) {
    return std::isalnum(static_cast<unsigned char>(mark)) || mark == '.' || mark == '-' ||
           mark == '+';
  };
  while (stop > 0 && inWord(text[stop]) && inWord(text[stop - 1])) --stop;
  return stop;
}

// In the order in which they are preferred: what closes or separates before what takes away.
std::vector<Mend> MendsAt(std::string_view text, std::size_t stoppedAt) {
  const std::size_t stop = TokenStart(text, stoppedAt);
  std::vector<Mend> mends{{stop, 0, ","}, {stop, 0, "]"}, {stop, 0, "}"}};
  // A list or an object that was not closed is seen only at the next entry, behind a comma.
  const std::size_t comma = text.substr(0, stop).rfind(',');
  if (comma != std::string_view::npos) {
    mends.push_back({comma, 1, "],"});
    mends.push_back({comma, 1, "},"});
  }
  if (const auto mark = LastMark(text, stop); mark && text[*mark] == ',') {
    mends.push_back({*mark, 1, ""});
  }
  if (stop < text.size()) mends.push_back({stop, 1, ""});
  return mends;
}

Foreign ToForeign(const Json& value) {
  if (const auto* flag = value.If<bool>()) return *flag;
  if (const auto* whole = value.If<std::int64_t>()) return *whole;
  if (const auto* number = value.If<double>()) return *number;
  if (const auto* text = value.If<std::string>()) return *text;
  Foreign result;
  if (const auto* items = value.If<Json::Array>()) {
    result = Foreign::array();
    for (const Json& item : *items) result.push_back(ToForeign(item));
  } else if (const auto* members = value.If<Json::Object>()) {
    result = Foreign::object();
    for (const Json::Member& member : *members) result[member.key] = ToForeign(member.value);
  }
  return result;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  Attempt attempt = TryParse(text);
  if (!attempt.value) throw *attempt.error;
  return std::move(*attempt.value);
}

Json Json::ParseMending(std::string_view original, const MendReport& report) {
  constexpr int kMostMends = 8;
  std::string text(original);
  Attempt attempt = TryParse(text);
  for (int mends = 0; !attempt.value && mends < kMostMends; ++mends) {
    // The mend that lets the parser go furthest, measured in the text as it was.
    std::optional<Mend> best;
    Attempt bestAttempt;
    std::ptrdiff_t bestReach = static_cast<std::ptrdiff_t>(attempt.stoppedAt);
    for (const Mend& mend : MendsAt(text, attempt.stoppedAt)) {
      const std::string mended = mend.AppliedTo(text);
      Attempt trial = TryParse(mended);
      const std::ptrdiff_t shift =
          std::ssize(mend.insert) - static_cast<std::ptrdiff_t>(mend.erase);
      const std::ptrdiff_t reach =
          trial.value ? PTRDIFF_MAX : static_cast<std::ptrdiff_t>(trial.stoppedAt) - shift;
      if (reach <= bestReach) continue;
      best = mend;
      bestAttempt = std::move(trial);
      bestReach = reach;
    }
    if (!best) break;
    report(*attempt.error, best->Describe(text));
    text = best->AppliedTo(text);
    attempt = std::move(bestAttempt);
  }
  if (!attempt.value) throw *attempt.error;
  return std::move(*attempt.value);
}

std::string Json::Dump() const {
  return ToForeign(*this).dump(-1, ' ', false, Foreign::error_handler_t::replace);
}

}  // namespace vlmr
