#include "shell/menus/popup.h"

#include <gmock/gmock.h>

#include "engine/text/text.h"
#include "engine/ui/text_field.h"
#include "tests/shell/menus/stand_in_gallery.h"

namespace vlmr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PopupTest : public testing::Test {
 protected:
  PopupTest() {
    game.Use(PointerDevice::Touch);
    game.RunFrames();
  }

  void Show(PopupType type, std::string message, bool overwrite = false) {
    GameManager::Instance()->ShowPopup({
        .type = type,
        .message = message,
        .yesAction = [=, this] { Note(message + " yes"); },
        .noAction = [=, this] { Note(message + " no"); },
        .overwrite = overwrite,
        .inputSubmitTxt = "Send",
        .inputfieldBtnAction = [=, this](const std::string& text) { Note(message + " " + text); },
        .inputFieldEmptyMsg = "Say something",
    });
    game.RunFor(0.3);
  }
  void Note(std::string answer) { answers.push_back(answer + (popup().IsOpen() ? ", open" : "")); }
  Popup& popup() { return game.Find<Popup>(); }

  GameDriver game{StandInMuseum()};
  std::vector<std::string> answers;
};

TEST_F(PopupTest, AButtonClosesItAndThenRunsOnlyThePresentAction) {
  Show(PopupType::OneButtonDoNothing, "A");
  EXPECT_FALSE(game.CanTap("ShowMenuButton"));
  EXPECT_FALSE(game.IsActive("NoButton"));
  game.Tap("YesButton");
  Show(PopupType::TwoButtonActionAndDoNothing, "B");
  game.Tap("NoButton");
  Show(PopupType::OneButtonAction, "C");
  const Vec2 yes = game.ScreenPoint("YesButton");
  game.Tap(yes);
  game.Tap(yes);  // While it fades.
  game.RunFor(0.3);

  EXPECT_THAT(answers, ElementsAre("B no", "C yes"));
  EXPECT_TRUE(game.CanTap("ShowMenuButton"));
}

TEST_F(PopupTest, OnlyAnOverwritingRequestReplacesAnOpenPopup) {
  Show(PopupType::OneButtonAction, "First");
  Show(PopupType::OneButtonAction, "Dropped");
  EXPECT_EQ(popup().Message->GetText(), "First");
  Show(PopupType::OneButtonAction, "Urgent", true);
  game.Tap("YesButton");
  EXPECT_THAT(answers, ElementsAre("Urgent yes"));
}

TEST_F(PopupTest, AnActionMayAskASecondQuestion) {
  popup().SetupAndShowOneButton("Sure?", "Yes", [this] {
    popup().SetupAndShowOneButton("Quite sure?", "Yes", [this] { Note("twice"); });
  });
  for (int i = 0; i < 2; ++i) {
    game.RunFor(0.5);
    game.Tap("YesButton");
  }
  EXPECT_THAT(answers, ElementsAre("twice"));
}

TEST_F(PopupTest, DecliningTheInvitationSendsNothing) {
  Show(PopupType::TwoButtonActionInput, "Mail");
  game.Tap("SubmitButton");
  game.Type("half@");
  game.Tap("YesButton");
  EXPECT_THAT(answers, ElementsAre("Mail yes"));

  Show(PopupType::TwoButtonActionInput, "Mail");
  EXPECT_THAT(popup().InputFieldComp->GetText(), IsEmpty());
}

TEST_F(PopupTest, AnAddressIsSentOnceAndThankedFor) {
  Show(PopupType::TwoButtonActionInput, "Old");
  Show(PopupType::TwoButtonActionInput, "Mail", true);
  const std::string address = std::string(50, 'a') + "@example.org";
  game.Type(address);
  game.Tap("SubmitButton");
  EXPECT_EQ(popup().InputFieldComp->GetText(), "Thanks!!");
  game.Tap("SubmitButton");
  EXPECT_THAT(answers, ElementsAre("Mail " + address + ", open"));
}

TEST_F(PopupTest, TheQuestionWithoutAButtonInsistsButNeedsNoKeyboard) {
  Show(PopupType::OneButtonActionInput, "Name");
  EXPECT_FALSE(game.IsActive("YesButton"));
  game.Type("Ada");
  game.TapKey(Key::Enter);

  Show(PopupType::OneButtonActionInput, "Name");
  game.TapKey(Key::Backspace);
  game.Tap("SubmitButton");
  EXPECT_EQ(popup().Message->GetText(), "Say something");
  game.Tap("SubmitButton");
  EXPECT_THAT(answers, ElementsAre("Name Ada", "Name Anonymous"));
}

TEST_F(PopupTest, AnUnknownTypeIsLoggedAndASceneWithoutPopupIgnoresRequests) {
  Show(static_cast<PopupType>(9), "Odd");
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(HasSubstr("Add popuptype to ShowPop")));

  game.LoadScene("FrontDesk");
  Show(PopupType::OneButtonAction, "Nobody");
  GameManager::Instance()->ShowMenu(true, true, false);
  EXPECT_FALSE(GameManager::Instance()->uiWrapper);
}

}  // namespace
}  // namespace vlmr
