/*
 * Turns layouts, which the LayOut functions draw from the Random, into scene objects. A generator
 * makes a root and hangs a mesh below it for each shape, then returns the root unparented and
 * without materials. CreateRoot gives the root the frame's position and angle, so shapes keep the
 * layout's own coordinates. Trapezoids and polygons also get a collider and an SprShape, the
 * circle a collider alone, and the cross's bars neither.
 */
#include "galleries/suprematism/view/shape_group_generators.h"

#include "core/geometry/mesh_helpers.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "galleries/suprematism/view/spr_shape.h"

namespace vlmr::Suprematism {
namespace {

constexpr Color kDebugGreen{0, 1, 0, 1};
constexpr float kDebugLineSeconds = 5;
constexpr int kDebugSeeds = 10'000'000;

// With the painting's middle on the world's origin.
void DrawDebugLines(const RectOriented& rect, Vec2 paintingSize) {
  SceneObject& object = CreateObject("DebugLines");
  // Half the painting's size is taken off, because the rectangle's corners are measured from the
  // painting's corner.
  object.SetPosition({-paintingSize / 2.0f, 0});
  auto& line = object.Add<LineRenderer>(2, kDebugGreen);
  line.points = {{rect.P1, 0}, {rect.P2, 0}, {rect.P3, 0}, {rect.P4, 0}};
  line.loop = line.widthInPixels = true;
  CallAfter(object, kDebugLineSeconds, [&object] { object.Destroy(); });
}

SceneObject& AddShape(SceneObject& parent, std::string name, const ShapeLayout& layout) {
  SceneObject& shape = parent.AddChild(std::move(name), {layout.position, 0});
  shape.SetLocalEuler({0, 0, layout.zAngle});
  shape.Add<MeshRenderer>(layout.mesh);
  return shape;
}

ORMSK::SprShape& AddTurnableShape(SceneObject& parent, std::string name,
                                  const ShapeLayout& layout) {
  SceneObject& shape = AddShape(parent, std::move(name), layout);
  // The helper is given only the object, so the mesh has to be on it already, as AddShape sees to.
  MeshHelpers::SetupPolygon2DColliderForGO(shape);
  return shape.Add<ORMSK::SprShape>(layout.zAngle);
}

}  // namespace

void DestroyAtOnce(SceneObject& object) {
  object.SetActive(false);
  object.Destroy();
}

ShapeGroupGenerator::ShapeGroupGenerator(const GeneratorSettings& settings)
    : _weightedUseCount(settings.WeightedUseCount) {
  SetName(settings.Name);
}

SceneObject& ShapeGroupGenerator::CreateRoot(std::string name, const RectOriented& frame,
                                             const ShapeGroupExternalData& data) const {
  if (drawsDebugLines) DrawDebugLines(frame, {data.PaintingWidth, data.PaintingHeight});
  SceneObject& root = CreateObject(std::move(name));
  // Layout positions count from P1 along the frame's first side. Angle is in radians and
  // SetLocalEuler takes degrees.
  root.SetPosition({frame.P1, 0});
  root.SetLocalEuler({0, 0, frame.Angle() * kRadToDeg});
  return root;
}

SceneObject& GridTrapezoidsGenerator::GenerateGroup(Random& random,
                                                    const ShapeGroupExternalData& data) {
  const GroupLayout layout = LayOutTrapezoids(random, _settings, data);
  // Stored before the quads are rebuilt, which read it.
  _partitioningParts = layout.parts;
  RebuildDebugQuads();

  // Forgets the last group's renderers but does not destroy them; that group still belongs to its
  // caller.
  Shapes.clear();
  SceneObject& root = CreateRoot(" ShapeGroup ", layout.frame, data);
  for (int index = 0; index < std::ssize(layout.shapes); ++index) {
    const std::string number = std::to_string(index);
    // The pivot is given no place of its own. Position and angle go on the shape below, which
    // leaves the pivot free to be moved, as Easel does when a shape glides in.
    SceneObject& pivot = root.AddChild(Name() + " ShapeRotParent " + number);
    auto& shape = AddTurnableShape(pivot, Name() + " Shape " + number, layout.shapes[index]);
    // Counts within this group and matches the place in Shapes. OstrelinPainting numbers the
    // shapes anew across its groups.
    shape.ShapeIndex = index;
    Shapes.emplace_back(shape.Object().Get<MeshRenderer>());
  }
  // Listeners find Shapes complete, but the root has no parent yet and the shapes have no
  // materials.
  OnGroupGenerated.Emit();
  return root;
}

void GridTrapezoidsGenerator::RebuildDebugQuads() {
  if (_partitioningPartsParent) DestroyAtOnce(*_partitioningPartsParent);
  // Unlike a group's root, this object is not moved or turned to the frame, so the quads lie along
  // the world's axes.
  _partitioningPartsParent = CreateObject(Name() + " PartioningParts");
  for (const Rect& part : _partitioningParts) {
    SceneObject& quad = _partitioningPartsParent->AddChild("PartioningPart", {part.Center(), 0});
    quad.Add<MeshRenderer>(MeshHelpers::CreateQuad(part.width, part.height, true, kDebugGreen),
                           PartitioningMaterial->Copy());
    // Hidden quads are made too, so that SetDebugDrawPartitioning can show them without a new
    // group.
    quad.SetActive(_settings.DebugDrawPartitioning);
  }
}

void GridTrapezoidsGenerator::SetDebugDrawPartitioning(bool draw) {
  _settings.DebugDrawPartitioning = draw;
  // Before the first group there is nothing to switch; the stored setting applies once the quads
  // are built.
  if (!_partitioningPartsParent) return;
  for (SceneObject* quad : _partitioningPartsParent->Children()) quad->SetActive(draw);
}

void GridTrapezoidsGenerator::DebugDrawRect(Random& random) const {
  // This reseeds the caller's Random, whose later draws go on from here. The same DebugSeed and
  // sizes give the same rectangle.
  random.Seed(DebugSeed);
  const Rect painting{0, 0, DebugPaintingWidth, DebugPaintingHeight};
  DrawDebugLines(RectOriented::CreateRandomOrientedRectWithinRect(
                     random, painting, _settings.MinMaxRectWidth, _settings.MinMaxRectHeight),
                 painting.Size());
}

void GridTrapezoidsGenerator::DebugDrawRectWithNewSeed(Random& random) {
  // Drawn before DebugDrawRect reseeds the Random, and kept, so that DebugDrawRect can show this
  // rectangle again.
  DebugSeed = random.Int(0, kDebugSeeds);
  DebugDrawRect(random);
}

SceneObject& CrossShapeGenerator::GenerateGroup(Random& random,
                                                const ShapeGroupExternalData& data) {
  const GroupLayout layout = LayOutCross(random, _settings, data);
  SceneObject& root = CreateRoot("Cross ShapeGroup", layout.frame, data);
  // The extra level makes both bars one child of the root, in keeping with the rule that each
  // child of a group's root is one shape. The layout has to hold the long bar first and the short
  // one second.
  SceneObject& cross = root.AddChild("Cross");
  AddShape(cross, Name() + " Long bar", layout.shapes[0]);
  AddShape(cross, Name() + " Short bar", layout.shapes[1]);
  return root;
}

SceneObject& FourPointPolygonWithinRectGenerator::GenerateGroup(
    Random& random, const ShapeGroupExternalData& data) {
  const GroupLayout layout = LayOutPolygons(random, _settings, data);
  SceneObject& root = CreateRoot("FourPointPolygon ShapeGroup ", layout.frame, data);
  // There is no pivot here: the shapes share the root as their parent, so code that moves a shape
  // by its parent would move the whole group.
  for (const ShapeLayout& shape : layout.shapes) AddTurnableShape(root, Name() + " Shape", shape);
  return root;
}

SceneObject& CircleShapeGroupGenerator::GenerateGroup(Random& random,
                                                      const ShapeGroupExternalData& data) {
  // A circle has no frame, so CreateRoot is passed over and drawsDebugLines has no effect here.
  SceneObject& root = CreateObject("CircleGroup");
  SceneObject& circle = AddShape(root, "Circle", LayOutCircle(random, _settings, data));
  MeshHelpers::SetupPolygon2DColliderForGO(circle);
  return root;
}

}  // namespace vlmr::Suprematism
