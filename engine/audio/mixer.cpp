/*
 * Turns the takes of a Mix into samples, block by block. Apply matches the players to the listed
 * takes by id. Render then advances the players, which send their due notes to the bus
 * synthesizers, and has the buses add their sound to the block before it is limited. Each player
 * keeps its own position, so time moves only as blocks are rendered.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace vlmr {
namespace {

constexpr std::size_t kMaxPlayers = 192;
constexpr float kInaudible = 0.001f;
constexpr float kCutSeconds = 0.06f;     // A take that ends is faded this fast, to avoid a click.
constexpr float kGainSmoothing = 0.15f;  // For each block; hides the steps between two frames.
constexpr float kLimiterRecovery = 1.0f / Synthesizer::kSampleRate;
// A layer that joins in strikes the notes it missed if they have this long left, in seconds.
constexpr double kWorthJoining = 0.75;

}  // namespace

Mixer::Mixer(const SoundBank& bank, const SoundFont& font)
    : _font(font), _buses(bank.buses.size()), _busGains(bank.buses.size()) {
  // Begin never exceeds this room, so adding a player does not reallocate while sound is being
  // made.
  _players.reserve(kMaxPlayers);
}

void Mixer::Apply(const Mix& mix) {
  std::copy(mix.busGains.begin(), mix.busGains.end(), _busGains.begin());
  // Each player counts as over until its id turns up in the mix, so a take that is no longer
  // listed starts to fade.
  for (Player& player : _players) player.over = true;
  for (const Take& take : mix.takes) {
    const auto player = std::find_if(_players.begin(), _players.end(),
                                     [&](const Player& p) { return p.take.id == take.id; });
    if (player == _players.end()) {
      Begin(take);
    } else {
      // New gains, bends and transpositions arrive here, but the position stays: only Begin reads
      // "from", so a seek needs a new id.
      player->take = take;
      player->over = false;
    }
  }
}

void Mixer::Begin(const Take& take) {
  // A take refused here is tried again at the next Apply that lists it.
  if (_players.size() == kMaxPlayers) return;
  Player& player = _players.emplace_back(Player{take, take.from});
  for (std::size_t i = 0; i < take.event->layers.size(); ++i) {
    const auto& notes = take.event->layers[i].notes;
    // Needs notes sorted by start. With from = 2, a note at 1.998 is less than a block (0.0029 s)
    // old and is still due; one at 1.99 is left to JoinIn.
    const auto next = std::partition_point(notes.begin(), notes.end(), [&](const SoundNote& note) {
      return note.start < take.from - kBlockSeconds;
    });
    player.layers[i] = {{}, static_cast<std::size_t>(next - notes.begin()), take.layers[i].gain};
  }
}

void Mixer::Render(std::span<float> output) {
  std::fill(output.begin(), output.end(), 0.0f);
  for (; output.size() >= SoundBlock::extent; output = output.subspan(SoundBlock::extent)) {
    for (Player& player : _players) Advance(player);
    // Advance has just run with a presence of 0, which made FollowMix close the player's channels.
    // Erasing a player earlier would leave them open.
    std::erase_if(_players, [](const Player& player) { return player.presence == 0; });
    const SoundBlock block = output.first<SoundBlock::extent>();
    for (std::size_t i = 0; i < _buses.size(); ++i) _buses[i].AddTo(block, _busGains[i]);
    Limit(block);
  }
}

bool Mixer::IsLoaded(const SoundEvent& event) const {
  return std::all_of(event.layers.begin(), event.layers.end(),
                     [&](const SoundLayer& layer) { return _font.Find(layer.instrument); });
}

void Mixer::Advance(Player& player) {
  const SoundEvent& event = *player.take.event;
  // Takes 0.0029 / 0.06 = 0.048 off the presence in each block, so a whole fade lasts about 21
  // blocks.
  if (player.over) player.presence = MoveTowards(player.presence, 0, kBlockSeconds / kCutSeconds);
  // Music waits for its instruments. A short sound would come too late, and is lost instead.
  if (event.loops && !IsLoaded(event)) return;

  const double until = player.position + kBlockSeconds;
  const bool wraps = event.loops && until >= event.length;
  for (std::size_t layer = 0; layer < event.layers.size(); ++layer) {
    FollowMix(player, layer);
    // FollowMix must come first: its JoinIn looks only at notes before nextNote, so those struck
    // here are not struck twice. A block that wraps strikes all the remaining notes, so the reset
    // skips none.
    PlayDueNotes(player, layer, wraps ? HUGE_VAL : until);
    if (wraps) player.layers[layer].nextNote = 0;
  }
  player.position = wraps ? until - event.length : until;
}

void Mixer::FollowMix(Player& player, std::size_t index) {
  const SoundEvent& event = *player.take.event;
  const LayerMix& mix = player.take.layers[index];
  LayerPlayer& layer = player.layers[index];
  BusSynth& bus = _buses[event.bus];
  layer.gain += (mix.gain - layer.gain) * kGainSmoothing;
  // Smoothing alone only nears its target; this settles it.
  if (std::abs(mix.gain - layer.gain) < kInaudible / 2) layer.gain = mix.gain;
  const float gain = layer.gain * player.presence;

  if (gain < kInaudible || !_font.Find(event.layers[index].instrument)) {
    if (layer.channel) bus.CloseChannel(*layer.channel);
    return layer.channel.reset();
  }
  // If no channel is free, this is true again in the next block, so the layer keeps trying.
  const bool joins = !layer.channel;
  if (joins) layer.channel = bus.OpenChannel(event.layers[index]);
  if (!layer.channel) return;
  bus.SetChannelGain(*layer.channel, gain);
  bus.SetChannelBend(*layer.channel, mix.bend);
  if (joins) JoinIn(player, index);
}

void Mixer::PlayDueNotes(Player& player, std::size_t layer, double until) {
  const auto& notes = player.take.event->layers[layer].notes;
  std::size_t& next = player.layers[layer].nextNote;
  // The index moves on even when Play strikes nothing, so a silent layer keeps its place.
  for (; next < notes.size() && notes[next].start < until; ++next) {
    Play(player, layer, notes[next], notes[next].length);
  }
}

void Mixer::JoinIn(Player& player, std::size_t layer) {
  const std::span<const SoundNote> notes = player.take.event->layers[layer].notes;
  for (const SoundNote& note : notes.first(player.layers[layer].nextNote)) {
    const double left = note.start + note.length - player.position;
    // At position 3, a note of 4 seconds begun at 1 has 2 left, more than 0.75, and is struck for
    // those 2. A note of 1 second needs only 0.5 left.
    if (left >= std::min(kWorthJoining, note.length / 2.0)) Play(player, layer, note, left);
  }
}

void Mixer::Play(const Player& player, std::size_t layer, const SoundNote& note, double seconds) {
  const SoundEvent& event = *player.take.event;
  const auto channel = player.layers[layer].channel;
  // A fading take strikes no new notes. An open channel also means that FollowMix found the
  // instrument, so Find is not null below.
  if (!channel || player.over) return;
  _buses[event.bus].Play(*channel, _font.Find(event.layers[layer].instrument),
                         note.key + player.take.layers[layer].transposition, note.velocity,
                         seconds);
}

void Mixer::Limit(SoundBlock block) {
  for (std::size_t i = 0; i < block.size(); i += 2) {
    const float peak = std::max({std::abs(block[i]), std::abs(block[i + 1]), kCeiling});
    // A peak of 1.9 cuts the gain at once to 0.95 / 1.9 = 0.5, and it climbs back to 1 over half a
    // second. Having kCeiling in the peak keeps the gain at 1 or less and avoids dividing by 0 in
    // silence.
    _limiterGain = std::min(_limiterGain + kLimiterRecovery, kCeiling / peak);
    block[i] *= _limiterGain;
    block[i + 1] *= _limiterGain;
  }
}

}  // namespace vlmr
