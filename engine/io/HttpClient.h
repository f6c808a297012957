#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

struct HttpHeader {
  std::string name;
  std::string value;
};
// Sent in exactly this order, after the client's own Host, Accept, User-Agent, Connection and content headers;
// a header given here replaces the client's header of the same name.
using HttpHeaders = std::vector<HttpHeader>;

struct FormField {
  std::string name;
  std::string value;
};
// A form body keeps this order on the wire.
using FormFields = std::vector<FormField>;

struct HttpOptions {
  std::chrono::milliseconds connectTimeout{10000};
  // How long one read or write of the open connection may stall.
  std::chrono::milliseconds readTimeout{10000};
  // The whole request, from connecting to the reply's last byte: a server that trickles its reply for ever is cut
  // off here.
  std::chrono::milliseconds deadline{30000};
  // The longest reply body taken: a longer one is refused as soon as it is announced or read, never held whole.
  std::size_t maxBodyBytes = std::size_t{1} << 20;
};

struct HttpResponse {
  int status = 0;  // 0 when no response arrived
  std::string body;
  std::string error;  // why no response arrived; empty when one did, whatever its status
  bool HasResponse() const { return status != 0; }
};

using HttpCallback = std::function<void(HttpResponse)>;

// Plain-HTTP requests ("http://host[:port]/path?query"), one connection each, never kept alive. The transfer runs
// on a worker thread; the callback runs later on the main loop of the engine current at the call (there must be
// one), in the Tasks stage of a frame, and never inside the call itself. An exception thrown by the callback is logged
// and goes no further. A bad URL or header arrives as an error response. Requests still running when the engine is
// destroyed are aborted and their callbacks dropped.
class HttpClient {
 public:
  static void Get(const std::string& url, HttpHeaders headers, HttpCallback done, HttpOptions options = {});
  // POST of an application/x-www-form-urlencoded body built from the fields in their given order.
  static void PostForm(const std::string& url, HttpHeaders headers, const FormFields& fields, HttpCallback done,
                       HttpOptions options = {});

  // The same requests as tasks; the awaiting coroutine resumes on the main loop with the response.
  static Task<HttpResponse> GetAsync(const std::string& url, HttpHeaders headers, HttpOptions options = {});
  static Task<HttpResponse> PostFormAsync(const std::string& url, HttpHeaders headers, const FormFields& fields,
                                          HttpOptions options = {});

  // Requests of the current engine whose responses have not been delivered yet.
  static std::size_t InFlight();
};

}  // namespace engine
