// The painting of the memory game: it has a level's shapes generated below its own object, in the
// painting's units, and hides the groups' colours on their backs.
#pragma once

#include <memory>
#include <vector>

#include "galleries/suprematism/rules/suprematism_settings.h"
#include "galleries/suprematism/view/button_hv.h"
#include "galleries/suprematism/view/shape_group_generators.h"
#include "galleries/suprematism/view/spr_shape.h"

namespace vlmr::ORMSK {

class OstrelinPainting final : public Component {
 public:
  explicit OstrelinPainting(const SuprematismSettings& settings);

  // Replaces the shapes, with their turns, and fills details.MemoryColors.
  void Regenerate(int seed, SuprDetails& details);
  std::vector<ShapeRecord*> Records() const;
  const std::vector<Handle<SceneObject>>& GroupRoots() const { return _groupRoots; }

  std::vector<std::shared_ptr<Suprematism::GridTrapezoidsGenerator>> ShapeGroups;
  std::vector<Handle<SprShape>> Shapes;  // By their ShapeIndex.
  // A rectangle that the painting's edges have clipped may hold too few shapes. After this many
  // such paintings, the rectangles are left whole.
  int maxClippedTries = 20;

  Signal<ButtonHV&> shapePressed, shapeClicked;

 private:
  void Clear();
  void Generate(Random& random, int nrOfShapes, Suprematism::Clipping clipping);
  void Collect(SprShape& shape);
  void Paint(const SprShape& shape, const SuprDetails& details) const;

  std::vector<Color> _colors;
  Color _noGroupColor;
  MaterialPtr _front;
  std::vector<Handle<SceneObject>> _groupRoots;
};

}  // namespace vlmr::ORMSK
