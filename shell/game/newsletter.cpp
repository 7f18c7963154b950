#include "shell/game/newsletter.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/platform/https.h"
#include "engine/scene/engine.h"
#include "engine/storage/record.h"

namespace vlmr {
namespace {

struct Member {
  std::string email_address;
  std::string status = "subscribed";
  VLMR_FIELDS(email_address, status)
};

std::string Setting(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

std::optional<HttpsRequest> RequestFor(const std::string& email) {
  const std::string host = Setting("VLMR_NEWSLETTER_HOST");
  const std::string list = Setting("VLMR_NEWSLETTER_LIST");
  const std::string key = Setting("VLMR_NEWSLETTER_KEY");
  if (host.empty() || list.empty() || key.empty()) return std::nullopt;
  return HttpsRequest{.method = "POST",
                      .url = fmt::format("https://{}/3.0/lists/{}/members", host, list),
                      .headers = {{"Authorization", BasicAuthorization("anyusername", key)},
                                  {"Content-Type", "application/json"},
                                  {"Accept", "application/json"}},
                      .body = ToJson(Member{email}).Dump()};
}

}  // namespace

Task<> SubscribeToNewsletter(std::string email) {
  std::optional<HttpsRequest> request = RequestFor(email);
  if (!request) {
    LogWarning(
        "The newsletter is not configured, so nothing was sent. Set VLMR_NEWSLETTER_HOST, "
        "VLMR_NEWSLETTER_LIST and VLMR_NEWSLETTER_KEY.");
    co_return;
  }
  const HttpsResponse response = co_await Service<Https>().Send(std::move(*request));
  if (response.Succeeded()) {
    LogInfo("Succesfully Posted email {} to mailchimp", email);
  } else {
    LogWarning("{}", response.error);
    LogWarning("{}", response.body);
  }
}

}  // namespace vlmr
