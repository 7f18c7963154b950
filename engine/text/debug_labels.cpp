/*
 * Shows labels from a pool that grows as needed. ShowDebugLabel takes the next label and
 * overwrites its place, style, text and colour. When the next frame begins, the labels in use are
 * hidden rather than destroyed, so the same objects can be handed out again.
 */
#include "engine/text/debug_labels.h"

#include "engine/render/draw_group.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace vlmr {
namespace {

constexpr int kSortingOrder = 32000;

// Hands out texts from a pool, and takes them all back when the next frame begins.
class DebugLabels : public Trackable {
 public:
  DebugLabels() { Engine::Current().On(FramePhase::Begin).Connect(*this, &DebugLabels::HideAll); }

  Text& Next() {
    if (!_root) CreateRoot();
    if (_used == _labels.size()) _labels.emplace_back(_root->AddChild("Label").Add<Text>());
    Text& label = *_labels[_used++];
    // Undoes HideAll, which left a reused label with no visible characters.
    label.SetVisibleCharacters(Text::kAllCharacters);
    return label;
  }

 private:
  void CreateRoot() {
    _root = CreateObject("DebugLabels");
    DrawGroup& group = _root->Add<DrawGroup>();
    group.overlay = true;
    group.sortingOrder = kSortingOrder;
    // This runs again once an earlier root has gone with its scene. The old handles and count
    // belonged to that root's children, so both start afresh.
    _labels.clear();
    _used = 0;
  }

  void HideAll() {
    while (_root && _used > 0) _labels[--_used]->SetVisibleCharacters(0);
  }

  Handle<SceneObject> _root;  // Goes with its scene.
  std::vector<Handle<Text>> _labels;
  std::size_t _used = 0;
};

}  // namespace

void ShowDebugLabel(Vec2 screenPoint, std::string_view text, float size, Color color,
                    TextAlign align) {
  Text& label = Service<DebugLabels>().Next();
  label.Object().SetLocalPosition(Vec3(screenPoint, 0));
  label.SetStyle({.size = size, .align = align, .markup = false});
  label.SetText(text);
  label.SetColor(color);
}

}  // namespace vlmr
