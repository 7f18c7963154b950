// Aids for tuning the trees, which the settings switch on in a development build.
#pragma once

#include "galleries/red_tree/play/red_tree_manager.h"

namespace vlmr::RedTree {

// Draws every piece of the offspring as a hairline, branches that were dropped included. The
// creator then keeps the pieces of a tree that stands, as does the panel.
void AddSkeletonLines(TreeCreator& creator);
// Buttons for the creator's single steps, shown while a tree grows.
void AddTreeDebugPanel(SceneObject& hud, RedTreeManager& manager, TreeCreator& creator);

}  // namespace vlmr::RedTree
