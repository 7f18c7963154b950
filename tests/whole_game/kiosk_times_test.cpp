// The installation's three times at their ends: a visitor who answers every question plays on,
// and one who walks off is followed by a restart.
#include <gmock/gmock.h>

#include "engine/storage/data_file.h"
#include "shell/game/localized_terms.h"
#include "shell/options/option_menu_logic.h"
#include "shell/save/global_game_settings.h"
#include "tests/galleries/composition/composition_player.h"

namespace vlmr {
namespace {

using Player = CompositionRedBlueYellow::CompositionPlayer;
using AppearTime = decltype(InstallationTimes::AreYouStillThere_AppearTime);
using AnswerTime = decltype(InstallationTimes::AreYouStillThere_ShowTimeBeforeReset);

constexpr float kNever = 1e30f;
// Of the popup, as it opens and as it closes.
constexpr double kOpening = 0.25, kClosing = 0.2;

// Reads every question once it is open, says yes, and waits until it has gone; then goes on.
class AnsweringVisitor : public MuseumDriver {
 public:
  AnsweringVisitor() : MuseumDriver({.frameTime = 1.0f / 30}) {}

  void RunFrames(int count) override {
    for (int i = 0; i < count; ++i) {
      MuseumDriver::RunFrames(1);
      if (present && !_answering && IsAsked()) Answer();
    }
  }

  void SwitchOn(InstallationTimes times) {
    Manager().Times() = times;
    GlobalGameSettings::Instance().EnableRYST = true;
    RunFrames(1);
  }

  bool present = true;  // Otherwise the visitor has walked off.
  int answers = 0;
  bool stuck = false;  // The question came back before it had gone.

 private:
  bool IsAsked() const {
    return !IsIn(GalleryType::Title) && PopupMessage() == LocalizedTerms::Popup::AreYouStillThere();
  }
  void Answer() {
    _answering = true;
    RunFor(kOpening);
    if (IsAsked()) {
      Tap("Popup/YesButton");
      ++answers;
      const double deadline = Time().Now() + 2;
      while (Find<Popup>().Object().IsActiveSelf() && Time().Now() < deadline) RunFrames(1);
      stuck |= Find<Popup>().Object().IsActiveSelf();
    }
    _answering = false;
  }

  bool _answering = false;
};

// A level of The Style by touch, however often the question comes in between.
void PlayALevel(AnsweringVisitor& game) {
  Player player(game);
  Player::Manager().GoToLevel(2);
  player.ReachLevel();
  player.Solve();
  game.RunFor(0.1);
  EXPECT_EQ(Player::Manager().CurrentPhase(), Player::Phase::Solved);
}

TEST(KioskTimes, AtTheLeastIdleTimeAVisitorWhoAnswersPlaysALevel) {
  AnsweringVisitor game;
  game.Use(PointerDevice::Touch);
  game.Enter(GalleryType::TheStyle);
  game.SwitchOn({kNever, AppearTime::kLeast, kNever});
  PlayALevel(game);
  EXPECT_GT(game.answers, 0);
  EXPECT_FALSE(game.stuck);
  EXPECT_TRUE(game.IsIn(GalleryType::TheStyle));

  // Below the popup's closing, an answer brings the question back before it has gone.
  game.Manager().Times().AreYouStillThere_AppearTime = kClosing / 2;
  game.Manager().ResetAreYouStillThereTimer();
  game.RunFor(1);
  EXPECT_TRUE(game.stuck);
}

TEST(KioskTimes, AtTheLeastAnswerTimeAVisitorAnswersBeforeTheRestart) {
  for (const float answerTime : {float{AnswerTime::kLeast}, static_cast<float>(kOpening) * 0.8f}) {
    SCOPED_TRACE(answerTime);
    AnsweringVisitor game;
    game.Use(PointerDevice::Touch);
    game.Enter(GalleryType::TheStyle);
    game.SwitchOn({kNever, 3, answerTime});
    game.RunFor(4);
    const bool answerable = answerTime >= AnswerTime::kLeast;
    EXPECT_EQ(game.answers, answerable ? 1 : 0);
    EXPECT_EQ(game.IsIn(GalleryType::TheStyle), answerable) << "a restart before the answer";
  }
}

// At no time, or a negative one, the invitation greets each visitor, who closes it and plays; a
// play time that never ends leaves the question to ask.
TEST(KioskTimes, AnyPlayTimeLetsAVisitorPlay) {
  for (const float playTime : {0.0f, -30.0f, kNever}) {
    SCOPED_TRACE(playTime);
    AnsweringVisitor game;
    game.Use(PointerDevice::Touch);
    game.Enter(GalleryType::TheStyle);
    game.SwitchOn({playTime, 5, 2});
    const bool invites = playTime <= 0;
    EXPECT_EQ(game.PopupMessage(),
              invites ? LocalizedTerms::Popup::SubcribeToNewsletter() : std::string());
    if (invites) game.AnswerPopup();
    PlayALevel(game);
    EXPECT_EQ(game.answers, 0);

    // Then the visitor walks off. Once the play time is over, there is no question first.
    game.present = false;
    const double left = Time().Now();
    game.RunUntil([&] { return game.IsIn(GalleryType::Title); }, 10);
    EXPECT_NEAR(Time().Now() - left, invites ? 5 : 5 + 2, 0.5);
  }
}

// The file, and the options' fields, take every time above that plays, and refuse those below.
TEST(KioskTimes, TheFileAndTheOptionsTakeTheTimesThatPlay) {
  constexpr auto kFile = "settings/installation.json";
  const auto read = [&](const std::string& text) {
    const DataFileStandIn standIn{kFile, text};
    return LoadData<InstallationTimes>(kFile);
  };
  AnsweringVisitor game;
  const InstallationTimes least = read(
      R"({"PlayTimeBeforeDemoEnds": -30, "AreYouStillThere_AppearTime": 0.5,
          "AreYouStillThere_ShowTimeBeforeReset": 0.5})");
  EXPECT_EQ(std::tuple(least.PlayTimeBeforeDemoEnds, float{least.AreYouStillThere_AppearTime},
                       float{least.AreYouStillThere_ShowTimeBeforeReset}),
            std::tuple(-30.0f, 0.5f, 0.5f));
  const InstallationTimes most = read(
      R"({"PlayTimeBeforeDemoEnds": 1e38, "AreYouStillThere_AppearTime": 1e38,
          "AreYouStillThere_ShowTimeBeforeReset": 1e38})");
  EXPECT_EQ(most.AreYouStillThere_ShowTimeBeforeReset, 1e38f);
  EXPECT_THAT(game.Log().TakeErrors(), testing::IsEmpty());
  const InstallationTimes below = read(
      R"({"PlayTimeBeforeDemoEnds": 600, "AreYouStillThere_AppearTime": 0.4,
          "AreYouStillThere_ShowTimeBeforeReset": 20})");
  EXPECT_EQ(below.AreYouStillThere_AppearTime, InstallationTimes{}.AreYouStillThere_AppearTime);
  EXPECT_EQ(game.Log().TakeErrors().size(), 1U);

  auto& logic = game.Find<OptionMenuLogic>();
  const InstallationTimes& times = game.Manager().Times();
  logic.SetPlayTimeDemo("-30");
  logic.SetAreYouStillThereAppearTime("0.5");
  logic.SetAreYouStillThereShowTimeBeforeReset("0.4");
  EXPECT_EQ(std::tuple(times.PlayTimeBeforeDemoEnds, float{times.AreYouStillThere_AppearTime},
                       float{times.AreYouStillThere_ShowTimeBeforeReset}),
            std::tuple(-30.0f, 0.5f, 20.0f));
}

}  // namespace
}  // namespace vlmr
