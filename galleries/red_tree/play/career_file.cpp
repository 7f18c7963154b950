#include "galleries/red_tree/play/career_file.h"

#include "engine/localisation/localization.h"
#include "galleries/shared/unlocked_index.h"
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

// They are replaced as soon as a painting is set up; one that cannot be read is damage all the
// same.
void CheckWordsLeft(SaveLibrary& file) {
  const Stored<std::vector<std::string>> words =
      file.Read<std::vector<std::string>>(keys::PictionaryTerms);
  if (!words.problem) return;
  file.Replace(keys::PictionaryTerms, *words.problem, std::vector<std::string>(),
               "no words, and then by the next painting's");
}

std::optional<Career> LoadCareer(const TreeGameData& levels) {
  SaveLibrary& file = CareerFile();
  const UnlockedIndex unlocked =
      ReadUnlockedIndex(file, keys::UnlockedAuctionIndex,
                        {keys::GameSeed, keys::Currency, keys::PictionaryTerms, keys::AuctionData});
  if (!unlocked.saved) return std::nullopt;
  Career career{.gameSeed = file.Load(keys::GameSeed, 0),
                .totalMoney = file.Load(keys::Currency, 0),
                .auctionData = file.Load(keys::AuctionData, std::vector<AuctionData>())};
  CheckWordsLeft(file);
  // One that cannot be used is taken from the records: the last is of the auction reached.
  career.unlockedAuctionIndex =
      unlocked.index.value_or(std::max<int>(std::ssize(career.auctionData) - 1, 0));
  if (unlocked.problem) {
    RepairUnlockedIndex(file, keys::UnlockedAuctionIndex, *unlocked.problem,
                        career.unlockedAuctionIndex);
  }
  const std::vector<CareerRepair> repairs = career.Repair(levels);
  for (const CareerRepair& repair : repairs) {
    if (repair.field == CareerRepair::Field::AuctionData) {
      file.Replace(keys::AuctionData, keys::AuctionData + repair.problem, career.auctionData,
                   repair.replacement);
    } else {
      file.Replace(keys::UnlockedAuctionIndex, keys::UnlockedAuctionIndex + repair.problem,
                   career.unlockedAuctionIndex, repair.replacement);
    }
  }
  // An unlocked index that was mended brings the records up to it.
  if (!repairs.empty()) file.Save(keys::AuctionData, career.auctionData);
  return career;
}

}  // namespace vlmr::RedTree
