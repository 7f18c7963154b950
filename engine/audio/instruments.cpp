/*
 * Turns the name of an instrument into the number by which the rest of the audio code knows it. A
 * melodic name's number is its place in a table of 128; a kit's is 128 plus the kit's own program.
 * Both tables are constant, so a lookup shares no changing state between threads. SoundFont::Load
 * splits the number again into a bank and a program.
 */
#include "engine/audio/instruments.h"

#include <utility>

namespace vlmr {
namespace {

// clang-format off
constexpr std::string_view kPrograms[kFirstDrumKit] = {
    "piano", "bright_piano", "electric_grand", "honky_tonk",
    "electric_piano", "fm_piano", "harpsichord", "clavinet",
    "celesta", "glockenspiel", "music_box", "vibraphone",
    "marimba", "xylophone", "tubular_bells", "dulcimer",
    "drawbar_organ", "percussive_organ", "rock_organ", "church_organ",
    "reed_organ", "accordion", "harmonica", "bandoneon",
    "nylon_guitar", "steel_guitar", "jazz_guitar", "clean_guitar",
    "muted_guitar", "overdriven_guitar", "distorted_guitar", "guitar_harmonics",
    "upright_bass", "finger_bass", "picked_bass", "fretless_bass",
    "slap_bass", "pop_bass", "synth_bass", "synth_bass_2",
    "violin", "viola", "cello", "contrabass",
    "tremolo_strings", "pizzicato", "harp", "timpani",
    "strings", "slow_strings", "synth_strings", "synth_strings_2",
    "choir", "oohs", "synth_voice", "orchestra_hit",
    "trumpet", "trombone", "tuba", "muted_trumpet",
    "french_horn", "brass", "synth_brass", "synth_brass_2",
    "soprano_sax", "alto_sax", "tenor_sax", "baritone_sax",
    "oboe", "english_horn", "bassoon", "clarinet",
    "piccolo", "flute", "recorder", "pan_flute",
    "bottle", "shakuhachi", "whistle", "ocarina",
    "square_lead", "saw_lead", "calliope", "chiff",
    "charang", "voice_lead", "fifths_lead", "bass_lead",
    "fantasia", "warm_pad", "polysynth", "choir_pad",
    "bowed_glass", "metal_pad", "halo_pad", "sweep_pad",
    "ice_rain", "soundtrack", "crystal", "atmosphere",
    "brightness", "goblins", "echoes", "star_theme",
    "sitar", "banjo", "shamisen", "koto",
    "kalimba", "bagpipe", "fiddle", "shanai",
    "tinkle_bell", "agogo", "steel_drums", "woodblock",
    "taiko", "melodic_tom", "synth_drum", "reverse_cymbal",
    "fret_noise", "breath", "seashore", "birds",
    "telephone", "helicopter", "applause", "gunshot",
};
// clang-format on

constexpr std::pair<std::string_view, int> kKits[] = {
    {"drums", 0}, {"electronic_drums", 25}, {"jazz_drums", 32}, {"brushes", 40}, {"percussion", 48},
};

}  // namespace

// Compares letter case too, unlike the names that SoundBank looks up. An unknown name gives no
// value rather than 0, because 0 is a real instrument, the piano.
std::optional<int> FindInstrument(std::string_view name) {
  for (int program = 0; program < kFirstDrumKit; ++program) {
    // The order of the table is the numbering: "violin" is entry 40 and gives 40, so moving an
    // entry makes names play other instruments.
    if (kPrograms[program] == name) return program;
  }
  for (const auto& [kit, program] : kKits) {
    // "jazz_drums" has program 32 and gives 128 + 32 = 160. The sum must stay below
    // kInstrumentCount, because it serves as an index.
    if (kit == name) return kFirstDrumKit + program;
  }
  return std::nullopt;
}

}  // namespace vlmr
