// Maps plain records to and from JSON, with field names as keys.
//
//   struct Level {
//     int Rows = 3;  // A key that is left out keeps its default.
//     std::vector<Color> Colors;
//     VLMR_FIELDS(Rows, Colors)
//     void Validate() const { Require(Rows > 0, "Rows", "at least 1"); }  // Optional.
//   };
//   auto levels = LoadData<std::vector<Level>>("levels/composition.json");  // See data_file.h.
//
// A field is a bool, an integer, a float, a string, an enumeration, a Vec2, Vec2i, Vec3 or Vec4
// ([x, y]), a Rect ([x, y, width, height]), a Color ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]), a
// record, or a std::vector, std::array, std::optional or string-keyed std::map of these. Any other
// type joins by declaring its own ReadJson and ToJson beside it.
#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/storage/json.h"

// Lists a record's stored fields, inherited ones included. It stands in a public section.
#define VLMR_FIELDS(...)                                   \
  static constexpr const char* kFieldNames = #__VA_ARGS__; \
  void VisitFields(auto&& visit) { visit(__VA_ARGS__); }   \
  void VisitFields(auto&& visit) const { visit(__VA_ARGS__); }

// Lets data files spell an enumeration's values by name, and makes any other number a wrong value.
// It stands beside the enumeration, in its namespace: VLMR_ENUM_NAMES(Side, Left, Right)
#define VLMR_ENUM_NAMES(Type, ...)                                        \
  [[maybe_unused]] constexpr auto EnumNamesOf(Type) {                     \
    using enum Type;                                                      \
    return ::vlmr::EnumNames{#__VA_ARGS__, std::to_array({__VA_ARGS__})}; \
  }

namespace vlmr {

// In a data file an unknown key is a typing mistake. In a save it may come from a later version.
enum class UnknownKeys { Refuse, Ignore };

// For a record's Validate: refuses the record unless the condition holds.
void Require(bool condition, std::string_view field, std::string_view expected);

template <typename T>
concept Record = requires { T::kFieldNames; };

template <typename E, std::size_t N>
struct EnumNames {
  const char* names;
  std::array<E, N> values;
};
template <typename E, std::size_t N>
EnumNames(const char*, std::array<E, N>) -> EnumNames<E, N>;

template <typename E>
concept NamedEnum = requires(E value) { EnumNamesOf(value); };

namespace detail {

// Takes the first name off a list such as "Rows, Columns".
std::string_view TakeName(std::string_view& names);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
const Json::Array& ItemsOf(const Json& json, std::optional<std::size_t> count = std::nullopt);
const Json::Object& MembersOf(const Json& json);
void RefuseUnknownKeys(const Json::Object& members, std::string_view names);

template <typename T>
concept Sequence = requires(T list) { list.front(); } && !std::convertible_to<T, std::string_view>;

}  // namespace detail

// Empty for a value that VLMR_ENUM_NAMES does not list.
template <NamedEnum E>
std::string_view EnumName(E value) {
  const auto table = EnumNamesOf(value);
  std::string_view names = table.names;
  for (const E candidate : table.values) {
    const std::string_view name = detail::TakeName(names);
    if (candidate == value) return name;
  }
  return {};
}

// Each of these throws a JsonError for a wrong value, and may leave its target half filled.
void ReadJson(const Json& json, bool& value, UnknownKeys);
void ReadJson(const Json& json, float& value, UnknownKeys);
void ReadJson(const Json& json, double& value, UnknownKeys);
void ReadJson(const Json& json, std::string& value, UnknownKeys);
void ReadJson(const Json& json, Vec2& value, UnknownKeys);
void ReadJson(const Json& json, Vec2i& value, UnknownKeys);
void ReadJson(const Json& json, Vec3& value, UnknownKeys);
void ReadJson(const Json& json, Vec4& value, UnknownKeys);
void ReadJson(const Json& json, Rect& value, UnknownKeys);
void ReadJson(const Json& json, Color& value, UnknownKeys);
void ReadJson(const Json& json, Json& value, UnknownKeys);

template <std::integral T>
void ReadJson(const Json& json, T& value, UnknownKeys) {
  using Limits = std::numeric_limits<T>;
  constexpr auto kMax = std::min<std::uint64_t>(Limits::max(), INT64_MAX);
  value = static_cast<T>(detail::ReadInteger(json, Limits::min(), kMax));
}

template <typename E>
  requires std::is_enum_v<E>
void ReadJson(const Json& json, E& value, UnknownKeys unknown) {
  if constexpr (NamedEnum<E>) {
    const auto table = EnumNamesOf(E{});
    for (const E candidate : table.values) {
      value = candidate;
      if (json == Json(static_cast<std::int64_t>(candidate))) return;
      if (json == Json(std::string(EnumName(candidate)))) return;
    }
    json.Refuse(std::string("one of ") + table.names);
  } else {
    std::underlying_type_t<E> number{};
    ReadJson(json, number, unknown);
    value = static_cast<E>(number);
  }
}

template <typename T>
void ReadJson(const Json& json, std::optional<T>& value, UnknownKeys unknown) {
  value.reset();
  if (!json.IsNull()) ReadJson(json, *(value = T{}), unknown);
}

namespace detail {

template <typename T>
T ReadItem(const Json::Array& items, std::size_t index, UnknownKeys unknown) {
  try {
    T item{};
    ReadJson(items[index], item, unknown);
    return item;
  } catch (const JsonError& error) {
    throw error.InItem(index);
  }
}

template <typename T>
void ReadMember(std::string_view key, const Json& json, T& value, UnknownKeys unknown) {
  try {
    ReadJson(json, value, unknown);
  } catch (const JsonError& error) {
    throw error.InMember(key);
  }
}

}  // namespace detail

template <typename T>
void ReadJson(const Json& json, std::vector<T>& list, UnknownKeys unknown) {
  const Json::Array& items = detail::ItemsOf(json);
  list.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    list.push_back(detail::ReadItem<T>(items, i, unknown));
  }
}

template <typename T, std::size_t N>
void ReadJson(const Json& json, std::array<T, N>& list, UnknownKeys unknown) {
  const Json::Array& items = detail::ItemsOf(json, N);
  for (std::size_t i = 0; i < N; ++i) list[i] = detail::ReadItem<T>(items, i, unknown);
}

template <typename T, typename Order>
void ReadJson(const Json& json, std::map<std::string, T, Order>& map, UnknownKeys unknown) {
  map.clear();
  for (const Json::Member& member : detail::MembersOf(json)) {
    detail::ReadMember(member.key, member.value, map[member.key], unknown);
  }
}

template <Record T>
void ReadJson(const Json& json, T& record, UnknownKeys unknown) {
  const Json::Object& members = detail::MembersOf(json);
  std::string_view names = T::kFieldNames;
  if (unknown == UnknownKeys::Refuse) detail::RefuseUnknownKeys(members, names);
  const auto read = [&](auto& field) {
    const std::string_view key = detail::TakeName(names);
    if (const Json* found = json.Find(key)) detail::ReadMember(key, *found, field, unknown);
  };
  record.VisitFields([&](auto&... fields) { (read(fields), ...); });
  if constexpr (requires { record.Validate(); }) record.Validate();
}

template <typename T>
T FromJson(const Json& json, UnknownKeys unknown = UnknownKeys::Refuse) {
  T value{};
  ReadJson(json, value, unknown);
  return value;
}

Json ToJson(Vec2 value);
Json ToJson(Vec2i value);
Json ToJson(Vec3 value);
Json ToJson(Vec4 value);
Json ToJson(Rect value);
Json ToJson(Color value);

// Enumerations are written as integers.
template <typename T>
Json ToJson(const T& value) {
  if constexpr (std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, Json>) {
    return Json(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return Json(static_cast<std::int64_t>(value));
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    return Json(std::string(value));
  } else if constexpr (Record<T>) {
    Json::Object members;
    std::string_view names = T::kFieldNames;
    value.VisitFields([&](const auto&... fields) {
      (members.push_back({std::string(detail::TakeName(names)), ToJson(fields)}), ...);
    });
    return Json(std::move(members));
  } else if constexpr (detail::Sequence<T>) {
    Json::Array items;
    for (const typename T::value_type& item : value) items.push_back(ToJson(item));
    return Json(std::move(items));
  } else if constexpr (requires { typename T::mapped_type; }) {
    Json::Object members;
    for (const auto& [key, item] : value) members.push_back({key, ToJson(item)});
    return Json(std::move(members));
  } else {
    static_assert(
        requires { value.has_value(); }, "This type needs VLMR_FIELDS or a ToJson");
    return value ? ToJson(*value) : Json();
  }
}

}  // namespace vlmr
