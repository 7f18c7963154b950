// Whether a gallery's file holds a save at all, decided alike for every gallery by its unlocked
// index: the one value that a save always holds and a new game writes as -1.
//
//   const UnlockedIndex unlocked = ReadUnlockedIndex(saves, keys::Unlocked, {keys::Seed});
//   if (!unlocked.saved) return RestartGallery();
//   const int index = unlocked.index.value_or(FromTheRest());
//   if (unlocked.problem) RepairUnlockedIndex(saves, keys::Unlocked, *unlocked.problem, index);
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vlmr {

class SaveLibrary;

struct UnlockedIndex {
  // False for a missing file or one without any of the gallery's keys, and for the value -1.
  bool saved = false;
  // Empty when the index is damage: a value that cannot be used, a negative index other than -1,
  // or an index missing beside the other keys. The caller takes it from the rest of the save, and
  // judges the highest index that its play can reach.
  std::optional<int> index;
  std::optional<std::string> problem;  // For damage: where and what.
};

// `otherKeys` are those that the gallery always writes with the index.
UnlockedIndex ReadUnlockedIndex(SaveLibrary& saves, std::string_view key,
                                std::initializer_list<std::string_view> otherKeys);

// Reports the damage with the index that replaces it, and writes that index back.
void RepairUnlockedIndex(SaveLibrary& saves, std::string_view key, std::string_view problem,
                         int index);

}  // namespace vlmr
