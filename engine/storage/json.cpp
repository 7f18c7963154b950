/*
 * Builds, searches, changes and compares JSON values held in one variant, and words the errors
 * about them. An object is a vector of members, so a key is found by a linear search and may occur
 * more than once; Find and Set go by the first, and Keys works out which members are repeats.
 * Refuse throws an error with no place; InMember and InItem return copies with one more outer step
 * in front, so a place grows from the inside out.
 */
#include "engine/storage/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>

#include "engine/base/read_number.h"

namespace vlmr {
namespace {

// The double that is written with the same digits: 0.1f stays "0.1".
double WithSameDigits(float value) {
  return ReadNumber<double>(fmt::format("{}", value)).value_or(value);
}

}  // namespace

// The base class is initialised before the members, so it has read both strings by the time they
// are moved from.
JsonError::JsonError(std::string place, std::string problem)
    : std::runtime_error(place.empty() ? problem : place + ": " + problem),
      _place(std::move(place)),
      _problem(std::move(problem)) {}

JsonError JsonError::InMember(std::string_view key) const {
  // An index follows its key without a dot: "Rows" becomes "[2].Rows" through InItem(2), then
  // "levels[2].Rows" through InMember("levels").
  const bool needsDot = !_place.empty() && _place.front() != '[';
  return {fmt::format("{}{}{}", key, needsDot ? "." : "", _place), _problem};
}

JsonError JsonError::InItem(std::size_t index) const {
  return InMember(fmt::format("[{}]", index));
}

// The special members are defaulted here because Member is still incomplete where the header
// declares them.
Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
Json::Json(float value) : _value(WithSameDigits(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(Unusable value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

const Json* Json::Find(std::string_view key) const {
  const Object* members = If<Object>();
  if (!members) return nullptr;
  const auto found = std::ranges::find(*members, key, &Member::key);
  return found == members->end() ? nullptr : &found->value;
}

bool Json::Set(std::string_view key, Json value) {
  if (!If<Object>()) _value = Object();
  Object& members = std::get<Object>(_value);
  const auto found = std::ranges::find(members, key, &Member::key);
  if (found == members.end()) {
    members.push_back({std::string(key), std::move(value)});
    return true;
  }
  // Equality includes the type held, so setting 1.0 over a whole number 1 counts as a change.
  if (found->value == value) return false;
  found->value = std::move(value);
  return true;
}

bool Json::Remove(std::string_view key) {
  Object* members = std::get_if<Object>(&_value);
  // Erases every member with the key; taking only the first would let Find give a later repeat.
  return members && std::erase_if(*members, [&](const Member& m) { return m.key == key; }) > 0;
}

// For the keys a, b, a this gives _firsts {0, 1, 0}, _times {2, 1, 0} and one repeat. Without
// repeats both vectors stay empty, which FirstOf and TimesWritten take to mean that each member is
// its own first.
Json::Keys::Keys(const Object& members) {
  if (members.size() < 2) return;
  std::unordered_map<std::string_view, std::size_t> firsts;
  firsts.reserve(members.size());
  std::vector<std::size_t> firstOf(members.size());
  for (std::size_t index = 0; index < members.size(); ++index) {
    const auto [first, isFirst] = firsts.try_emplace(members[index].key, index);
    firstOf[index] = first->second;
    if (!isFirst) ++_repeats;
  }
  if (_repeats == 0) return;
  _firsts = std::move(firstOf);
  _times.assign(members.size(), 0);
  for (const std::size_t first : _firsts) ++_times[first];
}

std::size_t Json::RepeatsWithin(const Json& value) {
  std::size_t repeats = 0;
  if (const auto* items = value.If<Array>()) {
    for (const Json& item : *items) repeats += RepeatsWithin(item);
  } else if (const auto* members = value.If<Object>()) {
    repeats = Keys(*members).RepeatCount();
    // Repeated members are searched too, so {"a": 1, "a": {"b": 1, "b": 2}} counts 2.
    for (const Member& member : *members) repeats += RepeatsWithin(member.value);
  }
  return repeats;
}

std::string Json::Describe() const {
  constexpr std::size_t kLongestQuote = 40;
  if (const auto* items = If<Array>()) return fmt::format("a list of {}", items->size());
  if (If<Object>()) return "an object";
  if (const auto* unusable = If<Unusable>()) {
    switch (unusable->kind) {
      case Unusable::Kind::List: return fmt::format("a list nested more than {} deep", kMaxDepth);
      case Unusable::Kind::Object:
        return fmt::format("an object nested more than {} deep", kMaxDepth);
      case Unusable::Kind::Number:
        if (unusable->text.size() > kLongestQuote) return "a number too large";
        return fmt::format("a number too large ({})", unusable->text);
    }
  }
  const std::string text = Dump();
  return text.size() <= kLongestQuote ? text : "a long text";
}

void Json::Refuse(std::string_view expected) const {
  throw JsonError("", fmt::format("expected {}, found {}", expected, Describe()));
}

// Members are compared in order, so two objects with the same members in a different order are
// unequal.
bool Json::operator==(const Json& other) const { return _value == other._value; }

}  // namespace vlmr
