/*
 * Scrolls an endless line of items with a small set of reused views. Places number the positions
 * without limit in both directions, and ItemAt folds a place into an item's index. Drags, wheel
 * turns, glides and coasting all move _scroll, and PlaceViews then frees the views that have left
 * the viewport, reuses them for places that came in and emits itemBound. LateUpdate runs one kind
 * of movement a frame: a drag comes before a glide, and a glide before coasting. Scroll grows
 * towards later items, while velocity follows the axis, so Forward converts between their signs.
 */
#include "engine/ui/looping_list.h"

#include <stdexcept>

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace vlmr {
namespace {

// At a rate of 1, a second leaves exp(-3.5), about 3 percent, of the speed.
constexpr float kFriction = 3.5f;  // A second, at a deceleration rate of 1.
constexpr float kRestSpeed = 5;    // Units a second.
constexpr float kSnapSpeed = 400;  // Units a second.
constexpr float kSnapSeconds = 0.35f;
constexpr float kDragSmoothing = 25;  // A second.

}  // namespace

LoopingList::LoopingList(Axis axis, float itemSize, float spacing, Template<> viewTemplate)
    : _axis(axis), _itemSize(itemSize), _spacing(spacing), _viewTemplate(std::move(viewTemplate)) {
  // The pitch is a divisor throughout. Negative spacing is accepted while the sum stays positive.
  if (Pitch() <= 0) throw std::invalid_argument("A list's items need a size");
}

void LoopingList::SetCount(int count) {
  _count = std::max(count, 0);
  _glide.reset();
  _scroll = ScrollFor(0, kListStart);
  // Without a place no view counts as bound, so PlaceViews emits itemBound for every visible
  // place, even where the index is the same as before.
  for (View& view : _views) view.place.reset();
  PlaceViews();
}

std::optional<int> LoopingList::ItemOf(const SceneObject& object) const {
  for (const View& view : _views) {
    if (view.place && object.IsWithin(view.rect->Object())) return ItemAt(*view.place);
  }
  return {};
}

std::optional<int> LoopingList::CenterItem() const {
  if (_count == 0) return {};
  return ItemAt(CenterPlace(_scroll));
}

float LoopingList::ViewportLength() const { return RectOf(*this).Size()[_axis]; }

// The remainder of a negative place is negative, so the count is added: of 5 items, place -1 gives
// 4 and place 7 gives 2. The count must not be 0.
int LoopingList::ItemAt(int place) const { return (place % _count + _count) % _count; }

int LoopingList::CenterPlace(float scroll) const {
  return RoundToInt((scroll - _itemSize / 2) / Pitch());
}

// With items of 300, a spacing of 40 and a viewport of 1000, centring place 2 gives 680 + 150 =
// 830, and kListStart gives 680 + 500 = 1180.
float LoopingList::ScrollFor(int place, ListAlignment alignment) const {
  return place * Pitch() + alignment.item * _itemSize +
         (0.5f - alignment.viewport) * ViewportLength();
}

void LoopingList::SetVelocity(float velocity) {
  Stop();
  _velocity = velocity;
}

void LoopingList::Stop() {
  _glide.reset();
  _velocity = 0;
  _dragging = false;
}

void LoopingList::JumpTo(int item, ListAlignment alignment) {
  Stop();
  if (_count > 0) _scroll = ScrollFor(ItemAt(item), alignment);
  PlaceViews();
}

void LoopingList::SmoothScrollTo(int item, float seconds, std::function<void()> onDone,
                                 ListAlignment alignment) {
  // An empty list glides on the spot, so onDone still comes after the given time.
  float target = _scroll;
  if (_count > 0) {
    // Of the item's endless copies, the one nearest to where even braking would end.
    const float loop = _count * Pitch();
    // The distance covered while slowing evenly to a stop.
    const float braking = _velocity * Forward() * seconds / 2;
    target = ScrollFor(ItemAt(item), alignment);
    // With a loop of 1700, a list at rest at 1600 and a target of 150, this adds one loop: the
    // list runs 250 on to 1850, not 1450 back.
    target += loop * std::round((_scroll + braking - target) / loop);
    const bool turnsBack = (target - _scroll) * braking < 0;
    // A fast list would visibly reverse, so it takes the next copy in its direction. A slow one
    // may turn back.
    if (turnsBack && std::abs(_velocity) > kSnapSpeed) target += std::copysign(loop, braking);
  }
  StartGlide(target, seconds, std::move(onDone));
}

void LoopingList::StartGlide(float target, float seconds, std::function<void()> onDone) {
  const float distance = target - _scroll;
  const float mostMomentum = 3 * std::abs(distance);  // Any more would overshoot.
  _dragging = false;
  _glide = {.from = _scroll,
            .distance = distance,
            .momentum = Clamp(_velocity * Forward() * seconds, -mostMomentum, mostMomentum),
            .duration = seconds,
            .onDone = std::move(onDone)};
}

void LoopingList::AdvanceGlide(float delta) {
  Glide& glide = *_glide;
  glide.elapsed += delta;
  // Exactly 1 at the end, which the test below relies on. A duration of 0 also comes here without
  // a division.
  const float t = glide.elapsed < glide.duration ? glide.elapsed / glide.duration : 1;
  const float scroll =
      glide.from + glide.distance * t * t * (3 - 2 * t) + glide.momentum * t * (1 - t) * (1 - t);
  // Measured before _scroll is replaced, so that whatever interrupts the glide takes over its
  // current speed.
  _velocity = (scroll - _scroll) * Forward() / delta;
  _scroll = scroll;
  if (t == 1) FinishGlide();
}

void LoopingList::FinishGlide() {
  // Taken out first because Stop destroys the glide, and called last so that a callback can start
  // a new movement without Stop ending it.
  const std::function<void()> onDone = _glide ? std::move(_glide->onDone) : nullptr;
  Stop();
  if (onDone) onDone();
}

void LoopingList::Coast(float delta) {
  _scroll += _velocity * Forward() * delta;
  // The exponential makes the slowdown the same at any frame rate.
  _velocity *= std::exp(-kFriction * decelerationRate * delta);
  if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
  ForgetWholeLoops();
  if (snapping && std::abs(_velocity) < kSnapSpeed) Snap();
}

void LoopingList::Snap() {
  // Where friction alone would carry the list: at 350 units a second, 100 further on.
  const float heading = _scroll + _velocity * Forward() / kFriction;
  const float target = ScrollFor(CenterPlace(heading), {});
  // The small tolerance lets a centred list rest instead of starting one glide after another.
  if (std::abs(target - _scroll) > 0.1f) StartGlide(target, kSnapSeconds);
}

// Keeps the scroll small, and so exact, however long the list runs.
void LoopingList::ForgetWholeLoops() {
  if (_count == 0) return;
  // With 5 items and a pitch of 340, a scroll of 3500 holds two loops: it becomes 100, and a view
  // at place 11 moves to 1 with the same item. Coast does this before it snaps, since a glide
  // keeps a start that would no longer match.
  const int places = _count * TruncateToInt(_scroll / (_count * Pitch()));
  _scroll -= places * Pitch();
  for (View& view : _views) {
    if (view.place) *view.place -= places;
  }
}

void LoopingList::LateUpdate() {
  const float delta = Time().UnscaledDelta();
  // The delta is a divisor below.
  if (delta <= 0) return;
  if (_dragging) {
    // OnDrag has already moved the scroll; this only smooths the speed for the throw. A pointer
    // held still lets it fade, so a pause before release throws nothing.
    _velocity = Lerp(_velocity, _dragged * Forward() / delta, kDragSmoothing * delta);
    _dragged = 0;
  } else if (_glide) {
    AdvanceGlide(delta);
  } else {
    Coast(delta);
  }
  PlaceViews();
}

void LoopingList::PlaceViews() {
  const float reach = ViewportLength() / 2;
  // The first place whose end reaches the viewport: a scroll of 500 with a viewport of 1000, items
  // of 300 and a pitch of 340 gives places 0 to 2.
  const int first = CeilToInt((_scroll - reach - _itemSize) / Pitch());
  const int last = FloorToInt((_scroll + reach) / Pitch());
  for (View& view : _views) {
    if (view.place < first || view.place > last) view.place.reset();
  }
  for (int place = first; place <= last && _count > 0; ++place) PlaceView(place);
  // Comes after binding, so a hidden view already has its new item when it is activated.
  for (const View& view : _views) view.rect->Object().SetActive(view.place.has_value());
}

void LoopingList::PlaceView(int place) {
  const auto find = [&](std::optional<int> wanted) {
    return std::ranges::find(_views, wanted, &View::place);
  };
  // Looks for the view already at this place, then for a free one, and makes a new one only if
  // both fail.
  auto view = find(place);
  const bool isBound = view != _views.end();
  if (!isBound) view = find(std::nullopt);
  if (view == _views.end()) {
    view = _views.insert(view, {RectOf(_viewTemplate.Instantiate(&Object()))});
  }
  view->place = place;
  view->rect->SetInsetAndSize(_axis, place * Pitch() - _scroll + ViewportLength() / 2, _itemSize);
  if (!isBound) itemBound.Emit(view->rect->Object(), ItemAt(place));
}

void LoopingList::OnDisable() { Stop(); }

void LoopingList::OnPotentialDrag(const PointerEvent& event) {
  if (event.IsPrimaryButton()) FinishGlide();
}

void LoopingList::OnBeginDrag(const PointerEvent& event) {
  if (!event.IsPrimaryButton()) return;
  // A glide may have begun since the press. Its end also clears _dragging, so the flag is set
  // afterwards.
  FinishGlide();
  _dragging = true;
  _pointerId = event.pointerId;
  _dragged = 0;
}

void LoopingList::OnDrag(const PointerEvent& event) {
  if (!_dragging || event.pointerId != _pointerId) return;
  // Both ends are converted to local units, so the items keep up with the pointer at any scale of
  // the canvas.
  const std::optional<Vec2> from = ScreenToLocal(Object(), event.position - event.delta);
  const std::optional<Vec2> to = ScreenToLocal(Object(), event.position);
  if (!from || !to) return;
  const float step = (*to - *from)[_axis] * Forward();
  _scroll += step;
  _dragged += step;
}

void LoopingList::OnEndDrag(const PointerEvent& event) {
  if (event.pointerId == _pointerId) _dragging = false;
}

void LoopingList::OnScroll(const PointerEvent& event) {
  _wheel += event.scrollDelta.x - event.scrollDelta.y;
  const int notches = TruncateToInt(_wheel);
  // Keeps the fraction: three turns of 0.4 make one notch and leave 0.2.
  _wheel -= notches;
  if (notches == 0 || _dragging) return;
  // Counts from the goal of a running glide, so two quick notches move two items. That glide's
  // onDone passes to the new one.
  const float heading = _glide ? _glide->from + _glide->distance : _scroll;
  StartGlide(ScrollFor(CenterPlace(heading) + notches, {}), kSnapSeconds,
             _glide ? std::move(_glide->onDone) : nullptr);
}

}  // namespace vlmr
