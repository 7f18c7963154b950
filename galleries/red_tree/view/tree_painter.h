// Paints skeletons as branches that grow: each reveals a few more segments at a time, and sets its
// side branches off as it passes their joints. The branches are its object's children.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/task.h"
#include "galleries/red_tree/rules/branch_strip.h"
#include "galleries/red_tree/view/tree_picture.h"

namespace vlmr::RedTree {

class TreePainter final : public Component {
 public:
  TreePainter(const TreeSettings& settings, MaterialPtr treeMaterial)
      : _settings(settings), _treeMaterial(std::move(treeMaterial)) {}

  // A skeleton must stay as it is while IsDrawing.
  void DrawTrunkGroundAndLine(const Skeleton& trunk);
  void DrawTrunkOffspring(const Skeleton& tree, Color color);
  bool IsDrawing() const { return _branchesToGenerate > 0; }
  // The tree is whole and stays as it is until Reset, so the screen may show it as a picture.
  void Stand();
  // Without a picture, the wood is always shown as it is.
  bool ShowsPicture() const { return !picture || picture->Shows(); }
  // Stops, and takes all branches away.
  void Reset();

  Handle<TreePicture> picture;

 private:
  // What all branches of one tree have in common.
  struct Manner {
    const Skeleton* skeleton;
    MaterialPtr material;
    const Curve* thickness;
    float deltaGrow;
    int segmentStep;
    bool isTrunk;
  };

  void DrawBranchMeshesFromRoot(const Manner& manner, int root, float parentZ);
  Task<> DrawBranchMeshAnimated(Manner manner, const Branch* branch, float z);

  TreeSettings _settings;
  MaterialPtr _treeMaterial;
  int _branchesToGenerate = 0;
  // What every reveal lays out before its renderer takes it, kept apart from the thousands of
  // reveals of a crown.
  std::vector<CrossSection> _sections;
};

}  // namespace vlmr::RedTree
