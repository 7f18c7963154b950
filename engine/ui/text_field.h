// One line of text that the player edits, with a caret, a selection and the clipboard. A press
// gives it the focus; Enter, Escape or a press elsewhere takes it away. So does deactivation, but
// silently.
//
//   TextField& name = AddTextField(panel, "Name", Centered({420, 64}));
//   name.confirmed.Connect(*this, &Popup::Submit);
#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/text/line_editor.h"
#include "engine/text/text_style.h"
#include "engine/ui/placement.h"

namespace vlmr {

class Image;
class RectTransform;
class Text;
struct KeyStroke;

class TextField final : public Component,
                        public IPointerDownHandler,
                        public IDragHandler,
                        public ISelectionHandler {
 public:
  // Builds its parts below the viewport, which should be masked.
  TextField(RectTransform& viewport, TextStyle style);

  // Never markup: pass it through Literal to show it elsewhere.
  std::string GetText() const { return _editor.GetText(); }
  // Emits nothing. The caret goes to the end.
  void SetText(std::string_view text);
  void SetCharacterLimit(int limit);  // 40 at first.
  // Shown while the field is empty.
  Text& Placeholder() const { return *_placeholder; }

  // Also selects the whole text. A field that is not active yet takes the focus once it is.
  void Focus();
  bool HasFocus() const { return _focused; }
  static bool AnyHasFocus();
  // What Enter does, for a button beside the field. It works with or without the focus.
  void Confirm();

  // Each carries the text. Editing ends with one of the last two, whose listeners may call Focus.
  Signal<const std::string&> changed;
  Signal<const std::string&> confirmed;
  Signal<const std::string&> focusLost;

  void LateUpdate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

 private:
  void SetFocused(bool focused);
  void DropFocus();
  void HandleStroke(const KeyStroke& stroke);
  void HandleKey(const KeyStroke& stroke);
  void HandleShortcut(Key key);
  int CaretAt(Vec2 screenPoint) const;
  float XOf(int caret) const;
  void ShowEdit();
  void PlaceParts();

  LineEditor _editor;
  Handle<RectTransform> _viewport;
  Handle<Text> _text;
  Handle<Text> _placeholder;
  Handle<Image> _selection;
  Handle<Image> _caret;
  float _shift = 0;  // How far a long text is scrolled to keep the caret in view.
  double _blinkStart = 0;
  bool _focused = false;
  bool _wantsFocus = false;
  bool _deselecting = false;
};

// A framed field in the museum's style, as a new last child.
TextField& AddTextField(SceneObject& parent, std::string name, const Placement& placement,
                        const TextStyle& style = {});

}  // namespace vlmr
