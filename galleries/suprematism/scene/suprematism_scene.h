// The Suprematism gallery: one canvas, its label, and the rows of colours that are to be found.
#pragma once

namespace vlmr {

void BuildSuprematismScene();

namespace ORMSK {

struct SuprematismSettings;

// The same with other settings than the file's.
void BuildScene(const SuprematismSettings& settings);

}  // namespace ORMSK
}  // namespace vlmr
