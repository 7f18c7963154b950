// The gallery's own save file.
#pragma once

#include <optional>

#include "engine/storage/save_library.h"
#include "galleries/red_tree/rules/career.h"
#include "galleries/red_tree/rules/pictionary.h"

namespace vlmr::RedTree {

// The save library, pointed at it.
SaveLibrary& CareerFile();
// The words left are written for the record only: every painting that is set up has fresh ones.
void SaveCareer(const Career& career, const Pictionary& words);
// Already repaired. None without a save.
std::optional<Career> LoadCareer(const TreeGameData& levels);

}  // namespace vlmr::RedTree
