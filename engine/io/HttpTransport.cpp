#include "engine/io/HttpTransport.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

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

// The client library keeps headers in a name-sorted map, so it cannot send them in a chosen order. This stream
// catches the request head the library writes and puts the caller's headers back in their given order before it
// reaches the socket. Everything after the head passes through unchanged.
class OrderedHeadStream final : public httplib::Stream {
 public:
  OrderedHeadStream(httplib::Stream& inner, const HttpHeaders& headers) : inner(inner), headers(headers) {}

  bool is_readable() const override { return inner.is_readable(); }
  bool is_writable() const override { return inner.is_writable(); }
  ssize_t read(char* ptr, size_t size) override { return inner.read(ptr, size); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { inner.get_remote_ip_and_port(ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { inner.get_local_ip_and_port(ip, port); }
  socket_t socket() const override { return inner.socket(); }

  ssize_t write(const char* ptr, size_t size) override {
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
  std::string pending;
  bool headDone = false;
};

class OrderedHeaderClient final : public httplib::ClientImpl {
 public:
  OrderedHeaderClient(const std::string& host, int port, const HttpHeaders& headers)
      : httplib::ClientImpl(host, port), headers(headers) {}

 private:
  bool process_socket(const Socket& socket, std::function<bool(httplib::Stream&)> callback) override {
    return httplib::detail::process_client_socket(socket.sock, read_timeout_sec_, read_timeout_usec_,
                                                  write_timeout_sec_, write_timeout_usec_, [&](httplib::Stream& strm) {
                                                    OrderedHeadStream ordered(strm, headers);
                                                    return callback(ordered);
                                                  });
  }

  const HttpHeaders& headers;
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

HttpResponse PerformHttpRequest(const HttpRequest& request, HttpTransfer& transfer) {
  try {
    std::string error;
    std::optional<HttpUrl> url = ParseHttpUrl(request.url, &error);
    if (!url) return Failure("bad URL \"" + request.url + "\": " + error);
    if (auto bad = FindBadHeader(request.headers)) return Failure(*bad);

    OrderedHeaderClient client(url->host, url->port, request.headers);
    client.set_keep_alive(false);
    client.set_follow_location(false);
    client.set_url_encode(false);  // the target goes out exactly as the caller wrote it
    client.set_connection_timeout(request.options.connectTimeout);
    client.set_read_timeout(request.options.readTimeout);
    client.set_write_timeout(request.options.readTimeout);
    // Handing the caller's headers to the library too stops it from adding its own defaults of the same names.
    httplib::Headers given;
    for (const HttpHeader& h : request.headers) given.emplace(h.name, h.value);

    if (!transfer.Attach(&client)) return Failure(request.method + " " + request.url + ": aborted");
    struct Detacher {
      HttpTransfer& transfer;
      ~Detacher() { transfer.Detach(); }  // before the client goes, so Abort never reaches a dead one
    } detacher{transfer};
    httplib::Result result = request.method == "POST"
                                 ? client.Post(url->target, given, request.body, request.contentType)
                                 : client.Get(url->target, given);
    if (!result) return Failure(request.method + " " + request.url + ": " + httplib::to_string(result.error()));
    return HttpResponse{result->status, std::move(result->body), ""};
  } catch (const std::exception& e) {
    return Failure(request.method + " " + request.url + ": " + e.what());
  }
}

}  // namespace engine
