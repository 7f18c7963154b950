/*
 * Finds the data folder from the program's own place, and the player's folders from the
 * environment.
 */
#include "engine/base/folders.h"

#include <cstdlib>
#include <filesystem>

namespace vlmr {
namespace {

namespace fs = std::filesystem;

std::string LocateData() {
  std::error_code ignored;
  // The link leads to the running program, whatever the working directory. If /usr/bin has no data
  // folder beside the program, /usr/share/vlmr is the answer.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path built = programFolder / "data";
  return fs::is_directory(built, ignored) ? built : programFolder.parent_path() / "share/vlmr";
}

// The variable counts only when it holds an absolute path.
std::string UserFolder(const char* variable, const char* belowHome) {
  const char* chosen = std::getenv(variable);
  if (chosen && chosen[0] == '/') return fs::path(chosen) / "vlmr";
  const char* home = std::getenv("HOME");
  // Without HOME the folder lies below the working directory.
  return fs::path(home ? home : ".") / belowHome / "vlmr";
}

}  // namespace

const std::string& DataFolder() {
  // Searched for once, on the first call; later calls share the string.
  static const std::string folder = LocateData();
  return folder;
}

std::string DataPath(std::string_view relative) { return (DataFolder() + '/').append(relative); }

UserFolders UserFolders::FromEnvironment() {
  return {UserFolder("XDG_DATA_HOME", ".local/share"), UserFolder("XDG_CONFIG_HOME", ".config")};
}

}  // namespace vlmr
