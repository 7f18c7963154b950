// The Red Tree gallery: draw one stroke, watch a tree grow from it, and sell the paintings you
// keep.
#pragma once

namespace vlmr {

void BuildRedTreeScene();

}  // namespace vlmr
