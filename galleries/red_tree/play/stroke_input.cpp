/*
 * Update turns the pointer's press, hold and release into calls on the line creator, and
 * StopDrawing decides whether the result was a tap or a stroke. A finished stroke switches the
 * input off until Accept is called again.
 */
#include "galleries/red_tree/play/stroke_input.h"

#include "core/input/pointer_input_module_v2.h"
#include "engine/input/input.h"
#include "galleries/red_tree/view/painting_canvas.h"
#include "galleries/red_tree/view/red_tree_settings.h"
#include "shell/game/game_manager.h"

namespace vlmr::RedTree {
namespace {

Vec2 PointerInWorld() { return Camera::Main()->ScreenToPlane(TheInput().PointerPosition()); }

}  // namespace

void StrokeInput::OnFirstFrame() { _paintSFXInst.Load(RedTreeSettings::Instance().PaintSFX); }

void StrokeInput::Update() {
  if (!_handleDrawingInput) return;
  const ButtonState button = TheInput().Primary();
  // The frame of the press is left out, as StartDrawing sets the first point itself.
  if (button.held && !button.pressed) _lines->ContinueLineDragging(PointerInWorld());
  if (IsMouseButtonDownOnDrawingArea()) StartDrawing();
  // A release while time stands still does not end the stroke.
  if (button.released && _lines->ActiveLine() && Time().Scale() > 0) StopDrawing();
}

bool StrokeInput::IsMouseButtonDownOnDrawingArea() const {
  if (!TheInput().Primary().pressed || GameManager::Instance()->IsPointerOverUIElement())
    return false;
  const PointerInputModuleV2* input = PointerInputModuleV2::Instance();
  if (!input) return false;
  // The mouse first; it answers nothing while a finger has taken over.
  const SceneObject* object = input->ObjectUnderMousePointer();
  const std::span<const Touch> touches = TheInput().Touches();
  if (!object && !touches.empty()) object = input->ObjectUnderPointer(touches.front().fingerId);
  return object && object->Tag() == kDrawingAreaTag;
}

void StrokeInput::StartDrawing() {
  _drawingStopWatch.emplace(Time());
  _paintSFXInst->Start();
  _lines->StartLineDragging(PointerInWorld());
  started.Emit();
}

void StrokeInput::StopDrawing() {
  _paintSFXInst->Stop(StopMode::FadeOut);
  if (!_lines->ActiveLine()) return;
  // Copied, because the points are still needed after the line is let go.
  const Stroke stroke = *_lines->ActiveLine();
  // Input stays on after a tap, so the player can press again at once.
  if (stroke.Points().size() < 2) return tapped.Emit();
  // Switched off before the signal, so that a listener may call Accept and have it last.
  _handleDrawingInput = false;
  _lines->LetGo();
  finished.Emit(stroke.Points(), {static_cast<float>(_drawingStopWatch->Seconds()), stroke.Flow()});
}

void StrokeInput::Block() {
  _handleDrawingInput = false;
  _paintSFXInst->Stop(StopMode::FadeOut);
  _lines->Reset();
}

}  // namespace vlmr::RedTree
