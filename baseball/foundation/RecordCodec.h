#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "baseball/foundation/JsonText.h"
#include "baseball/foundation/OrderedDict.h"
#include "baseball/foundation/RecordMembers.h"
#include "baseball/foundation/SaveFormatError.h"

namespace baseball {

using Json = nlohmann::ordered_json;

// One member of a saved record: its name in the text and how its value goes to and from JSON.
// A member without `read` is still parsed (so text that does not fit it is noticed) and then
// dropped: that is how read-only properties and static fields load.
template <class R>
struct Member {
  std::string name;
  std::function<Json(const R&)> write;
  std::function<void(R&, const Json&)> read;
};

template <class R>
concept SavedRecord = requires {
  { R::Members() } -> std::same_as<const MemberList<R>&>;
};

// How one kind of value is written and read. The C++ type of a member is its kind:
//  - int, int64_t, bool, enumerations (as integers), text;
//  - std::optional<std::string>: text that may be null;
//  - a record held by value: always present; a null in the text keeps the constructor's record;
//  - std::shared_ptr<record>: a record that may be absent (null);
//  - std::vector: an array the record always has; the text gives its length, but a null or a
//    shorter array keeps the constructor's places beyond the text, so a fixed-size array is
//    never left short;
//  - std::optional<std::vector>: an array that may be absent, exactly as long as the text's;
//  - OrderedDict: a dictionary with text keys, as an object in its order; null keeps the
//    constructor's.
template <class T>
struct JsonValue;

template <std::integral I>
I ReadInteger(const Json& j) {
  if (j.is_number_unsigned()) {
    const auto value = j.get<uint64_t>();
    if (value <= static_cast<uint64_t>(std::numeric_limits<I>::max())) return static_cast<I>(value);
    throw SaveFormatError("", "number out of range");
  }
  if (j.is_number_integer()) {
    const auto value = j.get<int64_t>();
    if (value >= std::numeric_limits<I>::min() && value <= std::numeric_limits<I>::max()) {
      return static_cast<I>(value);
    }
    throw SaveFormatError("", "number out of range");
  }
  throw SaveFormatError("", "expected a whole number");
}

template <>
struct JsonValue<int> {
  static Json Write(int value) { return value; }
  static void Read(const Json& j, int& value) { value = ReadInteger<int>(j); }
};

template <>
struct JsonValue<int64_t> {
  static Json Write(int64_t value) { return value; }
  static void Read(const Json& j, int64_t& value) { value = ReadInteger<int64_t>(j); }
};

template <>
struct JsonValue<bool> {
  static Json Write(bool value) { return value; }
  static void Read(const Json& j, bool& value) {
    if (!j.is_boolean()) throw SaveFormatError("", "expected true or false");
    value = j.get<bool>();
  }
};

template <class E>
  requires std::is_enum_v<E>
struct JsonValue<E> {
  using Int = std::underlying_type_t<E>;
  static Json Write(E value) { return static_cast<Int>(value); }
  static void Read(const Json& j, E& value) { value = static_cast<E>(ReadInteger<Int>(j)); }
};

template <>
struct JsonValue<std::string> {
  static Json Write(const std::string& value) { return value; }
  static void Read(const Json& j, std::string& value) {
    if (!j.is_string()) throw SaveFormatError("", "expected text");
    value = j.get<std::string>();
  }
};

template <>
struct JsonValue<std::optional<std::string>> {
  static Json Write(const std::optional<std::string>& value) {
    return value ? Json(*value) : Json(nullptr);
  }
  static void Read(const Json& j, std::optional<std::string>& value) {
    if (j.is_null()) return value.reset();
    value.emplace();
    JsonValue<std::string>::Read(j, *value);
  }
};

// Reads one element or entry, naming its place when it does not fit.
template <class T>
T ReadElement(const Json& j, const std::string& place) {
  T element{};
  try {
    JsonValue<T>::Read(j, element);
  } catch (const SaveFormatError& e) {
    throw e.Within(place);
  }
  return element;
}

template <SavedRecord R>
Json WriteRecord(const R& record) {
  Json j = Json::object();
  for (const Member<R>& m : R::Members()) j.emplace(m.name, m.write(record));
  return j;
}

// Members the text lacks keep their values; members the record does not have are skipped.
template <SavedRecord R>
void ReadRecord(const Json& j, R& record) {
  if (!j.is_object()) throw SaveFormatError("", "expected an object");
  for (const Member<R>& m : R::Members()) {
    const auto it = j.find(m.name);
    if (it == j.end()) continue;
    try {
      m.read(record, *it);
    } catch (const SaveFormatError& e) {
      throw e.Within(m.name);
    }
  }
}

template <SavedRecord R>
struct JsonValue<R> {
  static Json Write(const R& value) { return WriteRecord(value); }
  static void Read(const Json& j, R& value) {
    if (j.is_null()) return;
    R fresh;
    ReadRecord(j, fresh);
    value = std::move(fresh);
  }
};

template <SavedRecord R>
struct JsonValue<std::shared_ptr<R>> {
  static Json Write(const std::shared_ptr<R>& value) {
    return value ? WriteRecord(*value) : Json(nullptr);
  }
  static void Read(const Json& j, std::shared_ptr<R>& value) {
    if (j.is_null()) return value.reset();
    auto fresh = std::make_shared<R>();
    ReadRecord(j, *fresh);
    value = std::move(fresh);
  }
};

template <class T>
struct JsonValue<std::vector<T>> {
  static Json Write(const std::vector<T>& values) {
    Json j = Json::array();
    for (const T& value : values) j.push_back(JsonValue<T>::Write(value));
    return j;
  }
  static void Read(const Json& j, std::vector<T>& values) {
    if (j.is_null()) return;
    std::vector<T> read = ReadArray(j);
    if (read.size() < values.size()) read.insert(read.end(), values.begin() + read.size(), values.end());
    values = std::move(read);
  }
  static std::vector<T> ReadArray(const Json& j) {
    if (!j.is_array()) throw SaveFormatError("", "expected an array");
    std::vector<T> read;
    read.reserve(j.size());
    for (size_t k = 0; k < j.size(); ++k) read.push_back(ReadElement<T>(j[k], "[" + std::to_string(k) + "]"));
    return read;
  }
};

template <class T>
struct JsonValue<std::optional<std::vector<T>>> {
  static Json Write(const std::optional<std::vector<T>>& values) {
    return values ? JsonValue<std::vector<T>>::Write(*values) : Json(nullptr);
  }
  static void Read(const Json& j, std::optional<std::vector<T>>& values) {
    if (j.is_null()) return values.reset();
    values = JsonValue<std::vector<T>>::ReadArray(j);
  }
};

template <class V>
struct JsonValue<OrderedDict<V>> {
  static Json Write(const OrderedDict<V>& dict) {
    Json j = Json::object();
    for (const auto& [key, value] : dict) j.emplace(key, JsonValue<V>::Write(value));
    return j;
  }
  static void Read(const Json& j, OrderedDict<V>& dict) {
    if (j.is_null()) return;
    if (!j.is_object()) throw SaveFormatError("", "expected an object");
    OrderedDict<V> read;
    for (const auto& [key, value] : j.items()) read.Set(key, ReadElement<V>(value, key));
    dict = std::move(read);
  }
};

// A public field, written and read.
template <class R, class V>
Member<R> Field(std::string name, V R::*field) {
  return {std::move(name), [field](const R& r) { return JsonValue<V>::Write(r.*field); },
          [field](R& r, const Json& j) { JsonValue<V>::Read(j, r.*field); }};
}

// A read-only property (a getter) or a static field: written, parsed on reading, then dropped.
template <class R, class Get>
Member<R> ReadOnly(std::string name, Get get) {
  using V = std::decay_t<std::invoke_result_t<Get, const R&>>;
  return {std::move(name), [get](const R& r) { return JsonValue<V>::Write(std::invoke(get, r)); },
          [](R&, const Json& j) {
            V scratch{};
            JsonValue<V>::Read(j, scratch);
          }};
}

template <class R, class V>
Member<R> Static(std::string name, const V* value) {
  return ReadOnly<R>(std::move(name), [value](const R&) -> const V& { return *value; });
}

// A field described by its own name, so the written name cannot drift from the declaration.
#define SAVE_FIELD(Record, name) ::baseball::Field(#name, &Record::name)

// The record's text and the record read back from text: the whole save goes through these.
class RecordCodec {
 public:
  template <SavedRecord R>
  static Json Write(const R& record) {
    return WriteRecord(record);
  }
  template <SavedRecord R>
  static void Read(const Json& j, R& record) {
    ReadRecord(j, record);
  }
  template <SavedRecord R>
  static std::string ToText(const R& record) {
    return JsonText::Write(WriteRecord(record));
  }
  // Throws SaveFormatError when the text is not JSON or does not fit the record.
  template <SavedRecord R>
  static void FromText(const std::string& text, R& record) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) throw SaveFormatError("", "not valid JSON");
    ReadRecord(j, record);
  }
};

}  // namespace baseball
