/*
 * Reads the reply's data text into a gift: a store product id, a list of resource amounts and a
 * marker. Missing and null members keep their defaults, while a member of the wrong type throws.
 * Nothing is granted here, so one bad item rejects the whole gift before the player's data is
 * touched.
 */
#include "services/GiftCode/GiftCodeData.h"

#include <limits>
#include <stdexcept>

#include "engine/io/Json.h"

namespace {

using engine::json::Json;

// Integer members must hold integers that fit; a missing member keeps its default.
template <class T>
T IntegerMember(const Json& object, const char* name, T fallback) {
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return fallback;
  if (!it->is_number_integer()) throw std::runtime_error(std::string("\"") + name + "\" is not an integer");
  // A value held as unsigned can only be too large, so one bound is enough; a signed one is
  // checked at both ends. For an int member, 3000000000 is above 2147483647 and throws.
  const bool fits = it->is_number_unsigned()
                        ? it->template get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                        : it->template get<std::int64_t>() >= std::numeric_limits<T>::min() &&
                              it->template get<std::int64_t>() <= std::numeric_limits<T>::max();
  if (!fits) throw std::runtime_error(std::string("\"") + name + "\" is out of range");
  return static_cast<T>(it->template get<std::int64_t>());
}

}  // namespace

std::optional<GiftCodeData> GiftCodeData::Parse(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const Json json = engine::json::Parse(text);
  if (json.is_null()) return std::nullopt;
  if (!json.is_object()) throw std::runtime_error("the gift is not a JSON object");
  GiftCodeData data;
  if (auto pack = json.find("iap_pack"); pack != json.end() && !pack->is_null()) {
    if (!pack->is_string()) throw std::runtime_error("\"iap_pack\" is not text");
    data.IAPPack = pack->get<std::string>();
  }
  if (auto items = json.find("items"); items != json.end() && !items->is_null()) {
    if (!items->is_array()) throw std::runtime_error("\"items\" is not a list");
    for (const Json& item : *items) {
      if (!item.is_object()) throw std::runtime_error("an item is not an object");
      // An item without a resourceType gets id 0 and one without a value gets amount 0. The cast
      // accepts ids the enum does not name; the manager sorts those out when granting.
      data.Items.push_back({static_cast<ResourceID>(IntegerMember<int>(item, "resourceType", 0)),
                            IntegerMember<std::int64_t>(item, "value", 0)});
    }
  }
  data.debug = IntegerMember<int>(json, "debug", 0);
  return data;
}
