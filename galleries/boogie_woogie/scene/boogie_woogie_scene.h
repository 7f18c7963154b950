// The Boogie Woogie gallery: cubes are sent down the lanes of a painting, to come to rest on
// targets.
#pragma once

namespace vlmr {

void BuildBoogieWoogieScene();

}  // namespace vlmr
