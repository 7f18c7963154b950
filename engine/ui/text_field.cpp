/*
 * Edits one line of text. The editor object holds the text, the caret and the selection; key
 * strokes and pointer events change it, ShowEdit() copies the text to the screen, and PlaceParts()
 * positions the caret, the selection and the scrolled text in LateUpdate(). Focus is kept in step
 * with the input's text entry state and the event system's selection, and it ends through
 * SetFocused(false), whether by a key, a deselection or disabling.
 */
#include "engine/ui/text_field.h"

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace vlmr {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kMarkHeight = 1.25f;  // Of the caret and the selection, in ems.
constexpr double kBlinkSeconds = 1.1;
constexpr float kPadding = 16;
constexpr float kPlaceholderAlpha = 0.6f;

Image& AddMark(SceneObject& parent, std::string name, Color color, float fontSize) {
  const Vec2 size(kCaretWidth, fontSize * kMarkHeight);
  Image& mark = AddImage(parent, std::move(name), Anchored(anchor::kLeft, {0, 0}, size), color);
  mark.raycastTarget = false;
  mark.SetEnabled(false);
  return mark;
}

}  // namespace

TextField::TextField(RectTransform& viewport, TextStyle style) : _viewport(viewport) {
  style.align = TextAlign::Left;
  style.wrap = false;
  style.minSize = 0;
  SceneObject& parent = viewport.Object();
  _selection = AddMark(parent, "Selection", palette::kYellow, style.size);
  _placeholder = AddText(parent, "Placeholder", "", style);
  _placeholder->SetAlpha(kPlaceholderAlpha);
  // Typed text is shown literally, while the placeholder above keeps the markup setting of the
  // style.
  style.markup = false;
  _text = AddText(parent, "Text", "", style);
  _caret = AddMark(parent, "Caret", palette::kInk, style.size);
}

void TextField::SetText(std::string_view text) {
  _editor.SetText(text);
  ShowEdit();
}

void TextField::SetCharacterLimit(int limit) {
  _editor.SetLimit(limit);
  ShowEdit();
}

void TextField::Focus() {
  // The wish is kept for LateUpdate() when the field is inactive, or when a listener of focusLost
  // asks for the focus back while the selection is still changing.
  _wantsFocus = !IsActiveAndEnabled() || _deselecting;
  if (_wantsFocus) return;
  Service<EventSystem>().Select(&Object());
  _editor.SelectAll();
  SetFocused(true);
}

bool TextField::AnyHasFocus() { return TheInput().IsTextEntryOn(); }

void TextField::Confirm() {
  // The focus goes first, so that a listener may take it again.
  DropFocus();
  confirmed.Emit(GetText());
}

void TextField::SetFocused(bool focused) {
  if (focused != _focused) TheInput().SetTextEntry(focused);
  _focused = focused;
  ShowEdit();
}

void TextField::DropFocus() {
  _wantsFocus = false;
  if (!_focused) return;
  // Ending the focus before the selection makes OnDeselect() return early, so focusLost is left to
  // the callers that want it.
  SetFocused(false);
  EventSystem& events = Service<EventSystem>();
  if (events.Selected() == &Object()) events.Select(nullptr);
}

void TextField::OnDisable() { DropFocus(); }

void TextField::OnSelect() {
  if (CanvasGroup::AllowsInteraction(Object())) SetFocused(true);
}

void TextField::OnDeselect() {
  if (!_focused) return;
  SetFocused(false);
  _deselecting = true;
  focusLost.Emit(GetText());
  _deselecting = false;
}

void TextField::OnPointerDown(const PointerEvent& event) {
  OnSelect();
  if (!_focused) return;
  _editor.MoveTo(CaretAt(event.position), false);
  if (event.clickCount > 1) _editor.SelectAll();
  ShowEdit();
}

void TextField::OnDrag(const PointerEvent& event) {
  if (!_focused) return;
  _editor.MoveTo(CaretAt(event.position), true);
  ShowEdit();
}

void TextField::LateUpdate() {
  if (_wantsFocus) Focus();
  for (const KeyStroke& stroke : TheInput().Strokes()) {
    // Checked for each stroke, because Enter or Escape may end the focus in the middle of a
    // frame's strokes.
    if (_focused) HandleStroke(stroke);
  }
  PlaceParts();
}

void TextField::HandleStroke(const KeyStroke& stroke) {
  if (stroke.key == Key::Enter || stroke.key == Key::KeypadEnter) return Confirm();
  if (stroke.key == Key::Escape) {
    DropFocus();
    return focusLost.Emit(GetText());
  }
  // One stroke may insert text, run a shortcut and act as an editing key, yet changed is emitted
  // at most once, and not when the text stays the same.
  const std::string before = GetText();
  if (!stroke.text.empty()) _editor.Insert(stroke.text);
  if (stroke.ctrl) HandleShortcut(stroke.key);
  HandleKey(stroke);
  ShowEdit();
  if (GetText() != before) changed.Emit(GetText());
}

void TextField::HandleKey(const KeyStroke& stroke) {
  switch (stroke.key) {
    case Key::Left: return _editor.Step(-1, stroke.ctrl, stroke.shift);
    case Key::Right: return _editor.Step(1, stroke.ctrl, stroke.shift);
    case Key::Home: return _editor.MoveTo(0, stroke.shift);
    case Key::End: return _editor.MoveTo(_editor.Length(), stroke.shift);
    case Key::Backspace: return _editor.Erase(-1, stroke.ctrl);
    case Key::Delete: return _editor.Erase(1, stroke.ctrl);
    default: return;
  }
}

void TextField::HandleShortcut(Key key) {
  if (key == Key::A) _editor.SelectAll();
  if (key == Key::V) _editor.Insert(TheInput().Clipboard());
  if ((key == Key::C || key == Key::X) && _editor.HasSelection()) {
    TheInput().SetClipboard(_editor.SelectedText());
    if (key == Key::X) _editor.Insert("");
  }
}

int TextField::CaretAt(Vec2 screenPoint) const {
  const std::optional<Vec2> point = ScreenToLocal(_text->Object(), screenPoint);
  if (!point) return _editor.Caret();
  const auto isBefore = [&](const TextCharacter& character) {
    return character.origin.x + character.advance / 2 < point->x;
  };
  // The caret goes to the nearer side of a character: with three of width 10 starting at 0, x = 17
  // is past the middles 5 and 15, which gives 2.
  return static_cast<int>(std::ranges::count_if(_text->Layout().characters, isBefore));
}

float TextField::XOf(int caret) const {
  if (caret == 0) return 0;
  // The layout must hold a character for each editor position, so ShowEdit() has to follow an edit
  // before this is called.
  const TextCharacter& before = _text->Layout().characters.at(caret - 1);
  return before.origin.x + before.advance - _text->Box().x;
}

void TextField::ShowEdit() {
  _text->SetText(GetText());
  _placeholder->SetEnabled(_editor.Length() == 0);
  // Restarts the blink, so the caret stays visible while the player types.
  _blinkStart = Time().UnscaledNow();
}

void TextField::PlaceParts() {
  const float room = _viewport->Width() - kCaretWidth;
  // Without focus the text scrolls back to its start.
  const float caret = XOf(_focused ? _editor.Caret() : 0);
  // Scrolls just enough to show the caret: with room for 198 and the caret at 250, a shift of 0
  // becomes 52.
  _shift = Clamp(_shift, caret - room, caret);
  _shift = Clamp(_shift, 0.0f, XOf(_editor.Length()) - room);
  RectOf(*_text).SetAnchoredPosition({-_shift, 0});

  const double blink = std::fmod(Time().UnscaledNow() - _blinkStart, kBlinkSeconds);
  _caret->SetEnabled(_focused);
  // The caret shows for the first half of each period, 0.55 s of 1.1.
  _caret->SetAlpha(blink < kBlinkSeconds / 2 ? 1 : 0);
  RectOf(*_caret).SetAnchoredPosition({caret - _shift, 0});

  const float start = XOf(_editor.SelectionStart());
  _selection->SetEnabled(_focused && _editor.HasSelection());
  RectOf(*_selection).SetAnchoredPosition({start - _shift, 0});
  RectOf(*_selection).SetSize(kHorizontal, XOf(_editor.SelectionEnd()) - start);
}

TextField& AddTextField(SceneObject& parent, std::string name, const Placement& placement,
                        const TextStyle& style) {
  SceneObject& field = AddImage(parent, std::move(name), placement, palette::kCanvas).Object();
  AddOutline(field);
  RectTransform& viewport = AddRect(field, "Viewport", Stretched({kPadding, 0}));
  // Cuts off the text that PlaceParts() shifts out of the viewport.
  viewport.Object().Add<Mask>();
  return field.Add<TextField>(viewport, style);
}

}  // namespace vlmr
