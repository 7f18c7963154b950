/*
 * Finds events, buses and parameters by name in the authored data, and evaluates its curves. Load
 * gathers the bank files and hands them to Parse together. Lookups go through one linear search,
 * in which the first match wins.
 */
#include "engine/audio/sound_bank.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine/storage/data_file.h"

namespace vlmr {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    // The characters are taken as unsigned because tolower is undefined for negative values.
    return std::tolower(x) == std::tolower(y);
  });
}

template <typename T>
std::optional<int> IndexOf(std::span<const T> items, std::string T::*field, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (SameName(items[i].*field, name)) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace

float ParameterCurve::At(float x) const {
  // Needs at least one point, sorted by x. Between (0, 0) and (1, 10), 0.25 gives 2.5; beyond the
  // ends the curve is flat. Of two points with the same x the later one counts there, and the
  // division below never meets a zero width.
  const auto after = std::find_if(points.begin(), points.end(), [x](Point p) { return p.x > x; });
  if (after == points.begin()) return after->y;
  const Point before = *std::prev(after);
  if (after == points.end()) return before.y;
  return before.y + (after->y - before.y) * (x - before.x) / (after->x - before.x);
}

SoundBank SoundBank::Load() {
  std::vector<BankFile> files;
  for (const std::string& name : ListDataFiles("sound", ".bank")) {
    if (auto text = ReadDataText(name)) files.push_back({name, std::move(*text)});
  }
  return Parse(files);
}

const SoundEvent* SoundBank::FindEvent(std::string_view pathOrIdentifier) const {
  const auto field =
      pathOrIdentifier.starts_with('{') ? &SoundEvent::identifier : &SoundEvent::path;
  const auto index = IndexOf<SoundEvent>(events, field, pathOrIdentifier);
  return index ? &events[*index] : nullptr;
}

std::optional<int> SoundBank::FindBus(std::string_view path) const {
  return IndexOf<SoundBusDefinition>(buses, &SoundBusDefinition::path, path);
}

// Climbs from parent to parent until it meets the outer bus or passes the top at -1, so the
// parents must not form a ring.
bool SoundBank::IsWithin(int bus, int outer) const {
  while (bus >= 0 && bus != outer) bus = buses[bus].parent;
  return bus >= 0;
}

std::optional<int> FindParameter(std::span<const SoundParameter> parameters,
                                 std::string_view name) {
  return IndexOf(parameters, &SoundParameter::name, name);
}

}  // namespace vlmr
