/*
 * Draws a painting's model as planes and lines below one inner object, along with the filler that
 * spreads wet paint, and keeps the buttons for the next move. InitView rebuilds planes and lines
 * from the controller's model and sets turn, mirroring and size; after that, moves add a line or
 * recolour planes through tasks that a caller can await. RecreatePlanes keeps the objects in the
 * order of the model's planes, so one index serves for both.
 */
#include "galleries/composition/view/painting_view.h"

#include <cmath>

#include "core/buttons/button_3d.h"
#include "engine/animation/tween_animation.h"
#include "engine/animation/tweens.h"
#include "engine/audio/sound.h"
#include "engine/render/camera.h"
#include "engine/text/debug_labels.h"
#include "galleries/composition/rules/settings.h"
#include "galleries/composition/view/move_buttons.h"
#include "galleries/composition/view/paint.h"
#include "galleries/composition/view/painting_background.h"
#include "shell/save/global_game_settings.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

// Hidden at once, so that they are in neither this frame nor a photograph of it.
void Discard(std::vector<Handle<SceneObject>>& objects) {
  // The list is emptied before the first object is switched off, so nothing that this sets off
  // finds a half-discarded list.
  for (const Handle<SceneObject>& object : std::exchange(objects, {})) {
    if (!object) continue;
    object->SetActive(false);
    object->Destroy();
  }
}

// The edges of a lozenge whose half extents are given that a point of it, from its middle, lies on:
// one along a side, the two that meet at a corner, and none within.
std::array<Vec3, 2> EdgesAt(Vec2 point, Vec2 half) {
  constexpr float kNear = 1e-3f;
  // With half extents of 2.5, the point (1.5, 1) has shares 0.6 and 0.4, which add up to 1: it
  // lies on a side, and the result is that side's direction, (2.5, -2.5). The point (1, 1) adds up
  // to 0.8 and lies within.
  const Vec2 share = point / half;
  if (std::abs(std::abs(share.x) + std::abs(share.y) - 1) > kNear) return {};
  const Vec2 side{share.x < 0 ? -half.x : half.x, share.y < 0 ? -half.y : half.y};
  // Corners are tested before the plain side, because their shares add up to 1 as well. At (2.5,
  // 0) the two edges are (2.5, 2.5) and (2.5, -2.5).
  if (std::abs(share.y) < kNear) return {Vec3(side.x, half.y, 0), Vec3(side.x, -half.y, 0)};
  if (std::abs(share.x) < kNear) return {Vec3(half.x, side.y, 0), Vec3(-half.x, side.y, 0)};
  return {Vec3(side.x, -side.y, 0), Vec3()};
}

}  // namespace

Camera& PlayFieldCam() { return *Handle(Camera::Main()); }

CompRGBPaintingView& AddPaintingView(SceneObject& parent, std::string name) {
  SceneObject& object = parent.AddChild(std::move(name));
  return object.Add<CompRGBPaintingView>(object);
}

void KeepUpright(SceneObject& object, const CompRGBPaintingView& view) {
  const float angle = view.Object().LocalEuler().z;
  // Mirroring reverses the sense of a turn below it. In a view turned by 45 degrees the object is
  // turned by -45, but by 45 if the view is mirrored.
  object.SetLocalEuler({0, 0, view.Object().LocalScale().x < 0 ? angle : -angle});
}

CompRGBPaintingView::CompRGBPaintingView(SceneObject& object)
    : _scaleDummy(object.AddChild("Canvas")),
      _lineMaterial(Material::Create(palette::kInk)),
      _lineMaterialHideLineMode(Material::Create(palette::kInk.WithAlpha(0.2f))),
      _linePreviewMaterial(Material::Create(palette::kInk.WithAlpha(0.3f))) {
  // The curve rises to 1 at 0.3 of the time and falls back to 0, so the tween ends at the scale it
  // began with: smallest after 0.09 seconds, restored after 0.3.
  const Curve dip = Curve::Smooth({{0, 0, 4}, {0.3f, 1}, {1, 0}});
  _scaleDummy->Add<TweenAnimation>(TweenScale(*_scaleDummy, Vec3(0.988f), 0.3f).SetEase(dip));
  SceneObject& background = _scaleDummy->AddChild("Background");
  _background = background.Add<CompRGBPaintingBackground>(background);
  SceneObject& filler = _scaleDummy->AddChild(
      "FillerPlane", {0, 0, CompRGBVisualSetupData::Instance().FillerPlaneZPos});
  filler.SetActive(false);
  _fillerPlane = filler.Add<FillerPlane>();
  CreatePlaneMaterials();
  GlobalGameSettings::Instance().ColorBlindModeEnabled.changed.Connect(
      *this, &CompRGBPaintingView::OnColorBlindModeEnabledChanged);
}

float CompRGBPaintingView::LineThicknessWorldSpace() const {
  // Read when a line is created, so a change of lineScale leaves the lines already drawn as they
  // are.
  return CompRGBVisualSetupData::Instance().LineThicknessWorldSpace * lineScale;
}

void CompRGBPaintingView::CreatePlaneMaterials() {
  const CompRGBVisualSettings& settings = CompRGBVisualSettings::Instance();
  // One material for each game colour, in the order of the settings, so that a plane's
  // materialIndex and a move's colour index both pick from this list.
  _planeMaterials.clear();
  for (const GameColor& color : settings.GameColors) {
    _planeMaterials.push_back(Material::Create(settings.PlaneMaterial, color.Variable().Value()));
    SetColorBlindShaderVars(color.Variable(), *_planeMaterials.back(),
                            GlobalGameSettings::Instance().ColorBlindModeEnabled);
  }
}

void CompRGBPaintingView::OnColorBlindModeEnabledChanged() {
  // The planes on show still hold the former materials, so they are rebuilt after the new ones
  // exist.
  CreatePlaneMaterials();
  RecreatePlanes();
  // A colour move's buttons have gone with their planes.
  if (_controller && !_button3Ds.empty()) DrawButtons(*_controller);
}

void CompRGBPaintingView::InitView(const CompRGBPuzzleSetupData& setupData, bool isPlayerView) {
  // Without a controller this only discards what was drawn, but the steps below read the model in
  // any case, so the controller has to be set before.
  RecreateView();
  Model().HasDiamondShape() ? _background->ActivateLozangeBg() : _background->ActivateSquareBg();
  const bool turned = Model().IsCounterComposition();
  const Vec3 scale{Model().IsMirrored() && isPlayerView ? -1 : 1, 1, 1};
  // The mirror is a negative x scale and applies to the player's view only. A counter-composition
  // is enlarged by the square root of two along with its turn.
  Object().SetLocalScale(turned ? scale * kSquareRootOfTwo : scale);
  Object().SetLocalEuler({0, 0, turned ? 45 : 0});
  // Of any size, the frame keeps its depth in front of the lines.
  _background->Object().SetLocalScale({Vec2(setupData.BackgroundScale), 1});
  // In an unmirrored player's view the frame ends up at 45 - 90 = -45 degrees.
  _background->Object().SetLocalEuler({0, 0, turned && isPlayerView ? -90 : 0});
  // Last, because it looks for the upward direction in the world, which the turns and scales above
  // decide.
  _background->StraightenShadow();
}

void CompRGBPaintingView::Clear() {
  // Completing a fill recolours its planes, so it comes while they are still there.
  _fillerPlane->Finish();
  Discard(_button3Ds);
  Discard(_planes);
  Discard(_lines);
}

void CompRGBPaintingView::RecreateView() {
  RecreatePlanes();
  RecreateLines();
}

void CompRGBPaintingView::RecreatePlanes() {
  Discard(_planes);
  // The old planes are gone by now, so a view without a controller ends up bare instead of showing
  // a former painting.
  if (!_controller) return;
  const float z = CompRGBVisualSetupData::Instance().PlaneZPos;
  for (const CompRGBPlane& plane : Model().planes) {
    SceneObject& object =
        _scaleDummy->AddChild("Plane", Vec3(Model().Centered(plane.LocalCenterPos()), z));
    object.Add<MeshRenderer>(plane.GetMesh(), _planeMaterials.at(plane.materialIndex));
    _planes.emplace_back(object);
  }
}

void CompRGBPaintingView::RecreateLines() {
  Discard(_lines);
  if (!_controller) return;
  const auto place = [&](Vec2i point) { return Model().Centered(Model().GetLocalPosPoint(point)); };
  for (const CompRGBLine& line : Model().lines) {
    _lines.emplace_back(CreateStraightLine(place(line.start), place(line.end)).Object());
  }
}

void CompRGBPaintingView::CopyLinesAndPlanes(const CompRGBPaintingView& puzzleView) {
  // Works from the other view's objects, not from a model. Nothing is discarded first, so the
  // copies join whatever is already drawn, and they share the originals' meshes and materials.
  for (const Handle<SceneObject>& original : puzzleView._planes) {
    const MeshRenderer& plane = *original->Get<MeshRenderer>();
    _planes.emplace_back(_scaleDummy->AddChild("Plane", original->LocalPosition()))
        ->Add<MeshRenderer>(plane.GetMesh(), plane.SharedMaterial());
  }
  for (const Handle<SceneObject>& original : puzzleView._lines) {
    const LineRenderer& line = *original->Get<LineRenderer>();
    auto& copy = _lines.emplace_back(_scaleDummy->AddChild("Line", original->LocalPosition()))
                     ->Add<LineRenderer>(line.width);
    copy.points = line.points;
    copy.startEdges = line.startEdges;
    copy.endEdges = line.endEdges;
    copy.SetMaterial(line.SharedMaterial());
  }
}

// Takes points that are already centred. The line is not entered in _lines; the callers do that,
// and one that they left out would escape Discard.
LineRenderer& CompRGBPaintingView::CreateStraightLine(Vec2 start, Vec2 end) {
  const float thickness = LineThicknessWorldSpace();
  // A line's width does not follow the scale of a counter-composition by itself.
  const float width = Model().IsCounterComposition() ? thickness * kSquareRootOfTwo : thickness;
  auto& line = _scaleDummy->AddChild("Line", {0, 0, CompRGBVisualSetupData::Instance().LinePosZ})
                   .Add<LineRenderer>(width);
  line.SetMaterial(Model().HideLines() ? _lineMaterialHideLineMode : _lineMaterial);
  if (!Model().HasDiamondShape()) {
    line.points = {Vec3(start, 0), Vec3(end, 0)};
    return line;
  }
  // A lozenge's edges are slanted to its lines: where a line meets one it is cut along it, as a
  // square end would stick out of the frame; elsewhere its end reaches over the line that it meets.
  const Vec2 half = Vec2(Model().WorldWidth(), Model().WorldHeight()) / 2.0f;
  line.startEdges = EdgesAt(start, half);
  line.endEdges = EdgesAt(end, half);
  // Edges that are all zero mean an end within the lozenge. With half extents of 2.5 and a
  // thickness of 0.2, a line from (-2.5, 0) to (1, 0) keeps its start on the corner and ends at
  // 1.1.
  const Vec2 overhang = Normalized(end - start) * (thickness / 2);
  const auto reach = [](const std::array<Vec3, 2>& edges, Vec2 by) {
    return edges == std::array<Vec3, 2>{} ? by : Vec2();
  };
  line.points = {Vec3(start - reach(line.startEdges, overhang), 0),
                 Vec3(end + reach(line.endEdges, overhang), 0)};
  return line;
}

Task<> CompRGBPaintingView::DrawStraightLineLocal(Vec2 start, Vec2 end, bool isSimulation) {
  // The points come in the model's own coordinates and are centred here, unlike those of
  // CreateStraightLine.
  LineRenderer& line = CreateStraightLine(Model().Centered(start), Model().Centered(end));
  // Entered before the animation, so that Clear also removes a line that is still growing.
  _lines.emplace_back(line.Object());
  // In a simulation the line stands at full length at once, and the task ends without waiting.
  if (isSimulation) co_return;
  const CompRGBVisualSetupData& setup = CompRGBVisualSetupData::Instance();
  float seconds = Distance(start, end) / setup.LineAppearSpeed;
  // Otherwise a speed of 0, or one so slow that its time overflows, would never end the move.
  if (!std::isfinite(seconds)) seconds = 0;
  co_await StraightLineAnimator(line, seconds, setup.LineAppearEase).Start();
}

Task<> CompRGBPaintingView::ChangePlaneColorAnimated(int index, int newColorIndex) {
  return Fill({index}, index, newColorIndex);
}

Task<> CompRGBPaintingView::ChangeNeighbourColorsAnimated(int index, int newColorIndex) {
  // Only the planes that the model lists as neighbours are filled; the plane at the index lends
  // its position as the point from which the colour spreads.
  return Fill(Model().Neighbours().at(index), index, newColorIndex);
}

// The list is taken by value because the callers hand over temporaries and return the task, which
// outlasts them.
Task<> CompRGBPaintingView::Fill(std::vector<int> planes, int sourcePlane, int colorIndex) {
  const MeshPtr mesh = Mesh::Create();
  for (const int index : planes) {
    const SceneObject& plane = *_planes.at(index);
    // The meshes are joined into one, so that a single circle runs across all the planes. Each is
    // shifted by its plane's x and y but not its z, which keeps the paint at the filler's own
    // depth.
    mesh->Append(*plane.Get<MeshRenderer>()->GetMesh(),
                 Compose({Vec2(plane.LocalPosition()), 0}, {}, Vec3(1)));
  }
  const Vec2 size{Model().WorldWidth(), Model().WorldHeight()};
  // The planes take the colour in the very frame in which the filler goes.
  co_await _fillerPlane->Fill(mesh, _planes.at(sourcePlane)->LocalPosition(), size, colorIndex)
      .OnComplete([this, planes, colorIndex] {
        for (const int index : planes) {
          // The planes are looked up anew on completion, as they may have been rebuilt or
          // discarded during the fill; an index past the end of the list is skipped.
          if (index >= std::ssize(_planes)) continue;
          _planes[index]->Get<MeshRenderer>()->SetMaterial(_planeMaterials[colorIndex]);
        }
      });
}

void CompRGBPaintingView::DrawButtons(CompRGBPaintingController& controller) {
  Discard(_button3Ds);
  CreateExecuteMoveButtons(controller);
}

void CompRGBPaintingView::CreateExecuteMoveButtons(const CompRGBPaintingController& controller) {
  for (const ActionPtr& action : controller.PuzzleActions()) {
    // The next move is dereferenced for each action, so a controller that offers actions must also
    // have a next move.
    Button3D& button = CreateButton3D(*controller.NextMove(), action, *this);
    button.onButtonClick.Connect(*this, &CompRGBPaintingView::OnButtonClicked);
    _button3Ds.emplace_back(button.Object());
  }
}

void CompRGBPaintingView::OnButtonClicked() {
  Bounce();
  PlayOneShot(clickPaintingEventName);
  // All buttons go, not just the one that was clicked, so one set of buttons yields one move;
  // DrawButtons has to be called for the next.
  Discard(_button3Ds);
}

void CompRGBPaintingView::Bounce() const { _scaleDummy->Get<TweenAnimation>()->Restart(); }

void CompRGBPaintingView::DisableAllButtons() const {
  // The buttons stay in the list and on the painting; DrawButtons replaces them with new ones.
  for (const Handle<SceneObject>& button : _button3Ds) button->Get<Button3D>()->enabled = false;
}

void CompRGBPaintingView::Update() {
  if (!_controller) return;
  if (CompRGBDebugSettings::Instance().ShowGridStates) ShowGridStates();
  if (CompRGBDebugSettings::Instance().ShowIndices) ShowIndices();
}

void CompRGBPaintingView::ShowGridStates() const {
  const Camera& camera = PlayFieldCam();
  for (int i = 0; i < Model().GetNrOfCells(); ++i) {
    const Vec2 point = Model().Centered(Model().GetLocalPosPoint(Model().GetCellCoord(i)));
    // Going through the view's own object makes the labels follow its turn, mirroring and size.
    ShowDebugLabel(camera.WorldToScreen(Object().ToWorld({point, 0})),
                   LinePuzzleTile::TileStateToShortString(Model()[i].state), 10);
  }
}

void CompRGBPaintingView::ShowIndices() const {
  for (std::size_t i = 0; i < _planes.size(); ++i) {
    // The number shown is the index that ChangePlaneColorAnimated takes.
    ShowDebugLabel(PlayFieldCam().WorldToScreen(_planes[i]->Position()), std::to_string(i), 20);
  }
}

}  // namespace vlmr::CompositionRedBlueYellow
