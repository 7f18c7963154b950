/*
 * Builds the rail and what moves on it. The list makes its views with BuildPainting, and the
 * adapter later fills in picture and title through the holder left on each view. One RailMotion on
 * the rail turns the list's velocity into an angle that every HangingPainting reads, so the
 * paintings swing together, while each takes its size and label colour from its own place.
 */
#include "shell/front_desk/picture_rail.h"

#include "engine/audio/sound.h"
#include "engine/localisation/localized_text.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/looping_list.h"
#include "shell/look/widgets.h"

namespace vlmr {
namespace {

constexpr float kPaintingSize = 196;
// From middle to middle; the list is given the gap, 252 - 196 = 56. With the middle painting at
// 1.12 and its neighbour at 0.9 the gap is still about 54.
constexpr float kPitch = 252;
constexpr float kWireLength = 90;
constexpr float kLabelHeight = 44;
constexpr float kLabelGap = 12;
constexpr float kScaleAtTheSide = 0.9f;
constexpr float kScaleInTheMiddle = 1.12f;

// A pendulum that trails behind the list's movement, and ticks as each painting passes.
class RailMotion final : public Component {
 public:
  explicit RailMotion(LoopingList& list) : _list(list) {}

  float Degrees() const { return _degrees; }

  // A damped spring pulls the angle towards one set by the velocity: 1000 asks for -3 degrees, and
  // from about 2333 on the limit of 7 holds. The damping is light enough for the paintings to
  // swing past and then settle.
  void Update() override {
    const float seconds = std::min(Time().Delta(), 0.04f);  // A longer step would be unstable.
    constexpr float kStiffness = 60, kDamping = 6, kDegreesPerSpeed = -0.003f, kMostDegrees = 7;
    const float trail = Clamp(_list->Velocity() * kDegreesPerSpeed, -kMostDegrees, kMostDegrees);
    _swing += ((trail - _degrees) * kStiffness - _swing * kDamping) * seconds;
    _degrees += _swing * seconds;

    const std::optional<int> item = _list->CenterItem();
    // The new middle is stored even when the list stands still, so that such a change is not
    // ticked later.
    if (std::exchange(_centerItem, item) != item && _list->Velocity() != 0) {
      PlayOneShot("event:/Sound Design/Main & UI/Hover");
    }
  }

 private:
  Handle<LoopingList> _list;
  std::optional<int> _centerItem;
  float _degrees = 0;
  float _swing = 0;  // Degrees a second.
};

// Grows towards the middle of the rail, where its label turns yellow.
class HangingPainting final : public Component {
 public:
  HangingPainting(SceneObject& hanger, SceneObject& painting, Image& label)
      : _hanger(hanger), _painting(painting), _label(label) {}

  void OnCreate() override { _motion = Object().GetInParents<RailMotion>(); }

  void LateUpdate() override {
    // A painting 126 from the middle has nearness 0.5 and focus 0.5, so its scale is 1.01; from
    // 252 on it stays at 0.9.
    const float nearness = Clamp01(1 - std::abs(Object().LocalPosition().x) / kPitch);
    const float focus = nearness * nearness * (3 - 2 * nearness);
    _hanger->SetLocalEuler({0, 0, _motion->Degrees()});
    _painting->SetLocalScale(Vec3(Lerp(kScaleAtTheSide, kScaleInTheMiddle, focus)));
    _label->SetColor(Lerp(palette::kCanvas, palette::kYellow, focus));
  }

 private:
  Handle<SceneObject> _hanger, _painting;
  Handle<Image> _label;
  Handle<RailMotion> _motion;
};

SceneObject& BuildPainting(SceneObject& view) {
  RectOf(view).Place(Stretched());
  // A point at half the height of the 6 high bar, about which wire, hook and painting turn as one.
  SceneObject& hanger = AddRect(view, "Hanger", Anchored(anchor::kTop, {0, -3}, {0, 0})).Object();
  AddImage(hanger, "Wire", Anchored(anchor::kTop, {0, 0}, {2, kWireLength + 12}), palette::kInk);
  AddImage(hanger, "Hook", Anchored(anchor::kTop, {0, 0}, {18, 14}), palette::kInk);

  const Vec2 size{kPaintingSize, kPaintingSize + kLabelGap + kLabelHeight};
  SceneObject& painting =
      AddRect(hanger, "Painting", Anchored(anchor::kTop, {0, -kWireLength}, size)).Object();
  Button& button = AddButton(painting, "Enter", Stretched(), Sprite(), kClear);
  button.pressSound = "event:/Sound Design/Main & UI/Button YES";
  button.SetLook({.hoveredScale = 1.03f});
  SceneObject& face = button.Face().Object();
  SceneObject& frame = AddCard(face, "Frame", Docked(Edge::Top, kPaintingSize), palette::kInk);
  SceneObject& label = AddCard(face, "Label", Docked(Edge::Bottom, kLabelHeight));
  Text& title = AddTermText(label, "Title", "", kButtonStyle, Stretched({8, 6}));

  // The adapter asks for the holder with GetOrAdd; one that it had to add itself would have empty
  // handles.
  auto& holder = view.Add<MyItemViewsHolder>();
  holder.background = AddImage(frame, "Picture", Stretched(4), kWhite);
  holder.button = button;
  holder.titleText = title.Object().Get<LocalizedText>();
  view.Add<HangingPainting>(hanger, painting, *label.Find("Sheet")->Get<Image>());
  return view;
}

}  // namespace

LoopingSpinnerAdapter& AddPictureRail(SceneObject& parent) {
  SceneObject& slide = AddRect(parent, "Slide", Spanning({1, 0}, {2, 1})).Object();
  SceneObject& rail = AddRect(slide, "Rail").Object();
  rail.Add<Mask>();
  AddImage(rail, "Bar", Docked(Edge::Top, 6), palette::kInk);
  auto& list = rail.Add<LoopingList>(kHorizontal, kPaintingSize, kPitch - kPaintingSize,
                                     Template<>("Painting", BuildPainting));
  // It has to be here before the list makes its first view, for HangingPainting looks it up in
  // OnCreate.
  rail.Add<RailMotion>(list);
  return rail.Add<LoopingSpinnerAdapter>(list);
}

}  // namespace vlmr
