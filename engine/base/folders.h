// Where the game's files are.
#pragma once

#include <string>
#include <string_view>

namespace vlmr {

// The read-only data: data/ beside the program, or share/vlmr/ of an installed game.
const std::string& DataFolder();
std::string DataPath(std::string_view relative);

// The player's own folders. They need not exist yet.
struct UserFolders {
  std::string data;    // $XDG_DATA_HOME/vlmr
  std::string config;  // $XDG_CONFIG_HOME/vlmr

  static UserFolders FromEnvironment();
};

}  // namespace vlmr
