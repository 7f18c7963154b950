/*
 * Builds a card for each group and animates its tiles, frame and check. Tiles are found by the
 * group and tile index in a shape's record, so Rebuild needs the same details that the records
 * were dealt from, and has to come before the calls that light or mark. Old rows are cut loose at
 * once and fade on their own, while _rows already holds the new ones.
 */
#include "galleries/suprematism/view/memory_group_rows.h"

#include "engine/animation/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "shell/look/widgets.h"

namespace vlmr::ORMSK {
namespace {

// Four rows fill the height exactly: 4 * 67 + 3 * 12 = 304.
constexpr Vec2 kRowSize{MemoryGroupRows::kSize.x, 67};
constexpr float kRowSpacing = 12;
constexpr float kRowPadding = 12;
constexpr float kTileSide = 43;
constexpr float kTileSpacing = 7;
constexpr float kOutlineWidth = 6;
constexpr float kFrameWidth = 3;
constexpr float kCheckSide = 34;

constexpr float kFadeSeconds = 0.25f;
constexpr float kStagger = 0.07f;

MemoryTileUI& AddTile(SceneObject& card, int index, Color color) {
  // The centre, measured from the card's left edge: 33.5 for the first tile, 183.5 for the fourth.
  // The fourth ends at 205 and the check begins at 256 - 12 - 34 = 210, so a fifth tile would run
  // into it.
  const float x = kRowPadding + kTileSide / 2 + (kTileSide + kTileSpacing) * index;
  Placement placement = Centered(Vec2(kTileSide), {x, 0});
  placement.anchorMin = placement.anchorMax = anchor::kLeft;
  // Transparent at first, to agree with _lit being false; SetLit then changes only the alpha.
  SceneObject& tile = AddImage(card, "MemoryTile", placement, color.WithAlpha(0)).Object();
  AddOutline(tile, kOutlineWidth, color);
  return tile.Add<MemoryTileUI>();
}

SceneObject& AddCheck(SceneObject& card) {
  Placement placement = Centered(Vec2(kCheckSide), {-kRowPadding - kCheckSide / 2, 0});
  placement.anchorMin = placement.anchorMax = anchor::kRight;
  SceneObject& check = AddImage(card, "Check", placement, Icon("check"), palette::kInk).Object();
  check.SetActive(false);
  return check;
}

}  // namespace

void MemoryTileUI::SetLit(bool lit) {
  // A repeated call must not restart the pop.
  if (lit == _lit) return;
  _lit = lit;
  Image& light = *Object().Get<Image>();
  KillTweens(light);
  TweenAlpha(light, lit ? 1 : 0, 0.15f);
  // Going dark leaves a running pop alone, so the tile still comes back to scale 1.
  if (!lit) return;
  KillTweens(*this);
  TweenSequence(*this)
      .Append(TweenScale(Object(), Vec3(1.2f), 0.08f))
      .Append(TweenScale(Object(), Vec3(1), 0.22f));
}

void MemoryGroupRows::OnCreate() { Object().Add<Column>(LineStyle{.spacing = kRowSpacing}); }

void MemoryGroupRows::Rebuild(const SuprDetails& details, std::span<const Color> colors) {
  // This empties _rows first, so the stagger in AddRow counts from zero again.
  FadeOutRows();
  for (const std::vector<int>& colorIndices : details.MemoryColors) {
    _rows.push_back(AddRow(colorIndices, colors));
  }
}

MemoryGroupRows::GroupRow MemoryGroupRows::AddRow(std::span<const int> colorIndices,
                                                  std::span<const Color> colors) {
  // The column places the slot, and the card lies inside it, so Shake can move the card without
  // working against the layout.
  SceneObject& slot = AddRect(Object(), "MemoryGroup", Centered(kRowSize)).Object();
  // The first row waits as long as the old ones take to fade; the third starts after 0.25 + 2 *
  // 0.07 = 0.39 seconds.
  const float delay = kFadeSeconds + kStagger * static_cast<float>(_rows.size());
  TweenAlpha(slot.Add<CanvasGroup>(), 1, kFadeSeconds).From(0).SetDelay(delay);

  SceneObject& card = AddCard(slot, "Card", Stretched());
  GroupRow row{.card = card,
               .check = AddCheck(card),
               .frame = AddOutline(card, kFrameWidth, palette::kInk.WithAlpha(0))};
  for (int tile = 0; tile < std::ssize(colorIndices); ++tile) {
    row.tiles.emplace_back(AddTile(card, tile, colors[colorIndices[tile]]));
  }
  return row;
}

// They leave the column at once, and fade where they were.
void MemoryGroupRows::FadeOutRows() {
  for (const GroupRow& row : _rows) {
    SceneObject& slot = *row.card->Parent();
    slot.SetParent(Object().Parent(), Keep::World);
    CanvasGroup& group = *slot.Get<CanvasGroup>();
    // A fade-in may still be running or waiting for its delay, and would bring the row back.
    KillTweens(group);
    TweenAlpha(group, 0, kFadeSeconds).OnComplete([&slot] { slot.Destroy(); });
  }
  _rows.clear();
}

MemoryTileUI* MemoryGroupRows::TileOf(const ShapeRecord& shape) const {
  if (shape.MemoryGroupIndex == kNoGroup) return nullptr;
  // The checked at calls throw when a record does not match the rows.
  return _rows.at(shape.MemoryGroupIndex).tiles.at(shape.MemoryGroupTileIndex).Get();
}

void MemoryGroupRows::SetLight(const ShapeRecord& shape, bool lit) const {
  if (MemoryTileUI* tile = TileOf(shape)) tile->SetLit(lit);
}

void MemoryGroupRows::MarkCurrent(int group) const {
  for (int index = 0; index < std::ssize(_rows); ++index) {
    Image& frame = *_rows[index].frame;
    KillTweens(frame);
    TweenAlpha(frame, index == group ? 1 : 0, kFadeSeconds);
  }
}

void MemoryGroupRows::MarkFound(int group) const {
  // Rebuild makes new checks, which are hidden, so no mark has to be taken back.
  SceneObject& check = *_rows.at(group).check;
  check.SetActive(true);
  TweenScale(check, Vec3(1), 0.35f).From(0).SetEase(Ease::OutBack);
}

void MemoryGroupRows::Shake(int group) const {
  if (group == kNoGroup) return;
  RectTransform& card = RectOf(*_rows.at(group).card);
  KillTweens(card);
  // Three swings that die away: about 8 units at the first peak, and exactly 0 at the end. The
  // position is set outright, not added to, so a shake that cuts another short leaves no offset
  // behind.
  TweenValue(card, 0, 1, 0.4f, [&card](float t) {
    card.SetAnchoredPosition({9 * (1 - t) * std::sin(6 * kPi * t), 0});
  }).SetEase(Ease::Linear);
}

}  // namespace vlmr::ORMSK
