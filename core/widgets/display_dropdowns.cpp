/*
 * Connects a drop-down with the display. The refresh of a subclass gathers the options and the
 * present choice for Fill, which shows them and listens; a later choice goes through
 * OnValueChanged to the subclass's Apply. Only an index is passed on, so the options must stand in
 * the order that Apply counts in.
 */
#include "core/widgets/display_dropdowns.h"

#include "engine/platform/display.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/drop_down.h"

namespace vlmr {

void DisplayDropdown::OnValueChanged(int index) {
  auto* list = Object().Get<DropDown>();
  // Corrects the shown option without a notice, which would call this method again.
  if (index < 0 && list) list->SetValueWithoutNotify(0);
  Apply(std::max(index, 0));
}

void DisplayDropdown::Fill(std::vector<std::string> options, int selected) {
  auto* list = Object().Get<DropDown>();
  if (!list) return;
  list->SetOptions(std::move(options));
  // On a second Fill the old listener is still connected here, so a notice would apply the setting
  // that is merely being shown.
  list->SetValueWithoutNotify(selected);
  // Fill runs at each enabling; without this, listeners could pile up and apply one choice several
  // times.
  _listener.Disconnect();
  _listener = list->valueChanged.Connect(*this, &DisplayDropdown::OnValueChanged);
}

void ResolutionDropdown::RefreshResolutions() {
  const Display& display = Service<Display>();
  std::vector<std::string> options;
  // Remains the first option if the current resolution is not in the list.
  int selected = 0;
  for (const Resolution& resolution : display.Resolutions()) {
    // The size before the push is the index this entry is about to get: 2 for the third one.
    if (resolution == display.Current()) selected = static_cast<int>(options.size());
    options.push_back(ToString(resolution));
  }
  Fill(std::move(options), selected);
}

void ResolutionDropdown::Apply(int index) {
  Display& display = Service<Display>();
  const std::vector<Resolution> resolutions = display.Resolutions();
  // The list is fetched again and may be shorter than when it was shown; an index beyond its end
  // is ignored.
  if (index < std::ssize(resolutions)) display.SetResolution(resolutions[index], true);
}

void VSyncDropdown::RefreshVsyncOptions() {
  // The count is itself the index: 0 selects "Off" and 2 "Every second blank".
  Fill(vsyncOptions, Service<Display>().VerticalSyncCount());
}

void VSyncDropdown::Apply(int index) { Service<Display>().SetVerticalSyncCount(index); }

}  // namespace vlmr
