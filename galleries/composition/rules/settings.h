// The gallery's tuning, read from data/settings/, and its simulation flag.
#pragma once

#include <string>
#include <vector>

#include "core/singletons/singleton_asset.h"
#include "core/variables/runtime_set.h"
#include "core/variables/variable.h"
#include "engine/animation/curve.h"
#include "engine/animation/ease.h"
#include "engine/storage/within.h"

namespace vlmr::CompositionRedBlueYellow {

struct CompRGBDebugSettings : SingletonAsset<CompRGBDebugSettings> {
  static constexpr auto kFile = "settings/composition_debug.json";

  bool InstallationMode = false;
  int StartRoom = 0;  // A chapter. Outside a development build it is 0; nothing calls its jump.
  bool ShowSolution = false;
  bool ShowIndices = false;
  bool ShowGridStates = false;
  bool ShowOnlyPotentialActions = true;  // Offers only lines that the target has.
  bool SkipPreLevelCommands = false;
  bool SkipPostLevelCommands = false;
  VLMR_FIELDS(InstallationMode, StartRoom, ShowSolution, ShowIndices, ShowGridStates,
              ShowOnlyPotentialActions, SkipPreLevelCommands, SkipPostLevelCommands)

  // Runs as the file is read: outside a development build, only InstallationMode survives.
  void Validate();
};

// One entry of the palette.
struct GameColor {
  std::string Name;
  Color Value;
  VLMR_FIELDS(Name, Value)

  // The shared colour of that name, which starts at Value.
  ColorVariable& Variable() const { return Asset<ColorVariable>(Name, Value); }
};

struct CompRGBVisualSettings : SingletonAsset<CompRGBVisualSettings> {
  static constexpr auto kFile = "settings/composition_visuals.json";

  std::string PlaneMaterial;  // Both name a shader.
  std::string FillerMaterial;
  // A colour's place in this list is its index everywhere in the gallery. New planes have index 0.
  std::vector<GameColor> GameColors;
  // Seconds; a move waits for its fill, which takes a negative time as none.
  float FillerDuration = 1;
  Curve FillerAnimationCurve;
  // The fill's reach, in world units, at its start and at its end; the planes take their colour
  // as it ends, whatever it reached.
  float StartRadius = 5;
  float EndRadius = 0;
  // Of the wall's texts. The wall is drawn in the order it is built, so that any depth shows
  // them alike.
  float WallInfoZPos = -0.1f;
  VLMR_FIELDS(PlaneMaterial, FillerMaterial, GameColors, FillerDuration, FillerAnimationCurve,
              StartRadius, EndRadius, WallInfoZPos)

  // Of that very asset, whatever its value. Both answer -1 for a colour that is not listed.
  int GetColorIndexForColor(const ColorVariable& color) const;
  int GetColorIndexForName(std::string_view name) const;
};

struct CompRGBVisualSetupData : SingletonAsset<CompRGBVisualSetupData> {
  static constexpr auto kFile = "settings/composition_lines.json";

  // A line's buttons are scaled by it, and at 0 have no place at all. The finest painting, 11
  // points on the first chapter's smaller canvas of 4, has cells of 0.4; the most leaves a plane of
  // one cell the least that shows a pixel of it in the smallest window (CompRGBPuzzleSetupData).
  Within<float, "0.001..0.3695"> LineThicknessWorldSpace = 0.12f;
  // World units a second; a move waits for its line. A line that would take no finite time, at 0
  // or below, is drawn at once.
  float LineAppearSpeed = 8;
  Ease LineAppearEase = Ease::Linear;
  // Depths in world units, within a painting, whose canvas lies at 0; nearer is lower. From the
  // camera: the frame's strips, then the lines, the fill and the planes, and then the canvas
  // (Validate). Each is drawn in front of what lies behind it by at least kLeastDepthGap; a line
  // may share the fill's depth and the planes the canvas's, since those are made first.
  float PlaneZPos = -0.02f;
  float LinePosZ = -0.06f;
  float FillerPlaneZPos = -0.04f;
  VLMR_FIELDS(LineThicknessWorldSpace, LineAppearSpeed, LineAppearEase, PlaneZPos, LinePosZ,
              FillerPlaneZPos)

  // A painting's frame, whose strips around a lozenge hide the ends of its lines.
  static constexpr float kFrameZ = -0.14f;
  static constexpr float kCanvasZ = 0;
  // The screen takes depths nearer than 1/16384 as one, and draws them in the order they were
  // made: the planes, redrawn, would then cover the lines. This is twice that.
  static constexpr float kLeastDepthGap = 1.0f / 8192;

  // Out of that order, the three depths keep their defaults.
  void Validate();
};

struct ColorSOSet : RuntimeSet<Handle<ColorVariable>> {
  Handle<ColorVariable> baseColor;

  // 0 without a base colour, and -1 when it is not among the items.
  int GetBaseColorIndex() const;
};
using ColorSOSetSet = RuntimeSet<Handle<ColorSOSet>>;

// While IsSimulation holds, moves change only the model and finish at once, and only valid colour
// moves are offered.
class CompRGBGlobalData {
 public:
  static bool IsSimulation() { return Service<CompRGBGlobalData>()._isSimulation; }

 private:
  friend class Simulation;
  bool _isSimulation = false;
};

// Sets IsSimulation for as long as it lives, which must not be across a wait.
class Simulation {
 public:
  Simulation() : _before(std::exchange(Service<CompRGBGlobalData>()._isSimulation, true)) {}
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;
  ~Simulation() { Service<CompRGBGlobalData>()._isSimulation = _before; }

 private:
  bool _before;
};

}  // namespace vlmr::CompositionRedBlueYellow
