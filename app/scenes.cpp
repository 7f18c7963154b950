/*
 * Ties the name of each scene to the function that builds it; a scene is loaded by that name, as
 * in LoadScene("FrontDesk"), and the name need not resemble the builder's, so renaming one breaks
 * the callers that use it.
 */
#include "app/scenes.h"

#include "galleries/boogie_woogie/scene/boogie_woogie_scene.h"
#include "galleries/city_grid/scene/city_grid_scene.h"
#include "galleries/composition/scene/composition_scene.h"
#include "galleries/red_tree/scene/red_tree_scene.h"
#include "galleries/suprematism/scene/suprematism_scene.h"
#include "shell/front_desk/front_desk_scene.h"
#include "shell/title/title_scene.h"

namespace vlmr {

std::vector<SceneDefinition> MuseumScenes() {
  return {
      {"Title", BuildTitleScene},
      {"FrontDesk", BuildFrontDeskScene},
      {"CompositionRedBlueYellow", BuildCompositionScene},
      {"DarIrovUved", BuildCityGridScene},
      {"ZeduzeDuraru", BuildBoogieWoogieScene},
      {"Suprematism", BuildSuprematismScene},
      {"Tree", BuildRedTreeScene},
  };
}

}  // namespace vlmr
