// Draws the painting of a controller, centred on its object, with a button for each action on
// offer. It owns nothing of the puzzle's state.
#pragma once

#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "galleries/composition/rules/painting_controller.h"

namespace vlmr {
class Camera;
}

namespace vlmr::CompositionRedBlueYellow {

class CompRGBPaintingBackground;
class FillerPlane;

inline constexpr int kPlayFieldLayer = 8;  // What the wall's camera photographs.

// The gallery's one camera on the screen, which is the main one.
Camera& PlayFieldCam();

class CompRGBPaintingView final : public Component, public IPaintingView {
 public:
  // Builds its background and its filler below the object.
  explicit CompRGBPaintingView(SceneObject& object);

  Handle<IPaintingView> AsHandle() { return {*this, *this}; }
  CompRGBPaintingController* Controller() const override { return _controller.Get(); }
  void SetController(CompRGBPaintingController& controller) override { _controller = controller; }

  // Hangs the painting as its level asks, and draws it. Only the player's is ever mirrored.
  void InitView(const CompRGBPuzzleSetupData& setupData, bool isPlayerView);
  void Clear();
  void RecreateView() override;
  void RecreatePlanes();
  void RecreateLines();
  void CopyLinesAndPlanes(const CompRGBPaintingView& puzzleView);
  void OnColorBlindModeEnabledChanged();
  // The canvas gives a little, as under a finger.
  void Bounce() const;

  void DrawButtons(CompRGBPaintingController& controller) override;
  void CreateExecuteMoveButtons(const CompRGBPaintingController& controller);
  void DisableAllButtons() const;

  // Between two positions measured from the middle.
  LineRenderer& CreateStraightLine(Vec2 start, Vec2 end);
  Task<> DrawStraightLineLocal(Vec2 start, Vec2 end, bool isSimulation) override;
  Task<> ChangePlaneColorAnimated(int index, int newColorIndex) override;
  Task<> ChangeNeighbourColorsAnimated(int index, int newColorIndex) override;

  // In the order of the model's planes and lines, and of the controller's actions.
  const std::vector<Handle<SceneObject>>& Planes() const { return _planes; }
  const std::vector<Handle<SceneObject>>& Lines() const { return _lines; }
  const std::vector<Handle<SceneObject>>& Buttons() const { return _button3Ds; }
  CompRGBPaintingBackground& Background() const { return *_background; }
  const MaterialPtr& LinePreviewMaterial() const { return _linePreviewMaterial; }
  float LineThicknessWorldSpace() const override;

  void Update() override;

  float lineScale = 1;  // For paintings much smaller or larger than a level's.
  std::string clickPaintingEventName = "event:/Sound Design/Composition/ClickPainting";

 private:
  const CompRGBPaintingModel& Model() const { return _controller->PaintingModel(); }
  void CreatePlaneMaterials();
  void OnButtonClicked();
  Task<> Fill(std::vector<int> planes, int sourcePlane, int colorIndex);
  void ShowGridStates() const;
  void ShowIndices() const;

  Handle<CompRGBPaintingController> _controller;
  Handle<SceneObject> _scaleDummy;  // Holds all that bounces.
  Handle<CompRGBPaintingBackground> _background;
  Handle<FillerPlane> _fillerPlane;
  MaterialPtr _lineMaterial, _lineMaterialHideLineMode, _linePreviewMaterial;
  std::vector<MaterialPtr> _planeMaterials;  // By colour index.
  std::vector<Handle<SceneObject>> _planes, _lines, _button3Ds;
};

CompRGBPaintingView& AddPaintingView(SceneObject& parent, std::string name);
// Turns something that lies on a painting against the way that the painting hangs.
void KeepUpright(SceneObject& object, const CompRGBPaintingView& view);

}  // namespace vlmr::CompositionRedBlueYellow
