// Turns an event's chords and phrases into notes in seconds.
#pragma once

#include "engine/audio/bank/phrase.h"
#include "engine/audio/bank/pitch_names.h"
#include "engine/audio/sound_bank.h"

namespace vlmr::bank {

// How one layer's player plays.
struct Touch {
  int octave = 4;      // Chord roots lie from the G below this octave's C to the F sharp above.
  double strum = 0;    // Seconds between the notes of a chord.
  double loose = 0;    // 0 is a machine, 1 a relaxed human.
  bool pedal = false;  // Notes ring until the chord changes.
};

class Score {
 public:
  double tempo = 60;   // Beats a minute.
  double swing = 0.5;  // Where in a beat its second half starts.

  void AddChords(std::span<const Mark> marks);
  // Throws BankError unless every mark names something that can be played.
  void Check(std::span<const Mark> marks) const;
  // Plays the phrase again and again until so many beats are full.
  std::vector<SoundNote> Perform(const Phrase& phrase, const Touch& touch, double beats) const;
  double Seconds(double beat) const;

 private:
  struct Change {
    double beat, end;
    Chord chord;
  };

  std::size_t ChangeAt(double beat) const;
  std::vector<int> KeysOf(std::string_view name, double beat, int octave) const;
  double EndOf(const Mark& mark, double beat, const Touch& touch) const;

  std::vector<Change> _changes;
};

}  // namespace vlmr::bank
