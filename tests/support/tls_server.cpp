/*
 * Runs an httplib server on its own thread and answers GET and POST requests from one State
 * object. The constructor makes the key and certificate, binds a free port, registers the handler,
 * and returns once the server runs. Each request is recorded before it waits for answering to be
 * true, so Requests() shows it even while it gets no reply. AnswerWith and NeverAnswer change the
 * shared reply under the mutex.
 */
#include "tests/support/tls_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vlmr {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> SelfSigned(EVP_PKEY& key, const std::string& address) {
  Owned<X509> certificate(X509_new(), X509_free);
  X509* raw = certificate.get();
  X509_set_version(raw, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(raw), 1);
  X509_gmtime_adj(X509_getm_notBefore(raw), -3600);
  X509_gmtime_adj(X509_getm_notAfter(raw), 24 * 3600);
  X509_set_pubkey(raw, &key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(raw), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("test server"), -1, -1, 0);
  X509_set_issuer_name(raw, X509_get_subject_name(raw));
  // A client that connects by IP address checks this entry and not the CN, so a certificate for
  // another address fails its verification.
  const Owned<X509_EXTENSION> names(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()),
      X509_EXTENSION_free);
  X509_add_ext(raw, names.get(), -1);
  X509_sign(raw, &key, EVP_sha256());
  return certificate;
}

std::string ToPem(X509& certificate) {
  const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
  PEM_write_bio_X509(memory.get(), &certificate);
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &bytes);
  // Copies the bytes, which belong to the BIO and go with it on return.
  return std::string(bytes, size);
}

}  // namespace

// Members are initialised in the order declared: the key signs the certificate, which pem and
// server then use, and port comes from server.
struct TlsServer::State {
  explicit State(const std::string& address) : certificate(SelfSigned(*key, address)) {}

  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.method,
                        request.path,
                        {request.headers.begin(), request.headers.end()},
                        request.body});
    // Waiting gives up the mutex, so Requests() and AnswerWith() still work meanwhile. Status and
    // body are read after waking, so a held request gets the newest reply.
    released.wait(lock, [this] { return answering; });
    response.status = status;
    response.set_content(body, "application/json");
  }

  Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  Owned<X509> certificate;
  std::string pem = ToPem(*certificate);
  httplib::SSLServer server{certificate.get(), key.get()};
  int port = server.bind_to_any_port(kLoopback);
  std::thread listener;

  std::mutex mutex;  // Guards the rest.
  std::condition_variable released;
  std::vector<Request> requests;
  bool answering = true;
  int status = 200;
  std::string body;
};

TlsServer::TlsServer(const std::string& certifiedAddress)
    : _state(std::make_unique<State>(certifiedAddress)) {
  // Checked before the thread starts, since destroying a joinable std::thread would end the
  // process.
  if (_state->port < 0) throw std::runtime_error("Cannot listen on the loopback address");
  const httplib::Server::Handler serve = std::bind_front(&State::Serve, _state.get());
  _state->server.Get(".*", serve).Post(".*", serve);
  _state->listener = std::thread([this] { _state->server.listen_after_bind(); });
  // A server that is not running yet would ignore being stopped.
  while (!_state->server.is_running()) std::this_thread::yield();
}

TlsServer::~TlsServer() {
  // Wakes held requests first: a handler still waiting would keep the listener from finishing and
  // join() from returning.
  AnswerWith(503, "");
  _state->server.stop();
  _state->listener.join();
}

std::string TlsServer::Host() const { return kLoopback + (":" + std::to_string(_state->port)); }

const std::string& TlsServer::Certificate() const { return _state->pem; }

void TlsServer::AnswerWith(int status, std::string body) {
  const std::lock_guard lock(_state->mutex);
  _state->status = status;
  _state->body = std::move(body);
  _state->answering = true;
  _state->released.notify_all();
}

void TlsServer::NeverAnswer() {
  const std::lock_guard lock(_state->mutex);
  _state->answering = false;
}

std::vector<TlsServer::Request> TlsServer::Requests() const {
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}

}  // namespace vlmr
