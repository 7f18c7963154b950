#include "engine/storage/lenient_reading.h"

#include <fmt/core.h>

#include <algorithm>

namespace vlmr {
namespace {

std::string Joined(std::string_view place, std::string_view inner) {
  if (place.empty()) return std::string(inner);
  if (inner.empty()) return std::string(place);
  return fmt::format("{}{}{}", place, inner.front() == '[' ? "" : ".", inner);
}

// Whether one place is the other or lies within it.
bool Overlap(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  return b.starts_with(a) && (b.size() == a.size() || b[a.size()] == '.' || b[a.size()] == '[');
}

std::string WordsFor(Unread unread) {
  switch (unread) {
    case Unread::KeepsItsDefault:
    case Unread::TakesItsDefault: return "kept its default";
    case Unread::LeftOut: return "left out";
    case Unread::CountsAsMissing: return "counts as missing";
    case Unread::CopiesANeighbour: return "";  // Known once the list is read.
  }
  return "";
}

// What became of the part at `part`, told for a problem within it: "levels[2] is left out".
std::string OfPart(std::string_view part, std::string_view outcome) {
  const bool verb = outcome.starts_with("kept") || outcome.starts_with("counts");
  return fmt::format("{}{}{}", part, verb ? " " : " is ", outcome);
}

// The place in the names of the field at the start of a place such as "Rows" or "levels[2]".
std::optional<std::size_t> FieldAt(std::string_view names, std::string_view place) {
  const std::string_view field = place.substr(0, place.find_first_of(".["));
  for (std::size_t index = 0; !names.empty(); ++index) {
    if (detail::TakeName(names) == field) return index;
  }
  return std::nullopt;
}

// The error of a record's check, with what the record's text holds at that place.
JsonError WithWhatWasFound(const JsonError& error, const Json& record) {
  if (error.Problem().find(", found ") != std::string::npos) return error;
  const std::string_view place = error.Place();
  const Json* value = record.Find(place.substr(0, place.find_first_of(".[")));
  return {error.Place(), fmt::format("{}, found {}", error.Problem(),
                                     value ? value->Describe() : std::string("nothing"))};
}

}  // namespace

LenientReading::LenientReading(UnknownKeys unknown, Unread unreadItem, Tell tell)
    : _unknown(unknown), _unreadItem(unreadItem), _tell(std::move(tell)) {}

LenientReading::~LenientReading() { Finish(); }

void LenientReading::Finish() {
  for (Problem& problem : _problems) {
    if (problem.told) continue;
    problem.told = true;
    const bool ofPart = !problem.part.empty() && problem.part != problem.error.Place();
    if (_tell)
      _tell(problem.error, ofPart ? OfPart(problem.part, problem.outcome) : problem.outcome);
  }
}

bool LenientReading::Lose(const JsonError& error, std::string_view outcome) {
  bool found = false;
  for (Problem& problem : _problems) {
    if (problem.told || problem.ofTheKey || !Overlap(problem.error.Place(), error.Place()))
      continue;
    problem.outcome = outcome;
    problem.part.clear();
    found = true;
  }
  return found;
}

Unread LenientReading::UnreadItem(bool keepsItsPlace) const {
  return keepsItsPlace ? Unread::CopiesANeighbour : _unreadItem;
}

bool LenientReading::Part(std::string_view key, FunctionRef<void()> read, Unread unread) {
  return ReadPart(std::string(key), read, unread);
}

bool LenientReading::Part(std::size_t index, FunctionRef<void()> read, Unread unread) {
  return ReadPart(fmt::format("[{}]", index), read, unread);
}

bool LenientReading::ReadPart(std::string step, FunctionRef<void()> read, Unread unread) {
  const std::size_t length = _place.size();
  _place = Joined(_place, step);
  const std::size_t firstInside = _problems.size();
  bool whole = true;
  try {
    read();
  } catch (const JsonError& error) {
    whole = false;
    Fail(error, unread, firstInside);
  }
  _place.resize(length);
  return whole;
}

// The problems found inside the part are told with what became of the part; its own problem is
// told as well unless it is one of them, seen again by the record's check (a key written twice is
// not: it tells which value was read, not what was wrong with it).
void LenientReading::Fail(const JsonError& error, Unread unread, std::size_t firstInside) {
  const std::string words = WordsFor(unread);
  const JsonError placed(Joined(_place, error.Place()), error.Problem());
  bool seen = false;
  for (std::size_t i = firstInside; i < _problems.size(); ++i) {
    Problem& inside = _problems[i];
    inside.outcome = words;
    inside.part = _place;
    seen |= !inside.ofTheKey && Overlap(inside.error.Place(), placed.Place());
  }
  if (!seen) _problems.push_back({placed, words});
}

bool LenientReading::CopyNeighbours(std::span<const std::size_t> unread, std::size_t rows,
                                    FunctionRef<void(std::size_t, std::size_t)> copy) {
  const bool none = unread.size() == rows;
  const auto isUnread = [&](std::size_t i) { return std::ranges::count(unread, i) > 0; };
  for (const std::size_t index : unread) {
    std::size_t source = index;
    if (!none) {
      while (source > 0 && isUnread(source)) --source;
      while (isUnread(source)) ++source;
      copy(index, source);
    }
    const std::string row = Joined(_place, fmt::format("[{}]", index));
    const std::string words = none ? "left out, as no row of its list could be read"
                                   : fmt::format("read as a copy of row {}", source);
    for (Problem& problem : _problems) {
      if (problem.outcome.empty() && Overlap(problem.error.Place(), row)) problem.outcome = words;
    }
  }
  return !none;
}

// A field that fails the record's check takes its default, once, and the check runs again. When
// the record still fails, it is the record that cannot be read.
void LenientReading::Check(const Json& json, std::string_view names, FunctionRef<void()> validate,
                           FunctionRef<void(std::size_t)> reset) {
  std::vector<std::size_t> resetFields;
  std::vector<JsonError> problems;
  for (;;) {
    try {
      validate();
      break;
    } catch (const JsonError& error) {
      const std::optional<std::size_t> field = FieldAt(names, error.Place());
      if (!field) throw;
      const auto again = std::ranges::find(resetFields, *field);
      if (again != resetFields.end()) throw problems[again - resetFields.begin()];
      reset(*field);
      resetFields.push_back(*field);
      problems.push_back(WithWhatWasFound(error, json));
    }
  }
  for (const JsonError& problem : problems) {
    // A field that was refused as it was read has been told already; one whose key was written
    // twice has not: that report tells which value was read, and this what became of it.
    const std::string place = Joined(_place, problem.Place());
    const bool told = std::ranges::any_of(_problems, [&](const Problem& earlier) {
      return !earlier.ofTheKey && Overlap(earlier.error.Place(), place);
    });
    if (!told) Add(problem, "kept its default");
  }
}

void LenientReading::UnknownKey(const JsonError& problem) { Add(problem, "left out"); }

void LenientReading::DoubledKey(std::string_view key, const Json& first, const Json& again) {
  Add(JsonError(std::string(key), fmt::format("written twice, first {}, then {}", first.Describe(),
                                              again.Describe())),
      "the first is read", true);
}

void LenientReading::LeaveOut(const JsonError& error, std::string_view key) {
  Add(error.InMember(key), "left out");
}

void LenientReading::LeaveOut(const JsonError& error, std::size_t index) {
  Add(error.InItem(index), "left out");
}

void LenientReading::Add(const JsonError& error, std::string outcome, bool ofTheKey) {
  _problems.push_back({JsonError(Joined(_place, error.Place()), error.Problem()),
                       std::move(outcome), "", ofTheKey});
}

}  // namespace vlmr
