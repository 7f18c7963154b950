// Lays a line of the poem out in a level: its words in the blocks between the streets, and their
// letters on the streets. Saved games depend on the order and the number of the draws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "galleries/city_grid/rules/floods.h"
#include "galleries/city_grid/rules/level_data.h"

namespace vlmr::DarIrovUved {

struct WordPlacement {
  Vec2 leftEnd;  // In the level's own space.
  float scale = 1;
};

struct PlacedWord {
  std::u32string word;
  WordPlacement placement;
  std::vector<Vec2i> letterCells;  // One for each character.
};

// Places the line, one word for each piece between blanks, empty pieces too, and locks the exit
// lane until its letters are collected. A line that does not fit logs an error and gives no words.
// The exit stays open after such a line, an empty one and one of blanks alone.
std::vector<PlacedWord> LayOutPoemLine(NYCLevelGrid& grid, std::string_view line, WordColumn column,
                                       Random& random);
WordColumn WordColumnOf(const NYCityLevelData& table, int levelIndex);

// The solution without its two ends; needs the exit lane cached.
TilePath GetSolutionPathLetterSpawnPositions(const NYCLevelGrid& grid);
// The longest way off the solution to a dead end. One draw for each dead end.
TilePath GetSidePathSpawnPositions(const NYCLevelGrid& grid, Random& random);
// Removes bridges, dead ends and the places where streets can meet.
void FilterPickupSpawnPositions(const NYCLevelGrid& grid, TilePath& tiles);
// Near the streets in a block at the top or bottom border, and shrunk if it is too long.
WordPlacement PlaceWord(const NYCLevelGrid& grid, const CellRect& area, int length);

}  // namespace vlmr::DarIrovUved
