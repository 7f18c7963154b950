// Turns a stroke into a tree: the stroke and a foot below it become the trunk, and while that is
// being painted the offspring grow unseen, a few milliseconds each frame. Then they are painted
// too.
#pragma once

#include <deque>

#include "core/singletons/scene_singleton.h"
#include "galleries/red_tree/rules/tree_game_data.h"
#include "galleries/red_tree/view/tree_painter.h"

namespace vlmr::RedTree {

class TreeCreator final : public SceneSingleton<TreeCreator> {
 public:
  // The generator must outlive it, and nothing else may draw from it while a tree grows.
  TreeCreator(const TreeSettings& settings, TreePainter& painter, Random& random)
      : _settings(settings), _painter(painter), _random(random) {}

  void SetTreeCreatorParameters(const TreeAuctionDetails& details) { _crown = details.GetCrown(); }
  // At least two points, in the world.
  void GenerateAndDrawTree(std::vector<Vec2> lineDrawingPoints);
  // Abandons the tree, however far it has got.
  void Reset();
  bool AllTreesAreGenerated() const;

  const Skeleton& Trunk() const { return _trunk; }
  const std::deque<Tree>& Trees() const { return _trees; }

  // The steps one by one, for the debug panel. The trunk then gets a curved foot.
  void RebuildTrunk();
  void RegrowOffspring();
  void RedrawOffspring();

  Signal<> onTreeFullyGrown;
  Handle<SceneObject> paintingMinTransform, paintingMaxTransform;  // The canvas's corners.
  bool waitsAFrameFirst = false;
  // Whether the offspring keep their pieces once they are drawn, for the debug aids that read
  // them. A crown may hold millions of them, which nothing else reads after its reveal.
  bool keepsBones = false;

 private:
  Task<> GrowTree();
  Task<> GenerateOffspringTrees();
  Task<> DrawOffspringTrees();
  Task<> FinishTree();

  TreeSettings _settings;
  Handle<TreePainter> _painter;
  Random& _random;
  Crown _crown;
  std::vector<Vec2> _lineDrawingPoints;  // Without the foot.
  Skeleton _trunk;
  std::deque<Tree> _trees;
};

}  // namespace vlmr::RedTree
