/*
 * Sorts what is stored under one key into a new game, a usable index or damage, and lets the
 * caller write a replacement for damage. The order of the tests matters: `stored.value` is read
 * only after the unreadable and the missing value have returned.
 */
#include "galleries/shared/unlocked_index.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/save_library.h"

namespace vlmr {
namespace {

constexpr int kNoSave = -1;

}  // namespace

UnlockedIndex ReadUnlockedIndex(SaveLibrary& saves, std::string_view key,
                                std::initializer_list<std::string_view> otherKeys) {
  const Stored<int> stored = saves.Read<int>(key);
  if (stored.problem) return {.saved = true, .problem = stored.problem};
  if (stored.IsMissing()) {
    const auto other = std::ranges::find_if(
        otherKeys, [&](std::string_view name) { return saves.KeyExists(name); });
    if (other == otherKeys.end()) return {};  // Nothing of the gallery's: a new game.
    return {.saved = true,
            .problem = fmt::format("{}: missing beside {}, which a save always writes with it", key,
                                   *other)};
  }
  const int index = *stored.value;
  if (index == kNoSave) return {};
  // The -1 of a new game has already returned, so -3 is damage here, while 0 and above pass
  // unchanged, however high.
  if (index < 0) {
    return {.saved = true,
            .problem =
                fmt::format("{}: {} is no index, nor the {} of a new game", key, index, kNoSave)};
  }
  return {.saved = true, .index = index};
}

void RepairUnlockedIndex(SaveLibrary& saves, std::string_view key, std::string_view problem,
                         int index) {
  saves.Replace(key, problem, index);
}

}  // namespace vlmr
