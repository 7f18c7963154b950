/*
 * Builds the chapter titles, stories and studio that are shown between levels. The public
 * functions only return templates; the building happens when a template is given its view. The
 * view carries the behaviour, while what is seen stands on a separate Stage, which eases in while
 * the view lives and fades out once it is gone. Whatever has to stop at once therefore belongs to
 * the view, and whatever has to fade belongs to the stage.
 */
#include "galleries/composition/scene/interlude_templates.h"

#include "core/buttons/button_3d.h"
#include "engine/animation/animator.h"
#include "engine/animation/sequence_player.h"
#include "engine/animation/tweens.h"
#include "engine/localisation/localized_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"
#include "galleries/composition/play/make_your_own_painting.h"
#include "galleries/composition/play/story_views.h"
#include "galleries/composition/scene/level_hud.h"
#include "galleries/composition/scene/room_layout.h"
#include "galleries/composition/view/painting_background.h"
#include "shell/look/figure.h"
#include "shell/look/widgets.h"
#include "shell/menus/tap_prompts.h"
#include "shell/story/type_writer_effect.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kStoryPaintingScale = 0.5f;

// Holds what a view shows, so that it can outlast the view by a fade.
class Stage final : public Component {
 public:
  // The stage is an object of its own, not a child of the view, or it would vanish along with it.
  // Its group starts at alpha 0, from where Update eases it in.
  static SceneObject& Create(SceneObject& view, float z) {
    SceneObject& stage = CreateObject(view.Name() + "Stage");
    stage.SetPosition({0, 0, z});
    stage.Add<Stage>(stage.Add<CanvasGroup>(0), view);
    return stage;
  }

  Stage(CanvasGroup& group, SceneObject& view) : _group(group), _view(view) {}

  void Update() override {
    const float goal = _view ? 1 : 0;
    // A full fade takes kFadeSeconds: a frame of 0.03 seconds moves alpha by 0.1. A view that goes
    // when alpha is at 0.5 leaves 0.15 seconds of fading.
    _group->SetAlpha(MoveTowards(_group->Alpha(), goal, Time().Delta() / kFadeSeconds));
    // Switched off as soon as the view is gone, so that a fading stage does not catch touches
    // meant for what comes next.
    _group->blocksRaycasts = static_cast<bool>(_view);
    // Both tests are needed, because a new stage is at alpha 0 too. MoveTowards stops exactly on
    // its goal, so comparing with 0 is enough.
    if (!_view && _group->Alpha() == 0) Object().Destroy();
  }

 private:
  Handle<CanvasGroup> _group;
  Handle<SceneObject> _view;
};

Button3D& AddTapArea(SceneObject& view) {
  // Hung on the view, so that the tap area goes at once and does not linger through the fade.
  SceneObject& canvas = AddCanvas("TapCanvas", 10, CanvasMode::Overlay, &view).Object();
  SceneObject& area = AddRect(canvas, "TapArea").Object();
  area.Add<HitArea>();
  return area.Add<Button3D>();
}

Text& AddTypedText(SceneObject& stage, const TextStyle& style, float secondsPerLetter) {
  Text& text = AddText(stage, "Text", "", style, Centered({1, 1}));
  // At the title's 0.055, 20 letters take about 1.1 seconds; at the story's 0.03, 0.6.
  text.Object().Add<TypeWriterEffect>().Delay = secondsPerLetter;
  return text;
}

CompRGBChapterTitleView& BuildChapterTitle(SceneObject& view, RoomLayout& layout) {
  SceneObject& stage = Stage::Create(view, -2);
  CompRGBPaintingView& painting = AddPaintingView(stage, "Painting");
  painting.lineScale = 1.6f;
  // Leaves the lines and planes of the painting without the canvas behind them.
  painting.Background().Object().SetActive(false);
  Text& title = AddTypedText(stage, {.font = Font::Title, .size = 0.85f, .minSize = 0.2f}, 0.055f);
  auto& chapter = view.Add<CompRGBChapterTitleView>(AddTapArea(view), title, painting);
  // Fitted again as the layout changes, for as long as the chapter's view lives.
  layout.Follow(chapter, [&chapter] { chapter.FitToWindow(); });
  return chapter;
}

void AddPainter(SceneObject& floor, FigureLook look, float x, bool facingRight) {
  SceneObject& painter = floor.AddChild("Painter", {x, -0.32f, -0.5f});
  // A negative width mirrors the figure. The painter at -2.8 faces right and the one at 2.8 faces
  // left, towards each other, unless Apart turns both round.
  painter.SetLocalScale({facingRight ? 1.15f : -1.15f, 1.15f, 1});
  AddFigure(painter, look);
}

void AddStoryPainting(SceneObject& floor, const StoryScenery& scenery) {
  SceneObject& nail = floor.AddChild("Nail", {0, 2.6f, 0});
  CompRGBPaintingView& painting = AddPaintingView(nail, "Painting");
  CompRGBPuzzleSetupData setup = scenery.Painting;
  // Gives 0.5 for an upright painting and 0.5 * 1.35 = 0.675 for a diamond. Canvas, background and
  // lines all take the same scale, so that the lines keep their proportion to the painting.
  const float scale = kStoryPaintingScale * (setup.IsDiamond ? 1.35f : 1);
  setup.WorldWidth = kCanvasSide * scale;
  setup.WorldHeight = kCanvasSide * scale;
  setup.BackgroundScale = Vec3(scale);
  painting.lineScale = scale;
  nail.Add<CounterCompositionToDiamondView>(painting, std::move(setup));
  if (!scenery.Turning) return;
  // Rests until 1.2 seconds, reaches 45 degrees at 2.2, holds until 4.2 and is back at 5.2. It
  // ends at the angle it began with, so the loop shows no jump.
  const Curve turn = Curve::Smooth({{0, 0}, {1.2f, 0}, {2.2f, 45}, {4.2f, 45}, {5.2f, 0}, {6, 0}});
  nail.Add<Animator>().AddState(
      {"Turn", AnimationClip().Looping().Animate("", animated::RotationZ, turn)});
}

SceneObject& AddTapPrompt(SceneObject& stage, RoomLayout& layout) {
  // Made inactive, so that playOnAwake is set before the prompt first wakes.
  SceneObject& prompt = TapToContinuePrompt().InstantiateInactive(&stage);
  prompt.Get<SequencePlayer>()->playOnAwake = true;
  layout.Pin(prompt, {5.5f, -0.9f}, {0, 0.1f});
  return prompt;
}

CompRGBStoryBitsView& BuildStory(SceneObject& view, const StoryScenery& scenery,
                                 RoomLayout& layout) {
  SceneObject& stage = Stage::Create(view, -1);
  SceneObject& floor = stage.AddChild("Floor");
  layout.Pin(floor, {0, kWideFloorLine}, {0, kTallFloorLine});
  AddStoryPainting(floor, scenery);
  if (scenery.Zandrel)
    AddPainter(floor, {FigureHead::Beret, palette::kBlue}, -2.8f, !scenery.Apart);
  if (scenery.Tolvenar) AddPainter(floor, {FigureHead::TopHat, palette::kRed}, 2.8f, scenery.Apart);

  Text& text = AddTypedText(
      stage, {.font = Font::Story, .size = 0.38f, .bold = true, .minSize = 0.26f}, 0.03f);
  text.Object().Add<LocalizedText>();
  layout.Pin(text.Object(), {0, 2.1f}, {0, 3.2f});
  // Tied to the text rather than to the view, so the size is still right during the fade. A window
  // 8 units wide gives a text of 7; from 10.2 on it stays at 9.2. A tall window has less width, so
  // the text gets more height.
  layout.Follow(text, [&text, &layout] {
    RectOf(text).SetSize({std::min(9.2f, layout.Width() - 1), layout.IsTall() ? 4.5f : 2.8f});
  });
  auto& story = view.Add<CompRGBStoryBitsView>(AddTapArea(view), text);
  story.tapToContinueTutorial = AddTapPrompt(stage, layout);
  return story;
}

CompRGBMakeYourOwnPainting& BuildStudio(SceneObject& view, const CompRGBPuzzleSetupData& setup,
                                        RoomLayout& layout) {
  SceneObject& stage = Stage::Create(view, -1);
  CompRGBPaintingView& painting = AddPaintingView(stage, "Painting");
  PuzzleMoveIndicators& column = AddMoveIndicators(stage, 6.2f);
  auto& studio = view.Add<CompRGBMakeYourOwnPainting>(painting, column, setup);
  layout.Pin(painting.Object(), {0, 0}, {kTallPlayer.x, 0});
  layout.Pin(column.Object(), {3.4f, 2.6f}, {2.85f, 2.6f});

  SceneObject& canvas = AddWorldCanvas(stage, "Controls");
  const Caption caption = AddCaption(canvas, layout);
  caption.heading.Object().Get<LocalizedText>()->SetTerm("TheStyle/Studio");
  caption.advice.Object().Get<LocalizedText>()->SetTerm("TheStyle/Advice/Choose");
  SceneObject& tools = AddRect(canvas, "Tools").Object();
  layout.Pin(tools, {0, -3.12f}, {kTallPlayer.x, -3.3f});
  Button& undo = AddToolButton(tools, "UndoButton", "undo", -1);
  undo.clicked.Connect(studio, &CompRGBMakeYourOwnPainting::RequestUndoMove);
  // Asked again after each change, so that the button is enabled exactly when there is a move to
  // take back.
  studio.onPaintingChanged.Connect(undo, [&] { undo.SetInteractable(studio.CanUndo()); });
  AddToolButton(tools, "RestartButton", "reset", 0)
      .clicked.Connect(studio, &CompRGBMakeYourOwnPainting::Restart);
  AddToolButton(tools, "DoneButton", "check", 1, palette::kYellow)
      .clicked.Connect(studio, &CompRGBMakeYourOwnPainting::Stop);
  return studio;
}

}  // namespace

Template<CompRGBChapterTitleView> ChapterTitleTemplate(RoomLayout& layout) {
  // The view is built long after this call, so the layout is kept as a Handle. The return type
  // auto& matters: a plain auto would try to return a copy of the view's component.
  return {"ChapterTitle", [layout = Handle(layout)](SceneObject& view) -> auto& {
            return BuildChapterTitle(view, *layout);
          }};
}

Template<CompRGBStoryBitsView> StoryTemplate(const StoryScenery& scenery, RoomLayout& layout) {
  // The scenery is captured by value, so the template does not depend on how long the caller's
  // data lives.
  return {"Story", [scenery, layout = Handle(layout)](SceneObject& view) -> auto& {
            return BuildStory(view, scenery, *layout);
          }};
}

Template<CompRGBMakeYourOwnPainting> StudioTemplate(const CompRGBPuzzleSetupData& canvas,
                                                    RoomLayout& layout) {
  // Each studio is built from the template's own copy of the canvas.
  return {"Studio", [canvas, layout = Handle(layout)](SceneObject& view) -> auto& {
            return BuildStudio(view, canvas, *layout);
          }};
}

}  // namespace vlmr::CompositionRedBlueYellow
