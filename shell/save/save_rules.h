// What every save file always holds, and how a key of it that is missing or out of line is mended
// from the others: one table (RulesOf) for the galleries, the general save and the preferences.
//
//   SaveLibrary& saves = ...;  // Pointed at the gallery's file.
//   const UnlockedIndex unlocked = ReadUnlockedIndex(saves, GalleryType::RedTree);
//   if (!unlocked.saved) return RestartGallery();
//   career.gameSeed = ReadSeed(saves, GalleryType::RedTree);
//
// A file holds its keys together: every save writes them all. A key that is missing beside the
// others is damage, and so is a value that cannot be used, a number outside the range that play
// gives it, and one that play never leaves beside another (a current level beyond the unlocked
// one, or the mark of a new game beside what play writes only once a game has begun). Each is
// replaced by the nearest value that play can make, taken from the rest of the file where it can
// be; the report says what replaced it, and what is lost where nothing could be recovered. What
// replaced it is written back, and the file as it was is kept aside first as ".damaged"
// (SaveLibrary::Replace), so that the damage is told once. A missing file, or one that holds none
// of a gallery's keys, is no save, and no damage.
//
// Each row of the table (save_rules.cpp) gives, for every key of its file, what a new game leaves
// in it, what play writes there after, and what replaces it when it is damaged; and what play
// writes only once a new game has begun, which makes the mark of a new game beside it damage.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/game/gallery_type.h"
#include "shell/save/painting_data.h"

namespace vlmr {

class SaveLibrary;

// The files that the game keeps: the general save, the preferences and each gallery's own.
enum class SaveFile {
  General,
  Preferences,
  TheStyle,
  ZeduzeDuraru,
  DarIrovUved,
  Suprematism,
  RedTree
};
// GalleryType::None is the general save. Throws for a place that keeps no save.
SaveFile FileOf(GalleryType gallery);

// What a key stands for, for the readers below.
enum class SavedRole {
  Unlocked,  // How far play got; -1, the mark of a new game, where play writes it.
  Seed,
  Current,
  Paintings,  // A record for each level.
  Quote,
  Bank,
  WordsLeft,
  Auctions,  // A record for each auction.
  Version,
  LastPlace,
  Switch,  // A preference, 0 or 1.
};

struct SavedKey {
  std::string_view key;
  SavedRole role;
  std::string_view newGame;  // What a new game leaves in it.
  std::string_view play;     // What play writes there after.
  std::string_view mend;     // What replaces a value that is missing or cannot be used.
};

// A value that play writes only once a new game has begun: a number above `above`, in the key
// itself, or in the field of any record of its list, or as the count of its records.
struct SignOfPlay {
  SavedRole role;
  std::string_view field;  // Of each record; empty for the key's own value.
  int above = 0;
  bool count = false;  // The number of records.
};

struct SaveRules {
  SaveFile file;
  // In the order in which a key that is missing names the others.
  std::span<const SavedKey> keys;
  // Their names, where every save writes them together (but for one whose words say otherwise):
  // one missing beside another is damage. Empty where each is written alone.
  std::span<const std::string_view> group;
  // Beside any of these the mark of a new game is damage. None where play leaves the mark beside
  // its other keys.
  std::span<const SignOfPlay> signsOfPlay;
  // How a new game takes its seed: from the clock's tenths, or its second.
  enum class NewSeed { Timestamp, SecondOfMinute } newSeed = NewSeed::Timestamp;
  // How far the current level may lie beyond the unlocked one.
  int currentBeyondUnlocked = 0;

  // The key of that role; throws where the file holds none.
  const SavedKey& Of(SavedRole role) const;
  bool Holds(SavedRole role) const;
};

const SaveRules& RulesOf(SaveFile file);
// The keys that every save of the file holds: a gallery's, or with GalleryType::None the general
// save's.
std::span<const std::string_view> KeptKeys(GalleryType file);

struct UnlockedIndex {
  // False for a missing file or one without any of the gallery's keys, and for the mark of a new
  // game, -1, where nothing beside it shows that a game has begun.
  bool saved = false;
  // Empty when the index is damage: a value that cannot be used, a negative index other than -1,
  // the mark beside what play writes only once a game has begun, or an index missing beside the
  // other keys. The caller takes it from the rest of the save, as for a missing one, and judges
  // the highest index that its play can reach.
  std::optional<int> index;
  std::optional<std::string> problem;  // For damage: where and what.
};

// Whether a gallery's file holds a save at all, decided alike for every gallery by its unlocked
// index, the one value that a save always holds, read against the signs of play of its row.
UnlockedIndex ReadUnlockedIndex(SaveLibrary& saves, GalleryType gallery);

// The seed of a gallery's levels or paintings. None can be recovered from the rest: one that is
// missing or cannot be used is replaced by a new one, as a new game takes it.
int ReadSeed(SaveLibrary& saves, GalleryType gallery);

// The progress that The Style, Boogie Woogie and City grid keep alike.
struct GalleryProgress {
  int gameSeed = 0;
  int currentLevelIndex = 0;
  int unlockedLevelIndex = -1;
  std::vector<PaintingData> paintings;
};

// Nothing when there is no save (as ReadUnlockedIndex decides), or no level. Both indices go
// through `migrateIndex`, if given, before they are judged. The paintings are as they were read:
// as many as the file holds.
std::optional<GalleryProgress> ReadGalleryProgress(SaveLibrary& saves, GalleryType gallery,
                                                   int nrOfLevels,
                                                   const std::function<int(int)>& migrateIndex);

// The Style's quotes, which play sets to 0 with every level that it builds.
struct QuoteIndices {
  int unlocked = -1;
  int current = 0;
};
QuoteIndices ReadQuoteIndices(SaveLibrary& saves);

struct SuprematismSave {
  int gameSeed = 0;
  int currentLevelIndex = 0;
  int unlockedLevelIndex = -1;
};
// Nothing when there is no save.
std::optional<SuprematismSave> ReadSuprematismSave(SaveLibrary& saves);

// The Red Tree's bank, which nothing but a sold auction fills: `fromRecords` is the sum that the
// records of the sold auctions give, and replaces a value that is missing, unusable or below 0.
int ReadBank(SaveLibrary& saves, int fromRecords);
// The words that were left for the painting on the easel, replaced as soon as a painting is set up.
std::vector<std::string> ReadWordsLeft(SaveLibrary& saves);

// The general save, which the save library is pointed at.
int ReadSaveVersion(SaveLibrary& saves);
// GalleryType::None for a file that names no gallery.
GalleryType ReadLastActiveGame(SaveLibrary& saves);

// A switch of the preferences, stored as 1 for on. Anything but 0 or 1 is damage.
bool ReadPreferenceFlag(std::string_view key);

}  // namespace vlmr
