/*
 * Turns the stat bonus map into cloud texts and back, using the shortest text that reads back as
 * the same float.
 */
#include "core/Data/Records/CloudConverters.h"

#include <system_error>

Json FirestoreDictionaryStatTypeFloatConverter::ToFirestore(const engine::OrderedMap<StatType, float>& map) {
  return cloud_detail::WriteMap(map, [](float v) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof(text), v);
    return Json(std::string(text, end));
  });
}

engine::OrderedMap<StatType, float> FirestoreDictionaryStatTypeFloatConverter::FromFirestore(const Json& in) {
  return cloud_detail::ReadMap<StatType, float>(in, [](const Json& v) {
    const std::string& text = cloud_detail::TextValue(v);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that doesn't fit, so the end check is what refuses a
    // text such as 0.05x.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
      throw RecordFormatError("bonus value is not a number: " + text);
    return value;
  });
}
