/*
 * Edits one line as UTF-32, so that a place is an index, and converts from and to UTF-8 at the
 * edges. Changes to the text go through Insert, which replaces the selection; SetText and Erase
 * merely select first. MoveTo keeps the caret within the text.
 */
#include "engine/text/line_editor.h"

#include <unicode/uchar.h>

#include "engine/text/boundaries.h"
#include "engine/text/utf8.h"

namespace vlmr {

std::string LineEditor::GetText() const { return EncodeUtf8(_characters); }

void LineEditor::SetText(std::string_view text) {
  SelectAll();
  Insert(text);
}

void LineEditor::SetLimit(int characters) {
  _limit = characters;
  // Inserting the text anew cuts off what exceeds the new limit, and leaves the caret at the end.
  SetText(GetText());
}

std::string LineEditor::SelectedText() const {
  return EncodeUtf8(_characters.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void LineEditor::MoveTo(int place, bool selecting) {
  _caret = Clamp(place, 0, Length());
  if (!selecting) _anchor = _caret;
}

void LineEditor::Step(int direction, bool byWord, bool selecting) {
  const int selectionEdge = direction < 0 ? SelectionStart() : SelectionEnd();
  MoveTo(HasSelection() && !selecting ? selectionEdge : Neighbour(direction, byWord), selecting);
}

void LineEditor::SelectAll() {
  _anchor = 0;
  _caret = Length();
}

void LineEditor::Insert(std::string_view text) {
  _characters.erase(SelectionStart(), SelectionEnd() - SelectionStart());
  // The caret and anchor may now lie past the end, but the start of the selection is still right,
  // as only characters after it went. MoveTo then sets both.
  int place = SelectionStart();
  while (!text.empty() && Length() < _limit) {
    char32_t character = TakeCharacter(text);
    if (character == U'\n' || character == U'\t') character = U' ';
    if (!u_iscntrl(character)) _characters.insert(place++, 1, character);
  }
  MoveTo(place, false);
}

void LineEditor::Erase(int direction, bool byWord) {
  // At either end of the text the move is clamped, the selection stays empty and nothing is
  // erased.
  if (!HasSelection()) MoveTo(Neighbour(direction, byWord), true);
  Insert("");
}

// May return -1 or one past the length, which MoveTo clamps. By word, in "one two" with the caret
// at 5, left gives 4 and right gives 7.
int LineEditor::Neighbour(int direction, bool byWord) const {
  if (!byWord) return _caret + direction;
  int before = 0;
  for (const TextWord& word : FindWords(_characters)) {
    if (direction > 0 && word.lastCharacter >= _caret) return word.lastCharacter + 1;
    if (word.firstCharacter < _caret) before = word.firstCharacter;
  }
  return direction > 0 ? Length() : before;
}

}  // namespace vlmr
