#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace iotest {

// A bare HTTP/1.1 listener on 127.0.0.1 that records each request exactly as it arrived on the wire (the parsed
// request of a full server keeps headers in a sorted map, which hides their order). Answers every request with
// "200 OK" and body "ok", or with what `reply` writes to the connection, then closes it. It listens before the
// constructor returns, and the destructor ends it whether it waits for a connection, reads from one or replies.
class RawHttpServer {
 public:
  // Writes a reply to the connected socket; a write that fails means the client has gone.
  using Reply = std::function<void(int socket)>;
  explicit RawHttpServer(Reply reply = {});
  ~RawHttpServer();
  RawHttpServer(const RawHttpServer&) = delete;
  RawHttpServer& operator=(const RawHttpServer&) = delete;

  int Port() const { return port; }
  std::vector<std::string> Requests() const;

 private:
  void Serve();
  std::string ReadRequest(int accepted);

  Reply reply;
  int listener = -1;
  int port = 0;
  std::thread thread;
  mutable std::mutex mutex;
  std::vector<std::string> requests;
  int connection = -1;  // the one being read, under the mutex
  bool stopping = false;
};

struct RawRequest {
  std::string requestLine;
  std::vector<std::pair<std::string, std::string>> headers;  // in arrival order
  std::string body;
};
RawRequest SplitRequest(const std::string& raw);

}  // namespace iotest
