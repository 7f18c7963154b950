/*
 * Copies a file whole into a string, in binary mode so that no line ending is translated.
 */
#include "engine/render/data_file.h"

#include <fstream>
#include <sstream>

#include "engine/base/folders.h"
#include "engine/base/log.h"

namespace vlmr {

std::optional<std::string> ReadDataFile(std::string_view relative) {
  const std::ifstream file(DataPath(relative), std::ios::binary);
  if (!file) {
    LogError("{} is missing from the game's data", relative);
    return std::nullopt;
  }
  std::ostringstream bytes;
  // An empty file sets failbit on bytes, yet still gives an empty string.
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace vlmr
