/*
 * Shows questions, notices and input forms with one set of widgets. Each SetupAndShow method calls
 * Begin to clear what the previous one left, switches on what it needs through Offer for buttons
 * and Ask for the input field, and emits OnPopupShow last. AddPopup ties that signal and
 * OnPopupHide to the animation that opens and closes the popup. There is no queue: a new call
 * replaces the text and the handlers of a popup still on display.
 */
#include "shell/menus/popup.h"

#include "engine/audio/sound.h"
#include "engine/localisation/localization.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/open_close_animation.h"
#include "engine/ui/text_field.h"
#include "shell/look/widgets.h"

namespace vlmr {
namespace {

// Doubles as a mark: a field that holds this text has been submitted, and confirming it again
// sends nothing.
constexpr std::string_view kThanks = "Thanks!!";
constexpr int kLongestEmailAddress = 254;
constexpr int kLongestName = 40;

constexpr float kCardWidth = 660;
constexpr float kButtonWidth = 190;
constexpr float kGap = 20;

// True for the empty string and for spaces alone; a tab counts as text.
bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

SceneObject& AddControlRow(SceneObject& card, std::string name) {
  SceneObject& row = AddRect(card, std::move(name), Centered({0, kButtonHeight})).Object();
  row.Add<Row>(
      LineStyle{.spacing = kGap, .width = ChildSize::Preferred, .height = ChildSize::Fill});
  row.Add<LayoutElement>(SizeWish{}, SizeWish{.preferred = kButtonHeight, .flexible = 0});
  return row;
}

// The caption's text goes out through label, empty for now; Offer or Ask fills it for each popup.
Button& AddPopupButton(SceneObject& row, std::string name, Color color, Handle<Text>& label) {
  Button& button = AddButton(row, std::move(name), Centered({}), color);
  button.Object().Add<LayoutElement>(SizeWish{.min = kButtonWidth});
  label = AddText(button.Face().Object(), "Label", "", kButtonStyle, Stretched({14, 5}));
  return button;
}

void FillCard(Popup& popup, SceneObject& card) {
  card.Add<Column>(LineStyle{.spacing = 28,
                             .padding = {40, 40, 52, 40},
                             .width = ChildSize::Fill,
                             .height = ChildSize::Preferred});
  // The width stays at 660, while the height, created as 0, follows the content.
  card.Add<ContentFitter>(Fit::None, Fit::Preferred);
  // A child of the card that the column must not line up with the message and the rows.
  AddImage(card, "Band", Docked(Edge::Top, 10), palette::kRed).Object().Add<IgnoreLayout>();
  popup.Message = AddText(card, "Message", "", {.size = 28});

  SceneObject& input = AddControlRow(card, "InputRow");
  popup.InputParent = input;
  popup.InputFieldComp = AddTextField(input, "InputField", Centered({}));
  popup.InputFieldComp->Object().Add<LayoutElement>(SizeWish{.flexible = 1});
  popup.SubmitInput = AddPopupButton(input, "SubmitButton", palette::kYellow, popup.SubmitTxt);
  // The button confirms through the field itself, so both ways of submitting end in the one
  // handler of confirmed.
  popup.SubmitInput->clicked.Connect(*popup.InputFieldComp, &TextField::Confirm);

  SceneObject& buttons = AddControlRow(card, "Buttons");
  popup.YesBtn = AddPopupButton(buttons, "YesButton", palette::kYellow, popup.YesBtnTxt);
  popup.NoBtn = AddPopupButton(buttons, "NoButton", palette::kCanvas, popup.NoBtnText);
  popup.YesBtn->pressSound = "event:/Sound Design/Main & UI/Button YES";
  popup.NoBtn->pressSound = "event:/Sound Design/Main & UI/Button NO";
}

}  // namespace

bool Popup::IsOpen() const {
  // Without an animation on the object, its own active flag decides.
  const auto* animation = Object().Get<OpenCloseAnimation>();
  return animation ? animation->IsOpen() : Object().IsActiveSelf();
}

void Popup::SetupAndShowOneButton(const std::string& message, const std::string& btn1Txt,
                                  Action btn1Action) {
  Begin(message);
  Offer(*YesBtn, *YesBtnTxt, btn1Txt, std::move(btn1Action));
  OnPopupShow.Emit();
}

void Popup::SetupAndShowTwoButton(const std::string& message, const std::string& btn1Txt,
                                  const std::string& btn2Txt, Action btn1Action,
                                  Action btn2Action) {
  Begin(message);
  Offer(*YesBtn, *YesBtnTxt, btn1Txt, std::move(btn1Action));
  Offer(*NoBtn, *NoBtnText, btn2Txt, std::move(btn2Action));
  OnPopupShow.Emit();
}

void Popup::SetupAndShowOneButtonWithInputField(const std::string& message,
                                                const std::string& btn1Txt, Action btn1Action,
                                                const std::string& inputfieldStubtext,
                                                InputAction inputFieldaction) {
  Begin(message);
  Offer(*YesBtn, *YesBtnTxt, btn1Txt, std::move(btn1Action));
  // Has to follow Begin, which turns the button yellow again for every popup.
  YesBtn->Face().SetColor(palette::kCanvas);  // Here it declines.
  Ask(inputfieldStubtext, "", kLongestEmailAddress);
  InputFieldComp->Placeholder().SetText(Translate("Menus/EmailAddress"));
  // Submitting does not close this popup: the field shows the thanks and the button remains the
  // way out. A blank entry just gets the focus back.
  InputFieldComp->confirmed.Connect(*this, [this, inputFieldaction](const std::string& text) {
    if (IsBlank(text) || text == kThanks) return InputFieldComp->Focus();
    InputFieldComp->SetText(kThanks);
    if (inputFieldaction) inputFieldaction(text);
  });
  OnPopupShow.Emit();
}

void Popup::SetupAndShowInputFieldWithoutButton(const std::string& message,
                                                const std::string& submitInputTxt,
                                                InputAction inputFieldaction,
                                                const std::string& inputFieldEmptyMsg) {
  Begin(message);
  Ask(submitInputTxt, Translate("Menus/Anonymous"), kLongestName);
  // The strings are captured as copies, since the caller's may be gone by the time the player
  // answers.
  InputFieldComp->confirmed.Connect(*this, [=, this](const std::string& text) {
    // A confirmation that arrives after the popup has closed is dropped, so one showing is not
    // answered twice.
    if (!IsOpen()) return;
    if (IsBlank(text)) {
      Message->SetText(inputFieldEmptyMsg);
      // The suggestion comes back, or a field once emptied would trap whoever cannot type.
      return Ask(submitInputTxt, Translate("Menus/Anonymous"), kLongestName);
    }
    InputFieldComp->SetText("");
    OnPopupHide.Emit();
    if (inputFieldaction) inputFieldaction(text);
  });
  OnPopupShow.Emit();
}

void Popup::Begin(const std::string& message) {
  // Removes just this popup's own handler; left in place, the previous form's action would run on
  // the next input too.
  InputFieldComp->confirmed.Disconnect(*this);
  InputFieldComp->Placeholder().SetText("");
  InputParent->SetActive(false);
  YesBtn->Object().SetActive(false);
  NoBtn->Object().SetActive(false);
  // The row that holds both buttons. Offer switches it on again, so a form without buttons leaves
  // it hidden.
  YesBtn->Object().Parent()->SetActive(false);
  YesBtn->Face().SetColor(palette::kYellow);
  Message->SetText(message);
}

void Popup::Offer(Button& button, Text& label, const std::string& text, Action action) {
  button.Object().Parent()->SetActive(true);
  button.Object().SetActive(true);
  label.SetText(text);
  // The button is reused, and without this the action of an earlier popup would run along with the
  // new one.
  button.clicked.DisconnectAll();
  button.clicked.Connect(*this, [this, action = std::move(action)] {
    // Hides first and acts second, so that an action which shows the next popup does not have it
    // closed again by this one.
    OnPopupHide.Emit();
    if (action) action();
  });
}

void Popup::Ask(const std::string& submitText, const std::string& suggestion, int characterLimit) {
  InputParent->SetActive(true);
  // An empty caption falls back to the translated Ok.
  SubmitTxt->SetText(submitText.empty() ? Translate("PopupBtn/Ok") : submitText);
  // Set before the text, so that the suggestion meets this form's limit, 40 for a name or 254 for
  // an address, and not the one left from before.
  InputFieldComp->SetCharacterLimit(characterLimit);
  InputFieldComp->SetText(suggestion);
  InputFieldComp->Focus();
}

Popup& AddPopup(SceneObject& canvas) {
  SceneObject& object = AddRect(canvas, "Popup").Object();
  // Nothing shows until OnPopupShow is first emitted.
  object.SetActive(false);
  auto& popup = object.Add<Popup>();
  AddImage(object, "Backdrop", Stretched(), palette::kInk.WithAlpha(0.45f));
  SceneObject& card = AddCard(object, "Card", Centered({kCardWidth, 0}, {0, 20}));
  FillCard(popup, card);

  auto& animation = object.Add<OpenCloseAnimation>(OpenCloseStyle{}, &RectOf(card));
  popup.OnPopupShow.Connect(animation, &OpenCloseAnimation::Open);
  // Every form emits the signal once, so the sound belongs here and not in the methods that show
  // them.
  popup.OnPopupShow.Connect(popup, [] { PlayOneShot("event:/Sound Design/Main & UI/Popup"); });
  popup.OnPopupHide.Connect(animation, &OpenCloseAnimation::Close);
  return popup;
}

}  // namespace vlmr
