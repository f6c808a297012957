/*
 * Turns bytes into Base64 text and back, packing three bytes or four characters at a time into a
 * 24-bit group. Encoding indexes the alphabet with six-bit values; decoding uses a reverse table
 * built from that same alphabet at compile time, so the two directions cannot disagree.
 */
#include "engine/io/Base64.h"

#include <array>

namespace engine::crypto {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kInvalid = -1;

// Bytes outside the alphabet keep kInvalid, so one lookup both maps and checks a character. The
// loop ends at 64, which leaves out the string's closing NUL.
constexpr std::array<int, 256> MakeDecodeTable() {
  std::array<int, 256> table{};
  table.fill(kInvalid);
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}
constexpr std::array<int, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(ByteView data) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((data.size() + 2) / 3 * 4);
  const std::uint8_t* p = data.data();
  std::size_t n = data.size();
  for (std::size_t i = 0; i < n; i += 3) {
    std::uint32_t group = std::uint32_t(p[i]) << 16;
    if (i + 1 < n) group |= std::uint32_t(p[i + 1]) << 8;
    if (i + 2 < n) group |= p[i + 2];
    out.push_back(kAlphabet[(group >> 18) & 63]);
    out.push_back(kAlphabet[(group >> 12) & 63]);
    out.push_back(i + 1 < n ? kAlphabet[(group >> 6) & 63] : '=');
    out.push_back(i + 2 < n ? kAlphabet[group & 63] : '=');
  }
  return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool lastGroup = i + 4 == text.size();
    // For "TQ==" padding is 2, so two characters count: 19 and 16 make the group 0x4D0000, and
    // only its top byte, 0x4D, is output.
    std::size_t dataChars = lastGroup ? 4 - padding : 4;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      int value = 0;
      if (k < dataChars) {
        value = kDecode[static_cast<unsigned char>(text[i + k])];
        if (value == kInvalid) return std::nullopt;  // also catches '=' anywhere but the end
      }
      group = (group << 6) | static_cast<std::uint32_t>(value);
    }
    out.push_back(static_cast<std::uint8_t>(group >> 16));
    if (dataChars > 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
    if (dataChars > 3) out.push_back(static_cast<std::uint8_t>(group));
  }
  return out;
}

}  // namespace engine::crypto
