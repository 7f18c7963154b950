// The recipes for all that stands in the city. Lengths are cells.
#pragma once

#include "galleries/city_grid/play/player.h"
#include "galleries/city_grid/view/grid_visual.h"
#include "galleries/city_grid/view/lane_builder.h"
#include "galleries/city_grid/view/letter.h"

namespace vlmr::DarIrovUved {

Template<NYCGridVisual> GridVisualTemplate();
Template<> WallTemplate();
Template<NYCWord> WordTemplate();
Letter& BuildLetter(SceneObject& object);
Template<> CarTemplate();
Template<LaneBuilder> LaneBuilderTemplate();
Template<Renderer> LaneBlockTemplate();
NYCPlayer& BuildPlayer(SceneObject& object);

}  // namespace vlmr::DarIrovUved
