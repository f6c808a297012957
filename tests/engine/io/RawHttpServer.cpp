/*
 * Serves one connection at a time on its own thread: accept, read the request, record it, reply,
 * close. The mutex guards the recorded requests, the current connection and the stop flag, which
 * the test's thread also uses. The destructor sets the flag and shuts down both sockets so that
 * neither a blocked accept nor a blocked read can hold up the join.
 */
#include "RawHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace iotest {

RawHttpServer::RawHttpServer(Reply reply) : reply(std::move(reply)) {
  listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname then reports.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listener, 8) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1");
  port = ntohs(addr.sin_port);
  // Started last, since Serve uses the listener set up above.
  thread = std::thread([this] { Serve(); });
}

RawHttpServer::~RawHttpServer() {
  {
    // Released before the join, because Serve needs the mutex to finish.
    std::lock_guard lock(mutex);
    stopping = true;
    if (connection >= 0) ::shutdown(connection, SHUT_RDWR);  // wakes a read from a client that went quiet
  }
  ::shutdown(listener, SHUT_RDWR);  // wakes the blocked accept
  thread.join();
  ::close(listener);
}

std::vector<std::string> RawHttpServer::Requests() const {
  std::lock_guard lock(mutex);
  return requests;
}

void RawHttpServer::Serve() {
  for (;;) {
    int accepted = ::accept(listener, nullptr, nullptr);
    if (accepted < 0) return;
    {
      std::lock_guard lock(mutex);
      // A client accepted after the destructor looked at the connection would not be shut down by
      // it, so the flag is checked under the same lock.
      if (stopping) {
        ::close(accepted);
        return;
      }
      connection = accepted;
    }
    std::string raw = ReadRequest(accepted);
    {
      std::lock_guard lock(mutex);
      // Recorded before the reply goes out, so a client that has its answer finds its request in
      // Requests().
      requests.push_back(raw);
    }
    static constexpr char kReply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    if (reply)
      reply(accepted);
    else
      ::send(accepted, kReply, sizeof kReply - 1, MSG_NOSIGNAL);
    {
      std::lock_guard lock(mutex);
      // Cleared before the close, so the destructor cannot shut down a descriptor number that has
      // since been reused.
      connection = -1;
    }
    ::close(accepted);
  }
}

// Reads the head, then as many body bytes as Content-Length announces.
std::string RawHttpServer::ReadRequest(int accepted) {
  std::string raw;
  char buffer[4096];
  std::size_t bodyStart = std::string::npos;
  std::size_t wanted = 0;
  for (;;) {
    if (bodyStart != std::string::npos && raw.size() >= bodyStart + wanted) return raw;
    ssize_t n = ::recv(accepted, buffer, sizeof buffer, 0);
    // An end of stream or an error returns whatever has arrived, possibly a partial request.
    if (n <= 0) return raw;
    raw.append(buffer, static_cast<std::size_t>(n));
    // Searches all the text so far, as the blank line may be split between two reads. With a
    // 50-byte head and Content-Length 5, reading stops at 55 bytes; without that header it stops
    // once the head is in.
    if (bodyStart == std::string::npos && raw.find("\r\n\r\n") != std::string::npos) {
      bodyStart = raw.find("\r\n\r\n") + 4;
      for (const auto& [name, value] : SplitRequest(raw).headers)
        if (strcasecmp(name.c_str(), "Content-Length") == 0) wanted = std::strtoul(value.c_str(), nullptr, 10);
    }
  }
}

RawRequest SplitRequest(const std::string& raw) {
  RawRequest request;
  std::size_t headEnd = raw.find("\r\n\r\n");
  std::size_t pos = raw.find("\r\n");
  request.requestLine = raw.substr(0, pos);
  // The last header's line end is where the blank line starts, so reaching headEnd ends the loop.
  while (pos != std::string::npos && pos < headEnd) {
    pos += 2;
    std::size_t eol = raw.find("\r\n", pos);
    std::string line = raw.substr(pos, eol - pos);
    std::size_t colon = line.find(": ");
    // A line without ": " becomes a name with an empty value.
    request.headers.emplace_back(line.substr(0, colon), colon == std::string::npos ? "" : line.substr(colon + 2));
    pos = eol;
  }
  if (headEnd != std::string::npos) request.body = raw.substr(headEnd + 4);
  return request;
}

}  // namespace iotest
