// The HTTP transport reading a hostile server's reply: the status line, headers and body (plain, chunked or till
// the end) as the server sends them, in pieces. The first byte picks where the pieces are cut, so a header or a
// chunk size split across reads is reached. The reply must never exceed the body limit.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/io/HttpTransport.h"
#include "fuzz/world/FuzzWorld.h"

namespace {

constexpr std::size_t kBodyLimit = 4096;

std::vector<std::string> Pieces(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> pieces;
  if (size == 0) return pieces;
  const std::size_t step = 1 + data[0] % 64;  // 1 to 64 bytes a read
  const std::string text = FuzzText(data + 1, size - 1);
  for (std::size_t at = 0; at < text.size(); at += step) pieces.push_back(text.substr(at, step));
  return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::HttpRequest request{"POST",      "http://127.0.0.1:8080/giftcode/check", {{"api_version", "2"}},
                              "code=AB12", "application/x-www-form-urlencoded",    {}};
  request.options.maxBodyBytes = kBodyLimit;
  engine::HttpResponse response = engine::PerformScriptedHttpRequest(request, Pieces(data, size));
  if (response.body.size() > kBodyLimit) std::abort();
  return 0;
}
