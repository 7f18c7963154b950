#include "shell/save/save_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "core/helpers/date_time_helpers.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_library.h"
#include "shell/save/progress_keeper.h"
#include "shell/save/save_load_keys.h"

namespace vlmr {
namespace {

namespace keys = SaveLoadKeys;

constexpr int kNoSave = -1;

// In the order in which a key that is missing names the others.
constexpr std::string_view kTheStyle[] = {
    keys::TheStyle::UnlockedLevelIndex, keys::TheStyle::GameSeed,
    keys::TheStyle::CurrentLevelIndex,  keys::TheStyle::PaintingData,
    keys::TheStyle::CurrentQuoteIndex,  keys::TheStyle::UnlockedQuoteIndex};
constexpr std::string_view kZeduzeDuraru[] = {
    keys::ZeduzeDuraru::UnlockedLevelIndex, keys::ZeduzeDuraru::GameSeed,
    keys::ZeduzeDuraru::CurrentLevelIndex, keys::ZeduzeDuraru::PaintingData};
constexpr std::string_view kDarIrovUved[] = {
    keys::DarIrovUved::UnlockedLevelIndex, keys::DarIrovUved::GameSeed,
    keys::DarIrovUved::CurrentLevelIndex, keys::DarIrovUved::PaintingData};
constexpr std::string_view kSuprematism[] = {keys::TheStyle::UnlockedLevelIndex,
                                             keys::TheStyle::GameSeed,
                                             keys::TheStyle::CurrentLevelIndex};
constexpr std::string_view kRedTree[] = {
    keys::ArtAuction::UnlockedAuctionIndex, keys::ArtAuction::GameSeed, keys::ArtAuction::Currency,
    keys::ArtAuction::PictionaryTerms, keys::ArtAuction::AuctionData};
// The place is written only once a gallery has been played.
constexpr std::string_view kGeneral[] = {keys::General::SaveVersionNumber,
                                         keys::General::LastActiveGame};

struct GalleryKeys {
  std::string_view unlocked, seed, current, paintings;
};

GalleryKeys KeysOf(GalleryType gallery) {
  switch (gallery) {
    case GalleryType::TheStyle: {
      namespace own = keys::TheStyle;
      return {own::UnlockedLevelIndex, own::GameSeed, own::CurrentLevelIndex, own::PaintingData};
    }
    case GalleryType::ZeduzeDuraru: {
      namespace own = keys::ZeduzeDuraru;
      return {own::UnlockedLevelIndex, own::GameSeed, own::CurrentLevelIndex, own::PaintingData};
    }
    case GalleryType::DarIrovUved: {
      namespace own = keys::DarIrovUved;
      return {own::UnlockedLevelIndex, own::GameSeed, own::CurrentLevelIndex, own::PaintingData};
    }
    case GalleryType::Suprematism: {
      namespace own = keys::TheStyle;
      return {own::UnlockedLevelIndex, own::GameSeed, own::CurrentLevelIndex, {}};
    }
    case GalleryType::RedTree:
      return {keys::ArtAuction::UnlockedAuctionIndex, keys::ArtAuction::GameSeed, {}, {}};
    default: throw std::invalid_argument(ToString(gallery) + " keeps no save of its own");
  }
}

// A number that the file always holds: its value, or else its problem when it cannot be used or
// is missing beside the other keys of the file. Neither for a file without any of them.
struct Kept {
  std::optional<int> value;
  std::optional<std::string> problem;
};

Kept ReadKept(SaveLibrary& saves, std::string_view key, GalleryType file) {
  const Stored<int> stored = saves.Read<int>(key);
  if (!stored.IsMissing()) return {stored.value, stored.problem};
  return {std::nullopt, saves.MissingBeside(key, KeptKeys(file))};
}

// A list that the file always holds, as it was read: its problem when it cannot be used or is
// missing beside the other keys.
template <typename T>
Stored<std::vector<T>> ReadKeptList(SaveLibrary& saves, std::string_view key, GalleryType file) {
  Stored<std::vector<T>> stored = saves.Read<std::vector<T>>(key);
  if (stored.IsMissing()) stored.problem = saves.MissingBeside(key, KeptKeys(file));
  return stored;
}

// What a new game of the gallery takes.
int NewSeedOf(GalleryType gallery) {
  const bool byTheSecond = gallery == GalleryType::Suprematism || gallery == GalleryType::RedTree;
  return byTheSecond ? Time().SecondOfMinute() : DateTimeHelpers::NewSeed();
}

std::string_view WhatANewSeedCosts(GalleryType gallery) {
  switch (gallery) {
    case GalleryType::Suprematism: return "the level reached is kept, and made anew";
    case GalleryType::RedTree:
      return "the auctions, the bank and the paintings kept stay, and the paintings to come are "
             "drawn anew";
    default:
      return "the levels reached, their scores and the pictures on the wall are kept, but every "
             "level is made anew, and no longer matches its picture";
  }
}

// The furthest level that the rest of the save shows reached: `floor`, and every level with a
// score.
int ReachedLevel(const std::vector<PaintingData>& paintings, int floor, int nrOfLevels) {
  int reached = floor;
  const int scored = std::min(static_cast<int>(std::ssize(paintings)), nrOfLevels);
  for (int level = reached + 1; level < scored; ++level) {
    if (paintings[level].Score != -1) reached = level;
  }
  return reached;
}

// How far the current level may lie beyond the unlocked one: Boogie Woogie unlocks a level only
// once it has begun.
int CurrentBeyondUnlocked(GalleryType gallery) {
  return gallery == GalleryType::ZeduzeDuraru ? 1 : 0;
}

std::vector<PaintingData> ReadPaintings(SaveLibrary& saves, GalleryType gallery) {
  const std::string_view key = KeysOf(gallery).paintings;
  Stored<std::vector<PaintingData>> stored = ReadKeptList<PaintingData>(saves, key, gallery);
  if (stored.problem) {
    saves.Replace(key, *stored.problem, std::vector<PaintingData>(),
                  "records without scores: every best is lost, and the pictures stay");
    return {};
  }
  std::vector<PaintingData> paintings =
      std::move(stored.value).value_or(std::vector<PaintingData>());
  for (const std::string& place : stored.missingFields) {
    const bool score = place.ends_with(".Score");
    saves.Replace(key, KeyValueFile::MissingField(place), paintings,
                  score ? "-1, no score: the best of that level is lost"
                        : "the place of its icon, which the wall gives it at each load");
  }
  return paintings;
}

std::string Outside(std::string_view key, int value, int least, int most) {
  return fmt::format("{}: {} lies outside {} to {}, where play keeps it", key, value, least, most);
}

}  // namespace

std::span<const std::string_view> KeptKeys(GalleryType file) {
  switch (file) {
    case GalleryType::None: return kGeneral;
    case GalleryType::TheStyle: return kTheStyle;
    case GalleryType::ZeduzeDuraru: return kZeduzeDuraru;
    case GalleryType::DarIrovUved: return kDarIrovUved;
    case GalleryType::Suprematism: return kSuprematism;
    case GalleryType::RedTree: return kRedTree;
    default: throw std::invalid_argument(ToString(file) + " keeps no save of its own");
  }
}

UnlockedIndex ReadUnlockedIndex(SaveLibrary& saves, GalleryType gallery) {
  const std::string_view key = KeysOf(gallery).unlocked;
  const Kept kept = ReadKept(saves, key, gallery);
  if (kept.problem) return {.saved = true, .problem = kept.problem};
  if (!kept.value || *kept.value == kNoSave) return {};  // Nothing of the gallery's: a new game.
  const int index = *kept.value;
  if (index < 0) {
    return {.saved = true,
            .problem =
                fmt::format("{}: {} is no index, nor the {} of a new game", key, index, kNoSave)};
  }
  return {.saved = true, .index = index};
}

int ReadSeed(SaveLibrary& saves, GalleryType gallery) {
  const std::string_view key = KeysOf(gallery).seed;
  const Kept seed = ReadKept(saves, key, gallery);
  if (seed.value) return *seed.value;
  const int fresh = NewSeedOf(gallery);
  if (seed.problem) {
    saves.Replace(key, *seed.problem, fresh,
                  fmt::format("a new seed, {}: {}", fresh, WhatANewSeedCosts(gallery)));
  }
  return fresh;
}

std::optional<GalleryProgress> ReadGalleryProgress(SaveLibrary& saves, GalleryType gallery,
                                                   int nrOfLevels,
                                                   const std::function<int(int)>& migrateIndex) {
  const GalleryKeys keys = KeysOf(gallery);
  const UnlockedIndex unlocked = ReadUnlockedIndex(saves, gallery);
  if (!unlocked.saved || nrOfLevels < 1) return std::nullopt;
  GalleryProgress progress{.gameSeed = ReadSeed(saves, gallery),
                           .paintings = ReadPaintings(saves, gallery)};
  const auto migrated = [&](int index) { return migrateIndex ? migrateIndex(index) : index; };
  const auto beyondTheLevels = [&](std::string_view key, int index) {
    return fmt::format("{}: {} lies beyond the {} levels", key, index, nrOfLevels);
  };

  // An index beyond the levels cannot be played, and no play can save one. The unlocked one comes
  // from a longer table: the player had passed every level that this one holds.
  std::optional<std::string> unlockedProblem = unlocked.problem;
  if (unlocked.index) {
    progress.unlockedLevelIndex = std::min(migrated(*unlocked.index), nrOfLevels - 1);
    if (migrated(*unlocked.index) >= nrOfLevels) {
      unlockedProblem = beyondTheLevels(keys.unlocked, *unlocked.index);
    }
  }
  const Kept current = ReadKept(saves, keys.current, gallery);
  std::optional<std::string> currentProblem = current.problem;
  std::optional<int> currentLevel;  // One that play may have left, before it meets the unlocked.
  if (current.value) {
    const int level = migrated(*current.value);
    if (level < 0) {
      currentProblem = fmt::format("{}: {} is no level", keys.current, *current.value);
    } else if (level >= nrOfLevels) {
      currentProblem = beyondTheLevels(keys.current, *current.value);
    } else {
      currentLevel = level;
    }
  }
  if (!unlocked.index) {  // Taken from what the rest of the save shows reached.
    progress.unlockedLevelIndex =
        ReachedLevel(progress.paintings, currentLevel.value_or(0), nrOfLevels);
  }

  // Play never takes the current level beyond the unlocked one, but to the nearest that it can.
  const int furthest =
      std::min(progress.unlockedLevelIndex + CurrentBeyondUnlocked(gallery), nrOfLevels - 1);
  if (currentLevel && *currentLevel > furthest) {
    currentProblem = fmt::format("{}: {} lies beyond {}, {}, which play never passes", keys.current,
                                 *current.value, keys.unlocked, progress.unlockedLevelIndex);
  }
  if (!currentProblem) {
    progress.currentLevelIndex = *currentLevel;
  } else if (!current.value) {  // Missing, or no number: from what play left.
    progress.currentLevelIndex = progress.unlockedLevelIndex;
  } else {
    progress.currentLevelIndex = migrated(*current.value) < 0 ? 0 : furthest;
  }

  if (currentProblem) saves.Replace(keys.current, *currentProblem, progress.currentLevelIndex);
  if (unlockedProblem) saves.Replace(keys.unlocked, *unlockedProblem, progress.unlockedLevelIndex);
  return progress;
}

QuoteIndices ReadQuoteIndices(SaveLibrary& saves) {
  namespace own = keys::TheStyle;
  constexpr int kLeast = -1, kMost = 0;  // Before the first level is built, and after.
  QuoteIndices quotes;
  const Kept current = ReadKept(saves, own::CurrentQuoteIndex, GalleryType::TheStyle);
  std::optional<std::string> currentProblem = current.problem;
  if (current.value && (*current.value < kLeast || *current.value > kMost)) {
    currentProblem = Outside(own::CurrentQuoteIndex, *current.value, kLeast, kMost);
  }
  quotes.current = currentProblem && current.value ? std::clamp(*current.value, kLeast, kMost)
                                                   : current.value.value_or(kMost);
  const Kept unlocked = ReadKept(saves, own::UnlockedQuoteIndex, GalleryType::TheStyle);
  std::optional<std::string> unlockedProblem = unlocked.problem;
  if (unlocked.value && (*unlocked.value < kLeast || *unlocked.value > kMost)) {
    unlockedProblem = Outside(own::UnlockedQuoteIndex, *unlocked.value, kLeast, kMost);
  } else if (unlocked.value && *unlocked.value < quotes.current) {
    unlockedProblem =
        fmt::format("{}: {} lies below {}, {}, which play never passes", own::UnlockedQuoteIndex,
                    *unlocked.value, own::CurrentQuoteIndex, quotes.current);
  }
  quotes.unlocked = unlockedProblem && unlocked.value
                        ? std::max(std::clamp(*unlocked.value, kLeast, kMost), quotes.current)
                        : unlocked.value.value_or(quotes.current);
  if (currentProblem) saves.Replace(own::CurrentQuoteIndex, *currentProblem, quotes.current);
  if (unlockedProblem) saves.Replace(own::UnlockedQuoteIndex, *unlockedProblem, quotes.unlocked);
  return quotes;
}

std::optional<SuprematismSave> ReadSuprematismSave(SaveLibrary& saves) {
  constexpr GalleryType kGallery = GalleryType::Suprematism;
  const GalleryKeys keys = KeysOf(kGallery);
  const UnlockedIndex unlocked = ReadUnlockedIndex(saves, kGallery);
  if (!unlocked.saved) return std::nullopt;
  SuprematismSave save{.gameSeed = ReadSeed(saves, kGallery)};
  const Kept current = ReadKept(saves, keys.current, kGallery);
  std::optional<std::string> currentProblem = current.problem;
  if (current.value && *current.value < 0) {
    currentProblem = fmt::format("{}: {} is no level", keys.current, *current.value);
  }
  // Play takes the level on from wherever the file leaves it, and never moves the unlocked one.
  const int level = currentProblem ? 0 : current.value.value_or(0);
  save.unlockedLevelIndex = unlocked.index.value_or(level);
  save.currentLevelIndex = currentProblem && !current.value ? save.unlockedLevelIndex : level;
  if (currentProblem) saves.Replace(keys.current, *currentProblem, save.currentLevelIndex);
  if (unlocked.problem) saves.Replace(keys.unlocked, *unlocked.problem, save.unlockedLevelIndex);
  return save;
}

int ReadBank(SaveLibrary& saves, int fromRecords) {
  constexpr std::string_view key = keys::ArtAuction::Currency;
  const Kept bank = ReadKept(saves, key, GalleryType::RedTree);
  std::optional<std::string> problem = bank.problem;
  if (bank.value && *bank.value < 0) {
    problem = fmt::format("{}: {} lies below 0, and no sale takes from the bank", key, *bank.value);
  }
  if (!problem) return bank.value.value_or(0);
  saves.Replace(key, *problem, fromRecords,
                fmt::format("{}, what the sold auctions brought", fromRecords));
  return fromRecords;
}

std::vector<std::string> ReadWordsLeft(SaveLibrary& saves) {
  constexpr std::string_view key = keys::ArtAuction::PictionaryTerms;
  Stored<std::vector<std::string>> words =
      ReadKeptList<std::string>(saves, key, GalleryType::RedTree);
  if (!words.problem) return std::move(words.value).value_or(std::vector<std::string>());
  saves.Replace(key, *words.problem, std::vector<std::string>(),
                "no words, and then by the next painting's");
  return {};
}

int ReadSaveVersion(SaveLibrary& saves) {
  constexpr std::string_view key = keys::General::SaveVersionNumber;
  const Kept version = ReadKept(saves, key, GalleryType::None);
  std::optional<std::string> problem = version.problem;
  if (version.value && (*version.value < 1 || *version.value > kSaveVersion)) {
    problem = Outside(key, *version.value, 1, kSaveVersion);
  }
  if (!problem) return version.value.value_or(kSaveVersion);
  // Any version but the first plays as this one.
  saves.Replace(key, *problem, kSaveVersion,
                fmt::format("{}, this version, as it was played", kSaveVersion));
  return kSaveVersion;
}

GalleryType ReadLastActiveGame(SaveLibrary& saves) {
  constexpr std::string_view key = keys::General::LastActiveGame;
  const Stored<GalleryType> stored = saves.Read<GalleryType>(key);
  std::optional<std::string> problem = stored.problem;
  const GalleryType place = stored.value.value_or(GalleryType::None);
  if (place != GalleryType::None && NamesOf(place).saveFolder.empty()) {
    problem = fmt::format("{}: {} is no gallery", key, ToString(place));
  }
  if (!problem) return place;
  saves.Replace(key, *problem, GalleryType::None, "0, none");
  return GalleryType::None;
}

bool ReadPreferenceFlag(std::string_view key) {
  Preferences& preferences = Service<Preferences>();
  const int value = preferences.GetInt(key, 0);
  if (value == 0 || value == 1) return value == 1;
  preferences.Replace(key, fmt::format("{}: {} is neither 0, off, nor 1, on", key, value), 0,
                      "0, off, as it was played");
  return false;
}

}  // namespace vlmr
