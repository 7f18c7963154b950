#include "galleries/city_grid/play/level_display.h"

#include "core/helpers/list_extensions.h"
#include "galleries/city_grid/rules/game_progression_data.h"
#include "galleries/city_grid/view/levels_runtime_data.h"

namespace vlmr::DarIrovUved {

using ListExtensions::Contains;

LevelDisplay::LevelDisplay(int levelIndex, bool transition)
    : _levelIndex(levelIndex), _transition(transition), _shownBefore(Levels().ShownLevels()) {
  const int reach = LevelTable().levels.at(levelIndex).IsFollowCam() ? 1 : 0;
  const int last = std::min(levelIndex + reach, LevelTable().Count() - 1);
  for (int level = std::max(levelIndex - reach, 0); level <= last; ++level) {
    _needed.push_back(level);
  }
  _shown = _needed;
  if (transition && !Contains(_shown, levelIndex - 1)) _shown.push_back(levelIndex - 1);
}

void LevelDisplay::HideOthers() const { Levels().HideAllLevels(_shown); }

void LevelDisplay::Show() const {
  Levels().ReturnPoolObjectsOnEnterLevel(_levelIndex);
  std::vector<int> shown = _shown;
  std::erase_if(shown, [this](int level) { return Overlaps(level); });
  Levels().HideAllLevels(shown);
  Levels().ShowLevels(shown);
  const auto stays = [&](int level) { return Contains(_needed, level) && Contains(shown, level); };
  for (const int level : Levels().ShownLevels()) {
    NYCGridVisual& view = *Levels().ViewOf(level);
    const bool wasShown = Contains(_shownBefore, level);
    if (stays(level)) {
      view.Bleed().SetOpenSides(!stays(level - 1), !stays(level + 1), _transition && wasShown);
    }
    if (!wasShown) view.SetAlpha(0);
    _transition ? view.FadeTo(AlphaOf(level)) : view.SetAlpha(AlphaOf(level));
  }
}

// A neighbour that was laid out for a window of another shape may lie across the level.
bool LevelDisplay::Overlaps(int level) const {
  if (level == _levelIndex || !Levels().HasLevel(level)) return false;
  const NYCLevelGrid& played = Levels().ViewOf(_levelIndex)->Grid();
  const NYCLevelGrid& other = Levels().ViewOf(level)->Grid();
  return std::abs(played.Pos().x - other.Pos().x) <
         (played.WorldSize().x + other.WorldSize().x) / 2;
}

// Paintings hang side by side. A neighbour that the block drives past is pale, so that its letters
// tempt nobody, and a level that fills the screen has it to itself.
float LevelDisplay::AlphaOf(int level) const {
  constexpr float kPale = 0.35f;
  const NYCGridDetails& played = LevelTable().levels[_levelIndex];
  if (level == _levelIndex || played.CameraState == CameraState::Painting) return 1;
  return played.IsFollowCam() ? kPale : 0;
}

}  // namespace vlmr::DarIrovUved
