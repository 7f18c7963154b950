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

#include <algorithm>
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

// While one lives on a thread, what is read there costs only itself when it cannot be read: an
// unknown key is skipped, a field keeps its default, and an item of a list or a member of a map is
// left out (an item that keeps its place, below, becomes a copy of a neighbour). Each is logged as
// an error with the file, the place, what was expected and what was found. Without one, the first
// problem throws. ReadDataJson makes one for every file of data/.
class DataReport {
 public:
  explicit DataReport(std::string file);
  DataReport(const DataReport&) = delete;
  DataReport& operator=(const DataReport&) = delete;
  ~DataReport();

  // The innermost one on this thread, if any.
  static DataReport* Current();

  // How many problems it has logged.
  int Count() const { return _count; }
  // Logs the problem of the value being read, followed by what became of it.
  void Add(const JsonError& error, std::string_view outcome);

  // The place of the value being read, while it lives.
  class Step {
   public:
    Step(DataReport* report, std::string_view key);
    Step(DataReport* report, std::size_t index);
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step();

   private:
    DataReport* _report;
    std::size_t _length = 0;
  };

 private:
  std::string _file;
  std::string _place;
  int _count = 0;
  DataReport* _outer;
};

// For a reader of its own: a part of its value that cannot be used, at `step` (a key or an index)
// within it. With a DataReport it is reported and left out; without one the error is thrown.
void LeaveOut(const JsonError& error, std::string_view key);
void LeaveOut(const JsonError& error, std::size_t index);

// Marks a row whose index means something, such as a level of a table. Read with a DataReport, a
// row that cannot be read becomes a copy of the nearest readable row before it (after it, for the
// first), so that the rows behind it keep their indices. The row's type says so with
//   static constexpr bool kKeepsItsPlace = true;
template <typename T>
concept KeepsItsPlace = requires { T::kKeepsItsPlace; };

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
void ReportUnknownKeys(DataReport& report, const Json::Object& members, std::string_view names);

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
  const DataReport::Step step(DataReport::Current(), index);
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
  const DataReport::Step step(DataReport::Current(), key);
  try {
    ReadJson(json, value, unknown);
  } catch (const JsonError& error) {
    throw error.InMember(key);
  }
}

// Reads one entry for a DataReport: nothing, once the problem is logged with that outcome.
template <typename T, typename Step>
std::optional<T> TryReadEntry(DataReport& report, Step step, const Json& json, UnknownKeys unknown,
                              std::string_view outcome) {
  const DataReport::Step place(&report, step);
  try {
    T value{};
    ReadJson(json, value, unknown);
    return value;
  } catch (const JsonError& error) {
    if (!outcome.empty()) report.Add(error, outcome);
    return std::nullopt;
  }
}

template <typename T>
void ReadListReporting(DataReport& report, const Json::Array& items, std::vector<T>& list,
                       UnknownKeys unknown) {
  std::vector<std::pair<std::size_t, JsonError>> unread;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if constexpr (KeepsItsPlace<T>) {
      const DataReport::Step place(&report, i);
      try {
        T item{};
        ReadJson(items[i], item, unknown);
        list.push_back(std::move(item));
      } catch (const JsonError& error) {
        unread.emplace_back(list.size(), error);
        list.emplace_back();
      }
    } else if (std::optional<T> item = TryReadEntry<T>(report, i, items[i], unknown, "left out")) {
      list.push_back(std::move(*item));
    }
  }
  if (unread.size() == list.size()) list.clear();
  for (const auto& [index, error] : unread) {
    const DataReport::Step place(&report, index);
    if (list.empty()) {
      report.Add(error, "left out, as no row of its list could be read");
      continue;
    }
    std::size_t source = index;
    const auto isUnread = [&](std::size_t i) {
      return std::ranges::any_of(unread, [&](const auto& entry) { return entry.first == i; });
    };
    while (source > 0 && isUnread(source)) --source;
    while (isUnread(source)) ++source;
    list[index] = list[source];
    report.Add(error, "read as a copy of row " + std::to_string(source));
  }
}

}  // namespace detail

template <typename T>
void ReadJson(const Json& json, std::vector<T>& list, UnknownKeys unknown) {
  const Json::Array& items = detail::ItemsOf(json);
  list.clear();
  if (DataReport* report = DataReport::Current()) {
    detail::ReadListReporting(*report, items, list, unknown);
    return;
  }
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
  DataReport* report = DataReport::Current();
  for (const Json::Member& member : detail::MembersOf(json)) {
    if (!report) {
      detail::ReadMember(member.key, member.value, map[member.key], unknown);
    } else if (auto value = detail::TryReadEntry<T>(*report, std::string_view(member.key),
                                                    member.value, unknown, "left out")) {
      map[member.key] = std::move(*value);
    }
  }
}

// Copies the stored fields, those of VLMR_FIELDS, whose place in that list passes the test.
template <Record T>
void CopyFields(const T& from, T& to, auto&& passes) {
  std::size_t index = 0;
  to.VisitFields([&](auto&... target) {
    from.VisitFields(
        [&](const auto&... source) { ((passes(index++) ? void(target = source) : void()), ...); });
  });
}

template <Record T>
void CopyFields(const T& from, T& to) {
  CopyFields(from, to, [](std::size_t) { return true; });
}

namespace detail {

// The place in T::kFieldNames of the field at the start of a place such as "Rows" or "levels[2]".
std::optional<std::size_t> FieldAt(std::string_view names, std::string_view place);
// The error of a record's check, with what the record's text holds at that place.
JsonError WithWhatWasFound(const JsonError& error, const Json& record);

template <Record T>
void ResetField(T& record, std::size_t field) {
  CopyFields(T{}, record, [field](std::size_t index) { return index == field; });
}

// With a DataReport: a field that fails its record's check takes its default, once, and the check
// runs again. When the record still fails, it is the record that cannot be read.
template <Record T>
void ValidateReporting(DataReport& report, const Json& json, T& record) {
  std::vector<std::size_t> reset;
  std::vector<JsonError> problems;
  for (;;) {
    try {
      record.Validate();
      break;
    } catch (const JsonError& error) {
      const std::optional<std::size_t> field = FieldAt(T::kFieldNames, error.Place());
      if (!field) throw;
      const auto again = std::ranges::find(reset, *field);
      if (again != reset.end())
        throw problems[again - reset.begin()];  // The first, with its value.
      ResetField(record, *field);
      reset.push_back(*field);
      problems.push_back(WithWhatWasFound(error, json));
    }
  }
  for (const JsonError& problem : problems) report.Add(problem, "kept its default");
}

template <Record T>
void ReadFieldsReporting(DataReport& report, const Json& json, T& record, UnknownKeys unknown) {
  std::string_view names = T::kFieldNames;
  std::size_t index = 0;
  const auto read = [&](auto& field) {
    const std::string_view key = TakeName(names);
    const std::size_t place = index++;
    const Json* found = json.Find(key);
    if (!found) return;
    const DataReport::Step step(&report, key);
    try {
      ReadJson(*found, field, unknown);
    } catch (const JsonError& error) {
      ResetField(record, place);
      report.Add(error, "kept its default");
    }
  };
  record.VisitFields([&](auto&... fields) { (read(fields), ...); });
}

}  // namespace detail

template <Record T>
void ReadJson(const Json& json, T& record, UnknownKeys unknown) {
  const Json::Object& members = detail::MembersOf(json);
  std::string_view names = T::kFieldNames;
  DataReport* report = DataReport::Current();
  if (report) {
    if (unknown == UnknownKeys::Refuse) detail::ReportUnknownKeys(*report, members, names);
    detail::ReadFieldsReporting(*report, json, record, unknown);
    if constexpr (requires { record.Validate(); }) detail::ValidateReporting(*report, json, record);
    return;
  }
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
