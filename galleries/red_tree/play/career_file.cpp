#include "galleries/red_tree/play/career_file.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/localisation/localization.h"
#include "shell/game/game_manager.h"
#include "shell/save/save_load_keys.h"
#include "shell/save/save_rules.h"

namespace vlmr::RedTree {
namespace {

namespace keys = SaveLoadKeys::ArtAuction;

constexpr GalleryType kGallery = GalleryType::RedTree;

// A field that a record lacks, at its place: "ArtAuctionAuctionData[1].PaintingsCompleted".
struct MissingField {
  std::string place;
  std::size_t record = 0;
  std::string field;
};

std::vector<MissingField> MissingFieldsOf(const std::vector<std::string>& places) {
  std::vector<MissingField> fields;
  for (const std::string& place : places) {
    MissingField missing{.place = place};
    const char* digits = place.data() + place.find('[') + 1;
    const auto [end, error] = std::from_chars(digits, place.data() + place.size(), missing.record);
    missing.field = std::string(end).substr(std::string_view("].").size());
    fields.push_back(std::move(missing));
  }
  return fields;
}

// Every auction before the unlocked one was sold, and only a complete one is: a record that lost
// the count of its paintings, or was made afresh, is complete again.
void CompleteSoldAuction(Career& career, std::size_t record) {
  if (std::cmp_less(record, career.unlockedAuctionIndex) && record < career.auctionData.size()) {
    AuctionData& auction = career.auctionData[record];
    auction.PaintingsCompleted = auction.TotalNrOfPaintings;
  }
}

}  // namespace

SaveLibrary& CareerFile() {
  SaveLibrary& saves = Service<SaveLibrary>();
  saves.SetDefaultFile(GameManager::GetSavePath(kGallery).value());
  return saves;
}

void SaveCareer(const Career& career, const Pictionary& words) {
  std::vector<std::string> wordsLeft;
  for (const std::string& term : words.WordsLeft()) wordsLeft.push_back(Translate(term));
  SaveLibrary& file = CareerFile();
  file.Save(keys::UnlockedAuctionIndex, career.unlockedAuctionIndex);
  file.Save(keys::GameSeed, career.gameSeed);
  file.Save(keys::Currency, career.totalMoney);
  file.Save(keys::PictionaryTerms, wordsLeft);
  file.Save(keys::AuctionData, career.auctionData);
}

// What each key holds, and how it is mended, is told in shell/save/save_rules.h.
std::optional<Career> LoadCareer(const TreeGameData& levels) {
  SaveLibrary& file = CareerFile();
  const UnlockedIndex unlocked = ReadUnlockedIndex(file, kGallery);
  if (!unlocked.saved) return std::nullopt;
  Stored<std::vector<AuctionData>> records = file.Read<std::vector<AuctionData>>(keys::AuctionData);
  if (records.IsMissing())
    records.problem = file.MissingBeside(keys::AuctionData, KeptKeys(kGallery));
  Career career{.gameSeed = ReadSeed(file, kGallery),
                .auctionData = std::move(records.value).value_or(std::vector<AuctionData>())};
  ReadWordsLeft(file);
  // One that cannot be used is taken from the records: the last is of the auction reached.
  career.unlockedAuctionIndex =
      unlocked.index.value_or(std::max<int>(std::ssize(career.auctionData) - 1, 0));
  if (unlocked.problem) {
    file.Replace(keys::UnlockedAuctionIndex, *unlocked.problem, career.unlockedAuctionIndex);
  }

  const std::vector<CareerRepair> repairs = career.Repair(levels);
  const std::vector<MissingField> missing = MissingFieldsOf(records.missingFields);
  for (const MissingField& field : missing) {
    if (field.field == "PaintingsCompleted") CompleteSoldAuction(career, field.record);
  }
  if (records.problem) {
    for (std::size_t record = 0; record < career.auctionData.size(); ++record) {
      CompleteSoldAuction(career, record);
    }
    file.Replace(keys::AuctionData, *records.problem, career.auctionData,
                 RulesOf(SaveFile::RedTree).Of(SavedRole::Auctions).mend);
  }
  // A field that was missing is told once, with what it holds now.
  for (const MissingField& field : missing) {
    if (field.record >= career.auctionData.size()) continue;  // Dropped, and told so.
    const Json now = *ToJson(career.auctionData[field.record]).Find(field.field);
    file.Replace(keys::AuctionData, KeyValueFile::MissingField(field.place), career.auctionData,
                 now.Describe());
  }
  for (const CareerRepair& repair : repairs) {
    const bool ofRecords = repair.field == CareerRepair::Field::AuctionData;
    const auto told = [&](const MissingField& field) {
      return (keys::AuctionData + repair.problem).starts_with(field.place + ":");
    };
    if (ofRecords && std::ranges::any_of(missing, told)) continue;
    if (ofRecords) {
      file.Replace(keys::AuctionData, keys::AuctionData + repair.problem, career.auctionData,
                   repair.replacement);
    } else {
      file.Replace(keys::UnlockedAuctionIndex, keys::UnlockedAuctionIndex + repair.problem,
                   career.unlockedAuctionIndex, repair.replacement);
    }
  }
  // An unlocked index that was mended brings the records up to it.
  if (!repairs.empty()) file.Save(keys::AuctionData, career.auctionData);
  career.totalMoney = ReadBank(file, career.EarnedBySales());
  return career;
}

}  // namespace vlmr::RedTree
