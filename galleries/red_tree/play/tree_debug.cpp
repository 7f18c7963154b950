/*
 * Two debugging aids for the tree: lines drawn over the paint along the offspring's skeletons, and
 * a panel whose buttons repeat single steps of the growth. Both make the creator keep the
 * offspring's pieces, which it would otherwise let go of after the reveal.
 */
#include "galleries/red_tree/play/tree_debug.h"

#include "engine/render/draw_list.h"
#include "engine/ui/layout_group.h"
#include "shell/look/widgets.h"

namespace vlmr::RedTree {
namespace {

constexpr float kHairline = 0.015f;
constexpr Color kRootColor{0, 1, 0, 1};

class SkeletonLines final : public Renderer {
 public:
  explicit SkeletonLines(TreeCreator& creator) : _creator(creator) { SetSortingOrder(kOverPaint); }

  Bounds LocalBounds() const override { return {{-kCanvasSize, 0}, {kCanvasSize, 0}}; }
  void Draw(DrawList& list) override {
    for (const Tree& tree : _creator->Trees()) {
      const auto& pieces = tree.Bones().branchPieces;
      // The first piece is the root and has no parent to be joined to, so it gets a short line
      // backwards along its own direction.
      DrawLine(list, pieces[0].pos, pieces[0].pos - pieces[0].dir * kMinPointDistance, kRootColor);
      for (const BranchPiece& piece : std::ranges::subrange(pieces.begin() + 1, pieces.end())) {
        DrawLine(list, piece.pos, pieces[piece.parent].pos, piece.DrawColor());
      }
    }
  }

 private:
  static void DrawLine(DrawList& list, Vec3 from, Vec3 to, Color color) {
    // At right angles to the line within the canvas plane. For a line along x this is (0, -0.015,
    // 0), which makes the strip 0.03 wide.
    const Vec3 aside = Normalized(Cross(to - from, Vec3(0, 0, 1))) * kHairline;
    // The corners alternate between the two sides, as a strip needs to fill the whole rectangle.
    const Vertex pairs[] = {{from - aside, {}, color},
                            {from + aside, {}, color},
                            {to - aside, {}, color},
                            {to + aside, {}, color}};
    list.AddStrip(pairs);
  }

  Handle<TreeCreator> _creator;
};

}  // namespace

void AddSkeletonLines(TreeCreator& creator) {
  creator.keepsBones = true;
  creator.Object().AddChild("SkeletonLines").Add<SkeletonLines>(creator);
}

void AddTreeDebugPanel(SceneObject& hud, RedTreeManager& manager, TreeCreator& creator) {
  creator.keepsBones = true;  // For its redraw.
  SceneObject& panel = AddRect(hud, "TreeDebugPanel", Docked(Edge::Bottom, kButtonHeight)).Object();
  // Hidden at first, since the signal below tells only of later changes.
  panel.SetActive(false);
  panel.Add<Row>(LineStyle{.spacing = 12});
  // The order matters: Trunk clears the crown, Offspring Gen grows it without painting, and
  // Offspring Mesh does nothing until all offspring are grown.
  for (const auto& [name, step] : {std::pair("Trunk", &TreeCreator::RebuildTrunk),
                                   std::pair("Offspring Gen", &TreeCreator::RegrowOffspring),
                                   std::pair("Offspring Mesh", &TreeCreator::RedrawOffspring)}) {
    Button& button = AddButton(panel, name, Centered({200, kButtonHeight}));
    AddText(button.Face().Object(), "Label", name, kButtonStyle);
    button.clicked.Connect(creator, step);
  }
  manager.stateChanged.Connect(
      panel, [&panel](GameState state) { panel.SetActive(state == GameState::TreeGrowing); });
}

}  // namespace vlmr::RedTree
