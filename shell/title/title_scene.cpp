#include "shell/title/title_scene.h"

#include "core/cameras/camera_fitters.h"
#include "engine/render/sprite_renderer.h"
#include "shell/game/game_manager.h"
#include "shell/look/room.h"
#include "shell/look/widgets.h"
#include "shell/menus/tap_prompts.h"
#include "shell/menus/ui_root.h"
#include "shell/title/arm.h"
#include "shell/title/intro_manager.h"
#include "shell/title/title_room.h"

namespace vlmr {
namespace {

constexpr int kArmOrder = 10;
constexpr float kSleeveWidth = 0.5f;

// Keeps below the camera's view, whatever the window's shape, and steps sideways after the hand, so
// that the arm does not lie across the title.
class TrailingShoulder final : public Component {
 public:
  explicit TrailingShoulder(SceneObject& hand) : _hand(hand) {}

  void OnFirstFrame() override { Follow(1); }
  void Update() override { Follow(kStepsPerSecond * Time().Delta()); }

 private:
  static constexpr float kStepsPerSecond = 3;
  static constexpr Vec2 kOffset{3.5f, -5.0f};  // From the hand, and from the view's lower edge.

  void Follow(float share) {
    const float x = Lerp(Object().LocalPosition().x, _hand->LocalPosition().x + kOffset.x, share);
    Object().SetLocalPosition({x, kOffset.y - Camera::Main()->ViewSize().y / 2, 0});
  }

  Handle<SceneObject> _hand;
};

// It hangs on the camera, so that it comes along from room to room.
void AddArm(Camera& camera) {
  SceneObject& object = camera.Object().AddChild("Arm", {0, 0, 5});
  auto& sleeve = object.Add<LineRenderer>(kSleeveWidth, palette::kBlue);
  sleeve.worldSpace = true;
  sleeve.endWidthFactor = 1.5f;
  sleeve.SetSortingOrder(kArmOrder + 1);

  // The hand points along its own x.
  SceneObject& hand = object.AddChild("Hand", {2.15f, -1.0f, 0});
  hand.SetLocalEuler({0, 0, 105});
  SceneObject& picture = hand.AddChild("Picture");
  picture.SetLocalEuler({0, 0, -90});
  picture.Add<SpriteRenderer>(HandSprite("pointing")).SetSortingOrder(kArmOrder);

  SceneObject& shoulder = object.AddChild("Shoulder");
  shoulder.Add<TrailingShoulder>(hand);

  Arm& arm = object.Add<Arm>(sleeve, &camera);
  arm.Hand = hand;
  arm.HandBase = hand.AddChild("Wrist", {-1.04f, -0.195f, 0});
  arm.HandBase2 = hand.AddChild("Cuff", {-1.24f, -0.195f, 0});
  arm.Shoulder = shoulder;
}

}  // namespace

void BuildTitleScene() {
  AddGameManager();
  AddUiRoot();

  Camera& camera = CreateMainCamera();
  camera.Object().Add<ForceMinScreenWidthAndHeight>(kTitleRoomSize.x, kTitleRoomSize.y);
  AddRoom(camera).floorLine = kTitleFloorLine;
  AddArm(camera);

  SceneObject& hint = CreateObject("HandHint");
  hint.SetLocalPosition({0, -0.25f, 0});
  IntroManager& intro = CreateObject("Intro").Add<IntroManager>();
  intro.IntroRoomTemplate = TitleRoomTemplate();
  intro.HandIcon = hint;
  intro.TutorialAnimation = AddTappingHand(hint);
}

}  // namespace vlmr
