#include "galleries/red_tree/play/tree_creator.h"

#include "engine/audio/sound.h"
#include "engine/base/log.h"
#include "engine/scene/time_slice.h"
#include "engine/scene/world.h"
#include "galleries/red_tree/view/red_tree_settings.h"

namespace vlmr::RedTree {

void TreeCreator::GenerateAndDrawTree(std::vector<Vec2> lineDrawingPoints) {
  Reset();
  _lineDrawingPoints = std::move(lineDrawingPoints);
  StartRoutine(GrowTree());
}

void TreeCreator::Reset() {
  StopAllRoutines();
  _painter->Reset();
  _trees.clear();
}

bool TreeCreator::AllTreesAreGenerated() const {
  return static_cast<int>(_trees.size()) == _crown.nrOfTrunkOffsprings &&
         (_trees.empty() || !_trees.back().IsGrowing());
}

Task<> TreeCreator::GrowTree() {
  SetGlobalParameter("TrunkEnd", 0, ParameterChange::Jump);
  if (waitsAFrameFirst) co_await NextFrame();
  std::vector<Vec2> points = _lineDrawingPoints;
  ReverseGenerateTrunk(points, paintingMinTransform->Position().y, _settings, _random);
  _trunk = BuildTrunk(points, _settings);
  _painter->DrawTrunkGroundAndLine(_trunk);
  PlayOneShot(RedTreeSettings::Instance().GrowSFX);

  co_await GenerateOffspringTrees();
  co_await WaitUntil([this] { return !_painter->IsDrawing(); });
  co_await FinishTree();
}

// Each starts in a frame of its own.
Task<> TreeCreator::GenerateOffspringTrees() {
  OffspringPlanter planter(_trunk, _crown, _settings);
  for (int i = 0; i < _crown.nrOfTrunkOffsprings; ++i) {
    TimeSlice slice(_settings.MaxMillisecondsBeforeYield);
    const auto outOfTime = [&] { return slice.IsOver(); };
    Tree& tree = _trees.emplace_back(planter.PlantNext(_random));
    // A pass may end inside a slice or go on in the next frame where the slice ran out.
    for (tree.GrowUntil(outOfTime); tree.IsGrowing(); tree.GrowUntil(outOfTime)) {
      co_await slice.NextFrameIfOver();
    }
    co_await NextFrame();
  }
}

Task<> TreeCreator::FinishTree() {
  co_await DrawOffspringTrees();
  SetGlobalParameter("TrunkEnd", 1);
  co_await WaitUntil([this] { return !_painter->IsDrawing(); });
  _painter->Stand();
  onTreeFullyGrown.Emit();
  if (keepsBones) co_return;
  // Once the screen shows the picture of the tree, past the heaviest frames of its reveal, one
  // offspring a frame: each may keep millions of bytes, which are given back to the system.
  co_await WaitUntil([this] { return _painter->ShowsPicture(); });
  for (Tree& tree : _trees) {
    tree.LetGoOfBones();
    TheWorld().heapLetGo.Emit();
    co_await NextFrame();
  }
}

// All are cut, a few milliseconds each frame, before any is drawn. Each then starts to be drawn in
// a frame of its own, as a long first branch takes milliseconds to lay out.
Task<> TreeCreator::DrawOffspringTrees() {
  std::vector<bool> rooted;
  TimeSlice slice(_settings.MaxMillisecondsBeforeYield);
  const auto outOfTime = [&] { return slice.IsOver(); };
  for (Tree& tree : _trees) {
    BranchCutter cutter = tree.Cutter();
    while (!cutter.CutUntil(outOfTime, _random)) co_await slice.NextFrameIfOver();
    rooted.push_back(cutter.HasRoot());
  }

  const auto last = static_cast<float>(std::max(_crown.nrOfTrunkOffsprings - 1, 1));
  float place = 0;
  for (std::size_t i = 0; i < _trees.size(); ++i) {
    co_await NextFrame();
    const float grey = _settings.ColorFalloffCurve.Evaluate(place++ / last);
    if (rooted[i]) {
      _painter->DrawTrunkOffspring(_trees[i].Bones(), {grey, grey, grey, 1});
    } else {
      LogError("No root for offspring????");
    }
  }
}

void TreeCreator::RebuildTrunk() {
  Reset();
  std::vector<Vec2> points = _lineDrawingPoints;
  GenerateBezierFoot(points, paintingMinTransform->Position(), paintingMaxTransform->Position(),
                     _settings, _random);
  _trunk = BuildTrunk(points, _settings);
  _painter->DrawTrunkGroundAndLine(_trunk);
}

void TreeCreator::RegrowOffspring() {
  Reset();
  _painter->DrawTrunkGroundAndLine(_trunk);
  StartRoutine(GenerateOffspringTrees());
}

void TreeCreator::RedrawOffspring() {
  if (!AllTreesAreGenerated()) return;
  StopAllRoutines();
  _painter->Reset();
  _painter->DrawTrunkGroundAndLine(_trunk);
  StartRoutine(FinishTree());
}

}  // namespace vlmr::RedTree
