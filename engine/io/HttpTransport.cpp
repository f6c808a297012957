#include "engine/io/HttpTransport.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/io/HttpUrl.h"

namespace engine {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool IsTokenChar(unsigned char c) { return std::isalnum(c) || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr; }

// Header text that could end the line early would let a value inject headers of its own.
std::optional<std::string> FindBadHeader(const HttpHeaders& headers) {
  for (const HttpHeader& h : headers) {
    if (h.name.empty() || !std::all_of(h.name.begin(), h.name.end(), IsTokenChar))
      return "bad header name \"" + h.name + "\"";
    if (h.value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
      return "header \"" + h.name + "\" holds a line break";
  }
  return std::nullopt;
}

using Clock = std::chrono::steady_clock;

// What one exchange may take, and what it ran into.
struct ExchangeLimits {
  Clock::time_point deadline;
  std::size_t maxBodyBytes = 0;
  // Everything read from the connection: the head, the body and any chunk framing (a body of one-byte chunks is
  // six times its length on the wire). Past it the reply is refused, whatever part of it is still arriving.
  std::size_t maxWireBytes = 0;
  std::size_t wireBytes = 0;
  bool tooLong = false;
  bool late = false;
};

// Sits between the client library and the connection. The library keeps headers in a name-sorted map, so it cannot
// send them in a chosen order: this stream catches the request head the library writes and puts the caller's
// headers back in their given order before it reaches the socket; everything after the head passes through
// unchanged. It also counts what is read and ends the exchange at its deadline, so a reply that never ends is cut
// off while it is read, not once it is in memory.
class ExchangeStream final : public httplib::Stream {
 public:
  ExchangeStream(httplib::Stream& inner, const HttpHeaders& headers, ExchangeLimits& limits)
      : inner(inner), headers(headers), limits(limits) {}

  bool is_readable() const override { return inner.is_readable(); }
  bool is_writable() const override { return inner.is_writable(); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { inner.get_remote_ip_and_port(ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { inner.get_local_ip_and_port(ip, port); }
  socket_t socket() const override { return inner.socket(); }

  ssize_t read(char* ptr, size_t size) override {
    if (Late()) return -1;
    ssize_t n = inner.read(ptr, size);
    if (n <= 0) return n;
    limits.wireBytes += static_cast<std::size_t>(n);
    if (limits.wireBytes > limits.maxWireBytes) {
      limits.tooLong = true;
      return -1;
    }
    return n;
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (Late()) return -1;
    if (headDone) return inner.write(ptr, size);
    pending.append(ptr, size);
    std::size_t end = pending.find("\r\n\r\n");
    if (end == std::string::npos) return static_cast<ssize_t>(size);
    headDone = true;
    std::string rest = pending.substr(end + 4);
    if (!WriteAll(Reorder(pending.substr(0, end + 2))) || !WriteAll(rest)) return -1;
    return static_cast<ssize_t>(size);
  }

 private:
  bool Late() {
    if (Clock::now() >= limits.deadline) limits.late = true;
    return limits.late;
  }

  // head: the request line and header lines, each ending in CRLF, without the blank line.
  std::string Reorder(const std::string& head) const {
    std::string out;
    std::size_t pos = 0;
    bool requestLine = true;
    while (pos < head.size()) {
      std::size_t eol = head.find("\r\n", pos);
      std::string_view line(head.data() + pos, eol - pos);
      pos = eol + 2;
      if (!requestLine && IsCallerHeader(line.substr(0, line.find(':')))) continue;
      requestLine = false;
      out.append(line).append("\r\n");
    }
    for (const HttpHeader& h : headers) out.append(h.name).append(": ").append(h.value).append("\r\n");
    return out.append("\r\n");
  }

  bool IsCallerHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const HttpHeader& h) { return SameName(h.name, name); });
  }

  bool WriteAll(const std::string& data) {
    for (std::size_t done = 0; done < data.size();) {
      ssize_t n = inner.write(data.data() + done, data.size() - done);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

  httplib::Stream& inner;
  const HttpHeaders& headers;
  ExchangeLimits& limits;
  std::string pending;
  bool headDone = false;
};

// A server played from a script: the reply arrives in the given pieces, then the connection ends; what the client
// writes goes nowhere.
class ScriptedWire final : public httplib::Stream {
 public:
  explicit ScriptedWire(const std::vector<std::string>& pieces) : pieces(pieces) {}

  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 80;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 0;
  }
  socket_t socket() const override { return INVALID_SOCKET; }

  ssize_t read(char* ptr, size_t size) override {
    while (piece < pieces.size() && offset == pieces[piece].size()) {
      ++piece;
      offset = 0;
    }
    if (piece == pieces.size()) return 0;
    std::size_t n = std::min(size, pieces[piece].size() - offset);
    std::memcpy(ptr, pieces[piece].data() + offset, n);
    offset += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char*, size_t size) override { return static_cast<ssize_t>(size); }

 private:
  const std::vector<std::string>& pieces;
  std::size_t piece = 0;
  std::size_t offset = 0;
};

class ExchangeClient final : public httplib::ClientImpl {
 public:
  // A null script connects to host and port.
  ExchangeClient(const std::string& host, int port, const HttpHeaders& headers, ExchangeLimits& limits,
                 const std::vector<std::string>* script)
      : httplib::ClientImpl(host, port), headers(headers), limits(limits), script(script) {}

 private:
  bool create_and_connect_socket(Socket& socket, httplib::Error& error) override {
    if (!script) return httplib::ClientImpl::create_and_connect_socket(socket, error);
    // Never connected: the script stands in for it. The library closes it as it would a real connection.
    socket.sock = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket.sock != INVALID_SOCKET) return true;
    error = httplib::Error::Connection;
    return false;
  }

  bool process_socket(const Socket& socket, std::function<bool(httplib::Stream&)> callback) override {
    if (script) {
      ScriptedWire wire(*script);
      ExchangeStream exchange(wire, headers, limits);
      return callback(exchange);
    }
    return httplib::detail::process_client_socket(socket.sock, read_timeout_sec_, read_timeout_usec_,
                                                  write_timeout_sec_, write_timeout_usec_, [&](httplib::Stream& strm) {
                                                    ExchangeStream exchange(strm, headers, limits);
                                                    return callback(exchange);
                                                  });
  }

  const HttpHeaders& headers;
  ExchangeLimits& limits;
  const std::vector<std::string>* script;
};

// Stops the transfer when its deadline passes while the client waits (to connect, or for a byte that never comes).
class DeadlineWatch {
 public:
  DeadlineWatch(HttpTransfer& transfer, Clock::time_point deadline)
      : thread([this, &transfer, deadline] {
          std::unique_lock lock(mutex);
          if (!ended.wait_until(lock, deadline, [this] { return done; })) transfer.Abort();
        }) {}
  ~DeadlineWatch() {
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    ended.notify_one();
    thread.join();
  }
  DeadlineWatch(const DeadlineWatch&) = delete;
  DeadlineWatch& operator=(const DeadlineWatch&) = delete;

 private:
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
  std::thread thread;  // last: it starts once the rest is made
};

HttpResponse Failure(std::string error) { return HttpResponse{0, "", std::move(error)}; }

}  // namespace

void HttpTransfer::Abort() {
  std::lock_guard lock(mutex);
  aborted = true;
  if (client) client->stop();
}

bool HttpTransfer::Attach(httplib::ClientImpl* c) {
  std::lock_guard lock(mutex);
  if (aborted) return false;
  client = c;
  return true;
}

void HttpTransfer::Detach() {
  std::lock_guard lock(mutex);
  client = nullptr;
}

namespace {

std::optional<std::uintmax_t> ContentLength(const httplib::Response& response) {
  if (!response.has_header("Content-Length")) return std::nullopt;
  const std::string text = response.get_header_value("Content-Length");
  std::uintmax_t length = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  if (error == std::errc::result_out_of_range) return std::numeric_limits<std::uintmax_t>::max();
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;  // the library refuses it
  return length;
}

// One request and its reply through client, within the request's limits.
HttpResponse Exchange(const HttpRequest& request, const HttpUrl& url, const std::vector<std::string>* script,
                      HttpTransfer* transfer) {
  const Clock::time_point deadline = Clock::now() + request.options.deadline;
  ExchangeLimits limits;
  limits.deadline = deadline;
  limits.maxBodyBytes = request.options.maxBodyBytes;
  constexpr std::size_t kHeadBytes = 64 << 10;
  limits.maxWireBytes = limits.maxBodyBytes > (std::numeric_limits<std::size_t>::max() - kHeadBytes) / 8
                            ? std::numeric_limits<std::size_t>::max()
                            : 8 * limits.maxBodyBytes + kHeadBytes;

  ExchangeClient client(url.host, url.port, request.headers, limits, script);
  client.set_keep_alive(false);
  client.set_follow_location(false);
  client.set_url_encode(false);  // the target goes out exactly as the caller wrote it
  client.set_connection_timeout(std::min(request.options.connectTimeout, request.options.deadline));
  client.set_read_timeout(request.options.readTimeout);
  client.set_write_timeout(request.options.readTimeout);

  httplib::Request out;
  out.method = request.method;
  out.path = url.target;
  // Handing the caller's headers to the library too stops it from adding its own defaults of the same names.
  for (const HttpHeader& h : request.headers) out.headers.emplace(h.name, h.value);
  if (request.method == "POST") {
    if (!out.has_header("Content-Type")) out.headers.emplace("Content-Type", request.contentType);
    out.body = request.body;
  }
  std::string body;
  out.response_handler = [&limits](const httplib::Response& response) {
    auto length = ContentLength(response);
    if (length && *length > limits.maxBodyBytes) limits.tooLong = true;
    return !limits.tooLong;
  };
  out.content_receiver = [&limits, &body](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
    if (size > limits.maxBodyBytes - body.size()) {
      limits.tooLong = true;
      return false;
    }
    body.append(data, size);
    return true;
  };

  const std::string what = request.method + " " + request.url + ": ";
  if (transfer && !transfer->Attach(&client)) return Failure(what + "aborted");
  struct Detacher {
    HttpTransfer* transfer;
    ~Detacher() {
      if (transfer) transfer->Detach();  // before the client goes, so Abort never reaches a dead one
    }
  } detacher{transfer};
  httplib::Result result = [&] {
    if (!transfer) return client.send(out);
    DeadlineWatch watch(*transfer, deadline);
    return client.send(out);
  }();
  if (limits.tooLong)
    return Failure(what + "the reply is longer than " + std::to_string(limits.maxBodyBytes) + " bytes");
  if (!result && (limits.late || Clock::now() >= deadline))
    return Failure(what + "no whole reply within " + std::to_string(request.options.deadline.count()) + " ms");
  if (!result) return Failure(what + httplib::to_string(result.error()));
  return HttpResponse{result->status, std::move(body), ""};
}

// The URL and headers checked before anything is sent.
std::optional<HttpResponse> Refusal(const HttpRequest& request, std::optional<HttpUrl>& url) {
  std::string error;
  url = ParseHttpUrl(request.url, &error);
  if (!url) return Failure("bad URL \"" + request.url + "\": " + error);
  if (auto bad = FindBadHeader(request.headers)) return Failure(*bad);
  return std::nullopt;
}

HttpResponse Perform(const HttpRequest& request, const std::vector<std::string>* script, HttpTransfer* transfer) {
  try {
    std::optional<HttpUrl> url;
    if (auto refused = Refusal(request, url)) return *refused;
    return Exchange(request, *url, script, transfer);
  } catch (const std::exception& e) {
    return Failure(request.method + " " + request.url + ": " + e.what());
  }
}

}  // namespace

HttpResponse PerformHttpRequest(const HttpRequest& request, HttpTransfer& transfer) {
  return Perform(request, nullptr, &transfer);
}

HttpResponse PerformScriptedHttpRequest(const HttpRequest& request, const std::vector<std::string>& replyPieces) {
  return Perform(request, &replyPieces, nullptr);
}

}  // namespace engine
