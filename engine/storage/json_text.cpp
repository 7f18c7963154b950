// Json to and from text: the parse, the re-read of numbers beyond every type, and the writer. This
// is the only file that pays for the parser's header. The mend search is in json_mend.cpp.
//
// The parser's errors are told apart by their id and their message text, as nlohmann_json 3.11
// words them (CMake asks for that version); the tests of the mends quote them.
#include "engine/storage/json_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#include "engine/base/read_number.h"
#include "engine/storage/json.h"

namespace vlmr {
namespace {
using Foreign = nlohmann::ordered_json;
}  // namespace

namespace json_text {
namespace {

Json TooLarge(std::string text) {
  return Json(Json::Unusable{Json::Unusable::Kind::Number, std::move(text)});
}

// A number that the parser cannot hold and that it was given as a stand-in: the how-manieth number
// of the text it is, and its text.
struct StandIn {
  std::size_t number;
  std::string text;
};

// Builds the value from the parser's events. A value nested too deep for the stack to be safe is
// not built but stands as an Unusable, and so do the numbers beyond every type.
class Builder final : public nlohmann::json_sax<Foreign> {
 public:
  explicit Builder(std::span<const StandIn> standIns) : _standIns(standIns) {}

  Json TakeResult() { return std::move(_result); }

  bool null() override { return Add(Json()); }
  bool boolean(bool value) override { return Add(Json(value)); }
  bool number_integer(std::int64_t value) override { return AddNumber(Json(value)); }
  bool number_unsigned(std::uint64_t value) override {
    if (!std::in_range<std::int64_t>(value)) return AddNumber(TooLarge(fmt::format("{}", value)));
    return AddNumber(Json(static_cast<std::int64_t>(value)));
  }
  bool number_float(double value, const std::string& text) override {
    // A whole number beyond 64 bits comes as a double: it keeps its digits instead.
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    if (std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; }))
      return AddNumber(TooLarge(text));
    return AddNumber(Json(value));
  }
  bool string(std::string& value) override { return Add(Json(std::move(value))); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open(Json::Unusable::Kind::Object); }
  bool key(std::string& name) override {
    if (_skipped == 0) _open.back().members.push_back({std::move(name), Json()});
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::Unusable::Kind::List); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string&,
                   const Foreign::exception& error) override {
    // Without the parser's error code and place in front, and its echo of the input behind: the
    // place is told in letters by the caller.
    std::string_view message = error.what();
    message.remove_prefix(message.find("] ") + 2);
    if (message.starts_with("parse error at ")) message.remove_prefix(message.find(": ") + 2);
    _problem = std::string(message.substr(0, message.find("; last read")).substr(0, 200));
    _stoppedAt = position;
    _overflow = error.id == 406;
    return false;
  }

  // The byte before which the parser gave up, counted from 1, and why.
  std::size_t StoppedAt() const { return _stoppedAt; }
  const std::string& Problem() const { return _problem; }
  // Whether it gave up on a number beyond every double.
  bool Overflowed() const { return _overflow; }

 private:
  struct Container {
    bool isObject;
    Json::Array items;
    Json::Object members;
  };

  bool Open(Json::Unusable::Kind kind) {
    if (_skipped > 0 || _open.size() == Json::kMaxDepth) {
      if (_skipped++ == 0) _skippedKind = kind;
      return true;
    }
    _open.push_back({kind == Json::Unusable::Kind::Object});
    return true;
  }

  bool Close() {
    if (_skipped > 0) {
      if (--_skipped > 0) return true;
      return Add(Json(Json::Unusable{_skippedKind, {}}));
    }
    Container finished = std::move(_open.back());
    _open.pop_back();
    return Add(finished.isObject ? Json(std::move(finished.members))
                                 : Json(std::move(finished.items)));
  }

  // Counts every number, those within a value too deep as well, as the stand-ins do.
  bool AddNumber(Json value) {
    if (_nextStandIn < _standIns.size() && _standIns[_nextStandIn].number == _numbers) {
      value = TooLarge(_standIns[_nextStandIn++].text);
    }
    ++_numbers;
    return Add(std::move(value));
  }

  bool Add(Json value) {
    if (_skipped > 0) return true;
    if (_open.empty()) {
      _result = std::move(value);
    } else if (_open.back().isObject) {
      _open.back().members.back().value = std::move(value);
    } else {
      _open.back().items.push_back(std::move(value));
    }
    return true;
  }

  std::span<const StandIn> _standIns;
  std::size_t _nextStandIn = 0;
  std::size_t _numbers = 0;
  std::vector<Container> _open;
  std::size_t _skipped = 0;  // How deep within a value too deep to build.
  Json::Unusable::Kind _skippedKind = Json::Unusable::Kind::List;
  Json _result;
  std::size_t _stoppedAt = 0;
  std::string _problem;
  bool _overflow = false;
};

// The power of ten of a number's first digit that is not 0 ("123" 2, "0.05" -2), or nothing for 0.
std::optional<long long> Magnitude(std::string_view number) {
  constexpr long long kFar = 1'000'000'000'000;
  if (number.starts_with('-')) number.remove_prefix(1);
  long long exponent = 0;
  if (const std::size_t e = number.find_first_of("eE"); e != std::string_view::npos) {
    std::string_view digits = number.substr(e + 1);
    const bool negative = digits.starts_with('-');
    if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
    exponent = std::min(ReadNumber<long long>(digits).value_or(kFar), kFar) * (negative ? -1 : 1);
    number = number.substr(0, e);
  }
  const std::size_t point = std::min(number.find('.'), number.size());
  const std::size_t first = number.find_first_not_of("0.");
  if (first == std::string_view::npos) return std::nullopt;
  const auto from = static_cast<long long>(point) - static_cast<long long>(first);
  return exponent + (first < point ? from - 1 : from);
}

// Whether a number of the text is beyond every double, though valid: too large, not too small.
bool IsTooLarge(std::string_view number) {
  double value = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  return error == std::errc::result_out_of_range && stop == end && Magnitude(number) > 0;
}

Attempt ParseOnce(std::string_view text, std::span<const StandIn> standIns) {
  Builder builder(standIns);
  if (Foreign::sax_parse(text, &builder, Foreign::input_format_t::json, /*strict=*/true,
                         /*ignore_comments=*/true)) {
    return {builder.TakeResult(), {}, text.size()};
  }
  // The parser counts from 1; a stop at the end may lie one past it.
  return {std::nullopt, builder.Problem(),
          std::min(std::max<std::size_t>(builder.StoppedAt(), 1) - 1, text.size()),
          builder.Overflowed()};
}

}  // namespace

Attempt TryParse(std::string_view text) {
  Attempt attempt = ParseOnce(text, {});
  if (!attempt.overflowed) return attempt;
  // The parser gives up on a number beyond every double: it is read again with a stand-in of the
  // same length for each such number, so that every place in the text stays where it was.
  std::string withStandIns(text);
  std::vector<StandIn> standIns;
  std::size_t numbers = 0;
  ForEachToken(text, [&](Token token) {
    const std::string_view word = text.substr(token.start, token.length);
    if (word.front() != '-' && !std::isdigit(static_cast<unsigned char>(word.front()))) return true;
    if (IsTooLarge(word)) {
      standIns.push_back({numbers, std::string(word)});
      withStandIns.replace(token.start, token.length, "0" + std::string(token.length - 1, ' '));
    }
    ++numbers;
    return true;
  });
  return ParseOnce(withStandIns, standIns);
}

std::string LineAndColumn(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, offset);
  const std::size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
  // In letters: the bytes that do not continue one.
  const auto column = std::ranges::count_if(before.substr(lineStart), [](char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  });
  return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1, column + 1);
}

JsonError ParseError(std::string_view text, std::size_t offset, std::string_view problem) {
  return JsonError("", fmt::format("parse error at {}: {}", LineAndColumn(text, offset), problem));
}

std::size_t FaultPlace(std::string_view text, const Attempt& attempt) {
  const std::size_t stop = attempt.stoppedAt;
  if (stop == text.size()) {
    // A comment or a string left open is told where it opens.
    std::optional<Token> last;
    const std::optional<std::size_t> comment = ForEachToken(text, [&](Token token) {
      last = token;
      return true;
    });
    if (comment) return *comment;
    const bool openString = last && text[last->start] == '"' &&
                            last->start + last->length == text.size() &&
                            !ClosesString(text.substr(last->start));
    return openString ? last->start : stop;
  }
  // The parser stops on the last byte of the token that it did not expect, or on the blank behind a
  // word that is none: the fault is told at that token's first byte.
  std::size_t place = stop;
  ForEachToken(text, [&](Token token) {
    if (token.start > stop) return false;
    if (token.start + token.length >= stop) place = token.start;
    return token.start + token.length <= stop;
  });
  return place;
}

}  // namespace json_text

namespace {

// A letter that the parser's writer leaves as it is in a text.
bool IsPlain(char letter) {
  const auto byte = static_cast<unsigned char>(letter);
  return byte >= 0x20 && byte < 0x80 && letter != '"' && letter != '\\';
}

// Writes a value as the parser's own writer would, but for what it cannot hold: a number that no
// type holds keeps its text, and a key written more than once is written once, with its first
// value.
class Writer {
 public:
  explicit Writer(std::string& out) : _out(out) {}

  void Write(const Json& value) {
    if (const auto* flag = value.If<bool>()) {
      _out += *flag ? "true" : "false";
    } else if (const auto* whole = value.If<std::int64_t>()) {
      char digits[24];
      _out.append(digits, std::to_chars(std::begin(digits), std::end(digits), *whole).ptr);
    } else if (const auto* number = value.If<double>()) {
      _out += Foreign(*number).dump();
    } else if (const auto* text = value.If<std::string>()) {
      WriteText(*text);
    } else if (const auto* items = value.If<Json::Array>()) {
      _out += '[';
      for (const Json& item : *items) {
        if (&item != &items->front()) _out += ',';
        Write(item);
      }
      _out += ']';
    } else if (const auto* members = value.If<Json::Object>()) {
      WriteMembers(*members);
    } else if (const auto* unusable = value.If<Json::Unusable>();
               unusable && unusable->kind == Json::Unusable::Kind::Number) {
      _out += unusable->text;
    } else {
      _out += "null";
    }
  }

 private:
  // Most texts, keys above all, are plain and written as they are; the parser's writer escapes any
  // other and replaces the bytes that are not UTF-8.
  void WriteText(const std::string& text) {
    if (std::ranges::all_of(text, IsPlain)) {
      _out.append(1, '"').append(text).append(1, '"');
    } else {
      _out += Foreign(text).dump(-1, ' ', false, Foreign::error_handler_t::replace);
    }
  }

  void WriteMembers(const Json::Object& members) {
    const Json::Keys keys(members);
    _out += '{';
    for (std::size_t index = 0; index < members.size(); ++index) {
      if (keys.IsRepeat(index)) continue;
      if (index > 0) _out += ',';
      WriteText(members[index].key);
      _out += ':';
      Write(members[index].value);
    }
    _out += '}';
  }

  std::string& _out;
};

}  // namespace

Json Json::Parse(std::string_view text) {
  json_text::Attempt attempt = json_text::TryParse(text);
  if (!attempt.value) {
    throw json_text::ParseError(text, json_text::FaultPlace(text, attempt), attempt.problem);
  }
  return std::move(*attempt.value);
}

std::string Json::Dump() const {
  std::string text;
  Writer(text).Write(*this);
  return text;
}

}  // namespace vlmr
