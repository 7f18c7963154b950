/*
 * Types into a text field with mouse and touch focus and checks its text, caret, selection,
 * clipboard and signals. The fixture logs confirming and losing the focus in one list with
 * different prefixes, so tests can check both the kind of ending and the order. Keys go to the
 * field only while it has the focus, so most tests tap it or call Focus first.
 */
#include "engine/ui/text_field.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

using testing::ElementsAre;

class TextFieldTest : public testing::TestWithParam<PointerDevice> {
 protected:
  TextFieldTest() {
    game.Use(GetParam());
    field.confirmed.Connect(field, [this](const auto& text) { ends.push_back("ok:" + text); });
    field.focusLost.Connect(field, [this](const auto& text) { ends.push_back("lost:" + text); });
    game.RunFrames();
  }

  // Finds where a character starts on screen. The index counts characters as laid out, not bytes,
  // and must exist, as at() throws otherwise.
  Vec2 PointBefore(int character) const {
    const Text& text = *field.Object().Find("Text")->Get<Text>();
    return LocalToScreen(text.Object(), text.Layout().characters.at(character).origin);
  }

  GameDriver game;
  SceneObject& canvas = AddCanvas("Canvas").Object();
  TextField& field = AddTextField(canvas, "Field", Centered({300, 64}));
  std::vector<std::string> ends;
};

TEST_P(TextFieldTest, TellsConfirmingFromLosingTheFocus) {
  game.Type("ignored");
  game.Tap(field);
  EXPECT_TRUE(TextField::AnyHasFocus());
  game.Type("Zoé");
  game.TapKey(Key::Enter);
  EXPECT_FALSE(TextField::AnyHasFocus());
  game.Tap(field);
  game.Tap({20, 20});
  field.Focus();
  game.TapKey(Key::Escape);
  field.Focus();
  canvas.SetActive(false);
  EXPECT_FALSE(TextField::AnyHasFocus());
  // Enter gives "ok" without a "lost" after it. The tap elsewhere, Escape and the hiding of the
  // canvas add just two "lost" entries between them.
  EXPECT_THAT(ends, ElementsAre("ok:Zoé", "lost:Zoé", "lost:Zoé"));
}

TEST_P(TextFieldTest, TakesTheFocusBackWhenAskedWhileLosingItOrInactive) {
  field.focusLost.Connect(field, &TextField::Focus);
  field.confirmed.Connect(field, &TextField::Focus);
  canvas.SetActive(false);
  // Asked for while the canvas is inactive, the focus must arrive once it is active again; without
  // it the tap elsewhere would log no loss.
  field.Focus();
  canvas.SetActive(true);
  game.RunFrames();
  game.Tap({20, 20});
  game.TapKey(Key::Enter);
  game.Type("a");
  EXPECT_THAT(ends, ElementsAre("lost:", "ok:"));
  EXPECT_EQ(field.GetText(), "a");
}

TEST_P(TextFieldTest, APressPlacesTheCaretAndADragSelects) {
  field.SetText("<b>été</b>");
  game.RunFrames();
  // Tags are plain text in a field, so character 4 is the t. Backspace then removes the é before
  // it and Delete the t itself.
  game.Tap(PointBefore(4));
  game.TapKey(Key::Backspace);
  game.TapKey(Key::Delete);
  EXPECT_EQ(field.GetText(), "<b>é</b>");
  game.RunFor(1);
  game.Drag(PointBefore(0), PointBefore(3));
  game.Type("x");
  EXPECT_EQ(field.GetText(), "xé</b>");
}

TEST_P(TextFieldTest, CutsAndPastesWithinTheLimit) {
  field.SetCharacterLimit(10);
  field.SetText("one two");
  field.Focus();
  game.TapKey(Key::Right);
  // Selects the last word from the caret at the end, so the cut leaves "one " with its blank.
  game.TapKey(Key::Left, {Key::LeftCtrl, Key::LeftShift});
  game.TapKey(Key::X, {Key::LeftCtrl});
  EXPECT_EQ(TheInput().Clipboard(), "two");
  TheInput().SetClipboard("a\r\nb\x01é and far more");
  game.TapKey(Key::Home);
  game.TapKey(Key::V, {Key::LeftCtrl});
  // The line break becomes one blank and the control character is dropped. Four characters are
  // already there, so the limit of 10 lets in the first six, "a bé a".
  EXPECT_EQ(field.GetText(), "a bé aone ");
}

TEST_P(TextFieldTest, ALongTextScrollsToKeepTheCaretInView) {
  field.Focus();
  game.Type(std::string(40, 'W'));
  const Rect frame = game.ScreenRect(field);
  EXPECT_TRUE(frame.Contains(game.ScreenPoint("Caret")));
  // The start of the text must have moved out on the left to make room for the caret.
  EXPECT_LT(PointBefore(0).x, frame.x);
  game.TapKey(Key::Home);
  EXPECT_TRUE(frame.Contains(PointBefore(0)));
}

INSTANTIATE_TEST_SUITE_P(Devices, TextFieldTest,
                         testing::Values(PointerDevice::Mouse, PointerDevice::Touch));

}  // namespace
}  // namespace vlmr
