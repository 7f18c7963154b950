#include "shell/look/room.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace vlmr {
namespace {

constexpr Color kWallInShade = Color::Hex(0xE2DDD1);
constexpr Color kFloorJoint = Color::Hex(0xBCAF95);
constexpr float kSkirtingHeight = 14;
constexpr float kJointHeight = 3;
constexpr float kDistanceFromCamera = 200;
constexpr int kBehindEverything = -10'000;

// The unit square, brightest a little above its middle.
MeshPtr LitWall() {
  constexpr int kCells = 8;
  std::vector<Vec3> vertices;
  std::vector<Color> colors;
  std::vector<int> triangles;
  for (int row = 0; row <= kCells; ++row) {
    for (int column = 0; column <= kCells; ++column) {
      const Vec2 point = Vec2(column, row) / float{kCells};
      const float shade = Clamp01(Distance(point, Vec2(0.5f, 0.6f)) / 0.7f);
      const int here = static_cast<int>(vertices.size());
      const int above = here + kCells + 1;
      vertices.emplace_back(point, 0);
      colors.push_back(Lerp(palette::kWall, kWallInShade, shade * shade * (3 - 2 * shade)));
      if (row == kCells || column == kCells) continue;
      triangles.insert(triangles.end(), {here, above, above + 1, here, above + 1, here + 1});
    }
  }
  MeshPtr mesh = Mesh::Create(std::move(vertices), std::move(triangles));
  mesh->colors = std::move(colors);
  return mesh;
}

}  // namespace

RoomBackdrop::RoomBackdrop(Camera* camera) : _camera(camera), _wall(LitWall()) {}

Rect RoomBackdrop::Area() const {
  if (_camera) return Rect::FromCenter({0, 0}, _camera->ViewSize(kDistanceFromCamera) * 1.002f);
  return RectOf(*this).LocalRect();
}

Bounds RoomBackdrop::LocalBounds() const {
  const Rect area = Area();
  return {Vec3(area.Min(), 0), Vec3(area.Max(), 0)};
}

void RoomBackdrop::Draw(DrawList& list) {
  const Rect area = Area();
  const float unit = std::min(area.height / kUiReferenceSize.y, area.width / 960);
  const float wallFoot = floorLine ? Object().ToLocal({0, *floorLine, 0}).y
                                   : area.y + floorHeight * (_camera ? unit : 1);
  const auto band = [&](float top, float bottom, Color color) {
    if (top > bottom)
      list.AddRect({}, {area.x, bottom, area.width, top - bottom}, {0, 0, 1, 1}, color);
  };
  const float skirtingFoot = wallFoot - kSkirtingHeight * unit;
  const float jointFoot = skirtingFoot - kJointHeight * unit;
  band(wallFoot, skirtingFoot, palette::kCanvas);
  band(skirtingFoot, jointFoot, kFloorJoint);
  band(jointFoot, area.y, palette::kFloor);

  const Vec3 wallSize{area.width, area.Max().y - wallFoot, 1};
  list.SetTransform(Object().LocalToWorld() * Compose({area.x, wallFoot, 0}, {}, wallSize));
  list.AddMesh(*_wall);
}

RoomBackdrop& AddRoom(Camera& camera) {
  SceneObject& object = camera.Object().AddChild("Room", {0, 0, kDistanceFromCamera});
  RoomBackdrop& room = object.Add<RoomBackdrop>(&camera);
  room.SetSortingOrder(kBehindEverything);
  return room;
}

RoomBackdrop& AddRoom(SceneObject& parent, float floorHeight) {
  RoomBackdrop& room = AddRect(parent, "Room").Object().Add<RoomBackdrop>();
  room.floorHeight = floorHeight;
  return room;
}

Renderer& AddHangingShadow(SceneObject& parent, Vec2 size, int sortingOrder) {
  constexpr float kCanvasUnits = 100;
  SceneObject& frame = AddRect(parent, "ShadowFrame", Centered(size * kCanvasUnits)).Object();
  frame.SetLocalPosition({0, 0, 0.01f});
  frame.SetLocalScale(Vec3(1 / kCanvasUnits));
  Image& shadow = AddShadow(frame);
  shadow.SetSortingOrder(sortingOrder);
  return shadow;
}

}  // namespace vlmr
