// The mends of a text that a person wrote, for Json::ParseMending.
//
// What is mended:
// - A comma missing between two entries, and a comma too many before a closing bracket (blanks and
//   comments between). These never move an entry into another list or object.
// - One bracket, when the opening and closing brackets of a kind do not balance. With a closing
//   bracket too many, either one is taken out or an opening one that was lost is put in; with one
//   too few, either one is put in or an opening one too many is taken out. A bracket decides which
//   list or object each entry after it belongs to, so this mend is kept only where it is sure.
//
// Every place where the one bracket could be put in or taken out is tried, but for two that the
// layout rules out: a closing bracket that begins its line is never taken out, since it closes what
// opens on a line that starts at its column (or what lost its opening bracket); and no empty list
// or object is put in. An opening bracket put in before an entry that begins its line may have
// stood before that entry on its line, on a line of its own at the column of the other entries of
// its list, or at the end of the line before. A place is kept when
// - the whole text can then be read, with its commas mended as above;
// - the layout of the text agrees with what is read: in each list or object, the entries that begin
//   a line begin it at one column, to the right of the start of the line on which the list or
//   object opens and to the right of the entries that begin a line in every list or object around
//   it; a closing bracket that begins a line stands at the start of its opening bracket's line;
//   and an opening bracket on a line of its own is closed by one that begins a line;
// - no object holds a key twice that the text as written does not already hold twice, which would
//   be an entry that took the keys of another. A key that the text holds twice, with nothing but
//   whole lists and objects between, is the text's own and stops no mend.
// The mend is made when every place kept gives the same value; of those places, the one with the
// fewest mends, and of those the latest. When no place is kept, or two give different values, the
// text is lost with its first fault. So no list or object gains or loses an entry through a mend,
// and no entry takes the keys of another, unless the text's own layout says that it should: a text
// that says nothing by its layout, such as one written on a single line, is mended only where one
// value is all that a single bracket can make of it.
//
// Nothing after a comment left open is read, so such a text is never mended.
#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/storage/json.h"
#include "engine/storage/json_text.h"

namespace vlmr {
namespace {

constexpr std::size_t kMostMends = 8;

enum class Mark : std::uint8_t {
  OpenObject,
  OpenList,
  CloseObject,
  CloseList,
  Colon,
  Comma,
  Text,
  Word,    // A number or a literal, or what the parser takes for one.
  Broken,  // A string that is never closed, or a mark that no JSON has.
};

bool Opens(Mark mark) { return mark == Mark::OpenObject || mark == Mark::OpenList; }
bool Closes(Mark mark) { return mark == Mark::CloseObject || mark == Mark::CloseList; }
bool BeginsValue(Mark mark) { return Opens(mark) || mark == Mark::Text || mark == Mark::Word; }

char LetterOf(Mark mark) {
  switch (mark) {
    case Mark::OpenObject: return '{';
    case Mark::OpenList: return '[';
    case Mark::CloseObject: return '}';
    case Mark::CloseList: return ']';
    case Mark::Colon: return ':';
    default: return ',';
  }
}

Mark MarkOf(std::string_view token) {
  switch (token.front()) {
    case '{': return Mark::OpenObject;
    case '[': return Mark::OpenList;
    case '}': return Mark::CloseObject;
    case ']': return Mark::CloseList;
    case ':': return Mark::Colon;
    case ',': return Mark::Comma;
    case '"': return json_text::ClosesString(token) ? Mark::Text : Mark::Broken;
    default: return json_text::InWord(token.front()) ? Mark::Word : Mark::Broken;
  }
}

// A token of the text as given, and where it stands.
struct Piece {
  Mark mark;
  std::size_t start;
  std::size_t length;
  int line;
  int column;  // In letters, from 0.
};

std::vector<Piece> PiecesOf(std::string_view text) {
  std::vector<Piece> pieces;
  std::size_t scanned = 0;
  int line = 0;
  int column = 0;
  json_text::ForEachToken(text, [&](json_text::Token token) {
    for (; scanned < token.start; ++scanned) {
      if (text[scanned] == '\n') {
        ++line;
        column = 0;
      } else if ((static_cast<unsigned char>(text[scanned]) & 0xC0) != 0x80) {
        ++column;
      }
    }
    pieces.push_back(
        {MarkOf(text.substr(token.start, token.length)), token.start, token.length, line, column});
    return true;
  });
  return pieces;
}

// A mark put in before pieces[piece] (or at the end of the text), or pieces[piece] taken out.
struct Edit {
  bool putIn;
  std::size_t piece;
  Mark mark;
};

// Reads the pieces of a text as the parser would, but for the commas, which it mends. On the way it
// holds the layout against what it reads; a place where they disagree ends the reading when the
// layout binds, and is only noted otherwise.
class Reading {
 public:
  Reading(std::span<const Piece> pieces, bool layoutBinds)
      : _pieces(pieces), _layoutBinds(layoutBinds) {}

  void Read(std::size_t piece) {
    const Piece& at = _pieces[piece];
    const bool beginsLine = at.line != _lastLine;
    _lastLine = at.line;
    Take(at.mark, piece, piece == _shifted ? _shiftedTo : at.column, beginsLine, false);
    const bool alone = piece + 1 == _pieces.size() || _pieces[piece + 1].line != at.line;
    if (Opens(at.mark) && beginsLine && alone) ClosedOnItsLine();
  }
  // Where an opening bracket put in stands. Before a piece that begins its line, it may also have
  // stood on a line of its own, at the column of the entries of its list (at column 0 where it
  // opens the text), or at the end of the line before; the piece then begins its line inside what
  // the bracket opens.
  enum class Stands { AtThePiece, OnItsOwnLine, EndOfLineBefore };

  // Whether an opening bracket can stand there before pieces[before].
  bool CanStand(std::size_t before, Stands stands) const {
    if (before < _pieces.size() && Closes(_pieces[before].mark)) return false;
    if (stands == Stands::AtThePiece) return true;
    if (before == _pieces.size() || _pieces[before].line == _lastLine) return false;
    if (stands == Stands::EndOfLineBefore) return _lastLine >= 0;
    if (_open.empty()) return _expect == Expect::Start;
    return !_open.back().object && _open.back().column >= 0;
  }

  // A closing bracket stands right behind what comes before it or, before a piece that begins its
  // line, on a line of its own where its list or object opens; an opening one, and with it the
  // entry it begins, as `stands` says (see CanStand).
  void PutIn(Mark mark, std::size_t before, Stands stands = Stands::AtThePiece) {
    _edits.push_back({true, before, mark});
    CountEdit(before);
    bool beginsLine = false;
    int column = 0;
    if (Closes(mark) && !_open.empty()) {
      beginsLine = before == _pieces.size() || _pieces[before].line != _lastLine;
      column = _open.back().base;
    } else if (Opens(mark) && before < _pieces.size()) {
      switch (stands) {
        case Stands::AtThePiece:
          beginsLine = _pieces[before].line != _lastLine;
          _lastLine = _pieces[before].line;
          column = _pieces[before].column;
          break;
        case Stands::OnItsOwnLine:
          beginsLine = true;
          column = _open.empty() ? 0 : _open.back().column;
          break;
        case Stands::EndOfLineBefore: break;
      }
    }
    Take(mark, before, column, beginsLine, true);
    if (stands == Stands::OnItsOwnLine) ClosedOnItsLine();
  }
  bool BeginsLine(std::size_t piece) const { return _pieces[piece].line != _lastLine; }
  // What follows a bracket taken out at the start of a line, on that line, stands where it stood.
  void TakeOut(std::size_t piece) {
    _edits.push_back({false, piece, _pieces[piece].mark});
    CountEdit(piece);
    const bool nextOnItsLine =
        piece + 1 < _pieces.size() && _pieces[piece + 1].line == _pieces[piece].line;
    if (_pieces[piece].line != _lastLine && nextOnItsLine) {
      _shifted = piece + 1;
      _shiftedTo = _pieces[piece].column;
    }
  }
  // Reads to the end of the text.
  void ReadFrom(std::size_t piece) {
    for (; piece < _pieces.size() && !_stop; ++piece) Read(piece);
    if (_expect != Expect::End) Stop(_pieces.size());
  }

  bool Whole() const { return !_stop; }
  // The piece at which it stopped, or the number of pieces for the end of the text.
  std::size_t StoppedAt() const { return _stop.value_or(_pieces.size()); }
  // The first piece that the layout disagrees with.
  std::optional<std::size_t> Misplaced() const { return _misplaced; }
  const std::vector<Edit>& Edits() const { return _edits; }

 private:
  enum class Expect { Start, Value, FirstItem, Item, FirstKey, Key, Colon, Next, End };

  struct Frame {
    bool object;
    int base;                      // Where the line on which it opens starts.
    int column = -1;               // Of its entries that begin a line, once one does.
    int inner = INT_MAX;           // The least such column of the lists and objects within it.
    bool closesOnItsLine = false;  // It opens on a line of its own.
  };

  void Take(Mark mark, std::size_t piece, int column, bool beginsLine, bool putIn) {
    if (_stop) return;
    if (beginsLine) _lineStart = column;
    const bool inObject = !_open.empty() && _open.back().object;
    switch (_expect) {
      case Expect::Start:
      case Expect::Value:
        if (!BeginsValue(mark)) return Stop(piece);
        return Begin(mark);
      case Expect::FirstItem:
      case Expect::Item:
        if (mark == Mark::CloseList) {
          if (_expect == Expect::Item) DropComma(piece);
          return Close(piece, column, beginsLine);
        }
        if (!BeginsValue(mark)) return Stop(piece);
        Entry(piece, column, beginsLine);
        return Begin(mark);
      case Expect::FirstKey:
      case Expect::Key:
        if (mark == Mark::CloseObject) {
          if (_expect == Expect::Key) DropComma(piece);
          return Close(piece, column, beginsLine);
        }
        if (mark != Mark::Text) return Stop(piece);
        Entry(piece, column, beginsLine);
        _expect = Expect::Colon;
        return;
      case Expect::Colon:
        if (mark != Mark::Colon) return Stop(piece);
        _expect = Expect::Value;
        return;
      case Expect::Next:
        if (mark == Mark::Comma) {
          _comma = piece;
          _expect = inObject ? Expect::Key : Expect::Item;
          return;
        }
        if (mark == (inObject ? Mark::CloseObject : Mark::CloseList)) {
          return Close(piece, column, beginsLine);
        }
        if (inObject ? mark != Mark::Text : !BeginsValue(mark)) return Stop(piece);
        // A comma missing: it stands before this entry, and before the bracket put in with it.
        _edits.insert(_edits.end() - (putIn ? 1 : 0), Edit{true, piece, Mark::Comma});
        CountEdit(piece);
        _expect = inObject ? Expect::Key : Expect::Item;
        return Take(mark, piece, column, beginsLine, putIn);
      case Expect::End: return Stop(piece);
    }
  }

  void Begin(Mark mark) {
    if (!Opens(mark)) return EndValue();
    _open.push_back({mark == Mark::OpenObject, _lineStart});
    _expect = mark == Mark::OpenObject ? Expect::FirstKey : Expect::FirstItem;
  }

  void EndValue() { _expect = _open.empty() ? Expect::End : Expect::Next; }

  // An opening bracket on a line of its own, just read, is closed by one that begins a line.
  void ClosedOnItsLine() {
    if (!_stop) _open.back().closesOnItsLine = true;
  }

  // An entry begins in the innermost list or object.
  void Entry(std::size_t piece, int column, bool beginsLine) {
    if (!beginsLine) return;
    Frame& frame = _open.back();
    if (frame.column >= 0) {
      if (column != frame.column) Misplace(piece);
      return;
    }
    int around = -1;
    for (auto outer = _open.rbegin() + 1; outer != _open.rend() && around < 0; ++outer) {
      around = outer->column;
    }
    if (column <= frame.base || column <= around || column >= frame.inner) Misplace(piece);
    frame.column = column;
  }

  void Close(std::size_t piece, int column, bool beginsLine) {
    const Frame frame = _open.back();
    _open.pop_back();
    if (beginsLine ? column != frame.base : frame.closesOnItsLine) Misplace(piece);
    if (!_open.empty()) {
      const int innermost = frame.column >= 0 ? std::min(frame.column, frame.inner) : frame.inner;
      _open.back().inner = std::min(_open.back().inner, innermost);
    }
    EndValue();
  }

  // A comma too many before a closing bracket.
  void DropComma(std::size_t piece) {
    _edits.push_back({false, _comma, Mark::Comma});
    CountEdit(piece);
  }

  void CountEdit(std::size_t piece) {
    if (_edits.size() > kMostMends) Stop(piece);
  }

  void Misplace(std::size_t piece) {
    if (!_misplaced) _misplaced = piece;
    if (_layoutBinds) Stop(piece);
  }

  void Stop(std::size_t piece) {
    if (!_stop) _stop = piece;
  }

  std::span<const Piece> _pieces;
  bool _layoutBinds;
  std::vector<Frame> _open;
  Expect _expect = Expect::Start;
  std::size_t _comma = 0;  // The last comma read.
  int _lastLine = -1;
  std::size_t _shifted = SIZE_MAX;  // The piece that stands where a bracket taken out stood.
  int _shiftedTo = 0;
  int _lineStart = 0;  // The column of the first piece read on the current line.
  std::vector<Edit> _edits;
  std::optional<std::size_t> _stop;
  std::optional<std::size_t> _misplaced;
};

// A change of the text as given: `erase` bytes at `at` give way to `insert`.
struct Mend {
  std::size_t at;
  std::size_t erase;
  std::string insert;

  // Where `place` is that of `at`.
  std::string Describe(std::string_view text, std::string_view place) const {
    if (erase == 0) return fmt::format("read as if \"{}\" stood at {}", insert, place);
    if (insert.empty())
      return fmt::format("read without the \"{}\" at {}", text.substr(at, erase), place);
    return fmt::format("read with \"{}\" for the \"{}\" at {}", insert, text.substr(at, erase),
                       place);
  }
};

// In the order of the text; those at one place are one mend. A closing bracket put in before a
// comma is told as the comma's "],", as a person would mend it.
std::vector<Mend> MendsOf(std::string_view text, std::span<const Piece> pieces,
                          std::vector<Edit> edits) {
  std::ranges::stable_sort(edits, {}, &Edit::piece);
  std::vector<Mend> mends;
  for (const Edit& edit : edits) {
    const bool atEnd = edit.piece == pieces.size();
    Mend mend{atEnd ? text.size() : pieces[edit.piece].start, 0, ""};
    if (!edit.putIn) {
      mend.erase = pieces[edit.piece].length;
    } else {
      mend.insert = LetterOf(edit.mark);
      const bool beforeComma = !atEnd && pieces[edit.piece].mark == Mark::Comma;
      const bool commaStays = std::ranges::none_of(
          edits, [&](const Edit& other) { return !other.putIn && other.piece == edit.piece; });
      if (Closes(edit.mark) && beforeComma && commaStays) {
        mend.erase = 1;
        mend.insert += ',';
      }
    }
    if (!mends.empty() && mends.back().at == mend.at) {
      mends.back().erase = std::max(mends.back().erase, mend.erase);
      mends.back().insert += mend.insert;
    } else {
      mends.push_back(std::move(mend));
    }
  }
  return mends;
}

std::string AppliedTo(std::string_view text, std::span<const Mend> mends) {
  std::string applied;
  std::size_t from = 0;
  for (const Mend& mend : mends) {
    applied.append(text.substr(from, mend.at - from)).append(mend.insert);
    from = mend.at + mend.erase;
  }
  return applied.append(text.substr(from));
}

// The place in the text as given of `offset` in the text after `mends`.
std::size_t AsGiven(std::size_t offset, std::span<const Mend> mends) {
  std::ptrdiff_t shift = 0;
  for (const Mend& mend : mends) {
    const auto at = static_cast<std::ptrdiff_t>(mend.at) + shift;
    if (static_cast<std::ptrdiff_t>(offset) < at) break;
    if (static_cast<std::ptrdiff_t>(offset) < at + std::ssize(mend.insert)) return mend.at;
    shift += std::ssize(mend.insert) - static_cast<std::ptrdiff_t>(mend.erase);
  }
  return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(offset) - shift);
}

// The keys that the text as written holds twice in one object: those that stand at one depth with
// nothing but whole lists and objects between them, which no bracket mended elsewhere can part.
std::size_t RepeatsAsWritten(std::string_view text, std::span<const Piece> pieces) {
  struct Open {
    Mark closing;
    std::unordered_set<std::string_view> keys;
  };
  std::vector<Open> open(1, {Mark::Broken, {}});
  std::size_t repeats = 0;
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    const Piece& piece = pieces[index];
    if (Opens(piece.mark)) {
      open.push_back({piece.mark == Mark::OpenObject ? Mark::CloseObject : Mark::CloseList, {}});
    } else if (Closes(piece.mark)) {
      // A bracket that closes nothing of its kind parts every key before it from those after.
      if (open.size() < 2 || open.back().closing != piece.mark) {
        for (Open& around : open) around.keys.clear();
      }
      if (open.size() > 1) open.pop_back();
    } else if (piece.mark == Mark::Text && index + 1 < pieces.size() &&
               pieces[index + 1].mark == Mark::Colon) {
      if (!open.back().keys.insert(text.substr(piece.start, piece.length)).second) ++repeats;
    }
  }
  return repeats;
}

// Whether a value read with mends holds a key twice where the text as written does not: one entry
// took the keys of another.
bool TakesKeysOfAnother(const Json& value, std::size_t repeatsAsWritten) {
  return Json::RepeatsWithin(value) > repeatsAsWritten;
}

struct Mended {
  std::vector<Mend> mends;
  Json value;
  std::size_t edits = 0;
  std::size_t bracket = 0;  // The piece of the bracket mend.
};

std::optional<Mended> ReadWith(std::string_view text, std::span<const Piece> pieces,
                               const std::vector<Edit>& edits, std::size_t bracket) {
  std::vector<Mend> mends = MendsOf(text, pieces, edits);
  json_text::Attempt attempt = json_text::TryParse(AppliedTo(text, mends));
  if (!attempt.value) return std::nullopt;
  return Mended{std::move(mends), std::move(*attempt.value), edits.size(), bracket};
}

// The mends that make the text whole, when they are sure; see the top of the file.
std::optional<Mended> SureMends(std::string_view text, std::span<const Piece> pieces) {
  int objects = 0;
  int lists = 0;
  for (const Piece& piece : pieces) {
    objects += piece.mark == Mark::OpenObject ? 1 : piece.mark == Mark::CloseObject ? -1 : 0;
    lists += piece.mark == Mark::OpenList ? 1 : piece.mark == Mark::CloseList ? -1 : 0;
  }
  Reading asGiven(pieces, false);
  asGiven.ReadFrom(0);
  if (objects == 0 && lists == 0) {
    if (!asGiven.Whole()) return std::nullopt;
    return ReadWith(text, pieces, asGiven.Edits(), 0);
  }
  if (std::abs(objects) + std::abs(lists) != 1) return std::nullopt;
  const bool ofObjects = objects != 0;
  const Mark opening = ofObjects ? Mark::OpenObject : Mark::OpenList;
  const Mark closing = ofObjects ? Mark::CloseObject : Mark::CloseList;
  // With a closing bracket too many, one is taken out or an opening one put in; with one too few,
  // one is put in or an opening one taken out.
  const bool tooMany = objects + lists < 0;
  const Mark putIn = tooMany ? opening : closing;
  const Mark takenOut = tooMany ? closing : opening;

  // The bracket can only help at or before the piece where the reading stops, or where the layout
  // first disagrees with it: up to there, nothing before it changes.
  const std::size_t last = std::min(asGiven.StoppedAt(), asGiven.Misplaced().value_or(SIZE_MAX));
  std::vector<Mended> kept;
  // Answers false once two places give different values.
  const std::size_t repeats = RepeatsAsWritten(text, pieces);
  const auto keep = [&](const Reading& trial, std::size_t piece) {
    if (!trial.Whole()) return true;
    std::optional<Mended> mended = ReadWith(text, pieces, trial.Edits(), piece);
    if (!mended || TakesKeysOfAnother(mended->value, repeats)) return true;
    kept.push_back(std::move(*mended));
    return kept.back().value == kept.front().value;
  };
  // Where the bracket put in before `piece` can stand, each gives the same value: the first that
  // the layout agrees with is tried.
  const auto withOne = [&](const Reading& before, std::size_t piece) {
    std::optional<Reading> trial;
    for (const Reading::Stands stands : {Reading::Stands::AtThePiece, Reading::Stands::OnItsOwnLine,
                                         Reading::Stands::EndOfLineBefore}) {
      if (Opens(putIn) ? !before.CanStand(piece, stands) : stands != Reading::Stands::AtThePiece)
        continue;
      trial = before;
      trial->PutIn(putIn, piece, stands);
      trial->ReadFrom(piece);
      if (trial->Whole()) break;
    }
    return trial;
  };
  Reading before(pieces, true);
  for (std::size_t piece = 0; piece <= last; ++piece) {
    const std::optional<Reading> trial = withOne(before, piece);
    if (trial && !keep(*trial, piece)) return std::nullopt;
    if (piece == pieces.size()) break;
    // A closing bracket that begins its line closes what the layout shows: a list or an object
    // that opens on a line which starts at its column, or one whose opening bracket was lost.
    const bool laidOut = Closes(takenOut) && before.BeginsLine(piece);
    if (pieces[piece].mark == takenOut && !laidOut) {
      Reading withoutOne = before;
      withoutOne.TakeOut(piece);
      withoutOne.ReadFrom(piece + 1);
      if (!keep(withoutOne, piece)) return std::nullopt;
    }
    before.Read(piece);
  }
  if (kept.empty()) return std::nullopt;
  return std::move(*std::ranges::min_element(kept, [](const Mended& a, const Mended& b) {
    if (a.edits != b.edits) return a.edits < b.edits;
    return a.bracket > b.bracket;
  }));
}

}  // namespace

Json Json::ParseMending(std::string_view given, const MendReport& report) {
  json_text::Attempt attempt = json_text::TryParse(given);
  if (attempt.value) return std::move(*attempt.value);
  const JsonError firstFault =
      json_text::ParseError(given, json_text::FaultPlace(given, attempt), attempt.problem);
  if (json_text::OpenComment(given)) throw firstFault;
  std::optional<Mended> mended = SureMends(given, PiecesOf(given));
  if (!mended) throw firstFault;

  // Each mend is told with the fault that the parser finds before it, placed in the text as given.
  const std::vector<Mend>& mends = mended->mends;
  std::vector<std::pair<JsonError, std::string>> told;
  for (std::size_t index = 0; index < mends.size(); ++index) {
    const std::span<const Mend> before(mends.data(), index);
    const std::string text = AppliedTo(given, before);
    if (index > 0) attempt = json_text::TryParse(text);
    if (attempt.value) throw firstFault;  // A mend that the parser did not need: none is sure.
    const std::size_t place = AsGiven(json_text::FaultPlace(text, attempt), before);
    told.emplace_back(
        json_text::ParseError(given, place, attempt.problem),
        mends[index].Describe(given, json_text::LineAndColumn(given, mends[index].at)));
  }
  for (const auto& [error, mend] : told) report(error, mend);
  return std::move(mended->value);
}

}  // namespace vlmr
