/*
 * Builds the overlay around the painting and keeps it aligned with the world behind it. A change
 * of screen size picks one of three arrangements by aspect; it places the painting's rectangle and
 * the side panel, and then derives the camera's zoom and position from them. The assignment and
 * the navigation buttons both lie in that panel and open and close independently. The hint and the
 * progress hang on the painting's rectangle, so they move with it.
 */
#include "galleries/red_tree/view/studio_hud.h"

#include "engine/localisation/localization.h"
#include "engine/ui/canvas.h"
#include "galleries/red_tree/view/hint_hands.h"
#include "galleries/red_tree/view/painting_canvas.h"
#include "shell/look/widgets.h"

namespace vlmr::RedTree {
namespace {

constexpr int kHudOrder = 10;
// Width for each unit of height, so an arrangement needs to give only the painting's height.
constexpr float kAspect = kCanvasSize.x / kCanvasSize.y;
constexpr Color kQuietInk = Color::Hex(0x4A4741);

// The canvas and the panel, in the middle of a screen of at least the reference size.
struct Arrangement {
  // Sizes and centers are in units of this reference size, measured from the middle of the screen
  // with y upwards.
  Vec2 referenceSize;
  Vec2 paintingCenter;
  float paintingHeight;
  Vec2 panelCenter;
  Vec2 panelSize;
};
constexpr Arrangement kSideBySide{kUiReferenceSize, {-150, 0}, 558, {425, 0}, {300, 500}};
constexpr Arrangement kSquarish{{1160, 870}, {-170, 0}, 558, {390, 0}, {300, 500}};
// The painting spans y from -9 to 489 and the panel from -507 to -37, which leaves 28 units
// between them, within the 620 on either side of the middle.
constexpr Arrangement kStacked{{720, 1240}, {0, 240}, 498, {0, -272}, {420, 470}};

const Arrangement& ArrangementFor(float aspect) {
  // Width over height: 9:16 is 0.56 and stacks, 4:3 is 1.33 and is squarish, 16:9 is 1.78 and goes
  // side by side. Exactly 1.4 is already side by side.
  if (aspect < 0.9f) return kStacked;
  return aspect < 1.4f ? kSquarish : kSideBySide;
}

// So that a line never ends between "a" and "circle", or inside "arc-en-ciel".
std::string Unbroken(std::string_view words) {
  std::string joined;
  bool afterArticle = false;
  for (const char c : words) {
    // Only the first space is replaced, as the flag stays set from then on: in "a red circle" the
    // line may still break before "circle". The exchange runs only when the character is a space.
    if (c == ' ' && !std::exchange(afterArticle, true)) {
      joined += "\u00A0";
    } else {
      joined += c;
    }
    // The word joiner after the hyphen forbids the break that a hyphen would otherwise allow.
    if (c == '-') joined += "\u2060";
  }
  return joined;
}

OpenCloseAnimation& AddClosedPanel(SceneObject& parent, std::string name,
                                   const Placement& placement, const OpenCloseStyle& style) {
  SceneObject& panel = AddRect(parent, std::move(name), placement).Object();
  panel.SetActive(false);
  return panel.Add<OpenCloseAnimation>(style);
}

void AddAssignment(StudioHud& hud) {
  hud.assignment = AddClosedPanel(hud.sidePanel->Object(), "Assignment", Stretched(),
                                  {.openSeconds = 0.5f, .scale = 1, .offset = {0, -16}});
  SceneObject& panel = hud.assignment->Object();
  const TextStyle wordStyle{.font = Font::Signature,
                            .size = 56,
                            .align = TextAlign::Bottom,
                            .minSize = 34,
                            .lineSpacing = 1.15f};
  hud.whatToDrawText = AddTermText(panel, "WhatToDrawText", "RedTreeCat/Draw", wordStyle,
                                   Spanning({0, 0.54f}, {1, 0.92f}))
                           .Object()
                           .Get<LocalizedText>();
  AddImage(panel, "Rule", Centered({64, 5}), palette::kRed);
  AddTermText(panel, "RequirementsText", "RedTreeCat/Requirements",
              Aligned(kLabelStyle, TextAlign::Top), Spanning({0, 0.1f}, {1, 0.45f}));
}

void AddNavigationButtons(StudioHud& hud) {
  hud.navigationBtnsRoot =
      AddClosedPanel(hud.sidePanel->Object(), "NavigationButtons",
                     Docked(Edge::Bottom, kButtonHeight), {.scale = 1, .offset = {0, -16}});
  SceneObject& row = hud.navigationBtnsRoot->Object();
  // Redo ends at 47% and Keep begins at 53% when both show, a gap of 18 units in a panel 300 wide.
  hud.redoLevelBtn =
      AddTextButton(row, "RedoButton", "RedTreeCat/Redo", Spanning({0, 0}, {0.47f, 1}));
  hud.keepPaintingBtn =
      AddTextButton(row, "KeepButton", "RedTreeCat/Keep", Stretched(), palette::kYellow);
}

void AddProgress(StudioHud& hud) {
  Placement above = Docked(Edge::Top, 30, {0, 0, -38, 0});
  Text& text = AddTermText(hud.painting->Object(), "Progress", "",
                           {.size = 20, .align = TextAlign::Left, .bold = true}, above);
  text.SetColor(kQuietInk);
  hud.progressText = text.Object().Get<LocalizedText>();
}

}  // namespace

void StudioHud::ShowAssignment(std::string word, bool withHint) {
  // Otherwise the handler of the previous word could add its own word to the text as well.
  _wording.Disconnect();
  // The handler keeps the term, not its translation, so the word is looked up anew each time the
  // text is localized.
  _wording = whatToDrawText->localizing.Connect(*this, [word = std::move(word)](std::string& text) {
    text += " " + Unbroken(Translate(word));
  });
  whatToDrawText->Refresh();
  assignment->Open();
  withHint ? drawHint->Open() : drawHint->Close();
}

void StudioHud::HideAssignment() {
  assignment->Close();
  HideHint();
}

void StudioHud::ShowProgress(int auction, int painting, int paintings) {
  progressText->SetValues(
      {std::to_string(auction), std::to_string(painting), std::to_string(paintings)});
  progressText->SetTerm("RedTreeCat/Progress");
}

void StudioHud::ShowNavigationButtons(bool withRedo) {
  // While the buttons are open a further call changes nothing, not even whether Redo shows.
  if (navigationBtnsRoot->IsOpen()) return;
  redoLevelBtn->Object().SetActive(withRedo);
  // Without Redo, Keep takes the whole row.
  RectOf(*keepPaintingBtn).SetAnchors({withRedo ? 0.53f : 0, 0}, {1, 1});
  navigationBtnsRoot->Open();
}

// While they fade, they no longer respond.
void StudioHud::HideNavigationButtons() { navigationBtnsRoot->Close(); }

void StudioHud::LateUpdate() {
  // The size is polled, and the arrangement is redone only when it differs from the one last
  // arranged for.
  if (camera->PixelRect().Size() != _screenSize) Arrange();
}

void StudioHud::Arrange() {
  _screenSize = camera->PixelRect().Size();
  const Arrangement& arrangement = ArrangementFor(camera->Aspect());
  Canvas& canvas = *Canvas::Of(Object());
  // The canvas must be fitted before its height is read for the camera below.
  canvas.SetReferenceSize(arrangement.referenceSize);
  canvas.FitToScreen();
  painting->Place(
      Centered(Vec2(kAspect, 1) * arrangement.paintingHeight, arrangement.paintingCenter));
  sidePanel->Place(Centered(arrangement.panelSize, arrangement.panelCenter));

  // World units for each canvas unit, chosen so that the painted canvas is exactly as tall as its
  // rectangle.
  const float worldPerUnit = kCanvasSize.y / arrangement.paintingHeight;
  // An orthographic size is half the height in view. Stacked at 720 by 1240, the view is 1240 /
  // 498, about 2.49 canvas heights, so the size is about 1.245 of them.
  camera->lens.orthographicSize = RectOf(canvas).Height() / 2 * worldPerUnit;
  // The camera moves against the painting's offset: for a center 240 units up it goes down, and
  // the world origin appears in the middle of the rectangle. Its z is kept.
  camera->Object().SetPosition(
      {-arrangement.paintingCenter * worldPerUnit, camera->Object().Position().z});
}

StudioHud& AddStudioHud(Camera& camera) {
  SceneObject& canvas = AddCanvas("Hud", kHudOrder).Object();
  auto& hud = canvas.Add<StudioHud>();
  hud.camera = camera;
  // These two come first, as the hint, the progress and both panels are added below them.
  hud.painting = AddRect(canvas, "PaintingPlace");
  hud.sidePanel = AddRect(canvas, "SidePanel");
  hud.drawHint = AddClosedPanel(hud.painting->Object(), "DrawHint", Stretched(), {.scale = 1});
  AddDrawingHand(hud.drawHint->Object());
  AddProgress(hud);
  AddAssignment(hud);
  AddNavigationButtons(hud);
  return hud;
}

}  // namespace vlmr::RedTree
