/*
 * Makes a level's shapes from a seed and prepares them for play. Each try clears the last one,
 * lets the generators build their groups, and collects the shapes with an index and a button. Once
 * a try is kept, MemoryRules deals the groups into the shapes' records, and Paint turns the result
 * into back colours. The tries and the deal draw from one shared Random.
 */
#include "galleries/suprematism/view/ostrelin_painting.h"

#include "engine/render/mesh_renderer.h"
#include "galleries/suprematism/rules/memory_rules.h"
#include "galleries/suprematism/view/color_modes.h"

namespace vlmr::ORMSK {

using Suprematism::Clipping;

OstrelinPainting::OstrelinPainting(const SuprematismSettings& settings)
    : _colors(settings.Colors),
      _noGroupColor(settings.NoGroupColor),
      _front(Suprematism::CreateFaceMaterial(settings.FrontColor)) {
  for (const Suprematism::TrapezoidSettings& generator : settings.Generators) {
    ShapeGroups.push_back(std::make_shared<Suprematism::GridTrapezoidsGenerator>(generator));
  }
}

void OstrelinPainting::Regenerate(int seed, SuprDetails& details) {
  Random& random = SharedRandom();
  // Seeded once, before the loop: seeding in each try would repeat the same clipped painting.
  random.Seed(seed);
  // With the default of 20, tries 0 to 19 are clipped and try 20 is not. That last one is kept
  // however many shapes it holds.
  for (int tries = 0; tries <= maxClippedTries; ++tries) {
    Clear();
    Generate(random, details.NrOfShapes,
             tries < maxClippedTries ? Clipping::ToPainting : Clipping::None);
    if (std::ssize(Shapes) >= details.NrOfShapes) break;
  }
  // Paint looks colours up by the indices and the MemoryColors that the deal writes, so it has to
  // follow.
  MemoryRules::DealGroups(random, details, Records(), static_cast<int>(_colors.size()));
  for (const auto& shape : Shapes) Paint(*shape, details);
}

std::vector<ShapeRecord*> OstrelinPainting::Records() const {
  std::vector<ShapeRecord*> records;
  records.reserve(Shapes.size());
  // These point at the shapes themselves, so what is written through them lands in the shapes. The
  // next Regenerate makes them stale.
  for (const auto& shape : Shapes) records.push_back(&*shape);
  return records;
}

void OstrelinPainting::Clear() {
  // The objects last until the end of the frame, in which a turn could still finish.
  for (const auto& shape : Shapes) shape->CancelTurn();
  for (const auto& root : _groupRoots) Suprematism::DestroyAtOnce(*root);
  Shapes.clear();
  _groupRoots.clear();
}

void OstrelinPainting::Generate(Random& random, int nrOfShapes, Clipping clipping) {
  for (const auto& generator : ShapeGroups) {
    SceneObject& root = generator->GenerateGroup(
        random, {.NrOfShapesToGenerate = nrOfShapes, .clipping = clipping});
    root.SetParent(&Object());
    _groupRoots.emplace_back(root);
    for (SprShape* shape : root.GetAllInChildren<SprShape>()) Collect(*shape);
  }
}

void OstrelinPainting::Collect(SprShape& shape) {
  // Replaces the generator's number, which starts at 0 in each group, by the place in Shapes.
  // After a first group of 5, the next group's first shape gets 5.
  shape.ShapeIndex = static_cast<int>(Shapes.size());
  Shapes.emplace_back(shape);
  auto& button = shape.Object().Add<ButtonHV>();
  button.OnButtonDown.Connect(*this, [this](ButtonHV& pressed) { shapePressed.Emit(pressed); });
  button.OnButtonClick.Connect(*this, [this](ButtonHV& clicked) { shapeClicked.Emit(clicked); });
}

void OstrelinPainting::Paint(const SprShape& shape, const SuprDetails& details) const {
  const Color back =
      shape.MemoryGroupIndex == kNoGroup
          ? _noGroupColor
          : _colors[details.MemoryColors[shape.MemoryGroupIndex][shape.MemoryGroupTileIndex]];
  // All shapes share one front, so a closed shape does not give its group away; the back is a new
  // material for each.
  shape.Object().Get<MeshRenderer>()->SetMaterials({_front, Suprematism::CreateFaceMaterial(back)});
}

}  // namespace vlmr::ORMSK
