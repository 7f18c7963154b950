/*
 * Writes integers as decimal text, either polled from a variable in each Update or pushed through
 * SetIntAsText, whose sum wraps round on overflow.
 */
#include "core/widgets/int_text.h"

#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace vlmr {

void IntTextSetter::OnCreate() { _text = Object().Get<Text>(); }

void IntTextSetter::Update() { _text->SetText(std::to_string(intVariable->Value())); }

void SetIntTextHelper::SetIntAsText(int value) const {
  Object().GetOrAdd<Text>().SetText(std::to_string(WrappingAdd(value, addValueToInt)));
}

}  // namespace vlmr
