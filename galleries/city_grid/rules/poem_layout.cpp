/*
 * Splits a line into words, gives each a block between the streets and scatters its letters over
 * walkable tiles. Two pools of tiles feed the letters: those on the solution path and those off
 * it. They share no tile and each draw removes the one it takes, so no two letters land on the
 * same cell. All checks for room are made before the first draw, and the exit lane is locked only
 * once everything is placed.
 */
#include "galleries/city_grid/rules/poem_layout.h"

#include "core/helpers/list_extensions.h"
#include "engine/text/split.h"
#include "engine/text/utf8.h"

namespace vlmr::DarIrovUved {
namespace {

using ListExtensions::Contains;
using ListExtensions::GetRandomValueAndRemove;

constexpr float kRowsPerShrunkWord = 1.5f;

// Two blanks in a row give an empty word.
std::vector<PlacedWord> WordsOf(std::string_view line) {
  std::vector<PlacedWord> words;
  for (const auto& word : SplitAtSpaces(line)) words.push_back({DecodeUtf8(word), {}, {}});
  return words;
}

// Marks the excluded tiles by gridIndex, so the cost grows with the grid and not with the product
// of both lists. The order of the remaining tiles is kept, which the random draws from them depend
// on.
TilePath Except(const NYCLevelGrid& grid, TilePath tiles, const TilePath& others) {
  std::vector<bool> excluded(grid.NrOfCells());
  for (const NYCTile* tile : others) excluded[tile->gridIndex] = true;
  std::erase_if(tiles, [&](const NYCTile* tile) { return excluded[tile->gridIndex]; });
  return tiles;
}

// Counts decoded characters, not bytes: an accented letter stored as one code point counts once,
// though UTF-8 spends two bytes on it.
std::size_t LetterCount(const std::vector<PlacedWord>& words) {
  std::size_t letters = 0;
  for (const PlacedWord& word : words) letters += word.word.size();
  return letters;
}

bool HasRoom(std::string_view line, const std::vector<PlacedWord>& words, std::size_t positions,
             std::size_t rects) {
  const std::size_t letters = LetterCount(words);
  if (positions < letters) {
    LogError(
        "Not enough spawn positions to spawn letters on. We need {} ({} ) but only have {}. Might "
        "be because localization failed",
        letters, line, positions);
    return false;
  }
  // This also keeps the unsigned subtraction that picks the first block from wrapping below zero.
  if (rects < words.size()) {
    LogError("[NYCLevelGenerator::SetupWords] Don't have enough rects. Need {} and only have {}",
             words.size(), rects);
    return false;
  }
  return true;
}

// The two lists together have room for the word.
void ScatterLetters(const NYCLevelGrid& grid, PlacedWord& word, TilePath& primary,
                    TilePath& fallback, Random& random) {
  while (word.letterCells.size() < word.word.size()) {
    // One draw for each letter. The fallback is touched only when the primary list has run dry,
    // and the tiles taken here are gone for the words that follow.
    const NYCTile* tile = GetRandomValueAndRemove(random, primary.empty() ? fallback : primary);
    word.letterCells.push_back(grid.CellOf(*tile));
  }
}

int WordRow(const NYCLevelGrid& grid, const CellRect& area) {
  // The comparisons rely on the order of RectAlignment: the top values up to TopLeft, then the
  // middle ones up to MiddleLeft, then the bottom. For an area at y = 4 with a height of 3 the
  // rows are 4, 5 and 6.
  const RectAlignment alignment = GetAlignmentRect(grid, area);
  if (alignment <= RectAlignment::TopLeft) return area.y;
  if (alignment <= RectAlignment::MiddleLeft) return area.y + area.height / 2;
  return area.y + area.height - 1;
}

}  // namespace

std::vector<PlacedWord> LayOutPoemLine(NYCLevelGrid& grid, std::string_view line, WordColumn column,
                                       Random& random) {
  // Must precede the search for letter positions, which leaves out the cells of both lanes. It
  // also happens for an empty line.
  grid.CacheEnterAndExitLane();
  if (line.empty()) return {};
  TilePath onPath = GetSolutionPathLetterSpawnPositions(grid);
  if (onPath.empty()) {
    LogError("No spawn positions to spawn letters on. Investigate!!");
    return {};
  }
  // Takes away the whole solution and not just onPath; otherwise the tiles filtered out of onPath,
  // such as those of the exit lane, would come back here.
  TilePath aside = Except(grid, grid.walkableTiles, grid.GetSolutionPath());
  FilterPickupSpawnPositions(grid, aside);
  std::vector<CellRect> rects = CaculateRectsBetweenLanes(grid, column);
  SortRectsTopDown(rects);
  std::vector<PlacedWord> words = WordsOf(line);
  if (!HasRoom(line, words, onPath.size() + aside.size(), rects.size())) return {};

  // Centres the words among the blocks: 3 words in 5 blocks start at 2 - 1 = 1 and use blocks 1 to
  // 3.
  const std::size_t firstRect = rects.size() / 2 - words.size() / 2;
  for (std::size_t k = 0; k < words.size(); ++k) {
    PlacedWord& word = words[k];
    word.placement = PlaceWord(grid, rects[firstRect + k], static_cast<int>(word.word.size()));
    // The first word lies on the solution, the others off it, and each spills over into the other
    // pool when its own is empty.
    ScatterLetters(grid, word, k == 0 ? onPath : aside, k == 0 ? aside : onPath, random);
  }
  // A line of blanks alone has nothing to collect, so nothing would ever open the exit again.
  if (LetterCount(words) > 0) grid.LockExitLane();
  return words;
}

WordColumn WordColumnOf(const NYCityLevelData& table, int levelIndex) {
  // The level at the start index itself still gets the widest column.
  return levelIndex > table.BlackBackgroundStartIndex ? WordColumn::RightSide : WordColumn::Widest;
}

TilePath GetSolutionPathLetterSpawnPositions(const NYCLevelGrid& grid) {
  if (grid.verticalWalkableLanes.empty()) return {};
  TilePath tiles = grid.GetSolutionPath();
  std::erase_if(tiles, [&](const NYCTile* tile) {
    const Vec2i cell = grid.CellOf(*tile);
    return cell == grid.GetExitCoord() || Contains(grid.EnterLane(), cell) ||
           Contains(grid.ExitLane(), cell);
  });
  FilterPickupSpawnPositions(grid, tiles);
  return tiles;
}

TilePath GetSidePathSpawnPositions(const NYCLevelGrid& grid, Random& random) {
  const TilePath solution = grid.GetSolutionPath();
  TilePath longest;
  for (std::vector<Vec2i> deadEnds = grid.deadEnds; !deadEnds.empty();) {
    const Vec2i deadEnd = GetRandomValueAndRemove(random, deadEnds);
    TilePath way = Except(grid, grid.FindPath(grid.GetEntranceCoord(), deadEnd), solution);
    // Lengths are compared before the pickup filter. Of equally long ways the first one drawn
    // wins, so the order of the draws matters.
    if (way.size() > longest.size()) longest = std::move(way);
  }
  FilterPickupSpawnPositions(grid, longest);
  return longest;
}

void FilterPickupSpawnPositions(const NYCLevelGrid& grid, TilePath& tiles) {
  // Must agree with the rows that PlanRows lays. With 11 rows the streets have odd y, so (3, 5)
  // goes and (4, 5) stays; with 9 rows they have even y, so (3, 4) goes.
  const int streetRowParity = grid.Rows() % 4 == 3 ? 1 : 0;
  std::erase_if(tiles, [&](const NYCTile* tile) {
    const Vec2i cell = grid.CellOf(*tile);
    return tile->IsBridge() || tile->IsOneTileDeadEnd() ||
           (cell.x % 2 == 1 && cell.y % 2 == streetRowParity);
  });
}

WordPlacement PlaceWord(const NYCLevelGrid& grid, const CellRect& area, int length) {
  const Vec2 cell = grid.CellSize(), room(area.width, area.height);
  const Vec2 firstCell = grid.GetLocalPos({area.x, WordRow(grid, area)});
  const float width = cell.x * static_cast<float>(length);
  // A word exactly as long as the block already takes the second way, which starts one cell
  // further left. With cells of size 1, 8 letters in a block 5 wide and 3 high get min(5 / 8, 3 /
  // 1.5) = 0.625.
  if (width < room.x) return {firstCell + Vec2(cell.x / 2, 0), 1};
  return {firstCell - Vec2(cell.x / 2, 0),
          std::min(room.x / width, room.y / (cell.y * kRowsPerShrunkWord))};
}

}  // namespace vlmr::DarIrovUved
