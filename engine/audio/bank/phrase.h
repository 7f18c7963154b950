// Lays a written line of notes or chords out in time. It knows rests, ties, groups, patterns,
// repeats and bar lines; what a name such as "C7" means is its caller's business.
#pragma once

#include <map>
#include <span>

#include "engine/audio/bank/bank_text.h"

namespace vlmr::bank {

using Patterns = std::map<std::string_view, Words>;

// Beats that lie closer than this are the same beat.
inline constexpr double kBeatTolerance = 1e-4;

// How notes are played. A change lasts to the end of its group, pattern or line.
struct Manner {
  void Set(std::string_view setting, std::string_view value);

  double step = 1;  // Beats.
  double hold = 1;  // How long a note sounds, as a share of its written length.
  int velocity = 70;
  int transposition = 0;
};

struct Mark {
  std::string_view name;
  double beat = 0, beats = 0;
  Manner manner;
  int rank = 0;  // Its place among the notes in one pair of square brackets.
};

class Phrase {
 public:
  Phrase(const Patterns& patterns, double beatsPerBar, Manner manner)
      : _patterns(&patterns), _beatsPerBar(beatsPerBar), _manner(manner) {}

  // Carries on where the last line ended. Answers the new marks.
  std::span<const Mark> Append(const Words& words);

  std::span<const Mark> Marks() const { return _marks; }
  double Beats() const { return _beat; }

 private:
  using Span = std::span<const std::string_view>;

  void Read(Span words, Manner manner, int depth);
  void ReadItem(Span item, Manner manner, int depth);
  void ReadTogether(Span words, Manner manner, int depth);
  void ReadName(std::string_view name, Manner manner, int depth);
  void CheckBarLine() const;

  const Patterns* _patterns;
  double _beatsPerBar;
  Manner _manner;
  std::vector<Mark> _marks;
  double _beat = 0;
  int _itemsRead = 0;
};

}  // namespace vlmr::bank
