/*
 * Builds the auction widgets on the wall that the UI root provides and wires them to the manager.
 * AddAuctionWall sets the order: the widgets come first, as the auction room shows its total in
 * the money panel's field, and the layout runs after the row of end buttons exists, as it finds
 * that row by name. The manager gets its wall and results panel before LeaveWithUiRoot reads both.
 * Icons are not built here but handed over as a template, a function that makes one on demand.
 * From then on signals carry the choices, sales and window sizes.
 */
#include "galleries/red_tree/scene/auction_wall.h"

#include "core/buttons/button_hv_better_2d.h"
#include "engine/animation/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fitters.h"
#include "galleries/red_tree/view/hint_hands.h"
#include "shell/game/game_manager.h"
#include "shell/look/widgets.h"
#include "shell/menus/ui_root.h"
#include "shell/story/story_overlay.h"

namespace vlmr::RedTree {
namespace {

// Along the floor: the list, the three buttons and the money.
constexpr float kEndButtonWidth = 150;
// 162 from middle to middle, which leaves a gap of 12 between neighbours.
constexpr float kEndButtonPitch = kEndButtonWidth + 12;
constexpr float kMoneyWidth = 228;
constexpr float kListHeight = 114;
constexpr Vec2 kPriceTagSize{140, 66};

// A tap anywhere closes it.
SceneObject& AddFullScreenView() {
  // One above the options button in the drawing order, so that the open view covers that button
  // too.
  SceneObject& canvas = AddCanvas("FullScreenCanvas", ui_order::kOptionsButton + 1).Object();
  SceneObject& view = AddRect(canvas, "FullScreenPaintingUI").Object();
  view.SetActive(false);
  auto& button = view.Add<Button>(&view.Add<Image>(palette::kInk));
  button.SetLook(kStillLook);
  SceneObject& picture = AddImage(view, "Picture", Stretched(), kWhite).Object();
  // Keeps the canvas's own proportions, 18 to 13.5, whatever the shape of the window.
  picture.Add<AspectFitter>(AspectMode::FitInParent, kCanvasSize.x / kCanvasSize.y);
  auto& animation = view.Add<OpenCloseAnimation>(OpenCloseStyle{}, &RectOf(picture));
  button.clicked.Connect(animation, &OpenCloseAnimation::Close);
  AddIconButton(view, "CloseButton", "close",
                Anchored(anchor::kTopRight, Vec2(-kScreenMargin), kIconButtonSize))
      .clicked.Connect(animation, &OpenCloseAnimation::Close);
  return view;
}

PaintingLocalData& BuildIcon(SceneObject& object, SceneObject& fullScreenView, SceneObject& till) {
  PaintingLocalData& icon = BuildPaintingIcon(object);
  RectOf(object).SetSize(kWallPictureSize);
  // The style is copied, changed and set as a whole, so everything but the size stays as
  // BuildPaintingIcon made it.
  TextStyle caption = icon.PaintingTitleText->Style();
  caption.size = 24;
  icon.PaintingTitleText->SetStyle(caption);

  auto& enlarger = icon.PaintingObject->Add<ShowFullScreenImage>();
  enlarger.SetFullScreenUI(fullScreenView);
  icon.PaintingButton->onClick.Connect(enlarger, &ShowFullScreenImage::ShowFullScreen);

  // The tag hangs over the icon's bottom right corner by 14 each way. Its middle lies at (14 - 70,
  // -14 + 33) = (-56, 19) from that corner, so it spans -126 to 14 across and -14 to 52 upwards.
  Placement corner = Centered(kPriceTagSize, Vec2(14, -14) + kPriceTagSize * Vec2(-0.5f, 0.5f));
  // Centered anchors to the middle of the parent; both anchors move, as two different ones would
  // stretch the tag with the icon.
  corner.anchorMin = corner.anchorMax = anchor::kBottomRight;
  SellPainting& tag = AddSellButton(object, corner);
  // The same till goes to every icon's tag, as does the one full-screen view to every enlarger.
  tag.totalMoneyUIText = till;
  icon.SellBtn = tag.button;
  return icon;
}

SceneObject& BuildRoomSplitter(SceneObject& object) {
  RectOf(object).Place(Centered({6, kPaintingIconSize}));
  object.Add<Image>(palette::kGrey);
  return object;
}

// The places are -1, 0 and 1.
Button& AddEndButton(SceneObject& row, const std::string& name, float place, Color color) {
  // The place sets both position and timing: -1, 0 and 1 give -162, 0 and 162 across, and openings
  // of 0.3, 0.45 and 0.6 seconds, so the buttons arrive from left to right.
  Button& button = AddTextButton(row, name + "AuctionButton", "RedTreeCat/" + name,
                                 Anchored(anchor::kBottom, {place * kEndButtonPitch, kScreenMargin},
                                          {kEndButtonWidth, kButtonHeight}),
                                 color);
  button.Object().SetActive(false);
  button.Object().Add<OpenCloseAnimation>(
      OpenCloseStyle{.openSeconds = 0.45f + 0.15f * place, .offset = {0, -60}});
  return button;
}

AuctionRoom& AddAuctionRoom(RedTreeManager& manager, SceneObject& row, const MoneyField& income) {
  // The room sits on the manager's object; the row holds just its buttons.
  auto& room = manager.Object().Add<AuctionRoom>(manager);
  room.doubleAuctionBtn = AddEndButton(row, "Double", -1, palette::kCanvas);
  room.tripleAuctionBtn = AddEndButton(row, "Triple", 0, palette::kCanvas);
  room.nextAuctionBtn = AddEndButton(row, "Next", 1, palette::kYellow);
  room.doubleAuctionBtn->clicked.Connect(room, &AuctionRoom::BtnAction_DoubleEarningsPressed);
  room.tripleAuctionBtn->clicked.Connect(room, &AuctionRoom::BtnAction_TripleEarningsPressed);
  room.nextAuctionBtn->clicked.Connect(room, &AuctionRoom::BtnAction_GoToNextAuction);
  // The handler keeps its own copy of the field, since it runs long after this function has
  // returned.
  room.totalMoney.changed.Connect(*income.value, [income](int money) {
    income.SetValue(money);
    // A sale may come within the 0.25 seconds of the last pulse. Without this, two tweens would
    // set the scale at once.
    KillTweens(income.value->Object());
    TweenScale(income.value->Object(), Vec3(1), 0.25f).From(1.15f);
  });
  return room;
}

// The stage is the band of the wall in which the paintings hang.
void AddWidgets(RedTreeGalleryManager& gallery, SceneObject& floor, SceneObject& stage) {
  gallery.financialDataSold = AddMoneyPanel(
      floor, Anchored(anchor::kBottomRight, {-kScreenMargin, kScreenMargin}, {kMoneyWidth, 0}));
  // The list gets an empty placement and the advice none, because ArrangeWidgets places both, at
  // the start and again at each resize.
  gallery.auctionSelectionMenu = AddAuctionSelectionMenu(floor, {});
  gallery.advice = AddTermText(stage, "Advice", "", kButtonStyle).Object().Get<LocalizedText>();
  gallery.swipeTutorial = AddSwipingHand(stage, Centered({0, 0}, {0, 90}));
}

// A tall window shows the wall small and has height to spare. There the widgets are enlarged, and
// the three buttons get a row of their own.
void ArrangeWidgets(const RedTreeGalleryManager& gallery, RectTransform& floor) {
  constexpr float kTallScale = 1.42f;
  const Vec2 wall = RectOf(*floor.Object().Parent()).Size();
  // A square window counts as wide.
  const bool tall = wall.y > wall.x;
  const float scale = tall ? kTallScale : 1;
  // The floor is made smaller by the scale that then enlarges it, so it still covers the wall: for
  // a wall of 710 x 1420 it is 500 x 1000, drawn 1.42 times as large.
  floor.Place(Centered(wall / scale));
  floor.Object().SetLocalScale({scale, scale, 1});
  // In a tall window the row starts above the list, with a margin below the list and one above it.
  const float buttonsRaised = tall ? kListHeight + 2 * kScreenMargin : 0;
  RectOf(*floor.Object().Find("EndButtons")).Place(Stretched({0, 0, 0, buttonsRaised}));
  // In a wide window the list must end before the buttons. It stops 1.6 * 162 = 259 left of the
  // middle, and the first button's edge is at 162 + 75 = 237.
  Placement list = Docked(Edge::Bottom, kListHeight,
                          {kScreenMargin, tall ? 0 : 1.6f * kEndButtonPitch, 0, kScreenMargin});
  // The right edge is measured from the middle of the floor, not from its right side.
  list.anchorMax.x = 0.5f;
  RectOf(*gallery.auctionSelectionMenu).Place(list);
  Text& advice = *gallery.advice->Object().Get<Text>();
  TextStyle style = kButtonStyle;
  // The advice hangs on the stage, outside the scaled floor, so its text is enlarged by hand.
  // Starting from kButtonStyle each time keeps repeated resizes from adding up.
  style.size *= scale;
  advice.SetStyle(style);
  RectOf(advice).Place(
      Docked(Edge::Top, tall ? 110 : 40, {kScreenMargin, kScreenMargin, tall ? 20.0f : 100.0f, 0}));
}

void LeaveWithUiRoot(const RedTreeManager& manager, UIWrapper& ui) {
  const RedTreeGalleryManager& gallery = *manager.wall;
  ui.AuctionSelectionMenu = gallery.auctionSelectionMenu->Object();
  ui.FinancialDataSold = gallery.financialDataSold->Object();
  ui.FinancialDataTaxStage = manager.financialDataTaxStage->Object();
  ui.NextAuctionBtn = gallery.auctionRoom->nextAuctionBtn->Object();
  ui.DoubleAuctionBtn = gallery.auctionRoom->doubleAuctionBtn->Object();
  ui.TripleAuctionBtn = gallery.auctionRoom->tripleAuctionBtn->Object();
  ui.GallerySwipeTutorial = gallery.swipeTutorial;
}

}  // namespace

void AddAuctionWall(RedTreeManager& manager, UIWrapper& ui) {
  SceneObject& wall = *ui.DropDownMenuBetterPerformanceCanvas;
  GalleryMenuUI& menu = *manager.galleryMenuUI;
  auto& gallery = manager.Object().Add<RedTreeGalleryManager>(manager, menu);
  gallery.canvas = manager.easel->canvas;
  RectTransform& floor = AddRect(wall, "Floor");
  AddWidgets(gallery, floor.Object(), *menu.GetPaintingContainer().Parent());
  const MoneyField& income = gallery.financialDataSold->auctionBeforeTaxesMoney;
  gallery.auctionRoom =
      AddAuctionRoom(manager, AddRect(floor.Object(), "EndButtons").Object(), income);
  ArrangeWidgets(gallery, floor);
  // Placing the floor does not resize the wall, which is its parent, so this handler does not set
  // itself off.
  RectOf(wall).resized.Connect(gallery, [&gallery, &floor] { ArrangeWidgets(gallery, floor); });
  gallery.roomSplitterTemplate = {"RoomSplitter", BuildRoomSplitter};
  // AddFullScreenView runs once, as the lambda is made, so all icons share a single view;
  // BuildIcon runs for each icon.
  gallery.normalLevelIconTemplate = {
      "PaintingIcon",
      [&view = AddFullScreenView(), &till = income.value->Object()](
          SceneObject& object) -> PaintingLocalData& { return BuildIcon(object, view, till); }};

  Canvas& overWall = AddCanvas("Results", ui_order::kOverWall);
  overWall.SetReferenceSize({720, 720});
  manager.financialDataTaxStage = AddResultsPanel(overWall.Object());
  manager.wall = gallery;
  LeaveWithUiRoot(manager, ui);

  gallery.paintingSaved.Connect(manager, [] { GameManager::Instance()->Save(false); });
  gallery.auctionSelectionMenu->auctionChosen.Connect(
      manager, [&manager](int index) { manager.GoToAuction(index); });
  gallery.auctionRoom->allSold.Connect(gallery,
                                       [&gallery] { gallery.SetState(GalleryState::Sold); });
  gallery.auctionRoom->nextUp.Connect(
      gallery, [&gallery](SellPainting& tag) { gallery.ScrollTo(tag.Object()); });
  menu.OnOpenStart.Connect(gallery, &RedTreeGalleryManager::ResetScroll);
  menu.OnOpenEnd.Connect(gallery, &RedTreeGalleryManager::ShowGallerySwipeTutorial);
}

}  // namespace vlmr::RedTree
