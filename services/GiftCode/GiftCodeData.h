#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/Data/ResourceData.h"

// What a claimed gift code grants, as the server sends it in the reply's data text:
// {"iap_pack": store product id, "items": [{"resourceType": id, "value": amount}], "debug": marker}.
struct GiftCodeData {
  std::string IAPPack;  // empty for none
  std::vector<ResourceData> Items;
  int debug = 0;

  // None for the empty text and JSON null (a code without a gift). Throws std::runtime_error naming the fault for
  // anything else that is not such an object; an item's resource id is read as given, not checked.
  static std::optional<GiftCodeData> Parse(const std::string& text);
};
