#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Data/Records/DeviceJson.h"

// Cloud document form of the saved records: a map of cloud field names to values of the document store's own kinds
// (integers, booleans, texts, floating-point numbers, timestamps, lists, nested maps). Only fields with a cloud name
// are written; maps go through the converter their field names. Reading keeps the constructor's value for a missing
// or null field; a value a converter cannot parse throws, ending the load of the whole document.
using CloudValue = Json;

template <class V, class = void>
struct CloudCodec;

template <class Converter, class V>
CloudValue WriteCloud(const V& value) {
  if constexpr (std::is_same_v<Converter, CloudDefault>)
    return CloudCodec<V>::Write(value);
  else
    return Converter::ToFirestore(value);
}

template <class Converter, class V>
V ReadCloud(const CloudValue& in) {
  if constexpr (std::is_same_v<Converter, CloudDefault>)
    return CloudCodec<V>::Read(in);
  else
    return Converter::FromFirestore(in);
}

// Plain kinds map to themselves, exactly as in the device form.
template <class V>
struct CloudCodec<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string>>> {
  static CloudValue Write(const V& v) {
    Json out;
    WriteJson(out, v);
    return out;
  }
  static V Read(const CloudValue& in) { return ReadJson<V>(in); }
};

// Timestamps: {"$timestamp": {"seconds": Unix seconds, "nanos": 0..999999900}}, always UTC.
template <>
struct CloudCodec<DateTime> {
  static CloudValue Write(const DateTime& v);
  static DateTime Read(const CloudValue& in);
};

template <class V>
struct CloudCodec<std::optional<V>> {
  static CloudValue Write(const std::optional<V>& v) { return v ? CloudCodec<V>::Write(*v) : CloudValue(nullptr); }
  static std::optional<V> Read(const CloudValue& in) {
    if (in.is_null()) return std::nullopt;
    return CloudCodec<V>::Read(in);
  }
};

template <class V>
struct CloudCodec<std::vector<V>> {
  static CloudValue Write(const std::vector<V>& v) {
    CloudValue out = CloudValue::array();
    for (const auto& item : v) out.push_back(CloudCodec<V>::Write(item));
    return out;
  }
  static std::vector<V> Read(const CloudValue& in) {
    if (!in.is_array()) throw RecordFormatError("expected a list");
    std::vector<V> out;
    for (const auto& item : in) out.push_back(item.is_null() ? V{} : CloudCodec<V>::Read(item));
    return out;
  }
};

// Sub-records become nested maps under their own cloud field names.
template <HasFieldTable T>
struct CloudCodec<T> {
  static CloudValue Write(const T& record) {
    CloudValue out = CloudValue::object();
    ForEachField<T>([&](const auto& field) {
      using F = std::decay_t<decltype(field)>;
      if constexpr (!std::is_same_v<typename F::ConverterType, NotInCloud>) {
        if (field.cloud.empty()) return;
        out[std::string(field.cloud)] = WriteCloud<typename F::ConverterType>(field.Get(record));
      }
    });
    return out;
  }
  static T Read(const CloudValue& in) {
    if (!in.is_object()) throw RecordFormatError("expected a document map");
    T record{};
    ForEachField<T>([&](const auto& field) {
      using F = std::decay_t<decltype(field)>;
      if constexpr (!std::is_same_v<typename F::ConverterType, NotInCloud>) {
        if (field.cloud.empty()) return;
        auto it = in.find(std::string(field.cloud));
        if (it == in.end() || it->is_null()) return;
        field.Get(record) = ReadCloud<typename F::ConverterType, typename F::MemberType>(*it);
      }
    });
    return record;
  }
};

template <HasFieldTable T>
CloudValue ToCloudDocument(const T& record) {
  return CloudCodec<T>::Write(record);
}

template <HasFieldTable T>
T FromCloudDocument(const CloudValue& document) {
  return CloudCodec<T>::Read(document);
}
