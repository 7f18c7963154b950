/*
 * Runs the text screens shown between levels, and the made-up paintings behind some of them. In
 * the typed views the button holds one listener at a time: it first completes the running text and
 * then calls GoOn, which closes the title view or turns the page of the story view. The title view
 * flashes a series of generated paintings on one controller before it types, and the story view
 * walks through its list with a page index that each call of ShowNextText raises. Setup has to
 * come first in both, since it stores the data and the callback that the routines rely on.
 */
#include "galleries/composition/play/story_views.h"

#include "core/buttons/button_3d.h"
#include "core/helpers/date_time_helpers.h"
#include "engine/base/log.h"
#include "engine/localisation/localization.h"
#include "engine/localisation/localized_text.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "galleries/composition/rules/puzzle_generator.h"
#include "galleries/composition/rules/settings.h"
#include "shell/look/contrast.h"
#include "shell/story/type_writer_effect.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

constexpr int kChapterGridPoints = 11;
// Share of the plane's width and height that the title's box gets: a plane of 4 by 3 leaves a box
// of 2.8 by 2.1.
constexpr float kTitleShare = 0.7f;
constexpr float kTitleZ = -0.15f;

}  // namespace

TypedView::TypedView(Button3D& button, Text& titleText)
    : _titleText(titleText),
      _button(button),
      _typeWriter(titleText.Object().Get<TypeWriterEffect>()) {}

// Replacing the listener, not adding one, keeps a tap from doing two things. An empty function
// leaves the button without a listener, as ShowNextText wants while it turns the page.
void TypedView::SetOnlyListener(std::function<void()> listener) {
  _button->RemoveAllListeners();
  if (listener) _button->AddListener(*this, std::move(listener));
}

// The skipping listener is set before the routine starts, so that a tap during the typing finds
// it.
Task<> TypedView::Type() {
  _typeWriter->Reset();
  SetOnlyListener([this] { SkipToEndOfTypeWriter(); });
  co_await _typeWriter->StartTypeWriteEffectRoutine();
}

// Arms GoOn at once, without waiting for Type to return. A second quick tap can therefore run GoOn
// while the caller of Type is still suspended, and that caller must check for it if it matters.
void TypedView::SkipToEndOfTypeWriter() {
  _typeWriter->SkipToEnd();
  SetOnlyListener([this] { GoOn(); });
}

void CompRGBChapterTitleView::Setup(const ShowChapterTitleCommandSO& data,
                                    std::function<void()> onCompleteAction) {
  _data = data;
  _onCompleteAction = std::move(onCompleteAction);
  Show(true);
  // An earlier run may still be flashing paintings. It has to end before a new one starts, or both
  // would work on the same controller and view.
  StopAllRoutines();
  StartRoutine(Generate());
}

Task<> CompRGBChapterTitleView::Generate() {
  const Vec2 size = PlayFieldCam().ViewSize();
  const CompRGBPuzzleSetupData setup{.WorldWidth = size.x,
                                     .WorldHeight = size.y,
                                     .Cols = kChapterGridPoints,
                                     .Rows = kChapterGridPoints,
                                     .Moves = _data->Moves,
                                     .NrOfMoves = _data->Moves.Count()};
  int seed = DateTimeHelpers::NewSeed();
  _random.Seed(seed);
  _controller.emplace(_painting->AsHandle(), setup, _random);
  _painting->Object().SetLocalPosition({0, 0, _painting->Object().LocalPosition().z});
  // A copy, taken before the first generation, so that each round can start again from the same
  // painting.
  const CompRGBPaintingModel blank = _controller->PaintingModel();

  for (int i = 0; i < nrOfGenerations; ++i) {
    {
      // The braces end the simulation before the view is rebuilt and before the coroutine waits,
      // so that it is not held across frames.
      const Simulation simulation;
      _controller->SetModel(blank, false, true);
      CompRGBPuzzleGenerator::GeneratePuzzle(seed, *_controller);
    }
    _painting->RecreateView();
    // Wraps because a plain increment of the highest int would be undefined behaviour.
    seed = WrappingAdd(seed, 1);
    co_await WaitSeconds(_data->TimeBetweenGenerations);
  }
  co_await ShowTitle();
}

// The box is placed and the text set before the typing starts. The painting must have its planes
// by now, as the title goes onto one of them.
Task<> CompRGBChapterTitleView::ShowTitle() {
  SetTextPosAndSize();
  DoTranslation();
  co_await Type();
  // If nobody tapped, the skipping listener is still in place. From here a tap closes the view
  // without waiting for the second to pass.
  SetOnlyListener([this] { GoOn(); });
  co_await WaitSeconds(1);
  Stop();
}

void CompRGBChapterTitleView::SetTextPosAndSize() {
  const auto area = [](const Handle<SceneObject>& plane) {
    const Vec3 size = plane->Get<Renderer>()->WorldBounds().Size();
    return size.x * size.y;
  };
  // Needs at least one plane, as max has no answer for an empty range. Of equally large planes the
  // first wins. World bounds include the stretch from FitToWindow, so the choice follows the
  // window's present shape.
  Renderer& largest = *std::ranges::max(_painting->Planes(), {}, area)->Get<Renderer>();
  const Bounds bounds = largest.WorldBounds();
  RectOf(*_titleText).SetSize(Vec2(bounds.Size()) * kTitleShare);
  _titleText->Object().SetPosition(
      {Vec2(bounds.Center()), _painting->Object().Position().z + kTitleZ});
  _titleText->SetColor(InkOn(largest.SharedMaterial()->GetColor()));
  largest.OwnMaterial().SetFloat("_EnableHatch", 0);  // It would run through the letters.
}

// Does nothing until Generate has made a controller. The scale is the view's size over the
// model's: a model of 8 by 6 in a view of 12 by 6 is scaled by 1.5 and 1. A title that is already
// set must be placed again, since its plane has moved and grown, and another may now be the
// largest.
void CompRGBChapterTitleView::FitToWindow() {
  if (!_controller) return;
  const CompRGBPaintingModel& model = _controller->PaintingModel();
  const Vec2 stretch = PlayFieldCam().ViewSize() / Vec2(model.WorldWidth(), model.WorldHeight());
  _painting->Object().SetLocalScale({stretch, 1});
  if (!_titleText->GetText().empty()) SetTextPosAndSize();
}

void CompRGBChapterTitleView::DoTranslation() const {
  std::string title;
  // The break goes in only once there is text before it, so two terms A and B give A<br>B with
  // none at either end.
  for (const std::string& term : _data->TitleStrings) {
    title.append(title.empty() ? "" : "<br>").append(Translate(term));
  }
  _titleText->SetText(title);
}

void CompRGBStoryBitsView::Setup(const ShowStoryBitsCommandSO* data,
                                 std::function<void()> onCompleteAction,
                                 bool showTapToContinueTutorial) {
  if (!data) return;
  _showTapToContinueTutorial = showTapToContinueTutorial;
  _storyBits = data->StoryBits;
  _onCompleteAction = std::move(onCompleteAction);
  // With no pages it ends through Stop, just as it does after the last page.
  if (_storyBits.empty()) {
    LogError("[CompRGBStoryView::Setup] Trying to run story-view but there are no story strings?");
    return Stop();
  }
  // ShowNextText raises the index before it reads it, so -1 makes the first page number 0.
  _index = -1;
  Show(true);
  GoOn();
}

void CompRGBStoryBitsView::Stop() {
  Show(false);
  InterludeView::Stop();
}

Task<> CompRGBStoryBitsView::ShowNextText() {
  SetOnlyListener({});
  // Keeps this call's own page, because _index can move on during the typing. With three texts the
  // calls get 0, 1 and 2, and the fourth gets 3 and stops.
  const int page = ++_index;
  if (page >= std::ssize(_storyBits)) co_return Stop();
  if (auto* localized = _titleText->Object().Get<LocalizedText>()) {
    localized->SetTerm(_storyBits[page]);
  } else {
    _titleText->SetText(Translate(_storyBits[page]));
  }
  if (!_showTapToContinueTutorial) tapToContinueTutorial->SetActive(false);
  co_await Type();
  if (page != _index) co_return;  // Two quick taps have turned the page already.
  if (_showTapToContinueTutorial) tapToContinueTutorial->SetActive(true);
  SetOnlyListener([this] { GoOn(); });
}

void CounterCompositionToDiamondView::GeneratePaintingForAnimation() {
  int seed = DateTimeHelpers::NewSeed();
  _random.Seed(seed);
  // Lasts to the end of the function, so InitView runs within the simulation as well as the moves.
  const Simulation simulation;
  _solutionController.emplace(_paintingView->AsHandle(), _paintingSetupData, _random);
  CompRGBPuzzleGenerator::ExecutePreMoves(seed, *_solutionController);
  _paintingView->InitView(_paintingSetupData, true);
}

}  // namespace vlmr::CompositionRedBlueYellow
