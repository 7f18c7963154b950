/*
 * Sends each request with libcurl on a worker thread of its own, while the game's routine waits
 * for a flag. Send copies what the worker needs, starts it and looks at the flag until the
 * response is complete; the start of a later frame drops finished transfers from the list. A
 * transfer is shared between that list and the waiting routine, so it lasts until both have let
 * go. Stopping is cooperative: the worker looks at its stop token between short polls.
 */
#include "engine/platform/https.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <unicode/unistr.h>

#include <atomic>
#include <thread>

#include "engine/base/owned.h"
#include "engine/scene/engine.h"

namespace vlmr {
namespace {

constexpr std::size_t kLargestAnswer = 1 << 20;
constexpr int kStopCheckMilliseconds = 20;

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

bool IsWellFormed(const HttpsRequest& request) {
  for (const auto& [name, value] : request.headers) {
    if (HasLineBreak(name) || HasLineBreak(value)) return false;
  }
  return !HasLineBreak(request.method);
}

// libcurl calls this for each piece of the body. Returning less than the size of the piece makes
// the transfer fail, so an answer beyond 1048576 bytes ends in an error instead of a shortened
// body.
std::size_t Receive(char* bytes, std::size_t /*itemSize*/, std::size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + count > kLargestAnswer) return 0;
  body.append(bytes, count);
  return count;
}

// One request, from start to end on a worker thread.
class Exchange {
 public:
  Exchange(const HttpsRequest& request, std::string trusted, bool direct) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "https");
    // To libcurl 0 means no limit, so a tiny or zero timeout becomes 1 ms; 20 seconds give 20000.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name server that does not answer.
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, &_response.body);
    if (direct) Set(CURLOPT_PROXY, "");
    if (!trusted.empty()) Trust(trusted);
    SetContent(request);
  }

  HttpsResponse Run(const std::stop_token& stop) {
    const CURLcode result = Perform(stop);
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    // The transfer's own result goes first: a body cut off midway may come with status 200 and is
    // still an error.
    if (result != CURLE_OK) {
      _response.error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      _response.error = fmt::format("HTTP status {}", status);
    }
    return _response;
  }

 private:
  template <typename Value>
  void Set(CURLoption option, Value value) {
    const CURLcode result = curl_easy_setopt(_easy.get(), option, value);
    if (result != CURLE_OK) _setUp = result;
  }

  void Trust(std::string& certificate) {
    curl_blob blob{certificate.data(), certificate.size(), CURL_BLOB_COPY};
    Set(CURLOPT_CAINFO_BLOB, &blob);
    Set(CURLOPT_CAPATH, nullptr);
  }

  void SetContent(const HttpsRequest& request) {
    Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method != "GET") {
      // The size must be set before the copy is made: otherwise libcurl measures the body up to
      // its first zero byte.
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    for (const auto& [name, value] : request.headers) {
      _headers.reset(
          curl_slist_append(_headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    Set(CURLOPT_HTTPHEADER, _headers.get());
  }

  CURLcode Perform(const std::stop_token& stop) {
    if (_setUp != CURLE_OK) return _setUp;
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), _easy.get());
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK && count) {
      curl_multi_poll(multi.get(), nullptr, 0, kStopCheckMilliseconds, nullptr);
    }
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &count);
    // No message means that the loop ended before the transfer did, as after a stop. The result is
    // copied out here because removing the handle invalidates the message.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), _easy.get());
    return result;
  }

  // _easy is declared after the response and the headers and so destroyed before them: the handle
  // points into both.
  HttpsResponse _response;
  Owned<curl_slist, curl_slist_free_all> _headers;
  Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
  CURLcode _setUp = CURLE_OK;
};

std::string ToLatin1(std::string_view text) {
  const icu::UnicodeString decoded = icu::UnicodeString::fromUTF8(text);
  std::string bytes;
  for (int i = 0; i < decoded.length(); i = decoded.moveIndex32(i, 1)) {
    bytes += decoded.char32At(i) <= 0xFF ? static_cast<char>(decoded.char32At(i)) : '?';
  }
  return bytes;
}

std::string ToBase64(std::string_view bytes) {
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t start = 0; start < bytes.size(); start += 3) {
    const std::string_view group = bytes.substr(start, 3);
    unsigned bits = 0;
    for (std::size_t i = 0; i < group.size(); ++i) {
      bits |= static_cast<unsigned char>(group[i]) << (16 - 8 * i);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      // For "Ma", bits is 0x4D6100, whose 6-bit groups 19, 22 and 4 give "TWE"; the fourth place
      // lies past the group's size and becomes '='.
      text += i <= group.size() ? kDigits[(bits >> (18 - 6 * i)) & 63] : '=';
    }
  }
  return text;
}

}  // namespace

struct Https::Transfer {
  HttpsResponse response;  // The worker's own until it is done.
  std::atomic<bool> done = false;
  std::jthread worker;
};

Https::Https() {
  Engine::Current().On(FramePhase::Begin).Connect(*this, [this] {
    std::erase_if(_transfers, [](const auto& transfer) { return transfer->done.load(); });
  });
}

Https::~Https() {
  // All are asked to stop before the list's destruction joins the first thread, so the waits
  // overlap instead of adding up.
  for (const auto& transfer : _transfers) transfer->worker.request_stop();
}

Task<HttpsResponse> Https::Send(HttpsRequest request) {
  if (!IsWellFormed(request)) co_return HttpsResponse{.error = "A header holds a line break"};
  const auto transfer = _transfers.emplace_back(std::make_shared<Transfer>());
  // A test run talks to its own machine, never through a proxy.
  const bool direct = Engine::Current().Config().headless;
  transfer->worker = std::jthread(
      [&out = *transfer, request, trusted = _trusted, direct](const std::stop_token& stop) {
        out.response = Exchange(request, trusted, direct).Run(stop);
        // Set last: from here on the game's thread may read and move the response.
        out.done = true;
      });
  co_await WaitUntil([&transfer] { return transfer->done.load(); });
  co_return std::move(transfer->response);
}

std::string BasicAuthorization(std::string_view user, std::string_view password) {
  return "Basic " + ToBase64(ToLatin1(fmt::format("{}:{}", user, password)));
}

}  // namespace vlmr
