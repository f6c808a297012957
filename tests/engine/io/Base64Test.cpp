/*
 * Checks Base64 encoding against published vectors and with random data, and checks that the
 * decoder is strict. Decoding returns an optional, which is empty for malformed text; valid text,
 * even empty text, gives a value.
 */
#include <gtest/gtest.h>

#include "engine/io/Base64.h"
#include "engine/io/SecureRandom.h"

namespace {

using namespace engine::crypto;

TEST(Base64, Rfc4648Vectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (auto [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(plain), encoded);
    auto back = Base64Decode(encoded);
    ASSERT_TRUE(back) << encoded;
    EXPECT_EQ(ToText(*back), plain);
  }
}

TEST(Base64, UsesTheStandardAlphabetWithoutLineBreaks) {
  // The bits split into 62, 63, 62, 63, the two symbols in which the standard and URL-safe
  // alphabets differ.
  EXPECT_EQ(Base64Encode(Bytes{0xfb, 0xff, 0xbf}), "+/+/");
  std::string longText = Base64Encode(Bytes(200, 0xAB));
  // 200 bytes make 67 groups of three, the last one padded, and 67 * 4 = 268.
  EXPECT_EQ(longText.size(), 268u);
  EXPECT_EQ(longText.find('\n'), std::string::npos);
  EXPECT_EQ(Base64Decode(longText), Bytes(200, 0xAB));
}

TEST(Base64, StrictDecoderRejectsMalformedText) {
  for (const char* text : {
           "Zg=",       // not a multiple of four
           "Zg",        // padding left out
           "Zm9vY",     // length
           "Z===",      // three padding characters
           "====",      // padding only
           "Zg==Zg==",  // padding in the middle
           "Zm=v",      // '=' inside a group
           "Zm9v\n",    // line break
           "Zm 9v",     // space
           "Zm9-",      // URL-safe alphabet
           "Zm9_",      // URL-safe alphabet
           "Zm9v\xff\xff\xff\xff",
       })
    EXPECT_FALSE(Base64Decode(text)) << text;
  // The explicit length keeps the zero byte in the string; without it the text would end after
  // "Zm".
  EXPECT_FALSE(Base64Decode(std::string("Zm\0v", 4)));
}

TEST(Base64, RandomBytesRoundTrip) {
  // The sizes cover all three remainders of a division by three, and so every padding length.
  for (std::size_t n : {0u, 1u, 2u, 3u, 32u, 1000u}) {
    Bytes data = RandomBytes(n);
    ASSERT_EQ(data.size(), n);
    EXPECT_EQ(Base64Decode(Base64Encode(data)), data);
  }
  EXPECT_NE(RandomBytes(32), RandomBytes(32));
}

}  // namespace
