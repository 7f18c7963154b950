/*
 * Walks the words of a line recursively and turns them into marks with a beat and a length. Read
 * cuts off one item at a time, ReadItem applies its suffixes and repeats it, and groups and
 * patterns lead back into Read one level deeper. All levels move the same _beat and add to the
 * same _marks, while the manner is passed by value, so a change made inside a group is gone when
 * the group ends.
 */
#include "engine/audio/bank/phrase.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vlmr::bank {
namespace {

constexpr std::string_view kSuffixSigns = ":@*^";
constexpr Range kLengths{1.0 / 256, 1024};
constexpr Range kVelocities{1, 127};
constexpr int kMaxDepth = 16;
constexpr int kMaxItems = 100'000;

bool Opens(std::string_view word) { return word == "(" || word == "["; }
bool Closes(std::string_view word) { return word[0] == ')' || word[0] == ']'; }

// In words: 1, or up to and including the closing bracket.
std::size_t FirstItemSize(std::span<const std::string_view> words) {
  // Without this check ") (" would count down to -1 and back to 0, and pass for a balanced item.
  if (Closes(words[0])) throw BankError("an opening bracket first", words[0]);
  int open = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Both kinds of bracket share one count, so "( C ]" gets through here and is refused in
    // ReadItem. In "( C ( D )*2 ) E" the count returns to 0 at the seventh word.
    open += Opens(words[i]) - Closes(words[i]);
    if (open == 0) return i + 1;
  }
  throw BankError("a bracket is not closed");
}

// Answers how often the item is played.
int ApplySuffixes(std::string_view suffixes, Manner& manner) {
  int times = 1;
  while (!suffixes.empty()) {
    // The search starts behind the current sign, so ":1/2@90*4" is cut into ":1/2", "@90" and
    // "*4": half the step, velocity 90, four times.
    const std::size_t end = std::min(suffixes.find_first_of(kSuffixSigns, 1), suffixes.size());
    const std::string_view value = suffixes.substr(1, end - 1);
    // Lengths multiply, so ":1/2" on a group halves whatever step is in force, whereas "@"
    // replaces the velocity.
    if (suffixes[0] == ':') manner.step *= ParseNumber(value, kLengths);
    if (suffixes[0] == '@') manner.Set("vel", value);
    if (suffixes[0] == '^') manner.transposition += static_cast<int>(ParseNumber(value, {-96, 96}));
    if (suffixes[0] == '*') times = static_cast<int>(ParseNumber(value, {1, 1000}));
    suffixes.remove_prefix(end);
  }
  return times;
}

}  // namespace

void Manner::Set(std::string_view setting, std::string_view value) {
  if (setting == "step") {
    step = ParseNumber(value, kLengths);
  } else if (setting == "hold") {
    hold = ParseNumber(value, kLengths);
  } else if (setting == "vel") {
    velocity = static_cast<int>(ParseNumber(value, kVelocities));
  } else {
    throw BankError("step, hold or vel", setting);
  }
}

std::span<const Mark> Phrase::Append(const Words& words) {
  const std::size_t before = _marks.size();
  Read(words, _manner, 0);
  // The span points into _marks and holds only until the next Append. A tie at the start of the
  // line may also lengthen earlier marks, which are not in it.
  return Marks().subspan(before);
}

void Phrase::Read(Span words, Manner manner, int depth) {
  // A pattern that names itself goes one level deeper each time, so this ends the recursion.
  if (depth > kMaxDepth) throw BankError("a pattern contains itself, or nests too deeply");
  while (!words.empty()) {
    const Span item = words.first(FirstItemSize(words));
    words = words.subspan(item.size());
    if (item[0] == "|") {
      CheckBarLine();
    } else if (const std::size_t equals = item[0].find('='); equals != item[0].npos) {
      manner.Set(item[0].substr(0, equals), item[0].substr(equals + 1));
    } else {
      ReadItem(item, manner, depth);
    }
  }
}

void Phrase::ReadItem(Span item, Manner manner, int depth) {
  // A group carries its suffixes on the closing bracket, a single name on itself, so the last word
  // serves both.
  const std::string_view last = item.back();
  const std::string_view name = last.substr(0, last.find_first_of(kSuffixSigns));
  for (int times = ApplySuffixes(last.substr(name.size()), manner); times > 0; --times) {
    // Counts rests, groups and every repeat over the phrase's whole life, so nested repeats such
    // as "( ( .*1000 )*1000 )*1000" are stopped although they add no marks.
    if (++_itemsRead > kMaxItems) throw BankError("there are too many notes");
    if (item.size() == 1) {
      ReadName(name, manner, depth);
    } else if (item[0] == "(" && name == ")") {
      Read(item.subspan(1, item.size() - 2), manner, depth + 1);
    } else if (item[0] == "[" && name == "]") {
      ReadTogether(item.subspan(1, item.size() - 2), manner, depth + 1);
    } else {
      throw BankError("the matching bracket", last);
    }
  }
}

void Phrase::ReadTogether(Span words, Manner manner, int depth) {
  const double start = _beat;
  double end = start;
  for (int rank = 0; !words.empty(); ++rank) {
    const Span item = words.first(FirstItemSize(words));
    words = words.subspan(item.size());
    const std::size_t first = _marks.size();
    _beat = start;
    Read(item, manner, depth);
    // An item that adds several marks, such as a group, leaves their ranks as they are.
    if (_marks.size() == first + 1) _marks.back().rank = rank;
    end = std::max(end, _beat);
  }
  // The longest item decides where the music goes on: "[ C4 E4:2 ]" with a step of 1 moves on by 2
  // beats.
  _beat = end;
}

void Phrase::ReadName(std::string_view name, Manner manner, int depth) {
  // Patterns are looked up first, so one may take over the name of a note.
  if (const auto pattern = _patterns->find(name); pattern != _patterns->end()) {
    return Read(pattern->second, manner, depth + 1);
  }
  if (name == "-") {
    for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark) {
      // Walks back over the marks that end right here, so all of "[ C4 E4 ]" is lengthened, and
      // stops at the first that ends elsewhere. After a rest none does, and the tie only passes
      // time.
      if (std::abs(mark->beat + mark->beats - _beat) > kBeatTolerance) break;
      mark->beats += manner.step;
    }
  } else if (name != ".") {
    _marks.push_back({name, _beat, manner.step, manner});
  }
  _beat += manner.step;
}

void Phrase::CheckBarLine() const {
  // Compares with the nearest bar: with 4 beats a bar, beat 7.5 rounds to bar 2 and is 0.5 early,
  // and beat 4.5 is 0.5 late for bar 1.
  const double bars = std::round(_beat / _beatsPerBar);
  const double excess = _beat - bars * _beatsPerBar;
  if (std::abs(excess) <= kBeatTolerance) return;
  throw BankError(fmt::format("the line that ends bar {} comes {:.3g} beats {}", bars,
                              std::abs(excess), excess > 0 ? "late" : "early"));
}

}  // namespace vlmr::bank
