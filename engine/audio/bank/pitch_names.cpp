/*
 * Translates names into MIDI keys by way of pitch classes, which are semitones above C. KeyOf
 * answers one fixed key, while a Chord keeps its root and bass without an octave and is given a
 * register only when asked. Place does that for root and bass, and Voicing uses it again to fold
 * the chord's other notes into the same twelve keys.
 */
#include "engine/audio/bank/pitch_names.h"

#include <algorithm>
#include <array>

#include "engine/audio/bank/bank_text.h"

namespace vlmr::bank {

using Scale = std::array<int, 7>;

// The scale gives the semitones above the root for degrees 1 to 7, and each digit of degrees picks
// one of them. A ninth is written as 2 and a thirteenth as 6, because Voicing folds octaves away.
struct ChordQuality {
  std::string_view suffix;
  std::string_view degrees;
  Scale scale;
};

namespace {

constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr Scale kDominant{0, 2, 4, 5, 7, 9, 10};
constexpr Scale kMinor{0, 2, 3, 5, 7, 9, 10};
// The fourth stands in the third's place, so degree 3 of a suspended chord gives 5 semitones.
constexpr Scale kSuspended{0, 2, 5, 5, 7, 9, 10};

constexpr ChordQuality kQualities[] = {
    {"", "135", kMajor},
    {"6", "1356", kMajor},
    {"69", "13562", kMajor},
    {"add9", "1352", kMajor},
    {"maj7", "1357", kMajor},
    {"maj9", "13572", kMajor},
    {"7", "1357", kDominant},
    {"9", "13572", kDominant},
    {"13", "13672", kDominant},
    {"7b9", "13572", {0, 1, 4, 5, 7, 8, 10}},
    {"aug", "135", {0, 2, 4, 6, 8, 9, 10}},
    {"m", "135", kMinor},
    {"m6", "1356", kMinor},
    {"m7", "1357", kMinor},
    {"m9", "13572", kMinor},
    {"m7b5", "1357", {0, 1, 3, 5, 6, 8, 10}},
    {"dim7", "1357", {0, 2, 3, 5, 6, 8, 9}},
    {"sus2", "135", {0, 2, 2, 5, 7, 9, 11}},
    {"sus4", "135", kSuspended},
    {"7sus4", "1357", kSuspended},
};

constexpr std::pair<std::string_view, int> kDrums[] = {
    {"click", 33},    {"kick", 36},   {"rim", 37},       {"snare", 38},     {"clap", 39},
    {"swirl", 40},    {"hat", 42},    {"pedal_hat", 44}, {"low_tom", 45},   {"open_hat", 46},
    {"tom", 48},      {"crash", 49},  {"ride", 51},      {"ride_bell", 53}, {"tambourine", 54},
    {"bongo", 60},    {"conga", 63},  {"cabasa", 69},    {"claves", 75},    {"block", 76},
    {"triangle", 81}, {"shaker", 82}, {"bell_tree", 84},
};

// Takes a letter and its sharp or flat off the front. Answers semitones above C.
std::optional<int> TakePitchClass(std::string_view& text) {
  const std::size_t letter = text.empty() ? text.npos : std::string_view("CDEFGAB").find(text[0]);
  if (letter == text.npos) return std::nullopt;
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') - text.starts_with('b');
  if (accidental != 0) text.remove_prefix(1);
  // Not folded into 0 to 11: "Cb" gives -1 and "B#" gives 12. That keeps "Cb4" at 59, just below
  // C4, and Place copes with either.
  return kMajor[letter] + accidental;
}

// Answers the lowest key of that pitch class that is not below the given one. The second % is
// needed because the first can be negative: for C from 55, -55 % 12 is -7, then 5, so the key is
// 60.
int Place(int pitchClass, int lowest) { return lowest + ((pitchClass - lowest) % 12 + 12) % 12; }

}  // namespace

std::optional<int> KeyOf(std::string_view name) {
  for (const auto& [drum, key] : kDrums) {
    if (drum == name) return key;
  }
  const auto pitchClass = TakePitchClass(name);
  // One digit has to be all that is left, so octaves run from 0 to 9 and "C10" is no note.
  if (!pitchClass || name.size() != 1 || name[0] < '0' || name[0] > '9') return std::nullopt;
  return *pitchClass + 12 * (name[0] - '0' + 1);
}

Chord::Chord(std::string_view symbol, int transposition) {
  const std::size_t slash = symbol.find('/');
  std::string_view suffix = symbol.substr(0, slash);
  const auto root = TakePitchClass(suffix);
  std::string_view bassName = slash == symbol.npos ? "" : symbol.substr(slash + 1);
  const auto bass = slash == symbol.npos ? root : TakePitchClass(bassName);
  for (const ChordQuality& quality : kQualities) {
    // The whole suffix must match. An empty one is the major chord, and "C6/9" is refused since 9
    // would have to be a bass note.
    if (quality.suffix == suffix) _quality = &quality;
  }
  if (!root || !bass || !bassName.empty() || !_quality) throw BankError("a chord", symbol);
  _root = *root + transposition;
  _bass = *bass + transposition;
}

int Chord::Root(int lowest) const { return Place(_root, lowest); }
int Chord::Bass(int lowest) const { return Place(_bass, lowest); }

int Chord::Degree(int degree, int lowest) const {
  // Degrees above 7 start the scale again an octave higher: 10 picks the entry of degree 3 and
  // adds 12. The degree must be at least 1.
  return Root(lowest) + _quality->scale[(degree - 1) % 7] + 12 * ((degree - 1) / 7);
}

std::vector<int> Chord::Voicing(int lowest) const {
  std::vector<int> keys;
  // The comparison is 1 for five degrees, which skips the first one, the root.
  for (const char degree : _quality->degrees.substr(_quality->degrees.size() > 4)) {
    keys.push_back(Place(Degree(degree - '0', lowest), lowest));
  }
  // Folding upsets the order. C9 from 55 gives E 64, G 55, B flat 58 and D 62, which become 55,
  // 58, 62, 64.
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace vlmr::bank
