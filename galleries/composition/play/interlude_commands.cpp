/*
 * Runs an interlude as a command that waits for its view. Start creates the view through the
 * subclass's CreateView and passes it a callback; when the view calls that, IsFinished turns true.
 * Stopping the command goes through the view, so an early end is reported by the same callback.
 */
#include "galleries/composition/play/interlude_commands.h"

#include "engine/audio/sound.h"
#include "galleries/composition/play/make_your_own_painting.h"
#include "galleries/composition/play/story_views.h"

namespace vlmr::CompositionRedBlueYellow {

void InterludeView::Stop() {
  StopAllRoutines();
  if (_onCompleteAction) _onCompleteAction();
}

void InterludeCommand::Start() {
  _isFinished = false;
  SetGlobalParameter("Quote", 1);
  // The callback holds a handle and tests it, so a view may still report after its command is
  // gone.
  _view = CreateView([self = Handle(this)] {
    if (self) self->_isFinished = true;
  });
}

void InterludeCommand::Stop() {
  if (_view) _view->Stop();
}

void InterludeCommand::CleanUp() {
  if (_view) _view->Object().Destroy();
}

InterludeView& ShowChapterTitleCommandSO::CreateView(std::function<void()> onComplete) {
  CompRGBChapterTitleView& view = ChapterTitleViewTemplate.Instantiate();
  view.Setup(*this, std::move(onComplete));
  return view;
}

InterludeView& ShowStoryBitsCommandSO::CreateView(std::function<void()> onComplete) {
  CompRGBStoryBitsView& view = StoryBitsViewTemplate.Instantiate();
  view.Setup(this, std::move(onComplete), ShowTapToContinueTutorial);
  return view;
}

InterludeView& ShowStudioCommandSO::CreateView(std::function<void()> onComplete) {
  // Start sets this to 1 before it calls CreateView, so the value here wins.
  SetGlobalParameter("Quote", 0);  // Nothing is being told.
  CompRGBMakeYourOwnPainting& studio = StudioTemplate.Instantiate();
  studio.Setup(std::move(onComplete));
  return studio;
}

}  // namespace vlmr::CompositionRedBlueYellow
