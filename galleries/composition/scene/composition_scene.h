// The Composition gallery: copy a painting of lines and planes, one given move at a time.
#pragma once

namespace vlmr {

void BuildCompositionScene();

}  // namespace vlmr
