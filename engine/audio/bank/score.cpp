/*
 * Plays a phrase over a row of chord changes and gives notes in seconds. AddChords has to come
 * before Check and Perform, because names such as "bass" or "3" mean something only against a
 * chord. Perform repeats the phrase, asks KeysOf for the keys at each mark's beat and converts
 * beats with Seconds, so tempo and swing must be set by then.
 */
#include "engine/audio/bank/score.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace vlmr::bank {
namespace {

constexpr float kLooseSeconds = 0.02f;
constexpr float kLooseVelocity = 7;
constexpr std::size_t kMaxNotes = 100'000;

}  // namespace

void Score::AddChords(std::span<const Mark> marks) {
  for (const Mark& mark : marks) {
    // ChangeAt searches by halves, so changes must be added in rising order of beats.
    _changes.push_back(
        {mark.beat, mark.beat + mark.beats, Chord(mark.name, mark.manner.transposition)});
  }
}

void Score::Check(std::span<const Mark> marks) const {
  // Only the throwing matters here, and it does not depend on the octave.
  for (const Mark& mark : marks) KeysOf(mark.name, mark.beat, 0);
}

std::vector<SoundNote> Score::Perform(const Phrase& phrase, const Touch& touch,
                                      double beats) const {
  std::vector<SoundNote> notes;
  // An empty phrase has a length of 0, with which the loop below would not advance.
  if (phrase.Marks().empty()) return notes;
  Random hand(static_cast<int>(phrase.Marks().size()));
  for (double offset = 0; offset < beats - kBeatTolerance; offset += phrase.Beats()) {
    for (const Mark& mark : phrase.Marks()) {
      const double beat = offset + mark.beat;
      // Cuts the last round short: 4 beats played for 6 give a second round of its first 2. Marks
      // need not be in order of time, so later ones still have to be looked at.
      if (beat > beats - kBeatTolerance) continue;
      const double length = Seconds(EndOf(mark, beat, touch)) - Seconds(beat);
      int rank = mark.rank;
      for (const int key : KeysOf(mark.name, beat, touch.octave)) {
        // The rank goes on rising over the keys of one mark, so a named chord is strummed like
        // notes written in square brackets.
        const double delay = touch.strum * rank++ + touch.loose * hand.Float(0, kLooseSeconds);
        const double force = touch.loose * hand.Float(-kLooseVelocity, kLooseVelocity);
        notes.push_back({static_cast<float>(Seconds(beat) + delay), static_cast<float>(length),
                         key + mark.manner.transposition,
                         Clamp(mark.manner.velocity + static_cast<int>(force), 1, 127)});
      }
    }
    if (notes.size() > kMaxNotes) throw BankError("there are too many notes");
  }
  // Strumming, looseness and overlapping marks can put notes out of order. Notes with equal starts
  // keep the order in which they were made.
  std::stable_sort(notes.begin(), notes.end(), [](auto& a, auto& b) { return a.start < b.start; });
  return notes;
}

double Score::Seconds(double beat) const {
  const double whole = std::floor(beat);
  const double part = 2 * (beat - whole);
  // Each half of a beat is stretched or squeezed, and whole beats stay put. With a swing of 2/3,
  // beat 1.5 moves to 1.667 and beat 1.25 to 1.333.
  const double swung = part < 1 ? part * swing : swing + (part - 1) * (1 - swing);
  return (whole + swung) * 60 / tempo;
}

std::size_t Score::ChangeAt(double beat) const {
  // The search skips the first change, so beats before it use it as well. With changes at 0, 4 and
  // 8, beat 4 answers index 1. There must be at least one change.
  const auto after = std::partition_point(_changes.begin() + 1, _changes.end(), [&](auto& change) {
    return change.beat < beat + kBeatTolerance;
  });
  return after - _changes.begin() - 1;
}

std::vector<int> Score::KeysOf(std::string_view name, double beat, int octave) const {
  if (const auto key = KeyOf(name)) return {*key};
  if (_changes.empty()) throw BankError("a note, a drum or a pattern", name);

  const std::string_view word = name.substr(0, name.find_first_of("',"));
  // Octave 4 gives 55, and each comma or apostrophe shifts that by 12.
  int lowest = 12 * (octave + 1) - 5;
  for (const char sign : name.substr(word.size())) {
    if (sign != '\'' && sign != ',') throw BankError("' or , after a degree", name);
    lowest += sign == ',' ? -12 : 12;
  }
  const std::size_t change = ChangeAt(beat);
  const Chord& chord = _changes[change].chord;
  if (word == "chord") return chord.Voicing(lowest);
  if (word == "bass") return {chord.Bass(lowest)};
  // A semitone below the next chord's bass; after the last chord the first one is next.
  if (word == "lead") return {_changes[(change + 1) % _changes.size()].chord.Bass(lowest) - 1};

  const int accidental = word.starts_with('s') - word.starts_with('b');
  const std::string_view digits = word.substr(accidental != 0);
  // ParseNumber alone would also accept signs and fractions, such as "3/2".
  if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) {
    throw BankError("a note, a drum, a degree or a pattern", name);
  }
  return {chord.Degree(static_cast<int>(ParseNumber(digits, {1, 22})), lowest) + accidental};
}

double Score::EndOf(const Mark& mark, double beat, const Touch& touch) const {
  const double end = beat + mark.beats * mark.manner.hold;
  // With the pedal, a note at beat 1 under a chord from 0 to 4 lasts to 4, and one written longer
  // keeps its own end.
  return touch.pedal && !_changes.empty() ? std::max(end, _changes[ChangeAt(beat)].end) : end;
}

}  // namespace vlmr::bank
