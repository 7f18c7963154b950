#include "shell/options/option_panels.h"

namespace vlmr {
namespace {

OpenCloseAnimation& AddPanel(SceneObject& parent, std::string name) {
  SceneObject& panel = AddRect(parent, std::move(name), Stretched()).Object();
  panel.SetActive(false);
  return panel.Add<OpenCloseAnimation>();
}

}  // namespace

OptionPanels AddOptionPanels(SceneObject& parent) {
  return {AddPanel(parent, "OptionsPanel"), AddPanel(parent, "InfoPanel")};
}

}  // namespace vlmr
