// The standard input module, which also tells what lies under a pointer.
//
//   CreateObject("EventSystem").Add<PointerInputModuleV2>();
#pragma once

#include "engine/input/input_module.h"
#include "engine/input/pointer_event.h"

namespace vlmr {

class PointerInputModuleV2 : public StandardInputModule {
 public:
  // The module that was at work when first asked, until it is destroyed. Logs an error when there
  // is none.
  static PointerInputModuleV2* Instance();

  // A finger still answers in the frame in which it is lifted; the mouse does not while a finger
  // has taken over from it.
  SceneObject* ObjectUnderPointer(int pointerId = kMousePointerId) const;
  SceneObject* ObjectUnderMousePointer() const { return ObjectUnderPointer(); }
};

}  // namespace vlmr
