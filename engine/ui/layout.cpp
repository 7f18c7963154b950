/*
 * Collects objects whose layout has changed and arranges the trees they belong to, in the frame's
 * layout phase or at once through UpdateLayout. A mark climbs through parents with controllers to
 * a layout root; the queue sorts the roots by depth and settles them from the outside in. Within a
 * tree, parents are arranged before children, first for widths and then for heights. Controllers
 * ask MeasureLayout for sizes, which merges the wishes of an object's sources by priority. Marks
 * made while a tree is being settled either repeat its pass or wait in the queue for another
 * round.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

namespace {

// One of an object's three sizes, as its sources bid for it.
class Bid {
 public:
  // A higher priority replaces the size even with a smaller one: after 100 and 80 at priority 0
  // the bid is 100, and 64 at priority 1 makes it 64. A missing size leaves the bid alone.
  void Offer(std::optional<float> size, int priority) {
    if (!size || priority < _priority) return;
    _size = priority > _priority ? *size : std::max(_size, *size);
    _priority = priority;
  }
  float Size() const { return _size; }

 private:
  float _size = 0;
  // The lowest possible value, so that the first real offer counts whatever its priority. Without
  // any offer the size stays 0.
  int _priority = std::numeric_limits<int>::min();
};

LayoutController* AsController(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<LayoutController*>(&component) : nullptr;
}

bool HasController(const SceneObject& object) {
  const auto components = object.Components();
  return std::any_of(components.begin(), components.end(),
                     [](const auto& component) { return AsController(*component); });
}

// A change can reach upwards for as long as each parent has a controller.
SceneObject& LayoutRootOf(SceneObject& object) {
  SceneObject* parent = object.Parent();
  return parent && HasController(*parent) ? LayoutRootOf(*parent) : object;
}

int DepthOf(const SceneObject& object) {
  return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

void RunControllers(SceneObject& object, Axis axis, bool placingChildren) {
  // Goes by index and reads the count anew, so no iterator is held while Arrange runs.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    LayoutController* controller = AsController(*object.Components()[i]);
    if (!controller || controller->PlacesChildren() != placingChildren) continue;
    RunGuarded(object.Name(), [&] { controller->Arrange(axis); });
  }
}

// Stops at plain rectangles: what lies below them marks itself if it is resized.
void ArrangeTree(SceneObject& object, Axis axis) {
  // Fitters change the object's own size, which the controllers that place children then divide
  // up.
  RunControllers(object, axis, false);
  RunControllers(object, axis, true);
  const bool controlled = HasController(object);
  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = object.Child(i);
    // A plain child of a controlled object is still entered, which reaches controllers one level
    // below it.
    if (child.IsActiveSelf() && (controlled || HasController(child))) ArrangeTree(child, axis);
  }
}

class LayoutQueue : public Trackable {
 public:
  LayoutQueue() { Engine::Current().On(FramePhase::Layout).Connect(*this, &LayoutQueue::Run); }

  void Mark(SceneObject& object) {
    // A mark inside the tree being settled asks for its second pass; queueing it would settle the
    // whole tree again in the next round.
    if (_root && &LayoutRootOf(object) == _root) {
      _rootChanged = true;
    } else if (_marked.empty() || _marked.back() != &object) {
      // This filters only immediate repeats; CollectRoots removes the rest once they are resolved
      // to roots.
      _marked.emplace_back(object);
    }
  }

  void Run() {
    // A controller may call UpdateLayout from within a pass. Going on would rebuild _roots while
    // the loop below walks through it.
    if (_root) return;
    for (int round = 0; round < kMaxRounds && !_marked.empty(); ++round) {
      CollectRoots();
      for (const auto& [depth, root] : _roots) Settle(*root);
    }
  }

 private:
  // Each round can uncover layouts nested one level deeper; any left over wait for the next frame.
  static constexpr int kMaxRounds = 8;

  // Outer layouts first, each once.
  void CollectRoots() {
    _roots.clear();
    for (const Handle<SceneObject>& object : _marked) {
      // Between the mark and the pass an object may have been destroyed or switched off.
      if (!object || !object->IsActiveInHierarchy()) continue;
      SceneObject& root = LayoutRootOf(*object);
      _roots.emplace_back(DepthOf(root), &root);
    }
    // Emptied before anything is settled, so marks made during this round form the next one.
    _marked.clear();
    std::sort(_roots.begin(), _roots.end());
    // Sorting has put equal pairs side by side, which unique relies on.
    _roots.erase(std::unique(_roots.begin(), _roots.end()), _roots.end());
  }

  // A second pass serves widths that follow heights. There is no third, so that controllers which
  // disagree cannot keep each other busy.
  void Settle(SceneObject& root) {
    _root = &root;
    _rootChanged = true;
    // The flag is read and cleared in one step: the first pass always runs, the second only if the
    // first caused a mark.
    for (int pass = 0; pass < 2 && std::exchange(_rootChanged, false); ++pass) {
      ArrangeTree(root, kHorizontal);
      ArrangeTree(root, kVertical);
    }
    _root = nullptr;
  }

  std::vector<Handle<SceneObject>> _marked;
  std::vector<std::pair<int, SceneObject*>> _roots;
  SceneObject* _root = nullptr;  // Of the pass that is running.
  bool _rootChanged = false;
};

}  // namespace

LayoutSizes MeasureLayout(const SceneObject& object, Axis axis) {
  Bid min;
  Bid preferred;
  Bid flexible;
  for (const auto& component : object.Components()) {
    auto* source = dynamic_cast<LayoutSource*>(component.get());
    if (!source || !component->IsActiveAndEnabled()) continue;
    const SizeWish wish = source->Measure(axis);
    const int priority = source->LayoutPriority();
    min.Offer(wish.min, priority);
    preferred.Offer(wish.preferred, priority);
    flexible.Offer(wish.flexible, priority);
  }
  // A minimum above the preferred size lifts it: 80 and 50 give 80 and 80.
  return {min.Size(), std::max(min.Size(), preferred.Size()), flexible.Size()};
}

void MarkLayoutDirty(SceneObject& object) {
  if (object.IsActiveInHierarchy()) Service<LayoutQueue>().Mark(object);
}

void UpdateLayout() { Service<LayoutQueue>().Run(); }

void LayoutController::SetDirty() {
  if (IsActiveAndEnabled()) MarkLayoutDirty(Object());
}

// Marks directly, because SetDirty does nothing unless the controller is active and enabled.
void LayoutController::OnDisable() { MarkLayoutDirty(Object()); }

void LayoutElement::SetWish(Axis axis, SizeWish wish) {
  _wishes[axis] = wish;
  MarkLayoutDirty(Object());
}

void LayoutElement::OnEnable() { MarkLayoutDirty(Object()); }

void LayoutElement::OnDisable() { MarkLayoutDirty(Object()); }

// The mark is on the object itself, but it climbs to the parent's group, which then places its
// children with or without this one.
void IgnoreLayout::OnEnable() { MarkLayoutDirty(Object()); }

void IgnoreLayout::OnDisable() { MarkLayoutDirty(Object()); }

}  // namespace vlmr
