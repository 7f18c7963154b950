// What the tests of the rules share: a bare engine, short ways to write rows, and a replay.
#pragma once

#include <gmock/gmock.h>

#include "galleries/composition/rules/puzzle.h"
#include "galleries/composition/rules/settings.h"
#include "tests/support/log_capture.h"

namespace vlmr::CompositionRedBlueYellow {

struct CompositionRules : testing::Test {
  static CompRGBPuzzleSetupData Row(int points, std::vector<std::string_view> moves,
                                    int count = 1) {
    CompRGBPuzzleSetupData row{.Cols = points, .Rows = points, .NrOfMoves = count};
    for (const auto name : moves) row.Moves.items.push_back(CompRGBPuzzleMove::Named(name));
    return row;
  }

  ManualTimeSource time;
  LogCapture log;
  Engine engine{{.time = &time}};
  Random random;
};

}  // namespace vlmr::CompositionRedBlueYellow
