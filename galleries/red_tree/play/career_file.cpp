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
  const int unlocked = file.Load(keys::UnlockedAuctionIndex, -1);
  if (unlocked < 0) return std::nullopt;
  Career career{.unlockedAuctionIndex = unlocked,
                .gameSeed = file.Load(keys::GameSeed, 0),
                .totalMoney = file.Load(keys::Currency, 0),
                .auctionData = file.Load(keys::AuctionData, std::vector<AuctionData>())};
  career.Repair(levels);
  return career;
}

}  // namespace vlmr::RedTree
