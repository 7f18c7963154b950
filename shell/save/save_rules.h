// What every save file always holds, and how a key of it that is missing or out of line is mended
// from the others: one rule for the galleries, the general save and the preferences.
//
//   SaveLibrary& saves = ...;  // Pointed at the gallery's file.
//   const UnlockedIndex unlocked = ReadUnlockedIndex(saves, GalleryType::RedTree);
//   if (!unlocked.saved) return RestartGallery();
//   career.gameSeed = ReadSeed(saves, GalleryType::RedTree);
//
// A file holds its keys together: every save writes them all. A key that is missing beside the
// others is damage, and so is a value that cannot be used, a number outside the range that play
// gives it, and one that play never leaves beside another (a current level beyond the unlocked
// one). Each is replaced by the nearest value that play can make, taken from the rest of the file
// where it can be; the report says what replaced it, and what is lost where nothing could be
// recovered. What replaced it is written back, and the file as it was is kept aside first as
// ".damaged" (SaveLibrary::Replace), so that the damage is told once. A missing file, or one that
// holds none of a gallery's keys, is no save, and no damage.
//
// The keys, what play leaves in them, and what replaces one that is damaged:
//
//   The Style, Boogie Woogie and City grid (ReadGalleryProgress), each with its prefix:
//     UnlockedLevelIndex  a level, or -1 in a new game   the furthest level that the rest shows
//                                                         reached: the current one, or one scored
//     GameSeed            any number                      a new seed, as a new game takes: the
//                                                         progress stays, the levels are made anew
//     CurrentLevelIndex   a level, up to the unlocked     the unlocked one, or the nearest level
//                         one (Boogie Woogie: one more,   that play leaves
//                         until the level has begun)
//     PaintingData        a record for each level         records without scores
//       Score             -1 for none, else from 1        -1: the best of that level is lost
//       GalleryContainerIndex  the place of the icon      the wall's, which it gives at each load
//   The Style also:
//     CurrentQuoteIndex, UnlockedQuoteIndex   -1 or 0    0, and the current one
//   Suprematism (ReadSuprematismSave), under the keys of The Style, which its play reads and never
//     writes: an unlocked index and a seed as above, and a current level from 0 (the unlocked one
//     when it is missing, 0 when it lies below).
//   Red Tree (the gallery's LoadCareer):
//     UnlockedAuctionIndex  an auction, or -1           the last auction with a record
//     GameSeed              any number                  a new seed: the paintings to come differ
//     Currency              from 0                      what the sold auctions brought (ReadBank)
//     PictionaryTerms       words                       none, and then the next painting's
//     AuctionData           a record for each auction   fresh ones, complete before the unlocked
//                                                       auction, since only a complete one sells;
//                                                       what else is out of line: Career::Repair
//   The general save (ReadSaveVersion, ReadLastActiveGame):
//     SaveVersionNr         1 or 2                      2, this version, as it was played
//     LastActiveGame        a gallery; written only once one was played   none
//   The preferences (ReadPreferenceFlag):
//     ColorBlindModeEnabled, HandCursorEnabled, vlmr_windowed   0 or 1   0, as it was played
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

// The keys that every save of the file holds: a gallery's, or with GalleryType::None the general
// save's.
std::span<const std::string_view> KeptKeys(GalleryType file);

struct UnlockedIndex {
  // False for a missing file or one without any of the gallery's keys, and for the value -1.
  bool saved = false;
  // Empty when the index is damage: a value that cannot be used, a negative index other than -1,
  // or an index missing beside the other keys. The caller takes it from the rest of the save, and
  // judges the highest index that its play can reach.
  std::optional<int> index;
  std::optional<std::string> problem;  // For damage: where and what.
};

// Whether a gallery's file holds a save at all, decided alike for every gallery by its unlocked
// index: the one value that a save always holds and a new game writes as -1.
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
