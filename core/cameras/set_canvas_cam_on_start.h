// Gives the canvas on its object a camera, found by its tag in the first frame.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace vlmr {

inline constexpr std::string_view kSolutionCamTag = "SolutionCam";
inline constexpr std::string_view kPlayFieldCamTag = "PlayFieldCam";
inline constexpr std::string_view kUICameraTag = "UICamera";

// Where there is no solution camera, the play field's serves.
enum class CamType { MainCam, SolutionCam, PlayFieldCam, UICamera };

class SetCanvasCamOnStart final : public Component {
 public:
  SetCanvasCamOnStart(CamType camType, float planeDistanceFromCamera)
      : _camType(camType), _planeDistanceFromCamera(planeDistanceFromCamera) {}

  void OnFirstFrame() override;

 private:
  CamType _camType;
  float _planeDistanceFromCamera;
};

}  // namespace vlmr
