// Reading a file that may be half right: one that a person wrote, in data/, or that an earlier run
// saved. A part that cannot be read costs only itself: an unknown key is skipped, a field keeps its
// default, an item of a list or a member of a map is left out or takes its default in its place,
// and a row that keeps its place becomes a copy of a neighbour (reading.h says which is which).
//
//   LenientReading reading(UnknownKeys::Refuse, Unread::LeftOut, [&](const JsonError& error,
//                                                                   std::string_view outcome) {
//     LogError("{}: {}; {}", file, error.what(), outcome);
//   });
//   const auto levels = FromJson<std::vector<Level>>(json, reading);
//   reading.Finish();
//
// Each problem is told once, when the reading finishes, with its place, what was expected, what
// was found and what became of it. Problems inside a part that then cannot be read at all are told
// with what became of that part, and the part's own problem only when it is another.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/reading.h"
#include "engine/storage/record.h"

namespace vlmr {

class LenientReading : public Reading {
 public:
  using Tell = std::function<void(const JsonError& error, std::string_view outcome)>;

  // `unreadItem` is what becomes of an item of a list or a member of a map: LeftOut or
  // TakesItsDefault. Rows that keep their places become copies in either.
  LenientReading(UnknownKeys unknown, Unread unreadItem, Tell tell);
  ~LenientReading() override;

  // How many problems it has found.
  int Count() const { return static_cast<int>(_problems.size()); }
  // Tells each problem not yet told. The destructor does so too.
  void Finish();
  // For a value that cannot be read at all: when the error is one that it has already found, and
  // not yet told, that one is told with the outcome, and it answers true; the caller tells it
  // otherwise.
  bool Lose(const JsonError& error, std::string_view outcome);

  UnknownKeys Unknown() const override { return _unknown; }
  Unread UnreadItem(bool keepsItsPlace) const override;
  bool Part(std::string_view key, FunctionRef<void()> read, Unread unread) override;
  bool Part(std::size_t index, FunctionRef<void()> read, Unread unread) override;
  bool CopyNeighbours(std::span<const std::size_t> unread, std::size_t rows,
                      FunctionRef<void(std::size_t to, std::size_t from)> copy) override;
  void Check(const Json& json, std::string_view names, FunctionRef<void()> validate,
             FunctionRef<void(std::size_t field)> reset) override;
  void UnknownKey(const JsonError& problem) override;
  void DoubledKey(std::string_view key, const Json& first, const Json& again) override;
  void LeaveOut(const JsonError& error, std::string_view key) override;
  void LeaveOut(const JsonError& error, std::size_t index) override;

 private:
  struct Problem {
    JsonError error;        // Placed from the top of the value.
    std::string outcome;    // Empty while it waits for its row's copy.
    std::string part;       // Whose outcome it is, when not its own place's: "levels[2]".
    bool ofTheKey = false;  // A key written twice: its value may yet be refused.
    bool told = false;
  };

  bool ReadPart(std::string step, FunctionRef<void()> read, Unread unread);
  void Add(const JsonError& error, std::string outcome, bool ofTheKey = false);
  void Fail(const JsonError& error, Unread unread, std::size_t firstInside);

  UnknownKeys _unknown;
  Unread _unreadItem;
  Tell _tell;
  std::string _place;  // Of the part being read: "levels[2].Rows".
  std::vector<Problem> _problems;
};

}  // namespace vlmr
