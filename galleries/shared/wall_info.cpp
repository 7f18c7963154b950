/*
 * Builds the labels, arrows and splitters that hang between paintings, and turns a veiled label
 * readable. A label's text gets its heading through the `localizing` signal of its LocalizedText,
 * so the markup is applied to the translated text and not to the term. BuildLabel connects that
 * signal before the WallInfo exists, and so before SetTerm can be called on it.
 */
#include "galleries/shared/wall_info.h"

#include "engine/localisation/localized_text.h"
#include "shell/look/widgets.h"
#include "shell/menus/painting_local_data.h"

namespace vlmr {
namespace {

constexpr float kVeiledAlpha = 0.55f;
constexpr TextStyle kWallTextStyle{.font = Font::Veiled,
                                   .size = 21,
                                   .align = TextAlign::TopLeft,
                                   .minSize = 15,
                                   .lineSpacing = 1.4f};

void SetFirstLineAsHeading(std::string& text) {
  // `npos` is the largest value of its type, so the smaller result is the first break of either
  // kind, and `npos` only when there is neither.
  const std::size_t end = std::min(text.find('\n'), text.find("<br>"));
  if (end == std::string::npos) return;
  // The closing tags go in first, since inserting at the front would shift `end`. "Room\nText"
  // becomes "<b><size=130%>Room</size></b>\nText".
  text.insert(end, "</size></b>");
  text.insert(0, "<b><size=130%>");
}

WallInfo& BuildLabel(SceneObject& object) {
  RectOf(object).Place(Centered(Vec2(kPaintingIconSize)));
  Text& text = AddTermText(object, "WallText", "", kWallTextStyle);
  text.SetAlpha(kVeiledAlpha);
  text.Object().Get<LocalizedText>()->localizing.Connect(text, &SetFirstLineAsHeading);
  return object.Add<WallInfo>(text);
}

SceneObject& BuildArrow(SceneObject& object) {
  RectOf(object).Place(Centered({110, 110}));
  object.Add<Image>(Icon("next"), palette::kRed);
  return object;
}

SceneObject& BuildSplitter(SceneObject& object) {
  RectOf(object).Place(Centered({44, 0}));
  AddCard(object, "Pilaster", Centered({44, 480}, {0, -60}));
  return object;
}

}  // namespace

void WallInfo::SetTerm(const std::string& term) {
  _wallText->Object().GetOrAdd<LocalizedText>().SetTerm(term);
}

void WallInfo::MakeReadable(const std::string& secondaryTerm) {
  // Sets the flag and returns its old value, so a label that is passed again on a later level is
  // left alone.
  if (std::exchange(Visible, true)) return;
  _wallText->Object().GetOrAdd<LocalizedText>().SetSecondaryTerm(secondaryTerm);
  _wallText->SetAlpha(1);
}

Template<WallInfo> WallLabelTemplate() { return {"WallInfo", BuildLabel}; }

Template<> WallArrowTemplate() { return {"Arrow", BuildArrow}; }

Template<> WallSplitterTemplate() { return {"RoomSplitter", BuildSplitter}; }

}  // namespace vlmr
