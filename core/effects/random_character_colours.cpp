/*
 * Recolours the text in a routine that counts its cycles down and waits between them.
 */
#include "core/effects/random_character_colours.h"

#include "core/helpers/list_extensions.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace vlmr {

Task<> RandomCharacterColours::RunCycles() {
  while (cycles > 0 || cycles == kEndlessCycles) {
    Recolor();
    // The endless value of -1 is not counted down, so the loop keeps running.
    if (cycles > 0) --cycles;
    co_await WaitSeconds(timeBetweenRandomColor);
  }
}

void RandomCharacterColours::Recolor() {
  auto& text = Object().GetOrAdd<Text>();
  for (int i = 0; i < text.CharacterCount(); ++i) {
    // Characters without ink, such as spaces, would show no colour, so none is drawn for them.
    if (!text.Layout().characters[i].hasInk) continue;
    text.SetCharacterColor(i, ListExtensions::GetRandomValue(DecorationRandom(), _colors));
  }
}

}  // namespace vlmr
