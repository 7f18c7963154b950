// Furnishes the sliding wall for auctions: its icons, the list, the money panels, the buttons at
// the end of a sale, and the full-screen view.
#pragma once

#include "galleries/red_tree/play/red_tree_manager.h"
#include "shell/menus/ui_wrapper.h"

namespace vlmr::RedTree {

// The manager must have its easel and its menu already. It gets its wall and its results panel.
void AddAuctionWall(RedTreeManager& manager, UIWrapper& ui);

}  // namespace vlmr::RedTree
