#include "engine/audio/sound_bank.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"

namespace vlmr {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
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
  const auto after = std::find_if(points.begin(), points.end(), [x](Point p) { return p.x > x; });
  if (after == points.begin()) return after->y;
  const Point before = *std::prev(after);
  if (after == points.end()) return before.y;
  return before.y + (after->y - before.y) * (x - before.x) / (after->x - before.x);
}

SoundBank SoundBank::Load(const std::string& folder) {
  std::vector<BankFile> files;
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
    if (entry.path().extension() != ".bank") continue;
    std::ifstream stream(entry.path());
    if (!stream) LogError("{} cannot be read", entry.path().string());
    files.push_back({"sound/" + entry.path().filename().string(),
                     std::string(std::istreambuf_iterator<char>(stream), {})});
  }
  if (failure) LogError("{} cannot be read: {}", folder, failure.message());
  std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.name < b.name; });
  return Parse(files);
}

const SoundEvent* SoundBank::FindEvent(std::string_view pathOrIdentifier) const {
  const auto field = pathOrIdentifier.starts_with('{') ? &SoundEvent::identifier : &SoundEvent::path;
  const auto index = IndexOf<SoundEvent>(events, field, pathOrIdentifier);
  return index ? &events[*index] : nullptr;
}

std::optional<int> SoundBank::FindBus(std::string_view path) const {
  return IndexOf<SoundBusDefinition>(buses, &SoundBusDefinition::path, path);
}

bool SoundBank::IsWithin(int bus, int outer) const {
  while (bus >= 0 && bus != outer) bus = buses[bus].parent;
  return bus >= 0;
}

std::optional<int> FindParameter(std::span<const SoundParameter> parameters, std::string_view name) {
  return IndexOf(parameters, &SoundParameter::name, name);
}

}  // namespace vlmr
