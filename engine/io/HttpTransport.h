#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/HttpClient.h"

namespace httplib {
class ClientImpl;
}

namespace engine {

struct HttpRequest {
  std::string method;  // "GET" or "POST"
  std::string url;
  HttpHeaders headers;
  std::string body;
  std::string contentType;  // POST only
  HttpOptions options;
};

// Lets the main thread abort a transfer running on a worker thread.
class HttpTransfer {
 public:
  // Thread-safe; a transfer not yet started will not start.
  void Abort();
  // For the transport: the client in use, so Abort can stop it. Attach fails once aborted.
  bool Attach(httplib::ClientImpl* client);
  void Detach();

 private:
  std::mutex mutex;
  bool aborted = false;
  httplib::ClientImpl* client = nullptr;
};

// Blocking; runs on a worker thread. Never throws: every failure becomes an error response.
HttpResponse PerformHttpRequest(const HttpRequest& request, HttpTransfer& transfer);

// The same exchange with a scripted server instead of a socket: the reply's bytes arrive in the given pieces,
// then the connection ends. For reading hostile replies without a network (fuzzing).
HttpResponse PerformScriptedHttpRequest(const HttpRequest& request, const std::vector<std::string>& replyPieces);

}  // namespace engine
