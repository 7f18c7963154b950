/*
 * Runs the game, or answers a command-line option without starting it. With no argument, the
 * scenes, folders and kind of build are gathered into an application, which then runs until it
 * returns. The exit status is 0 after that or after a known option, 1 after a caught exception and
 * 2 for an unknown option.
 */
#include <fmt/core.h>

#include <cstdio>
#include <exception>
#include <string_view>

#include "app/scenes.h"
#include "engine/base/build_info.h"
#include "engine/platform/application.h"

namespace {

constexpr char kTitle[] = "Very Lively Museum Rooms";
constexpr char kUsage[] = R"(Usage: vlmr [--help | --version]

Very Lively Museum Rooms: puzzles and stories in a museum of modern art.

Environment:
  VLMR_LOG=info     log everything to standard error, not only warnings and errors
  XDG_DATA_HOME     saves are kept in vlmr/SaveData/ below it
  XDG_CONFIG_HOME   preferences are kept in vlmr/preferences.json below it
  VLMR_NEWSLETTER_HOST, VLMR_NEWSLETTER_LIST, VLMR_NEWSLETTER_KEY
                    the mailing-list service; without all three no address is sent
)";

int AnswerOption(std::string_view option) {
  if (option == "--help") {
    // Passed as an argument, not as the format string, so that a brace in the text would print as
    // it stands.
    fmt::print("{}", kUsage);
  } else if (option == "--version") {
    fmt::print("vlmr {}\n", vlmr::Version());
  } else {
    fmt::print(stderr, "vlmr: unknown option {}\n{}", option, kUsage);
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Later arguments are not looked at.
  if (argc > 1) return AnswerOption(argv[1]);
  try {
    vlmr::Application application({.scenes = vlmr::MuseumScenes(),
                                   .folders = vlmr::UserFolders::FromEnvironment(),
                                   .development = vlmr::IsDevelopmentBuild()},
                                  kTitle);
    application.Run();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "vlmr: {}\n", failure.what());
    return 1;
  }
  return 0;
}
