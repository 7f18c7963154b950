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

// Keeps its object just below the camera's view, whatever the window's shape.
class BelowTheView final : public Component {
 public:
  void OnFirstFrame() override { Update(); }
  void Update() override {
    const Vec2 view = Camera::Main()->ViewSize();
    Object().SetLocalPosition({3.8f, -view.y / 2 - 3.2f, 0});
  }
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
  shoulder.Add<BelowTheView>();

  Arm& arm = object.Add<Arm>(sleeve, &camera);
  arm.Hand = hand;
  arm.HandBase = hand.AddChild("Wrist", {-1.04f, -0.195f, 0});
  arm.HandBase2 = hand.AddChild("Cuff", {-1.24f, -0.195f, 0});
  arm.Shoulder = shoulder;
  arm.nrOfSegments = 26;
  arm.ropeSegLen = 0.18f;
  arm.constraintSimulationIterations = 20;
  arm.gravity = {-0.25f, -0.9f};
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
