// The state of one edited line: its characters, a caret and a selection. Places count characters.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace vlmr {

class LineEditor {
 public:
  std::string GetText() const;
  int Length() const { return static_cast<int>(_characters.size()); }
  void SetText(std::string_view text);
  void SetLimit(int characters);

  int Caret() const { return _caret; }
  int SelectionStart() const { return std::min(_caret, _anchor); }
  int SelectionEnd() const { return std::max(_caret, _anchor); }
  bool HasSelection() const { return _caret != _anchor; }
  std::string SelectedText() const;

  void MoveTo(int place, bool selecting);
  // A direction is -1 or 1.
  void Step(int direction, bool byWord, bool selecting);
  void SelectAll();

  // Replaces the selection. Line breaks and tabs become blanks; other control characters, and
  // whatever exceeds the limit, are dropped.
  void Insert(std::string_view text);
  // The selection, or else what lies next to the caret.
  void Erase(int direction, bool byWord);

 private:
  int Neighbour(int direction, bool byWord) const;

  std::u32string _characters;
  int _limit = 40;
  int _caret = 0;
  int _anchor = 0;  // The selection's other end.
};

}  // namespace vlmr
