// The views that type a text between levels. A tap completes the text, and the next one goes on.
#pragma once

#include "engine/base/random.h"
#include "galleries/composition/play/interlude_commands.h"
#include "galleries/composition/view/painting_view.h"

namespace vlmr {
class Button3D;
class Text;
class TypeWriterEffect;
}  // namespace vlmr

namespace vlmr::CompositionRedBlueYellow {

class TypedView : public InterludeView {
 public:
  // The text's object carries a TypeWriterEffect. The button covers the screen.
  TypedView(Button3D& button, Text& titleText);

  void SkipToEndOfTypeWriter();

 protected:
  // Ends when the whole text shows, skipped or not.
  Task<> Type();
  void SetOnlyListener(std::function<void()> listener);
  virtual void GoOn() = 0;

  Handle<Text> _titleText;

 private:
  Handle<Button3D> _button;
  Handle<TypeWriterEffect> _typeWriter;
};

// Paintings flash by, and the title is typed into the largest plane of the last.
class CompRGBChapterTitleView final : public TypedView {
 public:
  CompRGBChapterTitleView(Button3D& button, Text& titleText, CompRGBPaintingView& painting)
      : TypedView(button, titleText), _painting(painting) {}

  void Setup(const ShowChapterTitleCommandSO& data, std::function<void()> onCompleteAction);
  void SetTextPosAndSize();
  void DoTranslation() const;
  // Stretches the painting over a window that has changed its shape.
  void FitToWindow();

  int nrOfGenerations = 10;

 private:
  void GoOn() override { Stop(); }
  Task<> Generate();
  Task<> ShowTitle();

  Handle<const ShowChapterTitleCommandSO> _data;
  Handle<CompRGBPaintingView> _painting;
  Random _random;
  std::optional<CompRGBPaintingController> _controller;
};

class CompRGBStoryBitsView final : public TypedView {
 public:
  using TypedView::TypedView;

  void Setup(const ShowStoryBitsCommandSO* data, std::function<void()> onCompleteAction,
             bool showTapToContinueTutorial);
  void Stop() override;

  Handle<SceneObject> tapToContinueTutorial;

 private:
  void GoOn() override { StartRoutine(ShowNextText()); }
  Task<> ShowNextText();

  std::vector<std::string> _storyBits;
  int _index = -1;
  bool _showTapToContinueTutorial = false;
};

// A painting that is made up from the time of day, for a story to show.
class CounterCompositionToDiamondView final : public Component {
 public:
  // The painting is the set-up's opening.
  CounterCompositionToDiamondView(CompRGBPaintingView& paintingView, CompRGBPuzzleSetupData setup)
      : _paintingView(paintingView), _paintingSetupData(std::move(setup)) {}

  void GeneratePaintingForAnimation();
  void OnFirstFrame() override { GeneratePaintingForAnimation(); }

 private:
  Handle<CompRGBPaintingView> _paintingView;
  CompRGBPuzzleSetupData _paintingSetupData;
  Random _random;
  std::optional<CompRGBPaintingController> _solutionController;
};

}  // namespace vlmr::CompositionRedBlueYellow
