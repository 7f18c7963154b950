// Which levels are on screen after a switch, and how they come and go.
#pragma once

#include <span>
#include <vector>

namespace vlmr::DarIrovUved {

class LevelDisplay {
 public:
  // Before anything is hidden or generated.
  LevelDisplay(int levelIndex, bool transition);

  // In order: the level, between its neighbours if the camera follows the block.
  std::span<const int> Needed() const { return _needed; }
  // What stays in view is not hidden in between, so that its cars and builders carry on.
  void HideOthers() const;
  void Show() const;

 private:
  bool Overlaps(int level) const;
  float AlphaOf(int level) const;

  int _levelIndex;
  bool _transition;
  std::vector<int> _needed, _shown, _shownBefore;
};

}  // namespace vlmr::DarIrovUved
