// For messages that are too frequent to be made unless somebody reads them.
#pragma once

namespace vlmr {

// Whether VLMR_LOG=info asks for everything. That holds while the log is switched off, too.
bool IsLogVerbose();

}  // namespace vlmr
