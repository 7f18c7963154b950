/*
 * Lays out the HUD and the camera together whenever the display's size changes. The HUD is fitted
 * first, then the panels and the canvas's place are worked out in its units from its middle.
 * FrameCanvas turns that place into a camera position, so the easel itself never moves.
 */
#include "galleries/suprematism/view/room_layout.h"

#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "galleries/suprematism/view/easel.h"
#include "galleries/suprematism/view/memory_group_rows.h"
#include "shell/menus/ui_root.h"

namespace vlmr::ORMSK {
namespace {

constexpr Vec2 kPanel = MemoryGroupRows::kSize;
constexpr Vec2 kWideReference{1200, 720};
constexpr Vec2 kUprightReference{640, 1060};
constexpr float kWideSide = 580;
constexpr float kGap = 28;
constexpr float kWidestGap = 56;
constexpr float kFloor = 44;
// Narrow, so that a turning shape has some depth and a resting one is not distorted.
constexpr float kFieldOfView = 26;

}  // namespace

RoomLayout::RoomLayout(Camera& camera, Easel& easel, Canvas& hud, RectTransform& label,
                       RectTransform& rows)
    : _camera(camera), _easel(easel), _hud(hud), _label(label), _rows(rows) {}

void RoomLayout::LateUpdate() {
  const Vec2i screenSize = Service<Display>().Size();
  if (screenSize == _screenSize) return;
  _screenSize = screenSize;

  const bool upright = screenSize.y > screenSize.x;
  _hud->SetReferenceSize(upright ? kUprightReference : kWideReference);
  _hud->FitToScreen();
  // Read after FitToScreen, so that the arrangement uses the new size.
  const Vec2 hudSize = RectOf(*_hud).Size();
  upright ? ArrangeUpright(hudSize) : ArrangeWide(hudSize);
}

void RoomLayout::ArrangeWide(Vec2 hudSize) const {
  // Four equal gaps, up to a limit: a HUD 1200 wide gives (1200 - 580 - 512) / 4 = 27. The panels
  // then stand 445 from the middle and end at 573, 27 short of the edge. From a width of 1316 the
  // gap stays at 56 and the rest goes outside.
  const float gap = std::min((hudSize.x - kWideSide - 2 * kPanel.x) / 4, kWidestGap);
  const float x = (kWideSide + kPanel.x) / 2 + gap;
  const float y = kFloor / 2;
  _label->SetAnchoredPosition({-x, y});
  _rows->SetAnchoredPosition({x, y});
  FrameCanvas(hudSize.y, kWideSide, y);
}

void RoomLayout::ArrangeUpright(Vec2 hudSize) const {
  const float room = hudSize.y - kUiRootCorner - kFloor - kPanel.y - 2 * kGap;
  const float side = std::min(room, hudSize.x - 3 * kGap);
  // When the width limits the canvas, half of the spare height goes above it.
  const float top = hudSize.y / 2 - kUiRootCorner - (room - side) / 2;
  // The panels' outer edges line up with the canvas's. Below a side of 540 they stick out instead,
  // which keeps kGap between them.
  const Vec2 panel((std::max(side, 2 * kPanel.x + kGap) - kPanel.x) / 2,
                   top - side - kGap - kPanel.y / 2);
  _label->SetAnchoredPosition({-panel.x, panel.y});
  _rows->SetAnchoredPosition(panel);
  FrameCanvas(hudSize.y, side, top - side / 2);
}

void RoomLayout::FrameCanvas(float hudHeight, float side, float y) const {
  const float worldPerUnit = Easel::kSide / side;
  // The distance at which the view's height equals the HUD's. For a height of 720 and a side of
  // 580, that is 6.95 world units, seen from about 15 away.
  const float distance = hudHeight * worldPerUnit / 2 / std::tan(kFieldOfView / 2 * kDegToRad);
  _camera->lens.orthographic = false;
  _camera->lens.fieldOfView = kFieldOfView;
  // Lowering the camera by y raises the canvas on the screen by as much.
  _camera->Object().SetPosition(_easel->Object().Position() - Vec3(0, y * worldPerUnit, distance));
}

}  // namespace vlmr::ORMSK
