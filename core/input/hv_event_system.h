// Switches a scene between normal pointer input, input for one object alone, and none.
//
//   HVEventSystem& events = CreateObject("EventSystem").Add<HVEventSystem>();
//   events.UE_DisableAllInputExceptFor(&undoButton);
#pragma once

#include "core/input/disable_all_input_except_for_target.h"
#include "core/input/pointer_input_module_v2.h"

namespace vlmr {

class HVEventSystem : public Component {
 public:
  void UE_DisableAllInputExceptFor(SceneObject* target);
  void UE_EnableAllInput() { EnableModules(true, false); }
  void UE_DisableAllInput() { EnableModules(false, false); }

  // Takes the two modules from its object, and adds those that are missing.
  void OnCreate() override;

 private:
  void EnableModules(bool standard, bool restricted);

  Handle<PointerInputModuleV2> _standardInputModule;
  Handle<DisableAllInputExceptForTarget> _disableAllInputExceptModule;
};

}  // namespace vlmr
