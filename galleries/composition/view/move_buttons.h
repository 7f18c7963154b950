// What a player taps on the painting to make a move.
#pragma once

#include "engine/render/line_renderer.h"
#include "galleries/composition/rules/moves.h"

namespace vlmr {
class Button3D;
class SceneObject;
class SpriteRenderer;
}  // namespace vlmr

namespace vlmr::CompositionRedBlueYellow {

class CompRGBPaintingView;

// Performs the action, once. A line's button takes a cell of the grid, and a colour's its plane.
Button3D& CreateButton3D(const CompRGBPuzzleMove& move, ActionPtr puzzleAction,
                         CompRGBPaintingView& view);

// The line that the action would draw in that direction. The caller destroys it.
LineRenderer& CreatePreviewLine(const CompRGBLineAction& puzzleAction, CompRGBPaintingView& view,
                                Vec2i direction);

// A new child, that many units wide, with the move's sign: an arrow, a drop or a ring of paint.
SpriteRenderer& AddMoveSign(SceneObject& parent, const CompRGBPuzzleMove& move, float size);

}  // namespace vlmr::CompositionRedBlueYellow
