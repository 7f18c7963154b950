#include "galleries/red_tree/play/stroke_input.h"

#include "engine/input/event_system.h"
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
  if (button.held && !button.pressed) _lines->ContinueLineDragging(PointerInWorld());
  if (IsMouseButtonDownOnDrawingArea()) StartDrawing();
  if (button.released && _lines->ActiveLine() && Time().Scale() > 0) StopDrawing();
}

bool StrokeInput::IsMouseButtonDownOnDrawingArea() const {
  if (!TheInput().Primary().pressed || GameManager::Instance()->IsPointerOverUIElement())
    return false;
  const SceneObject* object = Service<EventSystem>().ObjectUnderPrimaryPointer();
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
  const Stroke stroke = *_lines->ActiveLine();
  if (stroke.Points().size() < 2) return tapped.Emit();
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
