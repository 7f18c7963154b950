#include "galleries/red_tree/play/career_file.h"

#include "engine/localisation/localization.h"
#include "shell/game/game_manager.h"
#include "shell/save/save_load_keys.h"

namespace vlmr::RedTree {

namespace keys = SaveLoadKeys::ArtAuction;

SaveLibrary& CareerFile() {
  SaveLibrary& saves = Service<SaveLibrary>();
  saves.SetDefaultFile(GameManager::GetSavePath(GalleryType::RedTree).value());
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

std::optional<Career> LoadCareer(const TreeGameData& levels) {
  SaveLibrary& file = CareerFile();
  const std::optional<int> unlocked = file.Load<int>(keys::UnlockedAuctionIndex);
  const bool saved = unlocked ? *unlocked >= 0 : file.KeyExists(keys::UnlockedAuctionIndex);
  if (!saved) return std::nullopt;
  Career career{.gameSeed = file.Load(keys::GameSeed, 0),
                .totalMoney = file.Load(keys::Currency, 0),
                .auctionData = file.Load(keys::AuctionData, std::vector<AuctionData>())};
  // One that cannot be read is taken from the records: the last is of the auction reached.
  career.unlockedAuctionIndex =
      unlocked.value_or(std::max<int>(std::ssize(career.auctionData) - 1, 0));
  for (const CareerRepair& repair : career.Repair(levels)) {
    const bool ofRecords = repair.field == CareerRepair::Field::AuctionData;
    const std::string_view key = ofRecords ? keys::AuctionData : keys::UnlockedAuctionIndex;
    file.ReportDamage(key, std::string(key) + repair.change);
  }
  return career;
}

}  // namespace vlmr::RedTree
