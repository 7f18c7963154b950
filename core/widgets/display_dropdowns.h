// Components that fill the DropDown on their object whenever they are enabled, and hand its choice
// to the display.
//
//   AddDropDown(row, "Resolution", Centered({360, 64})).Object().Add<ResolutionDropdown>();
#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace vlmr {

class DisplayDropdown : public Component {
 public:
  // A negative index stands for the first option.
  void OnValueChanged(int index);

 protected:
  // Does nothing without a DropDown.
  void Fill(std::vector<std::string> options, int selected);
  virtual void Apply(int index) = 0;

 private:
  Connection _listener;
};

// A choice switches to the full screen at that resolution.
class ResolutionDropdown final : public DisplayDropdown {
 public:
  void RefreshResolutions();
  void OnEnable() override { RefreshResolutions(); }

 private:
  void Apply(int index) override;
};

class VSyncDropdown final : public DisplayDropdown {
 public:
  std::vector<std::string> vsyncOptions{"Off", "Every blank", "Every second blank"};

  void RefreshVsyncOptions();
  void OnEnable() override { RefreshVsyncOptions(); }

 private:
  void Apply(int index) override;
};

}  // namespace vlmr
