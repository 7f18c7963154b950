// A JSON value. Most code never meets one: record.h maps them to and from typed records.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vlmr {

// What is wrong with a text or a value, and where: "levels[2].Rows: expected a whole number".
class JsonError : public std::runtime_error {
 public:
  JsonError(std::string place, std::string problem);

  // The same error as seen from the enclosing object or list.
  JsonError InMember(std::string_view key) const;
  JsonError InItem(std::size_t index) const;

  // "levels[2].Rows", or empty for the value itself.
  const std::string& Place() const { return _place; }
  // "expected a whole number, found 1.5"
  const std::string& Problem() const { return _problem; }

 private:
  std::string _place;
  std::string _problem;
};

class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;  // In the order of the text.

  static constexpr std::size_t kMaxDepth = 64;

  Json();  // null
  explicit Json(bool value);
  explicit Json(std::int64_t value);
  explicit Json(double value);
  explicit Json(float value);
  explicit Json(std::string value);
  explicit Json(Array items);
  explicit Json(Object members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // Comments are allowed. Throws a JsonError.
  static Json Parse(std::string_view text);
  // The same, for a text that a person wrote: where the parser stops, a missing or extra bracket or
  // comma is tried in turn, and the one that lets it go furthest is taken. Each mend is told with
  // the parser's error and what was read in its place; a text that no few mends can save throws.
  using MendReport = std::function<void(const JsonError& error, const std::string& mend)>;
  static Json ParseMending(std::string_view text, const MendReport& report);
  // On one line. Bytes that are not UTF-8 are replaced, so that the text can always be read back.
  std::string Dump() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  // The content, when it is a T: bool, std::int64_t, double, std::string, Array or Object.
  template <typename T>
  const T* If() const {
    return std::get_if<T>(&_value);
  }

  // Absent unless this is an object with that key.
  const Json* Find(std::string_view key) const;
  // Adds or replaces a member; any other value becomes an object first. Answers whether that
  // changed anything.
  bool Set(std::string_view key, Json value);
  bool Remove(std::string_view key);

  // For a message: the value itself when it is short, otherwise its kind ("a list of 3").
  std::string Describe() const;
  // Throws a JsonError that sets this value against the expectation.
  [[noreturn]] void Refuse(std::string_view expected) const;

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace vlmr
