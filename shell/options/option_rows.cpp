/*
 * Builds the rows that the options panel stacks in its columns, with a label at the left and the
 * controls placed by their distance from the right end. The toggle and time rows start from the
 * labelled row and add their controls to it. A time row also carries a component that hands typed
 * or stepped text to the setter and then shows what the getter answers, so a refused text gives
 * way to the value in force.
 */
#include "shell/options/option_rows.h"

#include <fmt/core.h>

#include "engine/animation/tweens.h"
#include "engine/ui/text_field.h"

namespace vlmr {
namespace {

// These two belong together: six characters hold at most 999999, which is also the largest whole
// number that {:g} writes without an exponent.
constexpr int kMostDigits = 6;
constexpr float kMostSeconds = 999'999;

// Puts a sign on the free half of the track, and has the knob slide over it when it is switched.
void DressState(HVToggle& toggle, bool on) {
  SceneObject& state = on ? *toggle.toggleOnObject : *toggle.toggleOffObject;
  const float left = on ? 0.5f : 0;
  // A quarter of the toggle's width of 112 is 28, which centres the sign in the half that the knob
  // leaves free.
  Image& sign = AddImage(state, "Sign", Centered({28, 28}, {on ? -28 : 28, 0}),
                         Icon(on ? "check" : "close"), on ? palette::kCanvas : palette::kInk);
  // The sign must not catch clicks meant for the toggle.
  sign.raycastTarget = false;
  RectTransform& knob = RectOf(*state.Find("Knob"));
  knob.Object().SetAsLastSibling();
  (on ? toggle.onValueTrue : toggle.onValueFalse).Connect(knob, [&knob, left] {
    // Stops a slide still under way, which would otherwise pull the same anchors.
    KillTweens(knob);
    // Starts from the opposite half: when switched on, the knob goes from 0 to 0.5 across to 0.5
    // to 1.
    knob.SetAnchors({0.5f - left, 0}, {1 - left, 1});
    TweenAnchors(knob, {left, 0}, {left + 0.5f, 1}, 0.15f).SetClock(TweenClock::Unscaled);
  });
}

class SecondsField final : public Component {
 public:
  SecondsField(TextField& field, SecondsSetting setting)
      : _field(field), _setting(std::move(setting)) {}

  void Step(int direction) {
    // Only the upper end is capped here. At 5 with a step of 10, minus sends "-5", and it is left
    // to the setter to refuse it.
    Set(fmt::format("{:.0f}", std::min(_setting.get() + _setting.step * direction, kMostSeconds)));
  }

  void OnCreate() override {
    _field->confirmed.Connect(*this, &SecondsField::Set);
    _field->focusLost.Connect(*this, &SecondsField::Set);
  }
  // The value may have changed while the row was hidden.
  void OnEnable() override { ShowValue(); }

 private:
  void Set(const std::string& text) {
    _setting.set(text);
    ShowValue();
  }
  void ShowValue() { _field->SetText(fmt::format("{:g}", _setting.get())); }

  Handle<TextField> _field;
  SecondsSetting _setting;
};

}  // namespace

SceneObject& AddLabelledRow(SceneObject& column, std::string name, std::string term,
                            float controlsWidth) {
  SceneObject& row = AddRect(column, std::move(name), Centered(kPanelRowSize)).Object();
  AddTermText(row, "Label", std::move(term), Aligned(kLabelStyle, TextAlign::Left),
              Stretched({0, controlsWidth + 12, 0, 0}));
  return row;
}

Placement AtRight(float width, float inset) {
  return Anchored(anchor::kRight, {-inset, 0}, {width, kPanelRowSize.y});
}

HVToggle& AddToggleRow(SceneObject& column, const std::string& name, std::string term) {
  constexpr float kWidth = 112;
  SceneObject& row = AddLabelledRow(column, name, std::move(term), kWidth);
  HVToggle& toggle = AddToggle(row, name + "Toggle", AtRight(kWidth));
  for (const bool on : {false, true}) DressState(toggle, on);
  return toggle;
}

void AddSecondsRow(SceneObject& column, std::string name, std::string term,
                   SecondsSetting setting) {
  constexpr float kButton = kPanelRowSize.y;
  constexpr float kField = 112;
  constexpr float kGap = 8;
  // Comes to 2 * 72 + 112 = 256. From the right end, plus covers 0 to 64, the field 72 to 184 and
  // minus 192 to 256.
  constexpr float kWidth = 2 * (kButton + kGap) + kField;
  SceneObject& row = AddLabelledRow(column, std::move(name), std::move(term), kWidth);
  TextField& field = AddTextField(row, "Field", AtRight(kField, kButton + kGap));
  field.SetCharacterLimit(kMostDigits);
  auto& seconds = row.Add<SecondsField>(field, std::move(setting));
  AddIconButton(row, "Less", "minus", AtRight(kButton, kWidth - kButton))
      .clicked.Connect(seconds, [&seconds] { seconds.Step(-1); });
  AddIconButton(row, "More", "plus", AtRight(kButton)).clicked.Connect(seconds, [&seconds] {
    seconds.Step(1);
  });
}

}  // namespace vlmr
