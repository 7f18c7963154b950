#include "engine/storage/data_file.h"

#include <gmock/gmock.h>

#include "tests/support/log_capture.h"

namespace vlmr {
namespace {

TEST(DataFile, ABadOrMissingFileIsReportedByName) {
  const LogCapture log;
  EXPECT_FALSE(TryLoadData<std::vector<int>>("terms/languages.json"));
  EXPECT_EQ(LoadData<int>("nowhere.json"), 0);
  EXPECT_THAT(
      log.Errors(),
      testing::ElementsAre("terms/languages.json: [0]: expected a whole number, found an object",
                           "nowhere.json: No such file or directory"));
}

}  // namespace
}  // namespace vlmr
