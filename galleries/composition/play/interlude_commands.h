// What happens between levels. Each command puts up a view, and is finished when that says so.
#pragma once

#include "core/commands/command_so.h"
#include "engine/scene/template.h"
#include "galleries/composition/rules/moves.h"

namespace vlmr::CompositionRedBlueYellow {

class CompRGBChapterTitleView;
class CompRGBMakeYourOwnPainting;
class CompRGBStoryBitsView;

class InterludeView : public Component {
 public:
  // Ends it at any point, and reports that.
  virtual void Stop();
  void Show(bool show) const { Object().SetActive(show); }

 protected:
  std::function<void()> _onCompleteAction;
};

class InterludeCommand : public CommandSO {
 public:
  void Start() final;
  bool IsFinished() const final { return _isFinished; }
  void Stop() final;
  void CleanUp() final;

 private:
  virtual InterludeView& CreateView(std::function<void()> onComplete) = 0;

  Handle<InterludeView> _view;
  bool _isFinished = false;
};

class ShowChapterTitleCommandSO final : public InterludeCommand {
 public:
  float TimeBetweenGenerations = 0.3f;
  std::vector<std::string> TitleStrings;  // Terms, one for each line.
  CompRGBPuzzleMoveSet Moves;             // Each painting is one pass through these.
  Template<CompRGBChapterTitleView> ChapterTitleViewTemplate;

 private:
  InterludeView& CreateView(std::function<void()> onComplete) override;
};

class ShowStoryBitsCommandSO final : public InterludeCommand {
 public:
  std::vector<std::string> StoryBits;  // Terms, one for each page.
  bool ShowTapToContinueTutorial = true;
  Template<CompRGBStoryBitsView> StoryBitsViewTemplate;

 private:
  InterludeView& CreateView(std::function<void()> onComplete) override;
};

// Free painting, until the player is done.
class ShowStudioCommandSO final : public InterludeCommand {
 public:
  Template<CompRGBMakeYourOwnPainting> StudioTemplate;

 private:
  InterludeView& CreateView(std::function<void()> onComplete) override;
};

}  // namespace vlmr::CompositionRedBlueYellow
