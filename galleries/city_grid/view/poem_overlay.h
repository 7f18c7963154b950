// Shows the poem so far between two levels, in the player's language. It is enabled only while it
// is shown.
#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"

namespace vlmr::DarIrovUved {

class NYCPoemOverlay final : public Component {
 public:
  // The sheet is an object of its own, which starts out inactive.
  NYCPoemOverlay(CanvasGroup& sheet, ScrollView& lines) : _sheet(sheet), _lines(lines) {}

  // Takes the player's input away; the next level gives it back.
  void ShowPoem(int levelIndex, std::function<void()> callbackOnContinuePressed);
  void Hide();
  // Not before the last line has come.
  void RequestContinue_UE();
  void OnContinue();

  void OnCreate() override { SetEnabled(false); }
  void Update() override;

 private:
  Task<> RecreatePoemTillRoutine(int levelIndex);
  Tween AddLine(int line, int newestLine);
  void AddEmptyLine();

  Handle<CanvasGroup> _sheet;
  Handle<ScrollView> _lines;
  std::function<void()> _callbackOnContinuePressed;
  Tween _fade;
  Routine _writing;
};

}  // namespace vlmr::DarIrovUved
