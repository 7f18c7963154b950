/*
 * Turns the stored keys of each file back into the state of play, and replaces what is missing
 * beside other keys, or what play could not have left, with the nearest usable value. A constant
 * table holds a row for each file; RulesOf finds the row, and most readers find their keys in it
 * by role. For a gallery, ReadUnlockedIndex decides first whether there is a save, and the seed,
 * records and current level are judged after it. The SaveLibrary must already point at the right
 * file, because the gallery passed along only chooses the rules.
 */
#include "shell/save/save_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/helpers/date_time_helpers.h"
#include "engine/scene/engine.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_library.h"
#include "shell/save/global_game_settings.h"
#include "shell/save/progress_keeper.h"
#include "shell/save/save_load_keys.h"

namespace vlmr {
namespace {

namespace keys = SaveLoadKeys;

// By their rows, new games of ZeduzeDuraru and Suprematism leave it in the unlocked index, while
// the others leave 0. ReadUnlockedIndex tests for it in every gallery alike.
constexpr int kNoSave = -1;

using enum SavedRole;

// SaveRules holds only spans, so each result is kept in a named constant below; a span over a
// temporary array would dangle.
template <std::size_t N>
constexpr std::array<std::string_view, N> NamesOf(const std::array<SavedKey, N>& keys) {
  std::array<std::string_view, N> names;
  for (std::size_t i = 0; i < N; ++i) names[i] = keys[i].key;
  return names;
}

// The keys of `first` stay in front. The order matters, because a missing key names the others in
// the order of the row.
template <std::size_t N, std::size_t M>
constexpr std::array<SavedKey, N + M> Join(const std::array<SavedKey, N>& first,
                                           const std::array<SavedKey, M>& then) {
  // The roles hold no value until the two copies fill them, which C++20 allows in a constant
  // expression as long as none is read before.
  std::array<SavedKey, N + M> keys;
  std::copy(first.begin(), first.end(), keys.begin());
  std::copy(then.begin(), then.end(), keys.begin() + N);
  return keys;
}

// The rules of every save, a row for each file.

// The Style, Boogie Woogie and City grid keep their levels alike (ReadGalleryProgress), each under
// its prefix.
struct LevelKeyNames {
  // Filled by position, and all four have the same type: two names swapped at a call would compile
  // and read the wrong key.
  std::string_view unlocked, seed, current, paintings;
};
// Only the texts in which the three galleries differ; LevelKeys supplies the rest. The readers
// below use none of these, but only the mending texts.
struct LevelWords {
  std::string_view newGameUnlocked, playCurrent, playRecords;
};
// The mending texts end up in reports, so they have to agree with what ReadGalleryProgress,
// ReadSeed and ReadPaintings really put in place of a damaged value.
constexpr std::array<SavedKey, 4> LevelKeys(LevelKeyNames names, LevelWords words) {
  return {{{names.unlocked, Unlocked, words.newGameUnlocked, "the furthest level reached",
            "the furthest level that the rest shows reached: the current one, or one scored"},
           {names.seed, Seed, "a new seed", "the same",
            "the levels reached, their scores and the pictures on the wall are kept, but every "
            "level is made anew, and no longer matches its picture"},
           {names.current, Current, "0", words.playCurrent,
            "the unlocked one, or the nearest level that play leaves"},
           {names.paintings, Paintings, "a record for each level, none scored", words.playRecords,
            "records without scores: every best is lost, and the pictures stay"}}};
}

// Both quote keys carry the role Quote, and Of(Quote) would find only the current one.
// ReadQuoteIndices therefore names its keys itself.
constexpr auto kTheStyle =
    Join(LevelKeys({keys::TheStyle::UnlockedLevelIndex, keys::TheStyle::GameSeed,
                    keys::TheStyle::CurrentLevelIndex, keys::TheStyle::PaintingData},
                   {"0", "a level, up to the unlocked one",
                    "a score from 1 for each level solved, -1 for none; the place of its icon"}),
         std::array<SavedKey, 2>{
             {{keys::TheStyle::CurrentQuoteIndex, Quote, "-1, and 0 once the first level is built",
               "0", "0"},
              {keys::TheStyle::UnlockedQuoteIndex, Quote, "-1, and 0 once the first level is built",
               "0", "0, and the current one"}}});
// All six names: the quote keys count as well when another key is looked for and missing.
constexpr auto kTheStyleGroup = NamesOf(kTheStyle);
// A current level above 0, or a Score above 0 in any record. Level 0 with every score at -1 is
// also what a new game holds, so it proves nothing.
constexpr SignOfPlay kTheStyleSigns[] = {{Current}, {Paintings, "Score"}};

// Its play never changes a score, and unlocks a level only once it has begun.
constexpr auto kZeduzeDuraru = LevelKeys(
    {keys::ZeduzeDuraru::UnlockedLevelIndex, keys::ZeduzeDuraru::GameSeed,
     keys::ZeduzeDuraru::CurrentLevelIndex, keys::ZeduzeDuraru::PaintingData},
    {"-1 until the first level has begun, then 0",
     "a level, up to one beyond the unlocked one until it has begun", "the place of each icon"});
constexpr auto kZeduzeDuraruGroup = NamesOf(kZeduzeDuraru);
// The current level may lie one beyond the unlocked one, so play can leave 0 beside the mark -1.
// Only a level from 1 contradicts the mark.
constexpr SignOfPlay kZeduzeDuraruSigns[] = {{Current}};

// Its play never changes a score.
constexpr auto kDarIrovUved =
    LevelKeys({keys::DarIrovUved::UnlockedLevelIndex, keys::DarIrovUved::GameSeed,
               keys::DarIrovUved::CurrentLevelIndex, keys::DarIrovUved::PaintingData},
              {"0", "a level, up to the unlocked one", "the place of each icon"});
constexpr auto kDarIrovUvedGroup = NamesOf(kDarIrovUved);
constexpr SignOfPlay kDarIrovUvedSigns[] = {{Current}};

// Under the keys of The Style, which its play reads and never writes (ReadSuprematismSave): it
// keeps no progress, and leaves the mark beside the level and the seed that it plays.
constexpr std::array<SavedKey, 3> kSuprematism = {
    {{keys::TheStyle::UnlockedLevelIndex, Unlocked, "-1", "-1",
      "the current level, as an earlier game left it"},
     {keys::TheStyle::GameSeed, Seed, "the clock's second", "the same",
      "the level reached is kept, and made anew"},
     {keys::TheStyle::CurrentLevelIndex, Current, "0", "a level from 0",
      "the unlocked one when it is missing, 0 when it lies below"}}};
constexpr auto kSuprematismGroup = NamesOf(kSuprematism);

// The gallery's LoadCareer; what else is out of line, Career::Repair mends.
constexpr std::array<SavedKey, 5> kRedTree = {
    {{keys::ArtAuction::UnlockedAuctionIndex, Unlocked, "0", "the auction reached",
      "the last auction with a record"},
     {keys::ArtAuction::GameSeed, Seed, "the clock's second", "the same",
      "the auctions, the bank and the paintings kept stay, and the paintings to come are drawn "
      "anew"},
     {keys::ArtAuction::Currency, Bank, "0", "what the sold auctions brought, from 0",
      "what the sold auctions brought"},
     {keys::ArtAuction::PictionaryTerms, WordsLeft, "the words of the first painting",
      "the words left for the painting on the easel", "no words, and then by the next painting's"},
     {keys::ArtAuction::AuctionData, Auctions, "a record of the first auction, nothing painted",
      "a record for each auction reached, with its paintings, and its income once sold",
      "fresh records up to the unlocked auction: the incomes of the sold ones and the paintings "
      "made in the last one are lost"}}};
constexpr auto kRedTreeGroup = NamesOf(kRedTree);
// Tried in this order, and the first that applies is named in the report. A new game already has
// one auction record, so the last sign needs more than one: two records prove play, one does not.
constexpr SignOfPlay kRedTreeSigns[] = {{Bank},
                                        {Auctions, "PaintingsCompleted"},
                                        {Auctions, "IncomeBeforeTax"},
                                        {Auctions, {}, 1, true}};

// ReadSaveVersion and ReadLastActiveGame.
constexpr std::array<SavedKey, 2> kGeneral = {
    {{keys::General::SaveVersionNumber, Version, "2", "2, or 1 from an earlier version",
      "this version, as it was played"},
     {keys::General::LastActiveGame, LastPlace,
      "none: it is written only once a gallery was played", "the gallery played last", "0, none"}}};
// ReadSaveVersion looks beside these names: a file that holds LastActiveGame but no version is
// damaged, while one with neither is simply new.
constexpr auto kGeneralGroup = NamesOf(kGeneral);

// ReadPreferenceFlag. Each is written alone.
constexpr std::array<SavedKey, 3> kPreferences = {
    {{PlayerPrefConstants::COLOR_BLIND_MODE_ENABLED_KEY, Switch, "0", "0 or 1",
      "0, off, as it was played"},
     {PlayerPrefConstants::HAND_CURSOR_ENABLED_KEY, Switch, "0", "0 or 1",
      "0, off, as it was played"},
     {keys::Preferences::Windowed, Switch, "0", "0 or 1", "0, off, as it was played"}}};

using enum SaveRules::NewSeed;
// Filled by position, with the defaults of SaveRules for what a row leaves out: no group, no
// signs, a seed from the timestamp and no level beyond the unlocked one. Each value of SaveFile
// needs a row here, or RulesOf throws; a new gallery needs its case in FileOf too.
const SaveRules kRules[] = {
    {SaveFile::General, kGeneral, kGeneralGroup},
    {SaveFile::Preferences, kPreferences},
    {SaveFile::TheStyle, kTheStyle, kTheStyleGroup, kTheStyleSigns},
    {SaveFile::ZeduzeDuraru, kZeduzeDuraru, kZeduzeDuraruGroup, kZeduzeDuraruSigns, Timestamp, 1},
    {SaveFile::DarIrovUved, kDarIrovUved, kDarIrovUvedGroup, kDarIrovUvedSigns},
    {SaveFile::Suprematism, kSuprematism, kSuprematismGroup, {}, SecondOfMinute},
    {SaveFile::RedTree, kRedTree, kRedTreeGroup, kRedTreeSigns, SecondOfMinute},
};

// Throws, through FileOf, for a gallery that keeps no save.
const SaveRules& RulesOfGallery(GalleryType gallery) { return RulesOf(FileOf(gallery)); }

// A number that the file always holds: its value, or else its problem when it cannot be used or
// is missing beside the other keys of the file. Neither for a file without any of them.
struct Kept {
  std::optional<int> value;
  std::optional<std::string> problem;
};

// `file` only chooses the names to look beside; the values come from whatever file `saves` points
// at. A key that is present but unusable keeps its own problem, and only a missing one is weighed
// against the others.
Kept ReadKept(SaveLibrary& saves, std::string_view key, GalleryType file) {
  const Stored<int> stored = saves.Read<int>(key);
  if (!stored.IsMissing()) return {stored.value, stored.problem};
  return {std::nullopt, saves.MissingBeside(key, KeptKeys(file))};
}

// A list that the file always holds, as it was read: its problem when it cannot be used or is
// missing beside the other keys.
template <typename T>
Stored<std::vector<T>> ReadKeptList(SaveLibrary& saves, std::string_view key, GalleryType file) {
  // Unlike ReadKept it hands back the whole Stored, because ReadPaintings still needs the list of
  // missing fields.
  Stored<std::vector<T>> stored = saves.Read<std::vector<T>>(key);
  if (stored.IsMissing()) stored.problem = saves.MissingBeside(key, KeptKeys(file));
  return stored;
}

// What a new game of the gallery takes.
int NewSeedOf(const SaveRules& rules) {
  // ReadSeed uses it to mend as well, so a damaged save gets its seed in the same way as a new
  // game of that gallery.
  return rules.newSeed == SecondOfMinute ? Time().SecondOfMinute() : DateTimeHelpers::NewSeed();
}

// The first value that play writes only once a game has begun, with its place:
// "TheStyleCurrentLevelIndex, 11".
std::optional<std::string> SignOfPlayIn(SaveLibrary& saves, const SaveRules& rules) {
  for (const SignOfPlay& sign : rules.signsOfPlay) {
    // Throws if a sign names a role that its own row does not hold, so signs and keys must be
    // changed together.
    const std::string_view key = rules.Of(sign.role).key;
    // Read as plain Json, so that one loop can look at numbers and at lists of records alike.
    const Stored<Json> stored = saves.Read<Json>(key);
    // A value that is missing or cannot be read proves nothing either way, and the next sign is
    // tried.
    if (!stored.value) continue;
    const auto* records = stored.value->If<Json::Array>();
    if (sign.count) {
      // The signed size compares correctly with the int `above`. Two auction records against 1
      // give "ArtAuctionAuctionData, 2 records".
      if (records && std::ssize(*records) > sign.above) {
        return fmt::format("{}, {} records", key, records->size());
      }
    } else if (sign.field.empty()) {
      // Only a whole number counts; a value of another kind is passed over and does not prove
      // play.
      const auto* number = stored.value->If<std::int64_t>();
      if (number && *number > sign.above) return fmt::format("{}, {}", key, *number);
    } else if (records) {
      // One record is enough. A Score of 4 in the third record gives
      // "TheStylePaintingData[2].Score, 4".
      for (std::size_t index = 0; index < records->size(); ++index) {
        const Json* field = (*records)[index].Find(sign.field);
        const auto* number = field ? field->If<std::int64_t>() : nullptr;
        if (number && *number > sign.above) {
          return fmt::format("{}[{}].{}, {}", key, index, sign.field, *number);
        }
      }
    }
  }
  return std::nullopt;
}

// The furthest level that the rest of the save shows reached: `floor`, and every level with a
// score.
int ReachedLevel(const std::vector<PaintingData>& paintings, int floor, int nrOfLevels) {
  // Levels up to `floor` count as reached whatever their scores. The search runs on past gaps and
  // so finds the highest scored level. With floor 2, 8 levels, 10 records and scores at 5 and 9,
  // it looks at 3 to 7 and answers 5: record 9 has no level.
  int reached = floor;
  const int scored = std::min(static_cast<int>(std::ssize(paintings)), nrOfLevels);
  for (int level = reached + 1; level < scored; ++level) {
    if (paintings[level].Score != -1) reached = level;
  }
  return reached;
}

// Damage has two degrees here: a list that cannot be used is given up whole, while a list whose
// records only lack fields is kept and reported field by field.
std::vector<PaintingData> ReadPaintings(SaveLibrary& saves, GalleryType gallery) {
  const SavedKey& records = RulesOfGallery(gallery).Of(Paintings);
  const std::string_view key = records.key;
  Stored<std::vector<PaintingData>> stored = ReadKeptList<PaintingData>(saves, key, gallery);
  if (stored.problem) {
    saves.Replace(key, *stored.problem, std::vector<PaintingData>(), records.mend);
    return {};
  }
  // A list that is missing without a problem, as in a file with none of the keys, becomes an empty
  // one and nothing is written.
  std::vector<PaintingData> paintings =
      std::move(stored.value).value_or(std::vector<PaintingData>());
  // Each missing field gets a report of its own, yet each Replace passes the whole list, so the
  // file ends with the same list however many fields were missing.
  for (const std::string& place : stored.missingFields) {
    const bool score = place.ends_with(".Score");
    saves.Replace(key, KeyValueFile::MissingField(place), paintings,
                  score ? "-1, no score: the best of that level is lost"
                        : "the place of its icon, which the wall gives it at each load");
  }
  return paintings;
}

// A version of 7 gives "SaveVersionNr: 7 lies outside 1 to 2, where play keeps it".
std::string Outside(std::string_view key, int value, int least, int most) {
  return fmt::format("{}: {} lies outside {} to {}, where play keeps it", key, value, least, most);
}

}  // namespace

// GalleryType::None leads to the general save, so ReadSaveVersion can share ReadKept with the
// galleries. The preferences have no gallery here; their row is reached only by SaveFile.
SaveFile FileOf(GalleryType gallery) {
  switch (gallery) {
    case GalleryType::None: return SaveFile::General;
    case GalleryType::TheStyle: return SaveFile::TheStyle;
    case GalleryType::ZeduzeDuraru: return SaveFile::ZeduzeDuraru;
    case GalleryType::DarIrovUved: return SaveFile::DarIrovUved;
    case GalleryType::Suprematism: return SaveFile::Suprematism;
    case GalleryType::RedTree: return SaveFile::RedTree;
    default: throw std::invalid_argument(ToString(gallery) + " keeps no save of its own");
  }
}

// The reference points into the constant table, so callers may hold on to it and to the spans and
// texts inside.
const SaveRules& RulesOf(SaveFile file) {
  const auto row = std::ranges::find(kRules, file, &SaveRules::file);
  if (row == std::end(kRules)) throw std::invalid_argument("a save file without rules");
  return *row;
}

// Answers the first key with the role, which matters where a row uses a role more than once, as
// The Style does with Quote.
const SavedKey& SaveRules::Of(SavedRole role) const {
  const auto key = std::ranges::find(keys, role, &SavedKey::role);
  if (key == keys.end()) throw std::invalid_argument("a save file without that key");
  return *key;
}

bool SaveRules::Holds(SavedRole role) const {
  return std::ranges::find(keys, role, &SavedKey::role) != keys.end();
}

std::span<const std::string_view> KeptKeys(GalleryType file) { return RulesOfGallery(file).group; }

// Only judges and never writes. The replacement depends on records and levels that the caller
// knows, so the caller must pass `problem` to Replace once it has settled the index.
UnlockedIndex ReadUnlockedIndex(SaveLibrary& saves, GalleryType gallery) {
  const SaveRules& rules = RulesOfGallery(gallery);
  const std::string_view key = rules.Of(Unlocked).key;
  const Kept kept = ReadKept(saves, key, gallery);
  // Still a save: the other keys, or the unusable value itself, show that something was stored,
  // and the caller can rebuild the index from them.
  if (kept.problem) return {.saved = true, .problem = kept.problem};
  if (!kept.value) return {};  // Nothing of the gallery's.
  if (*kept.value == kNoSave) {
    // One byte may turn any index into -1: the mark is believed only where nothing beside it shows
    // that a game has begun.
    const std::optional<std::string> played = SignOfPlayIn(saves, rules);
    if (!played) return {};  // A new game.
    return {.saved = true,
            .problem = fmt::format("{}: {}, the mark of a new game, lies beside {}, which play "
                                   "writes only once a game has begun",
                                   key, kNoSave, *played)};
  }
  const int index = *kept.value;
  // The mark -1 has been dealt with above, so only -2 and below arrive here.
  if (index < 0) {
    return {.saved = true,
            .problem =
                fmt::format("{}: {} is no index, nor the {} of a new game", key, index, kNoSave)};
  }
  // No upper limit is tested, because the number of levels is known only to the caller.
  return {.saved = true, .index = index};
}

// Any number is accepted as a seed. Where it is missing without a problem, the new seed is
// returned but not written.
int ReadSeed(SaveLibrary& saves, GalleryType gallery) {
  const SaveRules& rules = RulesOfGallery(gallery);
  const SavedKey& key = rules.Of(Seed);
  const Kept seed = ReadKept(saves, key.key, gallery);
  if (seed.value) return *seed.value;
  // Drawn once, so that the file, the report and the caller all get the same number. A second draw
  // could leave the file with levels other than those being played.
  const int fresh = NewSeedOf(rules);
  if (seed.problem) {
    saves.Replace(key.key, *seed.problem, fresh,
                  fmt::format("a new seed, {}: {}", fresh, key.mend));
  }
  return fresh;
}

// Settles the values in a fixed order: seed and records, the unlocked index, then the current one,
// which is measured against the unlocked one. With 10 levels, no migration and no allowance beyond
// the unlocked level, a stored unlocked 12 and current 11 both become 9, and both are reported.
std::optional<GalleryProgress> ReadGalleryProgress(SaveLibrary& saves, GalleryType gallery,
                                                   int nrOfLevels,
                                                   const std::function<int(int)>& migrateIndex) {
  const SaveRules& rules = RulesOfGallery(gallery);
  // Hides the namespace alias `keys` for the rest of the function.
  const struct {
    std::string_view unlocked, current;
  } keys{rules.Of(Unlocked).key, rules.Of(Current).key};
  const UnlockedIndex unlocked = ReadUnlockedIndex(saves, gallery);
  // Leaves before anything can be replaced, so the file of a new game stays untouched. It also
  // keeps nrOfLevels - 1 from falling below 0 in the limits that follow.
  if (!unlocked.saved || nrOfLevels < 1) return std::nullopt;
  // Braced initialisers run from left to right: the seed is read, and if need be replaced, before
  // the records.
  GalleryProgress progress{.gameSeed = ReadSeed(saves, gallery),
                           .paintings = ReadPaintings(saves, gallery)};
  // Applied anew to the stored index each time and never to its own result, so `migrateIndex` must
  // give the same answer for the same index.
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
      // The report quotes the index as stored, not as migrated, so that it can be found in the
      // file.
      unlockedProblem = beyondTheLevels(keys.unlocked, *unlocked.index);
    }
  }
  const Kept current = ReadKept(saves, keys.current, gallery);
  std::optional<std::string> currentProblem = current.problem;
  std::optional<int> currentLevel;  // One that play may have left, before it meets the unlocked.
  if (current.value) {
    // From here on the migrated level is judged; a stored index from 0 up is still refused if
    // migration takes it below 0.
    const int level = migrated(*current.value);
    if (level < 0) {
      currentProblem = fmt::format("{}: {} is no level", keys.current, *current.value);
    } else if (level >= nrOfLevels) {
      currentProblem = beyondTheLevels(keys.current, *current.value);
    } else {
      currentLevel = level;
    }
  }
  // Has to wait for the current level, which serves as the floor. A damaged unlocked index beside
  // a current level of 3 and a score at level 5 becomes 5; with no usable current level the search
  // starts from 0.
  if (!unlocked.index) {  // Taken from what the rest of the save shows reached.
    progress.unlockedLevelIndex =
        ReachedLevel(progress.paintings, currentLevel.value_or(0), nrOfLevels);
  }

  // Play never takes the current level beyond the unlocked one, but to the nearest that it can.
  const int furthest =
      std::min(progress.unlockedLevelIndex + rules.currentBeyondUnlocked, nrOfLevels - 1);
  // With 10 levels and 4 unlocked, a current level of 5 passes for ZeduzeDuraru, which allows one
  // beyond, but is a problem for The Style, where it falls back to 4.
  if (currentLevel && *currentLevel > furthest) {
    currentProblem = fmt::format("{}: {} lies beyond {}, {}, which play never passes", keys.current,
                                 *current.value, keys.unlocked, progress.unlockedLevelIndex);
  }
  // No problem means that a level was read. A save holds at least one key of the group, so a
  // missing current index would have been reported as missing beside it; the dereference rests on
  // that.
  if (!currentProblem) {
    progress.currentLevelIndex = *currentLevel;
  } else if (!current.value) {  // Missing, or no number: from what play left.
    progress.currentLevelIndex = progress.unlockedLevelIndex;
  } else {
    // A number that was read but is out of line goes to the nearer end: 0 from below, the furthest
    // level from above.
    progress.currentLevelIndex = migrated(*current.value) < 0 ? 0 : furthest;
  }

  // Written only after both have been judged, so neither verdict rests on a value already mended
  // in the file. An index that only migration has changed is returned, but not written here.
  if (currentProblem) saves.Replace(keys.current, *currentProblem, progress.currentLevelIndex);
  if (unlockedProblem) saves.Replace(keys.unlocked, *unlockedProblem, progress.unlockedLevelIndex);
  return progress;
}

// Does not ask whether there is a save. A file without any of the keys gives 0 and 0, with no
// report and nothing written.
QuoteIndices ReadQuoteIndices(SaveLibrary& saves) {
  namespace own = keys::TheStyle;
  constexpr int kLeast = -1, kMost = 0;  // Before the first level is built, and after.
  QuoteIndices quotes;
  const Kept current = ReadKept(saves, own::CurrentQuoteIndex, GalleryType::TheStyle);
  std::optional<std::string> currentProblem = current.problem;
  if (current.value && (*current.value < kLeast || *current.value > kMost)) {
    currentProblem = Outside(own::CurrentQuoteIndex, *current.value, kLeast, kMost);
  }
  // Three cases: a number in range stays, one outside is clamped (5 to 0, -3 to -1), and a missing
  // or unusable one becomes 0.
  quotes.current = currentProblem && current.value ? std::clamp(*current.value, kLeast, kMost)
                                                   : current.value.value_or(kMost);
  const Kept unlocked = ReadKept(saves, own::UnlockedQuoteIndex, GalleryType::TheStyle);
  std::optional<std::string> unlockedProblem = unlocked.problem;
  if (unlocked.value && (*unlocked.value < kLeast || *unlocked.value > kMost)) {
    // Measured against the current index as already mended, so the current one must be settled
    // first. Unlocked -1 beside current 0 is a problem although each lies in range.
    unlockedProblem = Outside(own::UnlockedQuoteIndex, *unlocked.value, kLeast, kMost);
  } else if (unlocked.value && *unlocked.value < quotes.current) {
    unlockedProblem =
        fmt::format("{}: {} lies below {}, {}, which play never passes", own::UnlockedQuoteIndex,
                    *unlocked.value, own::CurrentQuoteIndex, quotes.current);
  }
  // Clamping alone could still leave it below the current one: with current 0, an unlocked -4 is
  // clamped to -1 and then raised to 0. A missing one takes the current index.
  quotes.unlocked = unlockedProblem && unlocked.value
                        ? std::max(std::clamp(*unlocked.value, kLeast, kMost), quotes.current)
                        : unlocked.value.value_or(quotes.current);
  if (currentProblem) saves.Replace(own::CurrentQuoteIndex, *currentProblem, quotes.current);
  if (unlockedProblem) saves.Replace(own::UnlockedQuoteIndex, *unlockedProblem, quotes.unlocked);
  return quotes;
}

// Follows ReadGalleryProgress, but without records, without an upper limit and without comparing
// the two indices. Its row lists no signs of play, so an unlocked -1 means no save whatever level
// and seed lie beside it.
std::optional<SuprematismSave> ReadSuprematismSave(SaveLibrary& saves) {
  constexpr GalleryType kGallery = GalleryType::Suprematism;
  const SaveRules& rules = RulesOf(SaveFile::Suprematism);
  const struct {
    std::string_view unlocked, current;
  } keys{rules.Of(Unlocked).key, rules.Of(Current).key};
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
  // Each index can stand in for the other. An unusable unlocked one beside level 6 becomes 6, and
  // a missing current one beside unlocked 3 becomes 3. A negative current level becomes 0, and if
  // both are unusable both become 0.
  save.unlockedLevelIndex = unlocked.index.value_or(level);
  save.currentLevelIndex = currentProblem && !current.value ? save.unlockedLevelIndex : level;
  if (currentProblem) saves.Replace(keys.current, *currentProblem, save.currentLevelIndex);
  if (unlocked.problem) saves.Replace(keys.unlocked, *unlocked.problem, save.unlockedLevelIndex);
  return save;
}

// The caller has to read the auction records first to know `fromRecords`. A bank from 0 up is
// taken as it stands, even where it differs from that sum.
int ReadBank(SaveLibrary& saves, int fromRecords) {
  const SavedKey& kept = RulesOf(SaveFile::RedTree).Of(Bank);
  const std::string_view key = kept.key;
  const Kept bank = ReadKept(saves, key, GalleryType::RedTree);
  std::optional<std::string> problem = bank.problem;
  if (bank.value && *bank.value < 0) {
    problem = fmt::format("{}: {} lies below 0, and no sale takes from the bank", key, *bank.value);
  }
  // Missing without a problem means a file with none of the gallery's keys, and an empty bank.
  if (!problem) return bank.value.value_or(0);
  saves.Replace(key, *problem, fromRecords, fmt::format("{}, {}", fromRecords, kept.mend));
  return fromRecords;
}

// An empty list is a valid value, not damage: only a list that is unusable, or missing beside the
// other keys, is reported.
std::vector<std::string> ReadWordsLeft(SaveLibrary& saves) {
  const SavedKey& kept = RulesOf(SaveFile::RedTree).Of(WordsLeft);
  Stored<std::vector<std::string>> words =
      ReadKeptList<std::string>(saves, kept.key, GalleryType::RedTree);
  if (!words.problem) return std::move(words.value).value_or(std::vector<std::string>());
  saves.Replace(kept.key, *words.problem, std::vector<std::string>(), kept.mend);
  return {};
}

// A version of 1 is returned as it stands, so the caller can tell an earlier save. A 3 or a 0 is
// replaced by 2, and a file without either general key answers 2 with no report.
int ReadSaveVersion(SaveLibrary& saves) {
  const SavedKey& kept = RulesOf(SaveFile::General).Of(Version);
  const std::string_view key = kept.key;
  const Kept version = ReadKept(saves, key, GalleryType::None);
  std::optional<std::string> problem = version.problem;
  if (version.value && (*version.value < 1 || *version.value > kSaveVersion)) {
    problem = Outside(key, *version.value, 1, kSaveVersion);
  }
  if (!problem) return version.value.value_or(kSaveVersion);
  // Any version but the first plays as this one.
  saves.Replace(key, *problem, kSaveVersion, fmt::format("{}, {}", kSaveVersion, kept.mend));
  return kSaveVersion;
}

GalleryType ReadLastActiveGame(SaveLibrary& saves) {
  const SavedKey& kept = RulesOf(SaveFile::General).Of(LastPlace);
  const std::string_view key = kept.key;
  // Read directly instead of through ReadKept: the key is written only once a gallery was played,
  // so its absence beside the version is no damage.
  const Stored<GalleryType> stored = saves.Read<GalleryType>(key);
  std::optional<std::string> problem = stored.problem;
  const GalleryType place = stored.value.value_or(GalleryType::None);
  // A value can be a valid GalleryType and still name a place without a save folder, where no run
  // can resume. None is let through first, since it means that no gallery is named.
  if (place != GalleryType::None && NamesOf(place).saveFolder.empty()) {
    problem = fmt::format("{}: {} is no gallery", key, ToString(place));
  }
  if (!problem) return place;
  saves.Replace(key, *problem, GalleryType::None, kept.mend);
  return GalleryType::None;
}

// The key must be one of the row of preferences. Anything else is a mistake of the caller and
// throws, instead of reading as off.
bool ReadPreferenceFlag(std::string_view key) {
  const std::span<const SavedKey> switches = RulesOf(SaveFile::Preferences).keys;
  const auto kept = std::ranges::find(switches, key, &SavedKey::key);
  if (kept == switches.end()) throw std::invalid_argument(std::string(key) + " is no preference");
  Preferences& preferences = Service<Preferences>();
  const int value = preferences.GetInt(key, 0);
  if (value == 0 || value == 1) return value == 1;
  // A windowed flag of 5 is reported as "vlmr_windowed: 5 is neither 0, off, nor 1, on" and stored
  // as 0, in agreement with the false returned.
  preferences.Replace(key, fmt::format("{}: {} is neither 0, off, nor 1, on", key, value), 0,
                      kept->mend);
  return false;
}

}  // namespace vlmr
