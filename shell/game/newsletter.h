// Adds an address to the museum's mailing list. The service is named by the environment:
// VLMR_NEWSLETTER_HOST, VLMR_NEWSLETTER_LIST and VLMR_NEWSLETTER_KEY.
#pragma once

#include <string>

#include "engine/scene/task.h"

namespace vlmr {

// There is one attempt, and only the log tells how it went. Without a service nothing is sent.
Task<> SubscribeToNewsletter(std::string email);

}  // namespace vlmr
