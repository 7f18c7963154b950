// Plays the notes of a Mix. It belongs to one thread at a time and allocates nothing as it plays.
#pragma once

#include "engine/audio/bus_synth.h"
#include "engine/audio/mix.h"

namespace vlmr {

class Mixer {
 public:
  // No sample ever exceeds this.
  static constexpr float kCeiling = 0.95f;

  Mixer(const SoundBank& bank, const SoundFont& font);

  void Apply(const Mix& mix);
  // The size is a whole number of blocks.
  void Render(std::span<float> output);

 private:
  struct LayerPlayer {
    std::optional<int> channel;  // Only while the layer can be heard.
    std::size_t nextNote = 0;
    float gain = 0;
  };
  struct Player {
    Take take;
    double position = 0;
    float presence = 1;  // Falls to 0 once the take is over.
    bool over = false;
    std::array<LayerPlayer, SoundEvent::kMaxLayers> layers;
  };

  void Begin(const Take& take);
  bool IsLoaded(const SoundEvent& event) const;
  void Advance(Player& player);
  void FollowMix(Player& player, std::size_t layer);
  void PlayDueNotes(Player& player, std::size_t layer, double until);
  void JoinIn(Player& player, std::size_t layer);
  void Play(const Player& player, std::size_t layer, const SoundNote& note, double seconds);
  void Limit(SoundBlock block);

  const SoundFont& _font;
  std::vector<BusSynth> _buses;
  std::vector<float> _busGains;
  std::vector<Player> _players;
  float _limiterGain = 1;
};

}  // namespace vlmr
