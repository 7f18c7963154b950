// What the names in a bank mean: notes, drums, chords and the degrees of a chord.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vlmr::bank {

// The MIDI key of "C4" (60), "F#3", "Bb2" or of a drum such as "kick".
std::optional<int> KeyOf(std::string_view name);

struct ChordQuality;

// Pitches are placed in a register: the twelve keys from the given lowest one.
class Chord {
 public:
  // Reads "C", "F#m7" or "Gmaj9/B". Throws BankError.
  Chord(std::string_view symbol, int transposition);

  int Root(int lowest) const;
  int Bass(int lowest) const;
  // 1 is the root, 3 its third, 8 its octave, and so on.
  int Degree(int degree, int lowest) const;
  // Close together and rising. A chord of five notes leaves its root to the bass.
  std::vector<int> Voicing(int lowest) const;

 private:
  int _root = 0;
  int _bass = 0;
  const ChordQuality* _quality = nullptr;
};

}  // namespace vlmr::bank
