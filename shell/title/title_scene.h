// The title: the first scene of the game, and the one to which a kiosk returns.
#pragma once

namespace vlmr {

void BuildTitleScene();

}  // namespace vlmr
