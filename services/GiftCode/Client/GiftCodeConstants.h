/*
 * Holds the fixed values the client's requests and replies are written in; nothing here runs. An
 * AuthProvider travels as its integer, both in a form field and inside the signed text. A Route is
 * joined to the configured host and port, and a BasicTag names a header or form field. LogicCode
 * values reach the option's callbacks, where the manager picks the player's message. Numbers and
 * strings must match the server's, so changing one here alone breaks the exchange.
 */
#pragma once
#include <string_view>

// The gift-code server's vocabulary: who the player is, the routes, the field names and the result codes.
namespace TavikGiftCode {

// The number itself is sent and hashed: GOOGLE goes out as "2". Renaming an entry changes nothing
// on the wire, renumbering does.
enum class AuthProvider : int {
  FACEBOOK = 0,
  APPLE = 1,
  GOOGLE = 2,
  WINDOWS_DEVICE = 10,
  MAC_DEVICE = 11,
  LINUX_DEVICE = 12,
  ANDROID_DEVICE = 20,
  IOS_DEVICE = 30,
  WEB = 40,
};

struct Route {
  // No leading slash: the service puts one between the port and the route.
  static constexpr std::string_view CHECK_ROUTE = "giftcode/check";
  static constexpr std::string_view CLAIM_ROUTE = "giftcode/claim";
};

// Header and form field names.
struct BasicTag {
  // Sent as a header; the other names here are form fields.
  static constexpr std::string_view API_VERSION = "api_version";
  static constexpr std::string_view AUTH_PROVIDER_TAG = "auth_provider";
  static constexpr std::string_view AUTH_TOKEN_TAG = "auth_token";
  static constexpr std::string_view GIFT_CODE_TAG = "code";
  static constexpr std::string_view GAME_ID_TAG = "game_id";
  static constexpr std::string_view CREATE_TIME_TAG = "create_time";
  static constexpr std::string_view INBOUND_HASH_TAG = "hash";
};

// The server's result codes, and the client's own 0, 1 (no usable answer) and 5 (nothing to send).
struct LogicCode {
  static constexpr int SUCCESS = 0;
  static constexpr int FAIL = 1;
  static constexpr int SERVER_ERROR = 2;
  static constexpr int FEATURE_NOT_IMPLEMENTED = 3;
  static constexpr int PLAYER_NOT_FOUND = 4;
  static constexpr int INVALID_INPUT_DATA = 5;
  static constexpr int NOT_ENOUGH_RESOURCES = 6;
  static constexpr int INVALID_API_VERSION = 20;
  static constexpr int INVALID_API_SECRET = 21;
  static constexpr int INVALID_INBOUND_HASH = 22;
  static constexpr int PERMISSION_NOT_GRANTED = 30;
  static constexpr int GAME_NOT_FOUND = 40;
  static constexpr int GAME_NAME_INVALID = 41;
  static constexpr int GROUP_NAME_INVALID = 42;
  // This code and the next two get their own messages after a claim; other failures show the
  // general error with the number.
  static constexpr int GIFT_CODE_NOT_FOUND = 50;
  static constexpr int GIFT_CODE_IS_ALREADY_USED = 51;
  static constexpr int GIFT_CODE_IS_EXPIRED = 52;
  static constexpr int ALREADY_CLAIMED_OTHER_FROM_SAME_GROUP = 53;
  static constexpr int AUTH_TOKEN_INVALID = 60;
  static constexpr int SORT_TAG_INVALID = 70;
  static constexpr int PAGE_INVALID = 71;
  static constexpr int SEARCH_QUERY_INVALID = 72;
  static constexpr int SEARCH_TYPE_INVALID = 73;
  static constexpr int GIFT_CODE_LENGTH_INVALID = 80;
  static constexpr int GIFT_CODE_NUMBER_CREATE_INVALID = 81;
  static constexpr int GIFT_CODE_GEN_TYPE_INVALID = 82;
  static constexpr int GIFT_CODE_NUMBER_USAGE_INVALID = 83;
  static constexpr int GIFT_CODE_PREFIX_INVALID = 84;
  static constexpr int GIFT_CODE_INVALID = 85;
};

}  // namespace TavikGiftCode
