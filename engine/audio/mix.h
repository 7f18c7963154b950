// What should be heard now: all that the game's thread tells the mixer.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/sound_bank.h"

namespace vlmr {

struct LayerMix {
  float gain = 0;
  float bend = 0;  // Semitones, as is the next.
  int transposition = 0;
};

// One unbroken run through an event. A start, a seek and the end of a pause each begin a new take;
// the mixer keeps time within it, and cuts it off when it is no longer listed.
struct Take {
  int id = 0;
  const SoundEvent* event = nullptr;
  double from = 0;  // Seconds into the event.
  std::array<LayerMix, SoundEvent::kMaxLayers> layers;
};

struct Mix {
  std::vector<float> busGains;  // Each includes the gains of the buses around it.
  std::vector<Take> takes;
};

}  // namespace vlmr
