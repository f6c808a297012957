#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace TavikGiftCode {

struct Delegates {
  // A result code and, on success only, the reply's data text (none when the reply carried none or null).
  using GiftCodeCallback = std::function<void(int logicCode, const std::optional<std::string>& data)>;
};

// Where the server is and how requests are signed. The secret is a build setting: never logged.
struct GiftCodeOption {
  GiftCodeOption(std::string host, int port) : Host(std::move(host)), Port(port) {}

  std::string Host;
  int Port = 0;
  int ApiVersion = 0;
  int GameId = 0;
  std::string SecretKey;
  // How long connecting, and each read or write of the open connection, may take.
  std::chrono::milliseconds ConnectTimeout{10000};
  std::chrono::milliseconds ReadTimeout{10000};
  Delegates::GiftCodeCallback CheckGiftCodeCallback;
  Delegates::GiftCodeCallback ClaimGiftCodeCallback;
};

}  // namespace TavikGiftCode
