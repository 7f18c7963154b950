// What the abuse tests share. Each has a short form, which is the default, and a long one, which
// scripts/soak asks for through the environment:
//
//   VLMR_SOAK_AMOUNT   how much to do, in the test's own unit: frames, kills, files or hours
//   VLMR_SOAK_SEED     the first seed; a failure names the one that repeats it
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "tests/support/museum_driver.h"

namespace vlmr {

inline constexpr GalleryType kGalleries[] = {GalleryType::TheStyle, GalleryType::ZeduzeDuraru,
                                             GalleryType::DarIrovUved, GalleryType::RedTree,
                                             GalleryType::Suprematism};

int SoakAmount(int shortForm);
int SoakSeed();

template <typename List>
const auto& AnyOf(Random& random, const List& list) {
  return list[random.Int(0, static_cast<int>(std::size(list)))];
}
inline bool OneIn(Random& random, int count) { return random.Int(0, count) == 0; }

// The player's files, by their paths below the home folder.
using Files = std::map<std::string, std::string>;
Files ReadFiles(const std::string& home);
// Removes whatever else is there.
void WriteFiles(const std::string& home, const Files& files);

// The museum under watch: a frame that does not end aborts the test program.
class SoakDriver : public MuseumDriver {
 public:
  SoakDriver();
  ~SoakDriver() override;

  // Prints the seed, in case of a crash, and sets by it the wall clock that seeds every new game.
  void Begin(int seed);

  void RunFrames(int count = 1) override;
  std::int64_t Frames() const { return _frames; }

  // Runs the steps as far as they get within the frames and the scene. That they fail is no fault.
  void Attempt(int frames, const std::function<void()>& steps);
  // Lets go of every key, button and finger.
  void LetGo();

  // Holds "data" and "config".
  std::string Home() const;
  // Launches with these files and no others.
  void RelaunchWith(const Files& files);
  // Straight there, also when the save would rather resume another gallery.
  void GoTo(GalleryType place);

  // Empties the log. Answers its errors, and warnings of missing content, but for those that the
  // game logs by design and those that contain one of the given texts.
  std::vector<std::string> TakeFaults(const std::vector<std::string_view>& expected = {});

 private:
  struct Interruption {};

  std::int64_t _frames = 0;
  std::optional<std::int64_t> _interruptAt;
};

}  // namespace vlmr
