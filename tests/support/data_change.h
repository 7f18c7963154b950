// One slip of a designer's hand in a file of data/, for tests that the slip costs only itself.
//
//   const DataChange change{"levels/city_grid.json", R"("RowsMinMax": [9, 29])", R"("RowsMinMax":
//   9)"}; const DataFileStandIn standIn = change.StandIn();
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/data_file.h"

namespace vlmr {

struct DataChange {
  std::string file;
  std::string from;  // Its first place in the file becomes `to`.
  std::string to;
  bool everywhere = false;  // Every place of `from` becomes `to`.

  // The number of a key, as the file writes it, made another.
  static DataChange Number(std::string file, const std::string& key, const std::string& from,
                           const std::string& to) {
    const std::string member = '"' + key + "\": ";
    return {std::move(file), member + from, member + to};
  }

  // The file as changed. A change that finds nothing to change fails the test.
  std::string ChangedText() const {
    std::string text = ReadDataText(file).value_or("");
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << file << " has no " << from;
    for (; at != std::string::npos;
         at = everywhere ? text.find(from, at + to.size()) : std::string::npos) {
      text.replace(at, from.size(), to);
    }
    return text;
  }
  // While it lives, the game reads the changed file.
  DataFileStandIn StandIn() const { return DataFileStandIn(file, ChangedText()); }
};

}  // namespace vlmr
