/*
 * Assembles the gallery's scene from its parts and connects them by signals. The easel takes a
 * stroke from the input, hears from the tree creator when the tree is grown, and from the judging
 * stage when that is done; the manager then listens to the easel's state and to the buttons. Each
 * part is built after those it is given: camera and UI root, easel, manager, auction wall, and at
 * last the development aids, which reach everything through the manager.
 */
#include "galleries/red_tree/scene/red_tree_scene.h"

#include "galleries/red_tree/play/tree_debug.h"
#include "galleries/red_tree/scene/auction_wall.h"
#include "galleries/red_tree/view/red_tree_settings.h"
#include "shell/audio/sound_players.h"
#include "shell/game/game_manager.h"
#include "shell/look/room.h"
#include "shell/look/widgets.h"
#include "shell/menus/ui_root.h"

namespace vlmr {
namespace RedTree {
namespace {

// The trunk's foot ends a little below the edge of the canvas, so that no gap can show.
constexpr float kFootOverhang = 0.1f;

// The growth as the run first read it, so that a slip in its file is told once a launch and not
// at each visit.
struct GrowthOfTheRun {
  // Empty until the first call of Growth.
  std::optional<TreeSettings> settings;
};

const TreeSettings& Growth() {
  // The service outlives the scene, so a later visit finds the settings here and does not read the
  // file again.
  std::optional<TreeSettings>& read = Service<GrowthOfTheRun>().settings;
  if (!read) read = LoadData<TreeSettings>(TreeSettings::kFile);
  return *read;
}

TreeCreator& AddTreeCreator(SceneObject& paint, Camera& camera, Random& random) {
  const TreeSettings& settings = Growth();
  const MaterialPtr bark = Material::Create();
  bark->texture = Texture::Load("red_tree/bark", Wrap::Repeat);
  auto& painter = paint.AddChild("Branches").Add<TreePainter>(settings, bark);
  painter.picture = paint.AddChild("TreePicture").Add<TreePicture>(painter.Object(), camera);
  auto& creator = CreateObject("TreeCreator").Add<TreeCreator>(settings, painter, random);
  // Half the canvas is (9, 6.75), so the markers stand at (-9, -6.85) and (9, 6.75): only the
  // bottom gets the overhang.
  const Vec3 corner{kCanvasSize / 2.0f, 0};
  creator.paintingMinTransform = paint.AddChild("PaintingMin", -corner - Vec3(0, kFootOverhang, 0));
  creator.paintingMaxTransform = paint.AddChild("PaintingMax", corner);
  return creator;
}

Easel& AddEasel(Camera& camera) {
  SceneObject& root = CreateObject("PaintingRoot");
  auto& easel = root.Add<Easel>();
  easel.jury.minimalScore = RedTreeSettings::Instance().Judging.MinimalScore;
  easel.canvas = AddPaintingCanvas(root);
  SceneObject& paint = easel.canvas->Object();
  easel.treeBackground = AddTreeBackground(paint);
  easel.input = root.Add<StrokeInput>(paint.AddChild("LineCreator").Add<LineCreator>());
  // The creator draws from the easel's own random source, so the easel has to exist first.
  easel.treeCreator = AddTreeCreator(paint, camera, easel.random);
  easel.hud = AddStudioHud(camera);
  // Leaves the foot of the side panel free, a button's height and 16 more.
  easel.judgingStage =
      AddJudgingStage(easel.hud->sidePanel->Object(), Stretched({0, 0, 0, kButtonHeight + 16}));

  // Connected once the input, the creator and the stage are all in place.
  easel.input->started.Connect(easel, &Easel::OnStrokeStarted);
  easel.input->finished.Connect(easel, &Easel::OnStrokeFinished);
  easel.treeCreator->onTreeFullyGrown.Connect(easel, &Easel::OnTreeFullyGrown);
  easel.judgingStage->judgingDone.Connect(easel, &Easel::OnJudgingPhaseDone);
  return easel;
}

RedTreeManager& AddManager(Easel& easel, UIWrapper& ui) {
  SceneObject& object = CreateObject("RedTreeManager");
  auto& manager = object.Add<RedTreeManager>();
  manager.levels = object.Add<TreeLevelDataController>();
  // AddAuctionWall reads the easel and the gallery menu from the manager, so both must be set
  // before it is called.
  manager.easel = easel;
  manager.galleryMenuUI = AddGalleryUi(ui);
  manager.snapshotFlight = AddSnapshotFlight(easel.hud->Object(), *easel.hud->painting);
  AddAuctionWall(manager, ui);

  easel.stateChanged.Connect(manager, &RedTreeManager::RecordState);
  easel.input->tapped.Connect(manager, &RedTreeManager::ResetLevel);
  easel.hud->keepPaintingBtn->clicked.Connect(manager, &RedTreeManager::OnKeepBtnPressed);
  easel.hud->redoLevelBtn->clicked.Connect(manager, &RedTreeManager::OnRedoBtnPressed);
  return manager;
}

void AddDevelopmentAids(RedTreeManager& manager) {
  const RedTreeSettings& settings = RedTreeSettings::Instance();
  Easel& easel = *manager.easel;
  // This runs in development alone; elsewhere the easel keeps its own default, whatever the
  // setting says.
  easel.enableJudgingPhase = settings.EnableJudgingPhase;
  easel.treeCreator->waitsAFrameFirst = settings.DebugTreeCreation;
  if (settings.DebugTreeCreation)
    AddTreeDebugPanel(easel.hud->Object(), manager, *easel.treeCreator);
  if (settings.DebugDrawSpaceColonization) AddSkeletonLines(*easel.treeCreator);
}

}  // namespace
}  // namespace RedTree

void BuildRedTreeScene() {
  using namespace RedTree;
  AddGameManager();
  Camera& camera = CreateMainCamera();
  AddRoom(camera);
  UIWrapper& ui = AddUiRoot();
  RedTreeManager& manager = AddManager(AddEasel(camera), ui);
  CreateObject("Ambience").Add<AmbiencePlayer>(RedTreeSettings::Instance().Ambience);
  if (Engine::Current().IsDevelopment()) AddDevelopmentAids(manager);
}

}  // namespace vlmr
