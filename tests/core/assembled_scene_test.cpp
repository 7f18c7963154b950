// The kit's widgets together in one scene: a wall of icons whose row takes its length from its
// content, a grid of buttons that add icons, and a popup for a chosen one.
#include <gmock/gmock.h>

#include "core/buttons/button_hv_better_2d.h"
#include "core/buttons/pass_drag.h"
#include "core/input/hv_event_system.h"
#include "core/layout/flexible_grid_layout.h"
#include "core/layout/size_fitters.h"
#include "core/widgets/my_scroll.h"
#include "core/widgets/popup_service.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tests/support/game_driver.h"

namespace vlmr {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs each test once with a mouse and once by touch, in a scene that Build puts together.
class AssembledScene : public testing::TestWithParam<PointerDevice> {
 protected:
  AssembledScene() {
    game.Use(GetParam());
    game.RunFrames(2);
  }

  void Build() {
    CreateMainCamera();
    CreateObject("EventSystem").Add<HVEventSystem>();
    CreateObject("Popups").Add<PopupService>();
    SceneObject& canvas = AddCanvas("Menu").Object();
    AddWall(canvas);
    AddShelf(canvas);
  }
  // The length passes upward: the row takes its icons' preferred width, the content takes the
  // row's, and the scroll compares the content with the viewport.
  void AddWall(SceneObject& canvas) {
    RectTransform& viewport = AddRect(canvas, "Viewport", Spanning({0, 0.5f}, {1, 1}));
    viewport.SetPivot(anchor::kLeft);
    RectTransform& content = AddRect(viewport.Object(), "Content", Docked(Edge::Left, 0));
    content.Object().Add<ChildSizeFitter>(true, false);
    row = AddRect(content.Object(), "Row", Docked(Edge::Left, 0)).Object();
    row->Add<Row>();
    row->Add<MyContentSizeFitter>(Fit::Preferred, Fit::None);
    scroll = viewport.Object().Add<MyScroll>(RectOf(canvas), viewport, content);
    scroll->followers = {content};
  }
  void AddShelf(SceneObject& canvas) {
    SceneObject& shelf = AddRect(canvas, "Shelf", Spanning({0, 0}, {1, 0.5f})).Object();
    auto& grid = shelf.Add<FlexibleGridLayout>();
    grid.fitX = grid.fitY = true;
    for (int i = 0; i < 4; ++i) {
      Button& button = AddButton(shelf, fmt::format("Hang{}", i), Stretched());
      button.clicked.Connect(button, [this, i] { AddIcon(i); });
    }
  }
  void AddIcon(int number) {
    const std::string name = fmt::format("Icon{}", number);
    SceneObject& icon = AddImage(*row, name, Centered({500, 200}), kWhite).Object();
    // Hands a drag that begins on an icon to the wall, which the icons would otherwise cover.
    icon.Add<PassDrag>().passToBehaviour = scroll;
    icon.Add<ButtonHVBetter2D>().onClick.Connect(icon, [this, name] {
      // The name is both the popup's text and what the callback records once the popup is answered
      // with its first button.
      PopupService::Instance()->ShowPopup(PopupService::PopupType::TwoButton, false, name, "Open",
                                          "Leave", [this, name] { opened.push_back(name); });
    });
  }
  // Taps the real buttons instead of calling AddIcon. The frames afterwards let the nested fitters
  // settle before anything is measured.
  void HangAll() {
    for (int i = 0; i < 4; ++i) game.Tap(fmt::format("Hang{}", i));
    game.RunFrames(2);
  }

  Handle<SceneObject> row;
  Handle<MyScroll> scroll;
  std::vector<std::string> opened;
  // Declared last and so destroyed first, while the handles that Build fills still exist.
  GameDriver game{{.scenes = {{"Wall", [this] { Build(); }}}}};
};

INSTANTIATE_TEST_SUITE_P(, AssembledScene,
                         testing::Values(PointerDevice::Mouse, PointerDevice::Touch));

TEST_P(AssembledScene, FittersFollowWhatTheButtonsAddAndAResize) {
  // Four buttons share the lower half of a 1280 by 720 screen as two by two, and the last is at
  // the bottom right.
  EXPECT_EQ(game.ScreenRect("Hang3"), (Rect{640, 0, 640, 180}));
  EXPECT_EQ(scroll->CaculateDeltaSize(), 0);
  HangAll();
  // Four icons of 500 make 2000, of which 1280 are in view.
  EXPECT_EQ(scroll->CaculateDeltaSize(), 2000 - 1280);

  game.Resize({1680, 720});
  game.RunFrames(2);
  EXPECT_EQ(game.ScreenRect("Hang3"), (Rect{840, 0, 840, 180}));
  // The icons keep their size, so a wider screen leaves less to scroll: 320 in place of 720.
  EXPECT_EQ(scroll->CaculateDeltaSize(), 2000 - 1680);
}

TEST_P(AssembledScene, ADragFromAnIconScrollsAndATapOpensAPopupThatCoversTheWall) {
  HangAll();
  // The fourth icon spans 1500 to 2000, beyond the right edge at 1280.
  EXPECT_FALSE(game.CanTap("Icon3"));
  // From its center at 1250 to 100 is a pull of 1150, more than the 720 there are to scroll, so
  // the wall stops at its end and the fourth icon comes into view.
  game.Drag("Icon2", Vec2(100, 540));
  EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1);
  EXPECT_FALSE(PopupService::Instance()->activePopup);

  game.Tap("Icon3");
  game.RunFor(0.4);
  // The open popup keeps taps from the wall, and nothing is recorded until it is answered.
  EXPECT_FALSE(game.CanTap("Icon2"));
  EXPECT_THAT(opened, IsEmpty());
  game.Tap("YesButton");
  game.RunFor(0.4);
  EXPECT_THAT(opened, ElementsAre("Icon3"));
  EXPECT_TRUE(game.CanTap("Icon2"));
}

}  // namespace
}  // namespace vlmr
