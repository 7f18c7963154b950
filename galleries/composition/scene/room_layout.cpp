/*
 * Sizes the orthographic camera to the window's shape and moves objects between a wide and a tall
 * arrangement. Each resize runs Fit, which sets the camera and the floor line and only then emits
 * _fitted, so the callbacks registered through Follow and Pin see the new view.
 */
#include "galleries/composition/scene/room_layout.h"

#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "shell/look/room.h"

namespace vlmr::CompositionRedBlueYellow {
namespace {

// Half of the area that must show.
constexpr Vec2 kWideExtent{7.3f, 360 / kCanvasUnitsPerWorldUnit};
constexpr Vec2 kTallExtent{3.9f, 7.1f};

}  // namespace

RoomLayout::RoomLayout(Camera& camera, RoomBackdrop& room) : _camera(camera), _room(room) {
  Service<Display>().resized.Connect(*this, &RoomLayout::Fit);
  Fit();
}

bool RoomLayout::IsTall() const { return Service<Display>().Aspect() < 1; }
float RoomLayout::Width() const { return _camera->ViewSize().x; }

void RoomLayout::Fit() const {
  const Vec2 extent = IsTall() ? kTallExtent : kWideExtent;
  // Takes the larger half height, so the whole extent shows. For the wide extent at 16:9 that is
  // max(4.19, 4.11), set by the height; at 4:3 the width asks for 5.48 and wins.
  _camera->lens.orthographicSize = std::max(extent.y, extent.x / Service<Display>().Aspect());
  _room->floorLine = IsTall() ? kTallFloorLine : kWideFloorLine;
  _fitted.Emit();
}

void RoomLayout::Follow(const Trackable& owner, const std::function<void()>& arrange) {
  // Needed because the constructor's own Fit emitted before anyone could connect.
  arrange();
  _fitted.Connect(owner, arrange);
}

void RoomLayout::Pin(SceneObject& object, Vec2 wide, Vec2 tall) {
  Follow(object, [=, this, &object] {
    object.SetPosition({IsTall() ? tall : wide, object.Position().z});
  });
}

SceneObject& AddWorldCanvas(SceneObject& parent, std::string name) {
  SceneObject& canvas = AddCanvas(std::move(name), 0, CanvasMode::World, &parent).Object();
  RectOf(canvas).Place(Centered({0, 0}));
  canvas.SetLocalScale(Vec3(1 / kCanvasUnitsPerWorldUnit));
  return canvas;
}

}  // namespace vlmr::CompositionRedBlueYellow
