/*
 * Places the writing on a painting: the level number, notes inside free areas, and the story card
 * at the bottom. Each text is a child of a sheet or label object, and the helpers go from the text
 * to that parent to move, resize or destroy the whole. Spawned sheets are collected in one list,
 * which Clear empties before the next level. The story runs as a coroutine that types one card
 * after another, while LateUpdate keeps the current card fitted to the camera.
 */
#include "galleries/boogie_woogie/view/painting_texts.h"

#include "core/helpers/list_extensions.h"
#include "engine/animation/tweens.h"
#include "engine/input/collider.h"
#include "engine/input/event_trigger.h"
#include "engine/localisation/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "galleries/boogie_woogie/view/bw_settings.h"
#include "galleries/boogie_woogie/view/cell_canvas.h"
#include "shell/look/contrast.h"
#include "shell/story/type_writer_effect.h"

namespace vlmr::ZeduzeDuraru {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kStoryHeight = 1.11f;
constexpr float kOutlineWidth = 0.03f;
// A sheet of 2 by 1 leaves a text box of 1.76 by 0.88.
constexpr Vec2 kPadding{0.12f, 0.12f};  // A share of the sheet, both sides together.
constexpr Vec2 kSmallestNote{1.75f, 0.9f};
constexpr TextStyle kNoteStyle{.font = Font::Story, .size = 0.27f, .bold = true, .minSize = 0.14f};

// The one after the areas that the level's story texts may claim; the last if there are too few.
std::optional<RectInt> FreeArea(const BWPaintingModel& model) {
  // Besides having no area to offer, an empty list would make the unsigned size() - 1 below wrap
  // around to a huge number.
  if (model.Rects.empty()) return std::nullopt;
  // With two story texts and five areas this picks index 2, the third area. With five texts and
  // three areas it is also 2, the last one.
  const std::size_t index = std::min(model.Details().storyTexts.size(), model.Rects.size() - 1);
  return model.GetLargestNonLaneArea(static_cast<int>(index));
}

// A typed text on a sheet, which fades in. The text's object is a child of the sheet's.
Text& AddNote(SceneObject& parent, std::string name, Vec3 position, Color paper, Color ink,
              const std::string& term) {
  // The size here is only a placeholder; callers set the real one with ResizeNote.
  SceneObject& sheet = AddRect(parent, std::move(name), Centered({1, 1})).Object();
  sheet.SetLocalPosition(position);
  sheet.Add<Image>(paper);
  AddOutline(sheet, kOutlineWidth, ink);
  TweenAlpha(sheet.Add<CanvasGroup>(0.0f), 1, kFadeSeconds);
  SceneObject& words = sheet.AddChild("Text", {0, 0, -0.01f});
  Text& text = words.Add<Text>("", kNoteStyle, ink);
  words.Add<LocalizedText>(term);
  auto& typeWriter = words.Add<TypeWriterEffect>();
  // Typing waits until the sheet has faded in.
  typeWriter.StartDelay = kFadeSeconds;
  typeWriter.Delay = 0.03f;
  return text;
}

// Holds only for a text that is a direct child of its sheet, as in AddNote and for the level
// number.
SceneObject& SheetOf(const Text& note) { return *note.Object().Parent(); }

void ResizeNote(Text& note, Vec2 size) {
  RectOf(SheetOf(note)).SetSize(size);
  // Only the bottom card has a collider, and its tap area has to grow with the sheet.
  if (auto* collider = SheetOf(note).Get<BoxCollider2D>()) collider->size = size;
  note.SetBoxSize(size * (1.0f - kPadding));
}

}  // namespace

void PaintingTexts::OnCreate() {
  SceneObject& label = Object().AddChild("LevelNumber");
  _levelNumber = label.AddChild("Text").Add<Text>();
  label.SetActive(false);
}

void PaintingTexts::Clear() {
  StopAllRoutines();
  ListExtensions::DestroyObjectsAndClear(_storyTexts);
  RemoveResetText();
  // The card went with the list above. Without this, the next story would treat it as a previous
  // card to wait for and replace.
  _bottomText = nullptr;
  SheetOf(*_levelNumber).SetActive(false);
}

void PaintingTexts::DetermineLevelNrPos(const BWPaintingModel& model, int levelIndex) {
  const std::optional<RectInt> area = FreeArea(model);
  if (!area) return;
  const Vec2 cell = model.GetCellSize();
  const Vec2i lastCell{area->Max().x - 1, area->y};
  // GetWorldPos gives the centre of a cell, so half a cell right and half a cell down leads to its
  // lower right corner.
  const Vec2 corner = model.GetWorldPos(lastCell) + Vec2(cell.x, -cell.y) / 2.0f;
  const Vec2 box = cell * Vec2(area->Size()) - 0.05f;

  // It keeps to the corner cell, whose colour decides its own.
  _levelNumber->SetStyle({.font = Font::Title,
                          .size = cell.y * 0.68f,
                          .align = TextAlign::BottomRight,
                          .wrap = false});
  _levelNumber->SetText(std::to_string(levelIndex + 1));
  _levelNumber->SetColor(InkOn(_cells->ColorOfCell(lastCell)));
  _levelNumber->SetBoxSize(box);
  // The label sits on the corner, and the box is shifted up and left from it by half its size plus
  // a margin. With cells of 1 by 1 and an area of 3 by 2, the box is 2.95 by 1.95 and its centre
  // lies at (-1.595, 1.005), which leaves its lower right corner 0.12 left of and 0.03 above the
  // label.
  _levelNumber->Object().SetLocalPosition(
      Vec3(Vec2(-1, 1) * (box / 2.0f + cell * Vec2(0.12f, 0.03f)), 0));

  SceneObject& label = SheetOf(*_levelNumber);
  label.SetActive(true);
  label.SetLocalPosition(Vec3(corner, -0.03f));
  KillTweens(label);
  // A growth that was cut short would leave the label small, and with level generation skipped no
  // new tween would correct that.
  label.SetLocalScale(Vec3(1));
  if (BWDebugSettings::Instance().SkipLevelGeneration) return;
  // The label's origin is the corner, so the number grows out of it.
  TweenScale(label, Vec3(1), 0.35f).From(0).SetEase(Ease::OutBack);
}

Text* PaintingTexts::SpawnStoryText(const BWPaintingModel& model, RectInt area,
                                    const std::string& locaTerm) {
  // Callers have to be ready for a null result, as GenerateResetText is.
  if (BWDebugSettings::Instance().disablePaintingText) return nullptr;
  // A narrow area lets the note overlap its lanes, but not the frame.
  const Vec2 areaSize = model.GetCellSize() * Vec2(area.Size());
  // An area of 1 by 3 gets a note of 1.75 by 1.2: the width is raised to the minimum, and the
  // height of 2.88 is cut to the maximum.
  const Vec2 size{std::max(areaSize.x - 0.12f, kSmallestNote.x),
                  Clamp(areaSize.y - 0.12f, kSmallestNote.y, 1.2f)};
  // How far the centre may move from the middle before an edge passes the painting's. A painting 6
  // wide leaves a note of 1.75 a reach of 2.125 to either side.
  const Vec2 reach = (model.GetWorldSize() - size) / 2.0f;
  Vec2 centre = Vec2(model.Desc().position) + area.Center() * model.GetCellSize();
  centre = {Clamp(centre.x, -reach.x, reach.x), Clamp(centre.y, -reach.y, reach.y)};

  const BWColorPalette& colors = *model.Details().ColorPalette;
  Text& note =
      AddNote(Object(), "PaintingText", Vec3(centre, BWVisualSettings::Instance().StoryTextZPos),
              colors.ColorOf(TileState::Backdrop), colors.TextColor, locaTerm);
  ResizeNote(note, size);
  _storyTexts.emplace_back(SheetOf(note));
  return &note;
}

void PaintingTexts::GenerateResetText(const BWPaintingModel& model) {
  // Removes an earlier suggestion, so there is at most one, and brings the level number back in
  // case no new note can be made.
  RemoveResetText();
  const std::optional<RectInt> area = FreeArea(model);
  Text* note = area ? SpawnStoryText(model, *area, "StoryBW/ResetLevelSuggestion") : nullptr;
  if (!note) return;
  _resetLevelSuggestionText = SheetOf(*note);
  _levelNumber->SetEnabled(false);  // They share an area.
  note->StartRoutine(ShowStoryText(true, *note));
}

void PaintingTexts::RemoveResetText() {
  if (_resetLevelSuggestionText) _resetLevelSuggestionText->Destroy();
  _resetLevelSuggestionText = nullptr;
  _levelNumber->SetEnabled(true);
}

void PaintingTexts::EnableStoryCam(bool value) { _storyCam->priority = value ? 101 : 99; }

Text& PaintingTexts::SpawnStoryTextBottomPainting(const std::string& locaTerm) {
  Text& note = AddNote(Object(), "StoryText", storyTextBottomPosition, palette::kCanvas,
                       palette::kInk, locaTerm);
  SceneObject& sheet = SheetOf(note);
  // Has to be added before FitStoryCard, whose resize gives the collider its size.
  sheet.Add<BoxCollider2D>();
  sheet.Add<EventTrigger>()
      .On(PointerEventType::Click)
      .Connect(*note.Object().Get<TypeWriterEffect>(), &TypeWriterEffect::SkipToEnd);
  _storyTexts.emplace_back(sheet);
  // FitStoryCard does nothing until this is set.
  _bottomText = note;
  FitStoryCard();
  return note;
}

void PaintingTexts::LateUpdate() { FitStoryCard(); }

void PaintingTexts::FitStoryCard() {
  if (!_bottomText) return;
  // The orthographic size is half the height of the view. A size of 5 with an aspect of 0.5 gives
  // a width of 5, and so a card 4 wide.
  const float viewWidth = 2 * _storyCam->lens.orthographicSize * _storyCam->Aspect();
  const Vec2 size{viewWidth * 0.8f, kStoryHeight};
  // This runs every frame, so the text box is touched only when the view has changed.
  if (RectOf(SheetOf(*_bottomText)).Size() != size) ResizeNote(*_bottomText, size);
}

Task<> PaintingTexts::ShowStoryText(bool animate, Handle<Text> storyText) {
  auto& typeWriter = *storyText->Object().Get<TypeWriterEffect>();
  if (animate) {
    co_await typeWriter.StartTypeWriteEffectAsync();
  } else {
    typeWriter.SetAllTextVisible();
  }
}

// The terms are taken by value, since the coroutine reads them long after the call.
Task<> PaintingTexts::GenerateAndShowStoryText(std::vector<std::string> storyTexts, bool animate) {
  for (const std::string& term : storyTexts) {
    // A copy of the handle, because spawning the next card points _bottomText at that one. The
    // card may also be left over from an earlier call. The reading pause comes before a
    // replacement, so the last card is followed by none and stays up.
    if (const Handle<Text> previous = _bottomText) {
      if (animate) co_await WaitSeconds(secondsToRead);
      // The next sheet fades in over this one.
      SceneObject& sheet = SheetOf(*previous);
      // A larger z lies further back, so the old card keeps covering the painting until the new
      // one is opaque, and is destroyed then.
      sheet.SetLocalPosition(storyTextBottomPosition + Vec3(0, 0, 0.05f));
      CallAfter(sheet, kFadeSeconds, [&sheet] { sheet.Destroy(); });
    }
    // The next term has to wait until this one is fully typed.
    co_await ShowStoryText(animate, SpawnStoryTextBottomPainting(term));
  }
}

}  // namespace vlmr::ZeduzeDuraru
