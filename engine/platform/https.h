// HTTPS requests. They run off the game's thread, and nothing about them is logged.
//
//   HttpsRequest request{.method = "POST", .url = address, .body = ToJson(member).Dump()};
//   const HttpsResponse response = co_await Service<Https>().Send(std::move(request));
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/task.h"

namespace vlmr {

struct HttpsRequest {
  std::string method = "GET";
  std::string url;  // Anything but "https://" is refused, and redirections are not followed.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  float timeoutSeconds = 20;  // Real time, for the whole exchange.
};

struct HttpsResponse {
  int status = 0;  // 0 when no answer came.
  std::string body;
  std::string error;  // Empty exactly when the status is one of success. It quotes no header.

  bool Succeeded() const { return error.empty(); }
};

class Https : public Trackable {
 public:
  Https();
  // Abandons what is under way, without waiting for any server.
  ~Https() override;

  // Once begun, the request goes on even when the routine that awaits it is stopped.
  Task<HttpsResponse> Send(HttpsRequest request);

  // Later requests trust this PEM certificate in place of the system's authorities.
  void TrustOnly(std::string certificate) { _trusted = std::move(certificate); }

 private:
  struct Transfer;

  std::vector<std::shared_ptr<Transfer>> _transfers;
  std::string _trusted;
};

// The value of an "Authorization" header. The texts are sent as ISO-8859-1.
std::string BasicAuthorization(std::string_view user, std::string_view password);

}  // namespace vlmr
