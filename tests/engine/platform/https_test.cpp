/*
 * Sends real requests from the Https service to a local TLS server and checks both what arrives
 * there and what comes back. A routine awaits the answer while the test runs frames, and stores it
 * in response, which ends the wait. Failures come back as an error text in the response.
 */
#include "engine/platform/https.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/engine.h"
#include "tests/support/log_capture.h"
#include "tests/support/tls_server.h"

namespace vlmr {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class HttpsTest : public testing::Test, public Trackable {
 protected:
  void Start(HttpsRequest request) {
    response.reset();
    // The fixture is itself the Trackable that owns the routine, so the routine can write to its
    // members.
    StartRoutine(*this, Receive(std::move(request)));
  }

  // The network keeps real time, so these frames do too.
  void RunUntil(const std::function<bool()>& condition) {
    // At least 20 seconds in all. If the answer never comes, value() in Exchange throws and the
    // test fails instead of hanging.
    for (int frame = 0; frame < 20'000 && !condition(); ++frame) {
      engine->RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  HttpsResponse Exchange(HttpsRequest request) {
    Start(std::move(request));
    RunUntil([this] { return response.has_value(); });
    return response.value();
  }

  LogCapture log;
  // Members are destroyed in reverse order, so the engine goes before the server and the log. It
  // is optional so that a test can end it early.
  TlsServer server;
  std::optional<Engine> engine{EngineConfig{.headless = true}};
  std::optional<HttpsResponse> response;

 private:
  Task<> Receive(HttpsRequest request) {
    response = co_await Service<Https>().Send(std::move(request));
  }
};

TEST_F(HttpsTest, TheRequestArrivesAsWrittenAndTheAnswerComesBack) {
  Service<Https>().TrustOnly(server.Certificate());
  const HttpsRequest request{"POST",
                             server.Url("/lists/7"),
                             {{"Authorization", "Basic secret"}, {"Content-Type", "text/odd"}},
                             R"({"name":"Zoé"})"};
  EXPECT_TRUE(Exchange(request).Succeeded());
  const TlsServer::Request arrived = server.Requests().at(0);
  EXPECT_EQ(arrived.method, "POST");
  EXPECT_EQ(arrived.path, "/lists/7");
  EXPECT_EQ(arrived.body, request.body);
  for (const auto& [name, value] : request.headers) EXPECT_EQ(arrived.headers.at(name), value);

  server.AnswerWith(400, "already a member");
  const HttpsResponse refusal = Exchange(request);
  EXPECT_EQ(refusal.error, "HTTP status 400");
  // A refusal keeps its body, so a caller can read the reason beside the error.
  EXPECT_EQ(refusal.body, "already a member");
  // Covers both the accepted and the refused request: the Authorization value must not reach the
  // log.
  EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(HttpsTest, NothingIsSentToAPeerThatCannotBeTrusted) {
  EXPECT_THAT(Exchange({.url = server.Url("/")}).error, HasSubstr("certificate"));

  const TlsServer impostor("192.0.2.1");
  Service<Https>().TrustOnly(impostor.Certificate());
  // This certificate is the trusted one and still fails, so trusting a certificate is not enough
  // by itself.
  EXPECT_THAT(Exchange({.url = impostor.Url("/")}).error, HasSubstr("certificate"));
  EXPECT_THAT(impostor.Requests(), IsEmpty());

  Service<Https>().TrustOnly(server.Certificate());
  EXPECT_THAT(Exchange({.url = "http://" + server.Host()}).error, HasSubstr("protocol"));
  // A line break in a value would begin a second header, "C: d", so the whole request is refused.
  EXPECT_FALSE(Exchange({.url = server.Url("/"), .headers = {{"A", "b\r\nC: d"}}}).Succeeded());
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(HttpsTest, ASilentServerHoldsUpNeitherFramesNorQuitting) {
  Service<Https>().TrustOnly(server.Certificate());
  server.NeverAnswer();
  // Whatever waited for this request would outlast the test's own time limit.
  Start({.url = server.Url("/"), .timeoutSeconds = 86'400});
  // The request must have reached the server first, or quitting below would not meet one in
  // flight.
  RunUntil([this] { return !server.Requests().empty(); });
  ASSERT_EQ(server.Requests().size(), 1u);

  // The day-long request is still pending and never answered, so only this one can fill response.
  EXPECT_THAT(Exchange({.url = server.Url("/"), .timeoutSeconds = 0.1f}).error,
              HasSubstr("Timeout"));
  engine.reset();
}

TEST(BasicAuthorization, EncodesLatin1) {
  EXPECT_EQ(BasicAuthorization("a", "b"), "Basic YTpi");
  EXPECT_EQ(BasicAuthorization("a", "bé"), "Basic YTpi6Q==");
  // Latin-1 has no euro sign, so it becomes "?": the bytes E9 3F after "a:b" encode as "6T8=".
  EXPECT_EQ(BasicAuthorization("a", "bé€"), "Basic YTpi6T8=");
}

}  // namespace
}  // namespace vlmr
