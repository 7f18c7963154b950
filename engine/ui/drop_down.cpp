/*
 * Builds the list anew at each opening and destroys it once it has faded out. Open makes the
 * objects below the outermost canvas; from then on Update places the panel, watches for Escape and
 * moves the alpha each frame. Close only clears _open and lets the pointer through, so _list tells
 * that a list exists and _open that it is wanted. Choosing a row goes through SetValue, which
 * emits only when the clamped value changes.
 */
#include "engine/ui/drop_down.h"

#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"

namespace vlmr {
namespace {

constexpr int kListSortingOrder = 30000;
constexpr float kLeastRowHeight = 64;
constexpr float kMostRowsShown = 5.5f;  // The half row tells that there are more.
constexpr int kRowsAboveValue = 2;
constexpr float kFrame = 3;
constexpr float kPadding = 16;
constexpr float kArrowSize = 24;
constexpr float kFadeSeconds = 0.12f;

// For what is too wide to grow and shrink gracefully.
constexpr ControlLook kRowLook{.hoveredScale = 1, .pressedScale = 1};

bool IsHidden(const SceneObject& object) {
  const Canvas* canvas = object.Get<Canvas>();
  return (canvas && !canvas->IsEnabled()) || (object.Parent() && IsHidden(*object.Parent()));
}

}  // namespace

DropDown::DropDown(Text& caption) : _caption(caption) {}

void DropDown::SetOptions(std::vector<std::string> options) {
  // Rows carry indices into the old options, so they must stop taking presses before these are
  // replaced.
  Close();
  _options = std::move(options);
  SetValueWithoutNotify(_value);
}

void DropDown::SetValue(int index) {
  const int before = _value;
  SetValueWithoutNotify(index);
  if (_value != before) valueChanged.Emit(_value);
}

void DropDown::SetValueWithoutNotify(int index) {
  _value = Clamp(index, 0, static_cast<int>(_options.size()) - 1);
  // Set even when the index is the same, since SetOptions may have put another text there.
  _caption->SetText(_options.empty() ? "" : _options[_value]);
}

void DropDown::Open() {
  const Canvas* canvas = Canvas::Of(Object());
  if (_open || _options.empty() || !canvas || !IsActiveAndEnabled()) return;
  // An earlier list may still be fading out. This also clears _open, which is therefore set last.
  DiscardList();
  BuildList(canvas->Object());
  _open = true;
}

void DropDown::Close() {
  _open = false;
  // While it fades, presses already reach what lies under it, such as the drop-down itself.
  if (_list) _list->blocksRaycasts = false;
}

void DropDown::Update() {
  if (!_list) return;
  if (IsHidden(Object()) || TheInput().WasPressed(Key::Escape)) Close();
  PlacePanel();
  // Unscaled time, so the list also fades while the game's time stands still. At 60 frames a
  // second a step is about 0.14, and a full fade takes 8 frames.
  _list->SetAlpha(
      MoveTowards(_list->Alpha(), _open ? 1 : 0, Time().UnscaledDelta() / kFadeSeconds));
  if (!_open && _list->Alpha() == 0) DiscardList();
}

void DropDown::OnDisable() { DiscardList(); }

void DropDown::DiscardList() {
  Close();
  if (_list) _list->Object().Destroy();
  _list = nullptr;
}

void DropDown::BuildList(SceneObject& canvas) {
  SceneObject& list = AddRect(canvas, "DropDownList").Object();
  list.Add<IgnoreLayout>();
  Canvas& layer = list.Add<Canvas>();
  layer.overrideSorting = true;
  layer.sortingOrder = kListSortingOrder;
  // Must be set before PlacePanel, which finds the canvas area through it. It starts at alpha 0
  // for Update to fade in.
  _list = list.Add<CanvasGroup>(0);

  // Comes before the panel among the children, so the pointer finds the panel first. The button is
  // a hit target itself and catches presses even with its face disabled.
  Button& backdrop = AddButton(list, "Backdrop", Stretched(), Sprite{}, kClear);
  backdrop.SetLook(kStillLook);
  backdrop.Face().SetEnabled(false);
  backdrop.clicked.Connect(*this, &DropDown::Close);

  _panel = AddRect(list, "Panel", Centered({0, 0}));
  PlacePanel();
  AddShadow(_panel->Object());
  AddImage(_panel->Object(), "Paper", Stretched(), palette::kCanvas);
  ScrollView& view = AddScrollView(_panel->Object(), "Options", Stretched(kFrame));
  AddOutline(_panel->Object(), kFrame);

  SceneObject& content = view.Content().Object();
  const float length = RowHeight() * _options.size();
  content.Add<LayoutElement>(SizeWish{}, SizeWish{.preferred = length});
  for (int i = 0; i < std::ssize(_options); ++i) AddRow(content, i);
  // The view's height is read next, so the layout must be up to date by now.
  UpdateLayout();
  const float window = RectOf(view).Height();
  const float aboveValue = (_value - kRowsAboveValue) * RowHeight();
  // Scrolls so that two rows show above the chosen one; 1 is the top. With 12 rows of 64 the
  // length is 768 and the window 352; value 6 has 256 to hide above out of 416, which gives about
  // 0.38.
  view.SetNormalizedPosition(1 - InverseLerp(0, length - window, aboveValue));
}

void DropDown::AddRow(SceneObject& content, int index) {
  Placement place = Docked(Edge::Top, RowHeight());
  // Y points up, so row 2 at a height of 64 sits at -128.
  place.position.y = -index * RowHeight();
  Button& row = AddButton(content, "Option" + std::to_string(index), place, Sprite{},
                          index == _value ? palette::kYellow : palette::kCanvas);
  row.SetLook(kRowLook);
  AddText(row.Face().Object(), "Label", _options[index], _caption->Style(),
          Stretched({kPadding - kFrame, 0}));
  // Closed first, so handlers of valueChanged find the list closed and may set new options.
  row.clicked.Connect(*this, [this, index] {
    Close();
    SetValue(index);
  });
}

float DropDown::RowHeight() const { return std::max(RectOf(*this).Height(), kLeastRowHeight); }

// Below the drop-down, or else above it, or else wherever it fits on the canvas.
void DropDown::PlacePanel() {
  const SceneObject& list = _list->Object();
  const Rect area = RectOf(*_list).LocalRect();
  const auto corners = RectOf(*this).WorldCorners();
  const Rect field = Rect::FromMinMax(list.ToLocal(corners[0]), list.ToLocal(corners[2]));
  const float rows = std::min(static_cast<float>(_options.size()), kMostRowsShown);
  // The list is magnified as much as the drop-down is.
  const float width = RectOf(*this).Width();
  // From here on, sizes and positions are in the list's units, while RowHeight and width are in
  // the drop-down's own. A drop-down 360 wide that measures 720 on the list gives 2.
  const float scale = field.width > 0 ? field.width / width : 1;
  const float height = std::min((rows * RowHeight() + 2 * kFrame) * scale, area.height);

  // Either way the panel overlaps the field by one frame. With a field from -300 to -236 in an
  // area from -360 to 360, three rows of 64 need 198: below would start at -495, so the panel goes
  // above, from -239 to -41.
  const float below = field.y + kFrame * scale - height;
  const float above = field.Max().y - kFrame * scale;
  const bool goesAbove = below < area.y && above + height <= area.Max().y;
  const float bottom = Clamp(goesAbove ? above : below, area.y, area.Max().y - height);
  // The height is divided by the scale because the object's own scale multiplies it again.
  _panel->Place(Centered({width, height / scale},
                         Vec2(field.Center().x, bottom + height / 2) - area.Center()));
  _panel->Object().SetLocalScale({scale, scale, 1});
}

DropDown& AddDropDown(SceneObject& parent, std::string name, const Placement& placement,
                      const TextStyle& style) {
  Button& button = AddButton(parent, std::move(name), placement);
  button.SetLook(kRowLook);
  SceneObject& face = button.Face().Object();
  AddImage(face, "Arrow", Anchored(anchor::kRight, {-kPadding, 0}, Vec2(kArrowSize)),
           Sprite::Load("ui/drop_down_arrow"), palette::kInk);

  // The rows take over this style from the caption, so what is set here holds for them too.
  TextStyle captionStyle = style;
  captionStyle.align = TextAlign::Left;
  captionStyle.wrap = false;
  if (style.minSize <= 0) captionStyle.minSize = style.size / 2;
  // On the right 56 stay free: the arrow's 24 with 16 on either side.
  Text& caption = AddText(face, "Caption", "", captionStyle,
                          Stretched({kPadding, 2 * kPadding + kArrowSize, 0, 0}));
  auto& dropDown = button.Object().Add<DropDown>(caption);
  button.clicked.Connect(dropDown, &DropDown::Open);
  return dropDown;
}

}  // namespace vlmr
