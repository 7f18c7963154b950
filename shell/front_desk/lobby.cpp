/*
 * Lays out the front desk for a wide or a tall window and shifts it between talking and picking.
 * Furnish builds the objects and hands the bubble and the option buttons to the presenter. Arrange
 * places them, working from the window, the lobby's size and _picking, so it can be repeated
 * whenever one of these changes. _picking runs from 0 for talking to 1 for picking, and
 * MakeRoomForPicker moves it, arranging at each step. Furnish has to come first, since Arrange
 * uses what it built unchecked.
 */
#include "shell/front_desk/lobby.h"

#include "engine/animation/animator.h"
#include "engine/localisation/localized_text.h"
#include "engine/platform/display.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/open_close_animation.h"
#include "shell/dialogue/speech_bubble.h"
#include "shell/front_desk/picture_rail.h"
#include "shell/look/figure.h"
#include "shell/look/room.h"
#include "shell/look/widgets.h"

namespace vlmr {
namespace {

// Points and heights are from the middle of the stage's lower edge.
struct Blocking {
  Vec2 desk;  // The middle of its foot.
  float deskScale;
  Vec2 bubble;  // The middle of its lower edge.
  Vec2 bubbleSize;
  // The upper edge of the first option; the others follow below it.
  float optionsTop;
};

struct Arrangement {
  Vec2 stageSize;
  float floorLine;
  // The height of the rail's upper edge.
  float railLine;
  float railScale;  // Such that the paintings at both ends show.
  Vec2 painting;
  float paintingScale;
  Vec2 tailAnchor;
  float tailDegrees;
  // The two ends between which _picking blends.
  Blocking talking, picking;
};

constexpr Arrangement kWide{.stageSize = {1280, 720},
                            .floorLine = 124,
                            .railLine = 712,
                            .railScale = 1,
                            .painting = {-470, 530},
                            .paintingScale = 1,
                            .tailAnchor = {0, 0.35f},
                            .tailDegrees = 0,

                            .talking = {{-300, 60}, 1, {260, 410}, {540, 170}, 382},
                            .picking = {{-330, 44}, 0.66f, {230, 150}, {680, 136}, 90}};
// In a tall window the desk and bubble stay put: the two blockings differ only in optionsTop, 256
// against 200.
constexpr Arrangement kTall{.stageSize = {720, 1280},
                            .floorLine = 350,
                            .railLine = 1192,
                            .railScale = 0.74f,
                            .painting = {0, 1070},
                            .paintingScale = 1.4f,
                            .tailAnchor = {0.64f, 0},
                            .tailDegrees = 90,

                            .talking = {{0, 290}, 0.92f, {0, 736}, {640, 150}, 256},
                            .picking = {{0, 290}, 0.92f, {0, 736}, {640, 150}, 200}};

// From the top of one option to the top of the next, which leaves a gap of 12.
constexpr float kOptionPitch = kButtonHeight + 12;

constexpr float kSpareHeightBelow = 0.4f;  // The floor's share of what the stage leaves over.

Placement Standing(Vec2 foot, Vec2 size = {0, 0}) { return Anchored(anchor::kBottom, foot, size); }

// Looked up at each use, so a window that has been turned gets the other plan at the next Arrange.
// A square one counts as wide.
const Arrangement& PlanOfTheWindow() {
  const Vec2i window = Service<Display>().Size();
  return window.x < window.y ? kTall : kWide;
}

// The height of the stage's foot above the lower edge, for a lobby of that height.
float FootOf(const Arrangement& plan, float height) {
  // A lobby 820 high with a stage of 720 has 100 to spare, which puts the foot at 40. In a lobby
  // lower than its stage the foot stays at 0.
  return std::max(height - plan.stageSize.y, 0.0f) * kSpareHeightBelow;
}

void AddProp(SceneObject& parent, std::string name, std::string_view art, Vec2 foot) {
  // Standing gives it no size here; the next line takes that from the picture.
  Image& prop = AddImage(parent, std::move(name), Standing(foot), Sprite::Load(art));
  RectOf(prop).SetSize(prop.NativeSize());
}

SceneObject& AddWallPainting(SceneObject& stage) {
  SceneObject& painting = AddCard(stage, "WallPainting", Centered({160, 160}));
  AddImage(painting, "Picture", Stretched(), Sprite::Load("front_desk/painting"));
  return painting;
}

Animator& AddReceptionist(SceneObject& desk) {
  SceneObject& object = AddRect(desk, "Receptionist", Standing({30, 14})).Object();
  object.SetLocalScale(Vec3(142));
  AddFigure(object, {FigureHead::Bun, palette::kBlue});
  const auto gesture = [](std::vector<Sprite> arms, float seconds, float nod) {
    const auto tilt = [](SceneObject& figure, float now) { figure.Get<Figure>()->pose.nod = now; };
    return AnimationClip()
        .Flip("", std::move(arms), seconds)
        .Animate("", tilt, Curve::Smooth({{0, 0}, {seconds / 2, nod}, {seconds, 0}}));
  };
  return object.Get<Animator>()
      ->AddState({"Think", gesture(Figure::ThinkingArms(), 3, 12), "Idle"})
      .AddState({"Present", gesture({Figure::Arm("point_high")}, 2.4f, 22), "Idle"});
}

void AddCounter(SceneObject& desk) {
  AddImage(desk, "Counter", Standing({0, -10}, {520, 360}), Sprite::Load("front_desk/counter"));
  AddTermText(desk, "Sign", "GalleryNames/FrontDesk", kHeadingStyle, Standing({47, 110}, {310, 80}))
      .Object()
      .Get<LocalizedText>()
      ->SetUpperCase(true);
}

SceneObject& AddOptions(SceneObject& stage) {
  SceneObject& options = AddRect(stage, "Options").Object();
  for (const Color color : {palette::kRed, palette::kBlue, palette::kYellow}) {
    // Counted before the button is added, so the rows are 0, 1 and 2. The number sets the name,
    // the height and the opening time, which is 0.25, 0.35 and 0.45 seconds from top to bottom.
    const int index = options.ChildCount();
    Placement row = Docked(Edge::Top, kButtonHeight);
    row.position.y = -kOptionPitch * static_cast<float>(index);
    Button& button = AddTextButton(options, "Option" + std::to_string(index), "", row);
    SceneObject& face = button.Face().Object();
    AddOutline(AddImage(face, "Swatch", Docked(Edge::Left, 34), color).Object());
    RectOf(*face.Find("Label")).Place(Stretched({48, 5}));
    button.Object().Add<OpenCloseAnimation>(OpenCloseStyle{
        .openSeconds = 0.25f + 0.1f * static_cast<float>(index), .scale = 1, .offset = {0, -24}});
  }
  return options;
}

}  // namespace

void Lobby::Furnish(DialogueUI& presenter) {
  _room = AddRoom(Object(), 0);
  SceneObject& scenery = AddRect(Object(), "Scenery").Object();
  // On the whole scenery, so that a tap beside the bubble counts too.
  ContinueOnTap(scenery, presenter);
  _stage = AddRect(scenery, "Stage").Object();
  AddProp(*_stage, "Plant", "props/plant", {-730, 76});
  AddProp(*_stage, "Sculpture", "props/sculpture", {735, 72});
  _painting = AddWallPainting(*_stage);
  _desk = AddRect(*_stage, "Reception").Object();
  _receptionist = AddReceptionist(*_desk);
  AddCounter(*_desk);

  _bubble = AddSpeechBubble(*_stage, {}, presenter, *_receptionist);
  _bubble->Add<OpenCloseAnimation>();
  _options = AddOptions(*_stage);
  presenter.dialogueContainer = _bubble;
  presenter.buttonContainer = _options;

  // A child of the lobby and not of the scenery, so a tap among the paintings does not ask for the
  // next line. It stays inactive until ShowGamePicking turns it on.
  _pickerArea = AddRect(Object(), "Picker").Object();
  _pickerArea->SetActive(false);
  Arrange();
}

// Arranges a second time because Furnish did so while the scene was still being built.
void Lobby::OnFirstFrame() {
  RectOf(*this).resized.Connect(*this, &Lobby::Arrange);
  Arrange();
}

void Lobby::MakeRoomForPicker(bool shown) {
  _change.Kill();
  // Starts from the present _picking, so a change of mind halfway turns round without a jump. On
  // the way back the delay of 0.45 seconds outlasts the picker's default slide of 0.3.
  _change = TweenValue(*this, _picking, shown ? 1 : 0, 0.45f, [this](float picking) {
              _picking = picking;
              Arrange();
            }).SetEase(Ease::InOutCubic);
  if (!shown) _change.SetDelay(0.45f);  // The paintings leave first.
}

// Counts the options that fit above the lobby's lower edge once the picker is in place. It reads
// the picking plan whatever _picking is, so the answer holds before the desk has moved. The room
// is what remains below the first option, and each further one takes a pitch. Were kButtonHeight
// 60, the pitch would be 72: with no spare height kWide leaves 30, enough for one option, and
// kTall leaves 140, enough for two.
int Lobby::OptionsBesidePicker() const {
  const Arrangement& plan = PlanOfTheWindow();
  const float room = FootOf(plan, RectOf(*this).Height()) + plan.picking.optionsTop - kButtonHeight;
  // The cast rounds towards zero, so without the test a slightly negative room would still count
  // as one option.
  return room < 0 ? 0 : static_cast<int>(room / kOptionPitch) + 1;
}

void Lobby::Arrange() {
  const Arrangement& plan = PlanOfTheWindow();
  // Comes before the lobby's height and width are read, as they are measured in the units this
  // sets.
  Object().Get<Canvas>()->SetReferenceSize(plan.stageSize);
  const float foot = FootOf(plan, RectOf(*this).Height());
  RectOf(*_stage).Place(Standing({0, foot}, plan.stageSize));
  _room->floorHeight = foot + plan.floorLine;
  // Widened by as much as the scale below shrinks it: a width of 720 at 0.74 becomes about 973,
  // which spans 720 again on screen.
  const Vec2 railSize{RectOf(*this).Width() / plan.railScale, kPictureRailHeight};
  // With the pivot at the top, the rail hangs from railLine and scaling does not move that edge.
  RectOf(*_pickerArea).Place(Standing({0, foot + plan.railLine}, railSize)).SetPivot(anchor::kTop);
  _pickerArea->SetLocalScale(Vec3(plan.railScale));

  // The painting is anchored to the stage's centre while the plan counts from its lower edge, so
  // half the height comes off: 530 on the wide stage becomes 170 above the centre.
  RectOf(*_painting).SetAnchoredPosition(plan.painting - Vec2(0, plan.stageSize.y / 2));
  _painting->SetLocalScale(Vec3(plan.paintingScale));
  // Faded out by the time _picking reaches 0.5, in the first half of the move. GetOrAdd keeps
  // repeated calls from adding another group.
  _painting->GetOrAdd<CanvasGroup>().SetAlpha(1 - 2 * _picking);

  // Blends one part of the two blockings, be it a point or a number. Halfway, the wide plan's
  // deskScale is 0.83, between 1 and 0.66.
  const auto now = [&]<typename T>(T Blocking::*part) {
    return Lerp(plan.talking.*part, plan.picking.*part, _picking);
  };
  RectOf(*_desk).Place(Standing(now(&Blocking::desk)));
  _desk->SetLocalScale(Vec3(now(&Blocking::deskScale)));

  const Vec2 bubble = now(&Blocking::bubble);
  const Vec2 bubbleSize = now(&Blocking::bubbleSize);
  RectOf(*_bubble).Place(Standing(bubble, bubbleSize));
  PointTail(*_bubble, plan.tailAnchor, plan.tailDegrees);
  // Centred under the bubble and as wide. A height of 0 will do, because the rows are docked to
  // the top edge and hang down from it.
  RectOf(*_options).Place(Standing({bubble.x, now(&Blocking::optionsTop)}, {bubbleSize.x, 0}));
}

}  // namespace vlmr
