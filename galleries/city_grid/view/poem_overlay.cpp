/*
 * Rebuilds the poem up to a given level as lines in a scroll view, fades the sheet in and waits
 * for a key. ShowPoem stores the callback and starts the writing routine, and key presses have no
 * effect while that runs. Afterwards a key runs the callback and hides the sheet, and disabling
 * the component ends the watch for keys.
 */
#include "galleries/city_grid/view/poem_overlay.h"

#include <algorithm>

#include "core/helpers/hv_transform_extensions.h"
#include "engine/animation/tweens.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/localisation/localized_text.h"
#include "engine/text/text.h"
#include "galleries/city_grid/rules/game_progression_data.h"
#include "galleries/city_grid/view/visual_setup_data.h"

namespace vlmr::DarIrovUved {
namespace {

// By level index modulo the lines of a stanza. A stanza begins with the line that has no indent.
constexpr std::array kIndentPercent{30, 45, 0, 15};
constexpr int kEmptyLinesBelow = 4;

int IndentOf(int line) { return kIndentPercent[line % kIndentPercent.size()]; }

}  // namespace

void NYCPoemOverlay::ShowPoem(int levelIndex, std::function<void()> callbackOnContinuePressed) {
  SetEnabled(true);
  Progression().PlayerInputEnabled = false;
  _callbackOnContinuePressed = std::move(callbackOnContinuePressed);
  _sheet->Object().SetActive(true);
  _sheet->blocksRaycasts = true;
  // A fade-out still under way would switch the sheet off at its end.
  _fade.Kill();
  _fade = TweenAlpha(*_sheet, 1, VisualSetup().PoemFadeInDuration).From(0);
  _writing.Stop();
  _writing = StartRoutine(RecreatePoemTillRoutine(levelIndex));
}

void NYCPoemOverlay::Hide() {
  // Lets OnContinue call this even after a callback that has already hidden the sheet.
  if (!IsEnabled()) return;
  SetEnabled(false);
  _callbackOnContinuePressed = {};
  _sheet->blocksRaycasts = false;
  _fade.Kill();
  _fade = TweenAlpha(*_sheet, 0, VisualSetup().PoemFadeInDuration / 2)
              .OnComplete([&sheet = _sheet->Object()] { sheet.SetActive(false); });
}

void NYCPoemOverlay::RequestContinue_UE() {
  if (!_writing.IsRunning()) OnContinue();
}

void NYCPoemOverlay::OnContinue() {
  // Emptied before the call, so that it can't run twice, even if it leads back here.
  if (const auto callback = std::exchange(_callbackOnContinuePressed, {})) callback();
  Hide();
}

void NYCPoemOverlay::Update() {
  if (TheInput().WasAnyKeyPressed()) RequestContinue_UE();
}

Task<> NYCPoemOverlay::RecreatePoemTillRoutine(int levelIndex) {
  HVTransformExtensions::DestroyAllChildren(_lines->Content().Object());
  AddEmptyLine();
  Tween lastFade;
  // A level beyond the table writes no lines, only the empty ones.
  if (levelIndex < std::ssize(LevelTable().WordsPerLevel)) {
    for (int line = 0; line <= levelIndex; ++line) {
      if (LevelTable().LevelHasWords(line)) lastFade = AddLine(line, levelIndex);
    }
  }
  for (int i = 0; i < kEmptyLinesBelow; ++i) AddEmptyLine();
  // Comes before the scroll, so that this works with the height of the new lines.
  UpdateLayout();
  TweenProperty(*_lines, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, 0,
                VisualSetup().PoemScrollToBottomDuration);
  // Keeps the routine running for a frame even if no line fades. The wait for the last fade then
  // holds back RequestContinue_UE.
  co_await NextFrame();
  co_await lastFade;
}

// The two newest lines fade in, one after the other.
Tween NYCPoemOverlay::AddLine(int line, int newestLine) {
  const NYCVisualSetupData& setup = VisualSetup();
  if (IndentOf(line) == 0) AddEmptyLine();
  Text& text = setup.PoemLineTemplate.Instantiate(&_lines->Content().Object());
  auto& localized = *text.Object().Get<LocalizedText>();
  // Connected before SetTerm, so that the first wording is indented too.
  localized.localizing.Connect(text, [line](std::string& wording) {
    wording = fmt::format("<indent={}%>{}</indent>", IndentOf(line), wording);
  });
  localized.SetTerm(LevelTable().TermOf(line));
  if (line < newestLine - 1) return {};
  // Each of no time or less is none, and does not shorten the other.
  const float wait = line == newestLine ? std::max(setup.PoemTextFadeInDelayPerWord, 0.0f) : 0;
  // With a sheet fade of 1 second and a delay of 0.5, the line before the newest starts at 1 and
  // the newest at 1.5.
  return TweenAlpha(text, 1, setup.PoemTextFadeInDuration)
      .From(0)
      .SetDelay(std::max(setup.PoemFadeInDuration, 0.0f) + wait);
}

void NYCPoemOverlay::AddEmptyLine() {
  VisualSetup().EmptyPoemLineTemplate.Instantiate(&_lines->Content().Object());
}

}  // namespace vlmr::DarIrovUved
