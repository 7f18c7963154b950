// The front desk: the receptionist asks what the visitor enjoys, and the picker offers a gallery.
#pragma once

namespace vlmr {

void BuildFrontDeskScene();

}  // namespace vlmr
