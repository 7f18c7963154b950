/*
 * Assembles a panel from a dimmed backdrop and a card with a header strip and a body for columns.
 * The card lies in a rectangle of its own, "Place", which is sized and scaled to the window, while
 * the opening animation works on the card itself; so neither overwrites the other's scale. Card
 * and columns are measured from the same shape, which is why the returned panel carries it along.
 */
#include "shell/options/panel.h"

#include "engine/ui/layout_group.h"

namespace vlmr {
namespace {

constexpr float kColumnSpacing = 44;
constexpr float kPadding = 28;
constexpr float kHeaderHeight = 96;
constexpr float kRule = 6;  // The ink between the fields of the card.

// The last row has no gap after it: seven rows take 74 * 7 - 10 = 508.
Vec2 ColumnSize(PanelShape shape) {
  return {kPanelRowSize.x, (kPanelRowSize.y + kPanelRowSpacing) * shape.rows - kPanelRowSpacing};
}

// Sizes the card for its columns, and scales it up to fill a tall window.
class CardFitter final : public Component {
 public:
  CardFitter(LineLayout& body, PanelShape shape) : _body(body), _shape(shape) {}

  void OnCreate() override { Screen().resized.Connect(*this, &CardFitter::Fit); }
  void OnEnable() override { Fit(); }

 private:
  // The panel's root, as the fitter sits on its direct child; it has to have a parent rectangle by
  // the time it is created.
  RectTransform& Screen() const { return *RectOf(*this).ParentRect(); }

  void Fit() {
    constexpr float kLargestScale = 2;
    const Vec2 room = Screen().Size() - 2 * kScreenMargin;
    // A square room counts as wide.
    const Axis along = room.y > room.x ? kVertical : kHorizontal;
    Vec2 size = ColumnSize(_shape);
    // Only the axis along which the columns are lined up is multiplied. Two default columns side
    // by side are 564 * 2 - 44 = 1084 wide.
    size[along] = (size[along] + kColumnSpacing) * _shape.columns - kColumnSpacing;
    size += Vec2(0, kHeaderHeight) + 2 * kPadding;
    // With header and padding, the default card is 1140 by 660 in a wide window and 576 by 1212 in
    // a tall one. A wide room of 855 by 500 gives 0.75, and a larger one never more than 1; a tall
    // room of 864 by 1818 gives 1.5.
    const float scale =
        std::min({room.x / size.x, room.y / size.y, along == kVertical ? kLargestScale : 1});
    _body->SetDirection(along);
    RectOf(*this).SetSize(size);
    Object().SetLocalScale({scale, scale, 1});
  }

  Handle<LineLayout> _body;
  PanelShape _shape;
};

// A strip like a painting's: a field of colour, the heading, and the way out.
SceneObject& AddHeader(SceneObject& card, std::string term, Color accent,
                       OpenCloseAnimation& animation) {
  SceneObject& header = AddRect(card, "Header", Docked(Edge::Top, kHeaderHeight)).Object();
  constexpr float kField = 64;
  AddImage(header, "Accent", Docked(Edge::Left, kField), accent);
  AddImage(header, "Upright", Docked(Edge::Left, kRule, {kField, 0, 0, 0}), palette::kInk);
  AddImage(header, "Rule", Docked(Edge::Bottom, kRule), palette::kInk);
  // The right inset of 124 clears the close button, which is 64 wide and stands 28 from the edge.
  Text& heading =
      AddTermText(header, "Heading", std::move(term), Aligned(kHeadingStyle, TextAlign::Left),
                  Stretched({kField + kPadding, kHeaderHeight + kPadding, kRule, kRule}));
  AddIconButton(header, "CloseButton", "close",
                Anchored(anchor::kRight, {-kPadding, 0}, Vec2(kPanelRowSize.y)), palette::kYellow)
      .clicked.Connect(animation, &OpenCloseAnimation::Close);
  return heading.Object();
}

}  // namespace

Panel AddPanel(SceneObject& parent, std::string name, std::string headingTerm, Color accent,
               PanelShape shape) {
  SceneObject& root = AddRect(parent, std::move(name)).Object();
  // Done before anything is added, so that nothing in the panel is enabled while it is still being
  // put together.
  root.SetActive(false);
  Image& dimming = AddImage(root, "Backdrop", Stretched(), palette::kInk);
  dimming.SetAlpha(0.5f);
  // Has no size until the fitter runs; the card stretches over it and follows.
  SceneObject& place = AddRect(root, "Place", Centered({0, 0})).Object();
  SceneObject& card = AddCard(place, "Card", Stretched());
  auto& animation = root.Add<OpenCloseAnimation>(OpenCloseStyle{.scale = 0.96f, .offset = {0, -24}},
                                                 &RectOf(card));

  // A click beside the card closes the panel too.
  Button& backdrop = dimming.Object().Add<Button>();
  backdrop.SetLook(kStillLook);
  backdrop.clicked.Connect(animation, &OpenCloseAnimation::Close);

  SceneObject& heading = AddHeader(card, std::move(headingTerm), accent, animation);
  SceneObject& body = AddRect(card, "Body", Stretched({0, 0, kHeaderHeight, 0})).Object();
  // The layout starts as a row, and the fitter holds on to it to change its direction with the
  // window.
  place.Add<CardFitter>(body.Add<Row>(LineStyle{.spacing = kColumnSpacing}), shape);
  AddOutline(card, kRule);
  return {animation, heading, body, shape};
}

SceneObject& AddPanelColumn(const Panel& panel, std::string name) {
  SceneObject& column =
      AddRect(panel.body, std::move(name), Centered(ColumnSize(panel.shape))).Object();
  column.Add<Column>(LineStyle{.spacing = kPanelRowSpacing, .align = anchor::kTop});
  return column;
}

Button& AddRowButton(SceneObject& column, std::string name, std::string_view icon, std::string term,
                     Color iconGround) {
  Button& button = AddButton(column, std::move(name), Centered(kPanelRowSize));
  SceneObject& face = button.Face().Object();
  SceneObject& ground =
      AddImage(face, "Ground", Docked(Edge::Left, kPanelRowSize.y), iconGround).Object();
  // Decided by comparing colours, so another dark ground has to be added here to get a light icon.
  const bool dark = iconGround == palette::kRed || iconGround == palette::kBlue;
  AddImage(ground, "Icon", Stretched(12), Icon(icon), dark ? palette::kCanvas : palette::kInk);
  AddOutline(ground);
  AddTermText(face, "Label", std::move(term), Aligned(kButtonStyle, TextAlign::Left),
              Stretched({kPanelRowSize.y + 20, 14, 5, 5}));
  return button;
}

}  // namespace vlmr
