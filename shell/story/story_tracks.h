// Timeline tracks for story sequences: words, pauses and fades.
//
//   timeline.AddTrack<TextControlTrack>(caption).Add({0, 4}, {"Story/Dawn", true});
//   timeline.AddTrack<VisibilityControlTrack>(card).Add({0, 4, 0.5f, 0.5f}, {.isUI = true});
//   timeline.AddTrack<TimelinePlayControlTrack>(player).Add({3, 0.1f}, {controller});
//   continueButton.clicked.Connect(controller, &TimelineController::ActivateTimeline);
#pragma once

#include <string>

#include "engine/animation/timeline.h"
#include "engine/scene/scene_object.h"

namespace vlmr {

class Text;

struct TextControlAsset {
  std::string text = "Timeline Sample Text";
  bool textIsLocalizationTerm = false;
};

class TextControlTrack final : public ClipTrack<TextControlAsset> {
 public:
  explicit TextControlTrack(Text& binding);

 private:
  void ProcessFrame(TextControlAsset& clip, const ClipFrame& frame) override;

  Handle<Text> _binding;
};

// No behaviour depends on it: every pause is ended by ActivateTimeline.
enum class TimelineReactivationType { TapToContinue = 0, Manual = 1 };

// Holds a paused sequence until a control of the scene lets it go on.
class TimelineController final : public Component {
 public:
  void PauseTimeLine(SequencePlayer& timeline, TimelineReactivationType type = {});
  void ActivateTimeline();

  bool active = false;  // While it holds a sequence.

 private:
  Handle<SequencePlayer> _timeline;
};

struct TimelinePlayControlAsset {
  Handle<TimelineController> TimeLineController;
  TimelineReactivationType pauseType = TimelineReactivationType::TapToContinue;
};

// Pauses the player when it enters a clip, and when it moves backwards inside one.
class TimelinePlayControlTrack final : public ClipTrack<TimelinePlayControlAsset> {
 public:
  explicit TimelinePlayControlTrack(SequencePlayer& binding);

 private:
  void ProcessFrame(TimelinePlayControlAsset& clip, const ClipFrame& frame) override;

  Handle<SequencePlayer> _binding;
};

// A track has one mode: it affects children, or is UI, only when all of its clips say so, and the
// last clip names the colour.
struct VisibilityControlAsset {
  float alpha = 1;
  std::string colorParameter = "_Color";  // Of the material, for renderers other than sprites.
  bool affectsChildren = true;
  bool isUI = false;
};

// Blends the alpha of an object by the weights of the clips. Outside them it is 0.
class VisibilityControlTrack final : public ClipTrack<VisibilityControlAsset> {
 public:
  explicit VisibilityControlTrack(SceneObject& binding) : _binding(binding) {}

 private:
  void Mix() override;

  Handle<SceneObject> _binding;
};

}  // namespace vlmr
