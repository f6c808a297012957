/*
 * Pins the exact text the hash and JSON services produce for small inputs, and the exceptions they
 * raise for input they refuse.
 */
#include <gtest/gtest.h>

#include "core/Utilities/Hash/HashService.h"
#include "core/Utilities/Json/JsonService.h"

namespace {

TEST(HashServiceTest, LowerCaseHexDigests) {
  auto& hash = HashService::Instance();
  EXPECT_EQ(hash.Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(hash.Hash(HashType::MD5, "abc"), "900150983cd24fb0d6963f7d28e17f72");
  // 64 bytes, written as two hex digits each.
  EXPECT_EQ(hash.Hash(HashType::SHA_512, "abc").size(), 128u);
  EXPECT_THROW(hash.Hash(static_cast<HashType>(7), "abc"), std::invalid_argument);
}

TEST(JsonServiceTest, Vector2IntAsArray) {
  auto& json = JsonService::Instance();
  EXPECT_EQ(json.Serialize(engine::Vector2Int(3, -4)), "[3,-4]");
  EXPECT_EQ(json.Deserialize<engine::Vector2Int>("[5,6]"), engine::Vector2Int(5, 6));
  // A JSON null reads as the default vector, while an array of the wrong length throws.
  EXPECT_EQ(json.Deserialize<engine::Vector2Int>("null"), engine::Vector2Int());
  EXPECT_THROW(json.Deserialize<engine::Vector2Int>("[1]"), RecordFormatError);
  EXPECT_EQ(json.Serialize(std::vector<float>{0.3f, 1.0f}), "[0.3,1.0]");
}

}  // namespace
