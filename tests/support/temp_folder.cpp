/*
 * mkdtemp creates the folder and writes its unique name over the six X's in _path, which the
 * destructor later deletes.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vlmr {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "vlmr-XXXXXX") {
  if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot create " + _path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace vlmr
