// The City grid gallery: a block slides through a city of coloured tape, collecting a poem.
#pragma once

namespace vlmr {

void BuildCityGridScene();

}  // namespace vlmr
