// A real HTTPS server on the loopback address, with a certificate that it makes for itself.
//
//   TlsServer server;
//   Service<Https>().TrustOnly(server.Certificate());
//   ... send to server.Url("/path"), run frames ...
//   EXPECT_EQ(server.Requests().at(0).body, "...");
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vlmr {

class TlsServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
  };

  // The certificate is for the given address; any but the default is a wrong one.
  explicit TlsServer(const std::string& certifiedAddress = "127.0.0.1");
  ~TlsServer();

  std::string Host() const;  // "127.0.0.1:40123"
  std::string Url(const std::string& path) const { return "https://" + Host() + path; }
  const std::string& Certificate() const;

  // At first it answers 200 with an empty body.
  void AnswerWith(int status, std::string body);
  // Takes requests and keeps them waiting for as long as it lives.
  void NeverAnswer();

  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace vlmr
