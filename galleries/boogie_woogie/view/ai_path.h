// One cube: a head, and a tile of tail for every other cell of its path. The path is known before
// it moves. The cube only animates, and writes itself into the runtime grid or out of it on
// request.
#pragma once

#include "core/variables/variable.h"
#include "galleries/boogie_woogie/view/board_pieces.h"

namespace vlmr::ZeduzeDuraru {

class AiPath final : public Trackable {
 public:
  // The model and the duration must outlast it. The duration is read at the start of every step.
  AiPath(BWPaintingModel& model, BoardPieces& pieces, Vec2i pathEntrance, CubeRun run,
         const FloatVariable& moveOneTileDuration);
  AiPath(const AiPath&) = delete;
  AiPath& operator=(const AiPath&) = delete;
  ~AiPath() override;

  // Draws the tail's colours, and makes the hidden visuals.
  void UpdateSnakeColors(Random& random);

  Task<> StartMovingIn();
  bool IsAnimating() const { return _isAnimating; }
  // A step under way is completed, but a victory that it would have reached no longer counts.
  void FinishAnimating() { _isAnimating = false; }

  int Count() const { return static_cast<int>(_run.path.size()); }
  // None when it could not enter.
  SceneObject* GetSnakeHead() const;
  Vec2i HeadCell() const;
  // The cell under the head if the run ends there, and kStopCell while it has further to go.
  Vec2i RestingCell() const;

  void AddSnakeToGrid();
  void ReverseRuntime();
  void FadeOut(float fadeOutDuration, bool fadeOutWoogie);
  void Show(bool show);
  // Counted from the end of the tail; the head is the last. Nothing happens without visuals.
  void ShowBlock(int blockIndex, bool show);
  // Shows the crossings on its path again.
  void RedrawDestroyedCrossings();
  // Lets the head go: it stays where it is, and no longer moves with the painting.
  static void OnCrossingAnimationCompleted(SceneObject& snakeHead);
  // Leaves it without a path or visuals; a run under way ends after its present step.
  void Clear();

  Signal<TileState> headPassed;  // With the obstacle met, or None on plain road.

 private:
  struct TailTileVisualData {
    TileState State;  // Its colour.
    Handle<SceneObject> Visual;
  };

  bool HasTail() const { return _model.Details().snakeHasTail; }
  Vec2i CellAt(int pathIndex) const { return _run.path[pathIndex].GridPos; }
  Direction DirectionInto(int pathIndex) const;
  TileState DrawTailColor(int pathIndex, Random& random) const;
  // The first path cell that the resting cube covers.
  int FirstCoveredIndex() const { return HasTail() ? 0 : std::max(Count() - 1, 0); }

  void ShowCrossings(int firstPathIndex, bool show);

  Tween MoveOnto(SceneObject& visual, int pathIndex, float seconds);
  void StepTailTile(const TailTileVisualData& tile, int pathIndex, float seconds);
  // Answers how long it stays there, in stays at a crossing.
  int StepHead(int pathIndex, float seconds);
  void OnHeadArrived(int pathIndex);
  void PlayCrossingDirAnimation(int crossingIndex);
  void PlayVictoryAnimation(int pathIndexVictory);
  void PlayTunnelAnimation(int pathIndex, bool comingOut);

  BWPaintingModel& _model;
  Handle<BoardPieces> _pieces;
  Vec2i _pathEntrance;
  CubeRun _run;
  const FloatVariable& _tileStepDuration;

  Handle<SceneObject> _parent;
  std::vector<TailTileVisualData> _visualData;  // The head is the last.
  MaterialPtr _snakeMaterial = Material::Create();
  std::vector<Tween> _stepTweens;  // Completed before the next step, however long a frame is.
  int _headIndex = -1;             // The path cell that the head is on, or moving onto.
  bool _isAnimating = false;
};

}  // namespace vlmr::ZeduzeDuraru
