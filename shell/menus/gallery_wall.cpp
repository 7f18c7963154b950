/*
 * Builds the wall and wires it to the menu that slides it. AddGalleryWall creates the rectangle,
 * then its room, scroller and signs, and last the GalleryMenuUI, whose signals drive visitors,
 * shadow and curtain. The scroller has to come before the menu, since it fills in the wrapper's
 * MyScrollRect and VisitorSpawner, which are used right after. What depends on the window's size
 * is computed once and again whenever the wall is resized.
 */
#include "shell/menus/gallery_wall.h"

#include "core/widgets/my_scroll.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layout_group.h"
#include "shell/look/room.h"
#include "shell/look/widgets.h"
#include "shell/menus/galleries_menu.h"
#include "shell/menus/painting_local_data.h"
#include "shell/menus/ui_root.h"
#include "shell/visitors/visitor_spawner.h"

namespace vlmr {
namespace {

// The stage is the band that scrolls. Heights are measured from its lower edge.
constexpr float kStageHeight = kMenuReferenceSize.y;
constexpr float kFloorHeight = 150;
// Pictures 300 high reach from 286 to 586, and their captions end at 182, still above the floor at
// 150.
constexpr float kPictureMidline = 436;
constexpr float kSpareHeightBelowStage = 0.35f;  // The share of it, in a window that is tall.
constexpr float kPaintingSpacing = 64;
constexpr float kShadowReach = 24;

Button& AddWallButton(SceneObject& parent, std::string name, std::string_view icon) {
  return AddIconButton(
      parent, std::move(name), icon,
      Anchored(anchor::kTopLeft, {kScreenMargin, -kScreenMargin}, kIconButtonSize));
}

void AddWallRoom(RectTransform& wall) {
  AddShadow(wall.Object(), kShadowReach / 2, kShadowReach / 3);
  RoomBackdrop& room = AddRoom(wall.Object(), kFloorHeight);
  const auto raiseFloor = [&room, &wall] {
    // A wall 400 taller than the stage has 140 of that below it, so the floor rises to 290 and
    // stays level with the same line of the stage.
    room.floorHeight = kFloorHeight + (wall.Height() - kStageHeight) * kSpareHeightBelowStage;
  };
  raiseFloor();
  wall.resized.Connect(room, raiseFloor);
}

SceneObject& AddPaintingRow(SceneObject& stage) {
  Placement placement = Anchored(anchor::kBottomLeft, {0, kPictureMidline}, {0, kPaintingIconSize});
  // With the pivot at mid-height the offset places the pictures' midline, not their lower edge,
  // and the row grows to the right.
  placement.pivot = anchor::kLeft;
  SceneObject& row = AddRect(stage, "PaintingContainer", placement).Object();
  row.Add<Row>(LineStyle{.spacing = kPaintingSpacing, .padding = {kPaintingSpacing, 0}});
  row.Add<ContentFitter>(Fit::Preferred);
  return row;
}

// Answers the row of paintings.
SceneObject& AddScroller(UIWrapper& ui, RectTransform& wall) {
  SceneObject& scroller = AddRect(wall.Object(), "WallScroller").Object();
  // Anchors and pivot share one height, so the stage's lower edge lies at 0.35 of the spare
  // height, the amount by which AddWallRoom lifts the floor.
  constexpr Vec2 kLeftEnd{0, kSpareHeightBelowStage}, kRightEnd{1, kSpareHeightBelowStage};
  RectTransform& stage =
      AddRect(scroller, "Stage", {kLeftEnd, kRightEnd, kLeftEnd, {0, 0}, {0, kStageHeight}});
  RectTransform& row = RectOf(AddPaintingRow(stage.Object()));
  RectTransform& content =
      AddRect(stage.Object(), "Content", Anchored(anchor::kBottomLeft, {0, 0}, {0, kStageHeight}));
  // The fitter resizes the row as paintings come and go; the content copies the width, so that
  // both stay equally long.
  row.resized.Connect(content, [&content, &row] { content.SetSize(kHorizontal, row.Width()); });

  auto& scroll = scroller.Add<MyScroll>(wall, stage, content);
  scroll.followers = {row};
  scroll.decelration = 2.5f;
  scroll.scrollSensitivity = 10;
  ui.MyScrollRect = scroll;
  ui.VisitorSpawner = AddVisitors(content.Object(), row.Object());
  return row.Object();
}

// Between the corner buttons; in a tall window, where that would be small, larger and below them.
void AddSigns(RectTransform& wall) {
  RectTransform& signs = RectOf(AddGalleriesMenu(wall.Object(), {}));
  const auto fit = [&signs, &wall] {
    constexpr float kTallScale = 1.22f;
    const bool tall = wall.Height() > wall.Width();
    const float scale = tall ? kTallScale : 1;
    // A wide window leaves room for the corner buttons on both sides, a tall one just the screen
    // margin. The width is divided by the scale because the scale enlarges it again: 1000 units
    // are laid out as about 820 and drawn as 1000.
    const float width = wall.Width() - 2 * (tall ? kScreenMargin : kUiRootCorner);
    signs.Place(Anchored(anchor::kTop, {0, tall ? -kUiRootCorner : -kScreenMargin},
                         {width / scale, kButtonHeight}));
    signs.Object().SetLocalScale({scale, scale, 1});
  };
  fit();
  wall.resized.Connect(signs, fit);
}

// The wall waits just above the screen, however high that is.
void HideAboveScreen(GalleryMenuUI& menu, RectTransform& wall) {
  const auto follow = [&menu, &wall] {
    // The shadow's reach is added so that it doesn't show at the top of the screen: a wall 1080
    // high waits at 1104.
    menu.HidePos = {0, wall.Height() + kShadowReach};
    // A wall in motion is left alone, as Finish reads HidePos anew when it closes.
    if (menu.State() == GalleryMenuState::Closed) wall.SetAnchoredPosition(menu.HidePos);
  };
  follow();
  wall.resized.Connect(menu, follow);
}

// While the wall stands still and open, nothing behind it is drawn; while it moves, it has a
// shadow.
void CoverSceneWhileOpen(GalleryMenuUI& menu, SceneObject& wall) {
  const auto cover = [&wall](bool covered) {
    Service<Graphics>().curtain = covered ? Canvas::Of(wall) : nullptr;
    wall.Find("Shadow")->SetActive(!covered);
  };
  menu.OnOpenStart.Connect(wall, [cover] { cover(false); });
  menu.OnOpenEnd.Connect(wall, [cover] { cover(true); });
  // The end of closing needs no handler, as the scene has been uncovered since the start.
  menu.OnCloseStart.Connect(wall, [cover] { cover(false); });
}

}  // namespace

void AddGalleryWall(UIWrapper& ui, SceneObject& buttonCanvas, SceneObject& wallCanvas) {
  RectTransform& wall = AddRect(wallCanvas, "GalleryWall");
  // Stays inactive until the first opening activates it.
  wall.Object().SetActive(false);
  ui.DropDownMenuBetterPerformanceCanvas = wall.Object();
  AddWallRoom(wall);
  SceneObject& row = AddScroller(ui, wall);
  AddSigns(wall);

  // The menu sits on the canvas, not on the wall: the wall is inactive while closed, and the menu
  // must still hear the button that opens it.
  auto& menu = wallCanvas.Add<GalleryMenuUI>(
      AddWallButton(buttonCanvas, "ShowMenuButton", "wall"),
      AddWallButton(wall.Object(), "HideMenuButton", "close"), row, *ui.MyScrollRect);
  menu.ObjectsToOpenCloseAnimate = {wall};
  menu.ShowMenuSFX = "event:/Sound Design/Main & UI/ShowMenu";
  menu.HideMenuSFX = "event:/Sound Design/Main & UI/HideMenu";
  // Visitors come only when the wall has fully opened; an opening that is cut short never emits
  // this signal.
  menu.OnOpenEnd.Connect(ui, &UIWrapper::SpawnCharacters);
  menu.OnCloseEnd.Connect(*ui.VisitorSpawner, &UISpawnVisitors::DestroyCharacters);
  HideAboveScreen(menu, wall);
  CoverSceneWhileOpen(menu, wall.Object());
  ui.galleryMenuUI = menu;
}

}  // namespace vlmr
