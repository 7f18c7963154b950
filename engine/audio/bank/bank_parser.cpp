// Reads the statements of bank files into a SoundBank.
#include <algorithm>
#include <cmath>

#include "engine/audio/bank/score.h"
#include "engine/audio/instruments.h"
#include "engine/audio/sound_bank.h"
#include "engine/base/log.h"

namespace vlmr {
namespace bank {
namespace {

constexpr Range kSeconds{0, 600};

// From decibels to a factor: 20 gives 10, -6 gives about 0.5, and a line without the option gives
// 1.
float TakeGain(Line& line) { return std::pow(10.0, line.TakeNumber("db", 0, {-90, 24}) / 20); }

// The name must be new only in the list that is being extended, so an event may reuse the name of
// a global parameter.
void ReadParameter(Line& line, std::vector<SoundParameter>& parameters) {
  const std::string_view name = line.TakeWord("a name");
  if (FindParameter(parameters, name)) throw BankError("a new parameter", name);
  const std::string_view range = line.TakeWord("a range such as 0..1");
  const std::size_t dots = range.find("..");
  if (dots == range.npos) throw BankError("a range such as 0..1", range);
  SoundParameter parameter{std::string(name)};
  parameter.min = ParseNumber(range.substr(0, dots));
  // The lower end serves as the limit for the upper one, which rules out a reversed range such as
  // 2..1.
  parameter.max = ParseNumber(range.substr(dots + 2), {.min = parameter.min});
  parameter.initial = line.TakeNumber("start", parameter.min, {parameter.min, parameter.max});
  parameter.glideSeconds = line.TakeNumber("glide", 0, kSeconds);
  parameters.push_back(std::move(parameter));
}

ParameterCurve ReadCurve(Line& line, const SoundBank& bank, std::span<const SoundParameter> own) {
  const std::string_view name = line.TakeWord("a parameter");
  // An event's own parameter hides a global one of the same name. The index is meaningful only
  // together with the flag stored beside it, which tells which of the two lists it belongs to.
  const auto local = FindParameter(own, name);
  const auto index = local ? local : FindParameter(bank.globals, name);
  if (!index) throw BankError("a known parameter", name);
  ParameterCurve curve{!local, *index};
  // A gain curve yields factors, not decibels; the other curves may also go below zero.
  const Range outputs = line.Keyword() == "gain" ? Range{0, 4} : Range{-96, 96};
  for (const std::string_view word : line.TakeRest()) {
    const std::size_t colon = word.find(':');
    if (colon == word.npos) throw BankError("a point such as 0:1", word);
    const float x = ParseNumber(word.substr(0, colon));
    // Two points with the same input are refused as well, so neighbouring points always lie some
    // distance apart.
    if (!curve.points.empty() && x <= curve.points.back().x) throw BankError("rising values", word);
    curve.points.push_back({x, static_cast<float>(ParseNumber(word.substr(colon + 1), outputs))});
  }
  if (curve.points.empty()) throw BankError("expected points such as 0:1");
  return curve;
}

// Finds only buses that have been read already, so an outer bus has to stand before the ones
// inside it.
int RequireBus(const SoundBank& bank, std::string_view path) {
  if (const auto bus = bank.FindBus(path)) return *bus;
  throw BankError("a known bus", path);
}

// Adds to a pattern that exists: "a" given as x y and later as z becomes x y z. This lets a long
// pattern span several lines, and an event extend its copy of a shared one.
void ReadPattern(Line& line, Patterns& patterns) {
  const std::string_view name = line.TakeWord("a name");
  const Words words = line.TakeRest();
  patterns[name].insert(patterns[name].end(), words.begin(), words.end());
}

// Collects the lines of one event.
class EventReader {
 public:
  // The patterns are taken by value, so what an event adds stays its own. The chords are built
  // from the patterns and the meter, so those two members must remain declared before them. A
  // chord's step defaults to the meter, 4 beats if none is given.
  EventReader(Line& line, const SoundBank& bank, Patterns patterns)
      : _bank(bank),
        _patterns(std::move(patterns)),
        _meter(line.TakeNumber("meter", 4, {1, 32})),
        _chords(_patterns, _meter, {.step = _meter}) {
    _event.path = line.TakeWord("a path");
    if (!_event.path.starts_with("event:/") || bank.FindEvent(_event.path)) {
      throw BankError("a new path that begins with event:/", _event.path);
    }
    if (const auto identifier = line.TakeOption("id")) SetIdentifier(*identifier);
    // The default bus is looked up like any other, so it must be known to the bank as well.
    _event.bus = RequireBus(bank, line.TakeOption("bus").value_or("bus:/SFX"));
    _event.loops = line.TakeFlag("loop");
    _event.gain = TakeGain(line);
    _event.fadeIn = line.TakeNumber("fadein", 0, kSeconds);
    _event.fadeOut = line.TakeNumber("fadeout", 0.3, kSeconds);
    _event.spacing = line.TakeNumber("spacing", 0.03, kSeconds);
    _event.variation = line.TakeNumber("vary", 0, {0, 24});
    _score.tempo = line.TakeNumber("tempo", 60, {10, 1000});
    _score.swing = line.TakeNumber("swing", 0.5, {0.25, 0.8});
  }

  // The order of lines matters: a gain before the first layer shapes the whole event, a later one
  // the latest layer. Repeated play lines continue that layer's phrase. Parameters, patterns and
  // chords are accepted at any point, but a curve finds only the parameters above it.
  void Read(Line& line) {
    const std::string_view keyword = line.Keyword();
    if (keyword == "parameter") return ReadParameter(line, _event.parameters);
    if (keyword == "pattern") return ReadPattern(line, _patterns);
    if (keyword == "chords") return _score.AddChords(_chords.Append(line.TakeRest()));
    if (keyword == "layer") return ReadLayer(line);
    if (keyword == "gain" && _parts.empty()) return AddCurve(line, _event.gains);
    if (_parts.empty()) throw BankError("parameter, pattern, chords, gain or layer", keyword);
    if (keyword == "play") return _score.Check(_parts.back().phrase.Append(line.TakeRest()));
    if (keyword == "gain") return AddCurve(line, _event.layers.back().gains);
    if (keyword == "pitch") return AddCurve(line, _event.layers.back().pitches);
    if (keyword == "bend") return AddCurve(line, _event.layers.back().bends);
    throw BankError("play, gain, pitch, bend or layer", keyword);
  }

  // Notes are made only now, since the length depends on the longest phrase and chords may follow
  // the layers that use them. The event is moved out, so this can be called only once.
  SoundEvent Finish() {
    double beats = _chords.Beats();
    for (const Part& part : _parts) beats = std::max(beats, part.phrase.Beats());
    if (beats == 0) throw BankError("the event has nothing to play");
    _event.length = _score.Seconds(beats);
    for (std::size_t i = 0; i < _parts.size(); ++i) {
      const auto& [phrase, touch] = _parts[i];
      // In a loop each layer is performed over the whole length: with phrases of 8 and 16 beats,
      // both get 16. Otherwise the first gets just its 8.
      _event.layers[i].notes = _score.Perform(phrase, touch, _event.loops ? beats : phrase.Beats());
    }
    return std::move(_event);
  }

 private:
  struct Part {
    Phrase phrase;
    Touch touch;
  };

  void SetIdentifier(std::string_view identifier) {
    if (!identifier.starts_with('{') || !identifier.ends_with('}') || _bank.FindEvent(identifier)) {
      throw BankError("a new identifier in braces", identifier);
    }
    _event.identifier = identifier;
  }

  void ReadLayer(Line& line) {
    // Layers and parts grow together, one of each per call, because Finish matches them by index.
    if (_parts.size() == SoundEvent::kMaxLayers) throw BankError("there are too many layers");
    const std::string_view name = line.TakeWord("an instrument");
    const auto instrument = FindInstrument(name);
    if (!instrument) throw BankError("an instrument", name);
    SoundLayer& layer = _event.layers.emplace_back(SoundLayer{*instrument, TakeGain(line)});
    layer.pan = line.TakeNumber("pan", 0, {-1, 1});
    layer.reverb = line.TakeNumber("reverb", 0.25, {0, 1});

    Manner manner;
    // These become the phrase's defaults; a setting that is missing leaves the one in Manner as it
    // is.
    for (const std::string_view setting : {"step", "hold", "vel"}) {
      if (const auto value = line.TakeOption(setting)) manner.Set(setting, *value);
    }
    const Touch touch{static_cast<int>(line.TakeNumber("octave", 4, {0, 8})),
                      line.TakeNumber("strum", 0, {0, 1}), line.TakeNumber("loose", 0, {0, 4}),
                      line.TakeFlag("pedal")};
    _parts.push_back({Phrase(_patterns, _meter, manner), touch});
  }

  void AddCurve(Line& line, std::vector<ParameterCurve>& curves) const {
    curves.push_back(ReadCurve(line, _bank, _event.parameters));
  }

  const SoundBank& _bank;
  Patterns _patterns;
  double _meter;
  Phrase _chords;
  Score _score;
  std::vector<Part> _parts;
  SoundEvent _event;
};

// Reads one file. A statement is a line that opens something, with the lines that belong to it.
// Before the first one stand the patterns that all of the file's events share.
class FileReader {
 public:
  FileReader(const BankFile& file, SoundBank& bank)
      : _name(file.name), _lines(SplitLines(file.text)), _bank(bank) {}

  // Walks through the whole file but reads only statements of one kind, so the caller decides the
  // order of kinds. Lines ahead of the first opening line form a group that counts as pattern: two
  // patterns, a bus with a gain and an event make three statements. Patterns that follow a global
  // line belong to its group and are read with it.
  void ReadStatements(std::string_view keyword) {
    for (auto first = _lines.begin(); first != _lines.end();) {
      const auto end = std::find_if(first + 1, _lines.end(), Opens);
      if ((Opens(*first) ? first->Keyword() : "pattern") == keyword) ReadGuarded({first, end});
      first = end;
    }
  }

 private:
  static bool Opens(const Line& line) {
    return line.Keyword() == "global" || line.Keyword() == "bus" || line.Keyword() == "event";
  }

  // A failure ends this statement only, and reading goes on with the next. A bus or an event is
  // added to the bank as its last step, so a failed one leaves nothing behind. In a group of loose
  // lines, those before the failure keep their effect.
  void ReadGuarded(std::span<Line> lines) {
    try {
      if (lines[0].Keyword() == "event") return ReadEvent(lines);
      if (lines[0].Keyword() == "bus") return ReadBus(lines);
      ForEach(lines, [&](Line& line) { ReadLoose(line); });
    } catch (const BankError& failure) {
      LogError("{}:{}: {}", _name, _lineNumber, failure.what());
    }
  }

  template <typename Read>
  void ForEach(std::span<Line> lines, Read read) {
    for (Line& line : lines) {
      // Set before reading, so that a failure is reported at the right line. What goes wrong in
      // EventReader::Finish is reported at the event's last line.
      _lineNumber = line.Number();
      read(line);
      line.ExpectEnd();
    }
  }

  void ReadLoose(Line& line) {
    if (line.Keyword() == "global") return ReadParameter(line, _bank.globals);
    if (line.Keyword() == "pattern") return ReadPattern(line, _patterns);
    throw BankError("global, pattern, bus or event", line.Keyword());
  }

  void ReadBus(std::span<Line> lines) {
    SoundBusDefinition bus;
    ForEach(lines, [&](Line& line) {
      // No parameters of its own are passed, so a bus can follow only global ones.
      if (line.Keyword() == "gain") return bus.gains.push_back(ReadCurve(line, _bank, {}));
      if (line.Keyword() != "bus") throw BankError("gain", line.Keyword());
      const std::string_view path = line.TakeWord("a path");
      if (_bank.FindBus(path)) throw BankError("a new bus", path);
      // Cuts off the last part: bus:/Music/Drums goes into bus:/Music. The lower limit keeps the
      // master bus's name whole for a bus directly below it. A path without any slash stays uncut
      // and is then refused as unknown, unless "into" names another bus.
      const auto outer = path.substr(0, std::max(path.rfind('/'), SoundBank::kMasterBus.size()));
      bus = {std::string(path), RequireBus(_bank, line.TakeOption("into").value_or(outer)),
             TakeGain(line)};
    });
    _bank.buses.push_back(std::move(bus));
  }

  void ReadEvent(std::span<Line> lines) {
    std::optional<EventReader> reader;
    ForEach(lines, [&](Line& line) {
      if (reader) return reader->Read(line);
      // The opening line creates the reader and the others are fed to it. The file's shared
      // patterns are complete by now, as they were read in earlier passes.
      reader.emplace(line, _bank, _patterns);
    });
    _bank.events.push_back(reader->Finish());
  }

  std::string_view _name;
  std::vector<Line> _lines;
  SoundBank& _bank;
  Patterns _patterns;
  int _lineNumber = 0;
};

}  // namespace
}  // namespace bank

// Where two files define the same bus, global parameter or event, the file that comes first in the
// span wins and the later definition is logged as an error. Patterns are not shared between files.
SoundBank SoundBank::Parse(std::span<const BankFile> files) {
  SoundBank result;
  std::vector<bank::FileReader> readers;
  for (const BankFile& file : files) readers.emplace_back(file, result);
  // In this order, any file can use the parameters and buses of any other.
  for (const std::string_view keyword : {"pattern", "global", "bus", "event"}) {
    for (bank::FileReader& reader : readers) reader.ReadStatements(keyword);
  }
  return result;
}

}  // namespace vlmr
