// Puts the HUD together, and keeps it and the cameras fitted around the painting: the counters and
// the buttons stand to its left and right, or in an upright window above and below it.
#pragma once

#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "galleries/boogie_woogie/play/zeduze_duraru_painting.h"
#include "galleries/boogie_woogie/view/bw_hud.h"

namespace vlmr::ZeduzeDuraru {

struct Shots {
  VirtualCamera &play, &story, &lesson;
};

struct Hud {
  BWHUDRoot& root;
  Button &undo, &restart, &overlays, &hint, &nextLevel;
  SceneObject& restartPrompt;  // A hand that taps the restart button; inactive.
};

// The counters follow the board, and are written in that colour.
Hud AddHud(ZeduzeDuraruPainting& board, ColorVariable& inkColor, const Shots& shots);

}  // namespace vlmr::ZeduzeDuraru
