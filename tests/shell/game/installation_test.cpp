#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/platform/https.h"
#include "engine/storage/files.h"
#include "shell/game/localized_terms.h"
#include "shell/save/global_game_settings.h"
#include "tests/shell/fake_gallery.h"
#include "tests/support/tls_server.h"

namespace vlmr {
namespace {

using enum GalleryType;
using Deadline = InstallationTimers::Deadline;
namespace Terms = LocalizedTerms::Popup;

TEST(InstallationTimers, DeadlinesThatFallTogetherFireOnceEachAfterWeeksOfUptime) {
  constexpr double kSixWeeks = 6 * 7 * 86400;
  InstallationTimers timers;
  timers.times = {10, 10, 5};
  timers.ArmPlayTime(kSixWeeks);
  timers.ArmStillThere(kSixWeeks);
  EXPECT_EQ(timers.TakeDue(kSixWeeks + 9.99), Deadline::None);
  EXPECT_EQ(timers.TakeDue(kSixWeeks + 10.01), Deadline::PlayTime);
  EXPECT_EQ(timers.TakeDue(kSixWeeks + 10.03), Deadline::StillThere);
  EXPECT_EQ(timers.TakeDue(kSixWeeks + 99), Deadline::None);
}

class Installation : public testing::Test {
 protected:
  void SwitchOn(InstallationTimes times) {
    game.Manager().Times() = times;
    GlobalGameSettings::Instance().EnableRYST = true;
  }
  // In seconds.
  double WaitFor(const std::function<bool()>& event) {
    const double start = Time().Now();
    game.RunUntil(event, 60);
    return Time().Now() - start;
  }
  double WaitForPopup(LocalizedTerms::Term message) {
    return WaitFor([&] { return game.PopupMessage() == message(); });
  }
  int Restarts() { return game.Log().Count("Gallery loaded: Title"); }

  FakeMuseum game;
};

TEST_F(Installation, AsksThenRestartsThenInvitesTheNextVisitor) {
  game.EnterAndPlay(TheStyle, 1);
  game.Manager().yourName = "Ada";
  SwitchOn({30, 6, 3});

  EXPECT_NEAR(WaitForPopup(Terms::AreYouStillThere), 6, 0.2);
  game.RunFor(2);
  game.AnswerPopup();
  EXPECT_NEAR(WaitForPopup(Terms::AreYouStillThere), 5.5, 0.2);
  EXPECT_EQ(Restarts(), 0);

  EXPECT_NEAR(WaitFor([&] { return game.IsIn(Title); }), 3, 0.2);
  EXPECT_EQ(game.Manager().yourName, "");
  EXPECT_FALSE(PathExists(game.SavePath("TheStyle")));

  const double arrival = Time().Now();
  game.WalkTo(ZeduzeDuraru);
  while (!game.IsPopupOpen() && Time().Now() < arrival + 40) {
    game.Tap("PlayButton");
    game.RunFor(0.2);
  }
  EXPECT_EQ(game.PopupMessage(), Terms::SubcribeToNewsletter());
  EXPECT_NEAR(Time().Now() - arrival, 30, 0.5);

  // Once the play time is over there is no question, and a second restart follows the first.
  game.AnswerPopup();
  EXPECT_NEAR(WaitFor([&] { return game.IsIn(Title) || game.IsPopupOpen(); }), 5.5, 0.2);
  EXPECT_EQ(Restarts(), 2);
  EXPECT_NEAR(WaitFor([&] { return Restarts() == 3; }), 3, 0.2);
}

TEST_F(Installation, TimeSpentWithTheModeOffDoesNotCount) {
  game.Manager().Times() = {4, 2, 1};
  game.Manager().OnRemoteSettingsUpdated();
  game.RunFor(5);
  EXPECT_FALSE(game.IsPopupOpen());
  SwitchOn({4, 2, 1});
  EXPECT_NEAR(WaitForPopup(Terms::AreYouStillThere), 2, 0.2);
}

TEST_F(Installation, TheQuestionReplacesAnOpenPopupAndAnyPressCallsOffTheRestart) {
  game.Enter(TheStyle);
  game.Manager().ShowPopup({.message = "Something else"});
  SwitchOn({99, 3, 2});
  WaitForPopup(Terms::AreYouStillThere);
  game.Tap(Vec2(5, 5));
  game.RunFor(4);
  EXPECT_EQ(Restarts(), 0);
}

TEST_F(Installation, IsSetUpBehindTheHiddenGestureWithoutAKeyboard) {
  game.Enter(FrontDesk);
  game.OpenOptions();
  for (int i = 0; i < 5; ++i) {
    game.Tap("OptionsPanel/Heading");
    game.RunFor(1);
  }
  EXPECT_FALSE(game.IsActive("InstallationToggle")) << "slow taps are no gesture";
  for (int i = 0; i < 5; ++i) game.Tap("OptionsPanel/Heading");

  game.Tap("SaveLoadToggle");
  EXPECT_FALSE(GlobalGameSettings::Instance().EnableLoad);
  for (int i = 0; i < 12; ++i) game.Tap("IdleTime/Less");
  game.Tap("InstallationToggle");
  EXPECT_NEAR(WaitForPopup(Terms::AreYouStillThere), 10, 0.2) << "it stops short of 0";
}

class Newsletter : public testing::Test {
 protected:
  static constexpr char kKey[] = "test-key";

  Newsletter() {
    setenv("VLMR_NEWSLETTER_HOST", server.Host().c_str(), 1);
    setenv("VLMR_NEWSLETTER_LIST", "visitors", 1);
    setenv("VLMR_NEWSLETTER_KEY", kKey, 1);
    Service<Https>().TrustOnly(server.Certificate());
  }
  ~Newsletter() override {
    for (const char* name : {"HOST", "LIST", "KEY"}) {
      unsetenv((std::string("VLMR_NEWSLETTER_") + name).c_str());
    }
  }

  // The network keeps real time.
  void WaitForLog(std::string_view text) {
    game.RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return game.Log().Contains(text);
        },
        600);
  }

  TlsServer server;
  FakeMuseum game;
};

TEST_F(Newsletter, AnAddressTypedIntoTheInvitationReachesTheService) {
  game.OpenOptions();
  game.TapAndWait("InfoButton");
  game.TapAndWait("SubscribeButton");
  game.Type(R"("a\b"@example.org)");
  game.AnswerPopup("SubmitButton");
  WaitForLog("Succesfully Posted email");

  ASSERT_EQ(server.Requests().size(), 1U);
  const TlsServer::Request request = server.Requests().front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/3.0/lists/visitors/members");
  EXPECT_EQ(request.headers.at("Authorization"), "Basic YW55dXNlcm5hbWU6dGVzdC1rZXk=");
  EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
  EXPECT_EQ(Json::Parse(request.body),
            Json::Parse(R"({"email_address": "\"a\\b\"@example.org", "status": "subscribed"})"));
}

TEST_F(Newsletter, ARefusalIsLoggedWithoutTheKey) {
  server.AnswerWith(400, "Member exists");
  game.Manager().SubscribeUserToMailchimp("ada@example.org");
  WaitForLog("Member exists");
  EXPECT_FALSE(game.Log().Contains("Succesfully"));
  EXPECT_FALSE(game.Log().Contains(kKey));
}

TEST_F(Newsletter, SaysSoWhenItIsNotConfigured) {
  unsetenv("VLMR_NEWSLETTER_KEY");
  game.Manager().SubscribeUserToMailchimp("ada@example.org");
  EXPECT_TRUE(game.Log().Contains("not configured"));
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace vlmr
