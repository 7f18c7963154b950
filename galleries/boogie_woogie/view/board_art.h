// The templates of everything that stands or moves on a painting.
#pragma once

#include "engine/scene/template.h"
#include "galleries/boogie_woogie/view/crossing.h"
#include "galleries/boogie_woogie/view/target_block.h"

namespace vlmr::ZeduzeDuraru {

// One of the pictures in data/art/boogie_woogie/.
Sprite BoardSprite(std::string_view name);
// A new child that draws the sprite, or a plain square, one unit wide.
SpriteRenderer& AddUnitSprite(SceneObject& parent, std::string name, Sprite sprite = {},
                              Color color = kWhite, Vec3 position = {});

// With guidance overlays for the sides on which a lane joins it.
Template<Crossing> CrossingTemplate(std::vector<Direction> laneSides);
Template<VictoryObstacle> VictoryTemplate();
Template<TargetBlock> BorderTemplate(Color blank);

// One unit wide, and facing right. At night it has its lights on.
Template<> SnakeHeadTemplate(MaterialPtr material, bool night);
void SwitchLightsOff(SceneObject& head);

}  // namespace vlmr::ZeduzeDuraru
