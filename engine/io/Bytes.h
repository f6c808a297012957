#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

// A read-only view of bytes, so every primitive takes text and binary data alike without copies.
class ByteView {
 public:
  ByteView() = default;
  ByteView(std::span<const std::uint8_t> bytes) : ptr(bytes.data()), count(bytes.size()) {}
  ByteView(const Bytes& bytes) : ptr(bytes.data()), count(bytes.size()) {}
  ByteView(std::string_view text) : ptr(reinterpret_cast<const std::uint8_t*>(text.data())), count(text.size()) {}
  ByteView(const std::string& text) : ByteView(std::string_view(text)) {}
  ByteView(const char* text) : ByteView(std::string_view(text)) {}

  const std::uint8_t* data() const { return ptr; }
  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  const std::uint8_t* begin() const { return ptr; }
  const std::uint8_t* end() const { return ptr + count; }

 private:
  const std::uint8_t* ptr = nullptr;
  std::size_t count = 0;
};

inline std::string ToText(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }
inline Bytes ToBytes(ByteView bytes) { return Bytes(bytes.begin(), bytes.end()); }

// A misuse of a primitive (wrong key or IV size) or a failure inside the crypto library itself.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::crypto
