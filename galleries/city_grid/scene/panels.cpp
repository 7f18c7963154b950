/*
 * Builds the hints, the poem and the ending, each on a canvas of its own with one shared reference
 * size. The visible card or sheet starts inactive and is handed to the component that opens it.
 * The poem also leaves its line templates in the shared visual setup, where they can be found when
 * lines are made.
 */
#include "galleries/city_grid/scene/panels.h"

#include "engine/ui/canvas.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "galleries/city_grid/view/visual_setup_data.h"
#include "shell/look/widgets.h"

namespace vlmr::DarIrovUved {
namespace {

// Spaced so that the ending lies over the poem, and the poem over the hints.
constexpr int kHintOrder = 10, kPoemOrder = 20, kEndingOrder = 30;
// Narrower than the usual canvas, so that the words stay large in a portrait window.
constexpr Vec2 kReferenceSize{820, 720};
// Leaves 15 on either side of the reference width of 820.
constexpr float kPageWidth = 790;
constexpr Vec2 kButtonSize{260, kButtonHeight};

SceneObject& AddPanelCanvas(std::string name, int order) {
  Canvas& canvas = AddCanvas(std::move(name), order);
  canvas.SetReferenceSize(kReferenceSize);
  return canvas.Object();
}

// Strips of tape across the whole parent, measured from a point of it.
struct Tape {
  Axis along;
  float anchor, offset;
  Color color;
};

void AddTapes(SceneObject& parent, float width, std::initializer_list<Tape> tapes) {
  for (const Tape& tape : tapes) {
    // Axes count as 0 and 1, so this is the other one: a vertical strip is placed and sized by its
    // x.
    const int across = 1 - tape.along;
    Placement placement = Stretched();
    // With both anchors at one point, the size across is the strip's real width, while along its
    // length it still stretches with the parent.
    placement.anchorMin[across] = placement.anchorMax[across] = tape.anchor;
    placement.position[across] = tape.offset;
    placement.sizeDelta[across] = width;
    // The strips are decoration and must not catch clicks meant for what they cross.
    AddImage(parent, "Tape", placement, tape.color).raycastTarget = false;
  }
}

// A line of text is 40 high and an empty one 22, a gap of about half a line. Lines do not wrap, so
// each keeps to its fixed height.
void SupplyPoemLineTemplates() {
  NYCVisualSetupData& setup = NYCVisualSetupData::Instance();
  setup.PoemLineTemplate = {"PoemLine", [](SceneObject& object) -> Text& {
                              object.Add<RectTransform>().SetSizeDelta({kPageWidth - 40, 40});
                              TextStyle style = kStoryStyle;
                              style.size = 26;
                              style.wrap = false;
                              Text& text = object.Add<Text>("", style);
                              object.Add<LocalizedText>();
                              return text;
                            }};
  setup.EmptyPoemLineTemplate = {"EmptyLine", [](SceneObject& object) -> SceneObject& {
                                   object.Add<RectTransform>().SetSizeDelta({1, 22});
                                   return object;
                                 }};
}

}  // namespace

// The component sits on the canvas, which stays active while the card is switched off.
HintCard& AddHintCard() {
  SceneObject& canvas = AddPanelCanvas("Hints", kHintOrder);
  // The hints lie over the game, so swipes have to pass through them.
  canvas.Add<CanvasGroup>().blocksRaycasts = false;
  SceneObject& card = AddCard(canvas, "HintCard", Anchored(anchor::kBottom, {0, 12}, {700, 56}));
  card.SetActive(false);
  AddImage(card, "Tape", Docked(Edge::Left, 14), palette::kYellow);
  Text& text = AddTermText(card, "Text", "", kLabelStyle, Stretched({28, 14, 4, 4}));

  const Sprite sprite = HandSprite("glove");
  constexpr float kHandHeight = 130;
  // Scales the picture to the wanted height and keeps its proportions: one of 200 by 260 pixels is
  // halved to 100 by 130. Its own pivot is then the point that is placed.
  Placement placement = Centered(sprite.pixelSize * (kHandHeight / sprite.pixelSize.y), {0, -70});
  placement.pivot = sprite.pivot;
  // Present from the start but fully transparent, unlike the card, which is inactive.
  Image& hand = AddImage(canvas, "Hand", placement, sprite, kWhite.WithAlpha(0));
  return canvas.Add<HintCard>(card.Add<OpenCloseAnimation>(OpenCloseStyle{.offset = {0, -20}}),
                              *text.Object().Get<LocalizedText>(), hand);
}

// The overlay is put on the canvas and holds the sheet's group, so it stays active while the sheet
// is hidden.
NYCPoemOverlay& AddPoemOverlay() {
  using namespace palette;
  SupplyPoemLineTemplates();
  SceneObject& canvas = AddPanelCanvas("Poem", kPoemOrder);
  SceneObject& sheet = AddImage(canvas, "Sheet", Stretched(), kCanvas).Object();
  sheet.SetActive(false);
  AddTapes(sheet, 22,
           {{kVertical, 0.5f, -500, kBlue},
            {kHorizontal, 1, -128, kRed},
            {kVertical, 0.5f, -432, kYellow},
            {kVertical, 0.5f, 432, kRed},
            {kHorizontal, 0, 128, kYellow},
            {kVertical, 0.5f, 500, kYellow}});
  AddTermText(sheet, "Title", "CityGrid/PoemTitle", {.font = Font::Title, .size = 48},
              Anchored(anchor::kTop, {0, -28}, {500, 64}));

  // The inset clears the horizontal tapes: their middles lie 128 from the edge and they are 22
  // wide, so they end at 139. The page's anchors share one x, so its width has to be set
  // separately.
  Placement page = Spanning({0.5f, 0}, {0.5f, 1}, {0, 139});
  page.sizeDelta.x = kPageWidth;
  ScrollView& lines = AddScrollView(sheet, "Lines", page);
  lines.Content().Object().Add<Column>(LineStyle{.align = anchor::kTop});
  auto& overlay = canvas.Add<NYCPoemOverlay>(sheet.Add<CanvasGroup>(), lines);
  AddTextButton(sheet, "ContinueButton", "CityGrid/PoemContinue",
                Anchored(anchor::kBottom, {0, 24}, kButtonSize), kYellow)
      .clicked.Connect(overlay, &NYCPoemOverlay::OnContinue);
  return overlay;
}

// The contents are shifted 16 to the right to look centred. The two tapes on the left reach 70
// into the card, the one on the right 38, and half of the difference is 16.
OpenCloseAnimation& AddEnding(GalleryMenuUI& wall) {
  using namespace palette;
  SceneObject& card =
      AddCard(AddPanelCanvas("Ending", kEndingOrder), "EndingCard", Centered({780, 380}));
  card.SetActive(false);
  AddTapes(card, 16,
           {{kVertical, 0, 30, kBlue},
            {kHorizontal, 1, -30, kYellow},
            {kVertical, 1, -30, kRed},
            {kVertical, 0, 62, kYellow}});
  AddTermText(card, "Title", "CityGrid/EndingTitle", {.font = Font::Title, .size = 48},
              Anchored(anchor::kTop, {16, -62}, {540, 64}));
  AddTermText(card, "Text", "CityGrid/EndingText", kLabelStyle, Centered({640, 120}, {16, -4}));
  AddTextButton(card, "WallButton", "CityGrid/EndingButton",
                Anchored(anchor::kBottom, {16, 36}, kButtonSize), kYellow)
      .clicked.Connect(wall, [&wall] { wall.ShowMenu(); });
  return card.Add<OpenCloseAnimation>(OpenCloseStyle{.openSeconds = 0.7f});
}

}  // namespace vlmr::DarIrovUved
