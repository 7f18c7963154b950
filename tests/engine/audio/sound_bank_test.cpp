/*
 * Parses small sound banks from text and compares either the notes that come out or the error that
 * is logged. Each test text is joined to a common head that declares a bus and opens an event, so
 * a case holds just the part it is about.
 */
#include <fmt/core.h>

#include "tests/engine/audio/sound_fixture.h"

namespace vlmr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kHead = "bus bus:/SFX\nevent event:/A ";

// Each note as key@start+length.
std::string NotesOf(const std::string& event) {
  const SoundBank bank = ParseBank(std::string(kHead) + event);
  std::string text;
  for (const SoundNote& note : bank.events.at(0).layers.back().notes) {
    text += fmt::format("{}{}@{:.3g}+{:.3g}", text.empty() ? "" : " ", note.key, note.start,
                        note.length);
  }
  return text;
}

TEST(SoundBank, NotationBecomesNotes) {
  // Starts and lengths are in seconds. A step is one second by default; tempo=120 with step=1/2
  // makes it 0.25, and hold=2 then lets a note sound for 0.5. A dot rests, a hyphen lengthens the
  // note before it, and ^12 lifts the pattern 60 62 to 72 74.
  const std::pair<std::string, std::string> cases[] = {
      {"\nlayer piano\nplay C4 . F#3:2 | Bb4 - # remark", "60@0+1 54@2+2 70@4+2"},
      {"tempo=120\nlayer piano step=1/2 hold=2\nplay C4*2", "60@0+0.5 60@0.25+0.5"},
      {"\npattern p C4 D4\nlayer piano\nplay p^12 p:2", "72@0+1 74@1+1 60@2+2 62@4+2"},
      {"\nlayer piano\nplay (step=2 C4)*2 D4", "60@0+2 60@2+2 62@4+1"},
      {"\nlayer piano strum=0.1\nplay [C4 E4] - G4", "60@0+2 64@0.1+2 67@2+1"},
      {"swing=0.75\nlayer drums step=1/2\nplay kick hat", "36@0+0.75 42@0.75+0.25"},
      {"loop meter=2\nchords C Dm^2\nlayer piano\nplay 3 5,", "64@0+1 55@1+1 67@2+1 59@3+1"},
      {"meter=2\nchords C/E F\nlayer piano pedal\nplay bass lead", "64@0+2 64@1+1"},
      {"\nchords Cmaj9\nlayer piano\nplay chord", "55@0+1 59@0+1 62@0+1 64@0+1"},
  };
  for (const auto& [event, notes] : cases) EXPECT_EQ(NotesOf(event), notes) << event;
}

TEST(SoundBank, AFaultyEventIsReportedAndLeftOut) {
  // The nested repeats ask for 999 * 999 * 999 steps, close to a billion, which must be refused
  // and not written out.
  const std::pair<std::string, std::string> cases[] = {
      {"tempo=0", ":2: expected a number from 10 to 1000"},
      {"lop", ":2: expected an option of \"event\", not \"lop\""},
      {"bus=bus:/None", ":2: expected a known bus"},
      {"", ":2: the event has nothing to play"},
      {"\nlayer kazoo", ":3: expected an instrument"},
      {"\nchords Hm", ":3: expected a chord"},
      {"\ngain Nothing 0:1", ":3: expected a known parameter"},
      {"\nlayer piano\nplay C4 3", ":4: expected a note"},
      {"\nlayer piano\nplay C4:3 |", ":4: the line that ends bar 1 comes 1 beats early"},
      {"\nlayer piano\nplay (C4", ":4: a bracket is not closed"},
      {"\nlayer piano\nplay ((.*999)*999)*999", ":4: there are too many notes"},
      {"\npattern p p\nlayer piano\nplay p", ":5: a pattern contains itself"},
  };
  for (const auto& [event, message] : cases) {
    LogCapture log;
    // The sound event behind the faulty one shows that parsing picks up again after exactly one
    // error.
    const SoundBank bank =
        ParseBank(std::string(kHead) + event + "\nevent event:/B\nlayer piano\nplay C4");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("test.bank" + message)));
    EXPECT_FALSE(bank.FindEvent("event:/A"));
    EXPECT_TRUE(bank.FindEvent("event:/B"));
  }
}

}  // namespace
}  // namespace vlmr
