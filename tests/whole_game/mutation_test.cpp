/*
 * Plays a gallery to get a home with some progress, then keeps launching the game on damaged
 * copies of it. Each round alters some files in its copy, visits the gallery, quits, and compares
 * the home with what the launch was given. One seed drives both the damage and the game, and it
 * goes into the failure message with the damaged texts, so that a failing round can be told from
 * the others.
 */
#include "tests/whole_game/mutation.h"

#include <gmock/gmock.h>

#include "engine/render/graphics.h"
#include "engine/storage/json.h"
#include "tests/whole_game/players.h"

namespace vlmr {
namespace {

constexpr char kPreferences[] = "config/preferences.json";
// Every key that the options can write.
constexpr char kAllPreferences[] = R"({"ColorBlindModeEnabled": 1, "HandCursorEnabled": 1,
  "vlmr_windowed": 1, "vlmr_colorblindmode": 1, "Language": "fr", "DisplayFullScreen": 0,
  "DisplayWidth": 1280, "DisplayHeight": 720, "DisplayRefreshRate": 60})";

std::string KeyFileOf(GalleryType gallery) { return "data/" + *GameManager::GetSavePath(gallery); }

bool IsPicture(const std::string& name) { return name.ends_with(".png"); }

// JSON counts only with an object at its root: null or [] parses and is still unreadable here.
bool IsReadable(const std::string& name, const std::string& bytes) {
  if (IsPicture(name)) return Bitmap::DecodePng(bytes, name).has_value();
  try {
    return Json::Parse(bytes).If<Json::Object>() != nullptr;
  } catch (const JsonError&) {
    return false;
  }
}

// The gallery's own keys are the likeliest to lead the game astray. Answers the names.
std::vector<std::string> MutateSome(Files& files, GalleryType gallery, Random& random) {
  std::vector<std::string> mutated;
  for (auto& [name, bytes] : files) {
    if (name == KeyFileOf(gallery) ? OneIn(random, 5) : OneIn(random, 2)) continue;
    std::string changed =
        IsPicture(name) ? MutatePicture(bytes, random) : MutateKeyFile(bytes, random);
    // Some draws change nothing, and such a file is not counted. The comparison has to come before
    // the move gives changed away.
    if (changed != bytes) mutated.push_back(name);
    bytes = std::move(changed);
  }
  return mutated;
}

// What could not be read is still there byte for byte; what could be read still can. A picture that
// the keys no longer count is never read, and may give way to a new one.
void ExpectNothingLost(const Files& before, const Files& after, bool keysMutated) {
  const auto holds = [&](const std::string& name, const std::string& bytes) {
    return after.contains(name) && after.at(name) == bytes;
  };
  for (const auto& [name, bytes] : before) {
    // A file passes untouched, under its own name or with .damaged added. Past this line the game
    // has rewritten or dropped it.
    if (holds(name, bytes) || holds(name + ".damaged", bytes)) continue;
    const bool replaceable = IsReadable(name, bytes) || (IsPicture(name) && keysMutated);
    EXPECT_TRUE(replaceable) << name << " was damaged, and has not been kept";
    EXPECT_TRUE(after.contains(name) && IsReadable(name, after.at(name))) << name << " is lost";
  }
}

void Visit(SoakDriver& game, GalleryType gallery, bool play) {
  game.Enter(GalleryType::FrontDesk);
  if (!game.IsIn(gallery)) game.GoTo(gallery);
  game.RunFor(2);
  game.Attempt(12, [&] { game.OpenWall(); });
  if (!play) return;
  game.Screenshot();
  game.SetFrameTime(1.0f / 20);
  game.Resize({1280, 720});
  game.RunFor(1);
  CloseEverything(game);
  PlayLevel(game);
}

class MutationTest : public testing::TestWithParam<GalleryType> {};

TEST_P(MutationTest, NoFileCrashesTheGameOrIsLost) {
  constexpr int kPlayEvery = 16;
  Files played = PlayedHome(std::array{GetParam()});
  played[kPreferences] = kAllPreferences;

  const std::string keys = KeyFileOf(GetParam());
  played.try_emplace(keys, "{}");  // One gallery writes none.

  SoakDriver game;
  int files = 0, setAside = 0, seed = SoakSeed();
  // Counts damaged files, not launches: a round that changes three brings the end three nearer,
  // and one that changes none still runs.
  for (; files < SoakAmount(20); ++seed) {
    Random random(seed);
    game.Begin(seed);
    Files before = played;
    std::string story = fmt::format("seed {}", seed);
    for (const std::string& name : MutateSome(before, GetParam(), random)) {
      story += fmt::format("\n{} {:.600}", name, IsPicture(name) ? "" : before[name]);
      ++files;
    }
    SCOPED_TRACE(story);

    game.SetFrameTime(0.25f);
    game.RelaunchWith(before);
    // A throw is recorded as a failure, and the game still quits and has its files compared.
    EXPECT_NO_THROW(Visit(game, GetParam(), seed % kPlayEvery == 0));
    game.Quit();
    // The home is read after quitting, so that whatever the game writes on its way out is compared
    // too.
    ExpectNothingLost(before, ReadFiles(game.Home()), before[keys] != played[keys]);
    setAside += game.Log().Count("it is kept as");
    EXPECT_THAT(game.TakeFaults({"it is kept as"}), testing::IsEmpty());
  }
  fmt::print("soak: {} files in {} launches, {} set aside\n", files, seed - SoakSeed(), setAside);
}

INSTANTIATE_TEST_SUITE_P(, MutationTest, testing::ValuesIn(kGalleries),
                         [](const auto& test) { return ToString(test.param); });

}  // namespace
}  // namespace vlmr
