// What is written on a painting and under it: its number, the advice to start again, and its story.
#pragma once

#include "engine/render/virtual_camera.h"
#include "engine/scene/task.h"
#include "galleries/boogie_woogie/rules/bw_painting_model.h"

namespace vlmr {
class Text;
}  // namespace vlmr

namespace vlmr::ZeduzeDuraru {

class CellCanvas;

class PaintingTexts final : public Component {
 public:
  PaintingTexts(CellCanvas& cells, VirtualCamera& storyCam) : _cells(cells), _storyCam(storyCam) {}

  // Removes all texts, and ends a story that is being told.
  void Clear();

  // In the lower-right corner of a large area between the lanes.
  void DetermineLevelNrPos(const BWPaintingModel& model, int levelIndex);
  void GenerateResetText(const BWPaintingModel& model);
  void RemoveResetText();
  bool HasResetText() const { return static_cast<bool>(_resetLevelSuggestionText); }

  void EnableStoryCam(bool value);
  // Tells the terms one after another under the painting; the last one stays. Start it as a
  // routine of this component, so that Clear ends it.
  Task<> GenerateAndShowStoryText(std::vector<std::string> storyTexts, bool animate);

  // The texts are hidden until they are shown. None while the debug settings forbid text.
  Text* SpawnStoryText(const BWPaintingModel& model, RectInt area, const std::string& locaTerm);
  Text& SpawnStoryTextBottomPainting(const std::string& locaTerm);
  static Task<> ShowStoryText(bool animate, Handle<Text> storyText);

  void OnCreate() override;
  void LateUpdate() override;

  Vec3 storyTextBottomPosition{0, -3.32f, -1};  // From the painting's centre.
  float secondsToRead = 1.8f;                   // Before one text gives way to the next.

 private:
  void FitStoryCard();

  Handle<CellCanvas> _cells;
  Handle<VirtualCamera> _storyCam;
  Handle<Text> _levelNumber;
  Handle<SceneObject> _resetLevelSuggestionText;
  Handle<Text> _bottomText;
  std::vector<Handle<SceneObject>> _storyTexts;
};

}  // namespace vlmr::ZeduzeDuraru
