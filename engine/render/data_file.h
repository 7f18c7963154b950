// Reads the files that drawing needs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vlmr {

// The bytes of a file below the data folder. A missing one logs an error.
std::optional<std::string> ReadDataFile(std::string_view relative);

}  // namespace vlmr
