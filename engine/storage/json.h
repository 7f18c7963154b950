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

  // A list or an object deeper than this is not built: it is read as an Unusable.
  static constexpr std::size_t kMaxDepth = 64;

  // A value that a text may hold but that no type here can: a number beyond every number type
  // (1e400, or a whole number that std::int64_t cannot hold, kept exact), or a list or an object
  // nested more than kMaxDepth deep. It stands in its place, so that the rest of the text is read;
  // no typed read accepts it, and Describe names it.
  struct Unusable {
    enum class Kind { Number, List, Object };
    Kind kind = Kind::Number;
    std::string text;  // A number as it stood in the text; empty for a list or an object.

    bool operator==(const Unusable&) const = default;
  };

  Json();  // null
  explicit Json(bool value);
  explicit Json(std::int64_t value);
  explicit Json(double value);
  explicit Json(float value);
  explicit Json(std::string value);
  explicit Json(Array items);
  explicit Json(Object members);
  explicit Json(Unusable value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // Comments are allowed. Throws a JsonError for a text that is not JSON, with no place and a
  // problem that gives the line and the column of the fault: of the first letter of what the
  // parser did not expect (of a comment left open, where it opens), counted in letters.
  static Json Parse(std::string_view text);
  // The same, for a text that a person wrote, with the mends that are sure (json_mend.cpp gives the
  // rule): a missing comma, a comma too many before a closing bracket (blanks and comments
  // between), and, where the brackets of a kind do not balance, one bracket put in or taken out,
  // only where the text's layout agrees and no other place would read otherwise. So no list or
  // object gains or loses an entry through a mend. A comment left open is never mended. Only once
  // the whole text has been read with its mends are they told, in their order: each with the
  // parser's error and what was read in its place, both placed in the text as it was given. A
  // text that no sure mends save tells none and throws its first fault.
  using MendReport = std::function<void(const JsonError& error, const std::string& mend)>;
  static Json ParseMending(std::string_view text, const MendReport& report);
  // On one line. Bytes that are not UTF-8 are replaced, so that the text can always be read back.
  // An Unusable number is written as it stood, an Unusable list or object as null. Of a key that
  // an object holds more than once, only the first is written (Keys).
  std::string Dump() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  // The content, when it is a T: bool, std::int64_t, double, std::string, Array, Object or
  // Unusable.
  template <typename T>
  const T* If() const {
    return std::get_if<T>(&_value);
  }

  // Absent unless this is an object with that key; of a key that it holds more than once, the
  // first (Keys).
  const Json* Find(std::string_view key) const;
  // Adds or replaces a member; any other value becomes an object first. Answers whether that
  // changed anything.
  bool Set(std::string_view key, Json value);
  bool Remove(std::string_view key);

  // For a message: the value itself when it is short, otherwise its kind ("a list of 3", "a number
  // too large (1e400)").
  std::string Describe() const;
  // Throws a JsonError that sets this value against the expectation.
  [[noreturn]] void Refuse(std::string_view expected) const;

  // Of a key that an object holds more than once, the first is the one that is read, written and
  // kept: the one that Find gives. Each later member of such a key is a repeat: a reading tells it
  // and reads past it, and the writer leaves it out. Keys walks the members once, in time linear in
  // their number, and every reading, the writer and the mends take the repeats from it.
  class Keys {
   public:
    explicit Keys(const Object& members);

    bool HasRepeats() const { return _repeats > 0; }
    // The members that repeat a key written before them.
    std::size_t RepeatCount() const { return _repeats; }
    // The index of the first member with the key of member `index`: `index` itself for a first.
    std::size_t FirstOf(std::size_t index) const {
      return _firsts.empty() ? index : _firsts[index];
    }
    bool IsRepeat(std::size_t index) const { return FirstOf(index) != index; }
    // How many members hold the key of member `index`.
    std::size_t TimesWritten(std::size_t index) const {
      return _times.empty() ? 1 : _times[FirstOf(index)];
    }

   private:
    std::vector<std::size_t> _firsts;  // By member; empty when no key is repeated.
    std::vector<std::size_t> _times;   // By member, at the first of each key; empty likewise.
    std::size_t _repeats = 0;
  };
  // The repeats that a value holds in all its objects, at any depth.
  static std::size_t RepeatsWithin(const Json& value);

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object, Unusable>
      _value;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace vlmr
