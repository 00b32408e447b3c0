#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "baseball/foundation/save/JsonText.h"
#include "baseball/foundation/save/JsonTokens.h"
#include "baseball/foundation/save/OrderedDict.h"
#include "baseball/foundation/common/RecordMembers.h"
#include "baseball/foundation/save/SaveFormatError.h"

namespace baseball {

// One member of a saved record: its name in the text, how its value is written to the text
// and how it is read from the parsed text.
template <class R>
struct Member {
  std::string name;
  std::function<void(JsonText&, const R&)> write;
  std::function<void(R&, JsonTokens&)> read;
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

using JsonToken = JsonTokens::Token;
using JsonKind = JsonTokens::Kind;

template <std::integral I>
I ReadInteger(JsonTokens& in) {
  const JsonToken& t = in.Next();
  if (t.kind == JsonKind::Unsigned) {
    if (t.unsignedValue <= static_cast<uint64_t>(std::numeric_limits<I>::max())) {
      return static_cast<I>(t.unsignedValue);
    }
    throw SaveFormatError("", "number out of range");
  }
  if (t.kind == JsonKind::Integer) {
    if (t.integer >= std::numeric_limits<I>::min() && t.integer <= std::numeric_limits<I>::max()) {
      return static_cast<I>(t.integer);
    }
    throw SaveFormatError("", "number out of range");
  }
  throw SaveFormatError("", "expected a whole number");
}

// The next token must be of this kind.
inline const JsonToken& Expect(JsonTokens& in, JsonKind kind, const char* expected) {
  const JsonToken& t = in.Next();
  if (t.kind != kind) throw SaveFormatError("", expected);
  return t;
}

template <>
struct JsonValue<int> {
  static void Write(JsonText& out, int value) { out.Int(value); }
  static void Read(JsonTokens& in, int& value) { value = ReadInteger<int>(in); }
};

template <>
struct JsonValue<int64_t> {
  static void Write(JsonText& out, int64_t value) { out.Int(value); }
  static void Read(JsonTokens& in, int64_t& value) { value = ReadInteger<int64_t>(in); }
};

template <>
struct JsonValue<bool> {
  static void Write(JsonText& out, bool value) { out.Bool(value); }
  static void Read(JsonTokens& in, bool& value) {
    value = Expect(in, JsonKind::Bool, "expected true or false").integer != 0;
  }
};

template <class E>
  requires std::is_enum_v<E>
struct JsonValue<E> {
  using Int = std::underlying_type_t<E>;
  static void Write(JsonText& out, E value) { out.Int(static_cast<Int>(value)); }
  static void Read(JsonTokens& in, E& value) { value = static_cast<E>(ReadInteger<Int>(in)); }
};

template <>
struct JsonValue<std::string> {
  static void Write(JsonText& out, const std::string& value) { out.String(value); }
  static void Read(JsonTokens& in, std::string& value) {
    value = Expect(in, JsonKind::String, "expected text").text;
  }
};

template <>
struct JsonValue<std::optional<std::string>> {
  static void Write(JsonText& out, const std::optional<std::string>& value) {
    value ? out.String(*value) : out.Null();
  }
  static void Read(JsonTokens& in, std::optional<std::string>& value) {
    if (in.TakeNull()) return value.reset();
    std::string text;
    JsonValue<std::string>::Read(in, text);
    value = std::move(text);
  }
};

// Runs one read at `place`: a fault thrown by it, and every fault a nested record recorded
// while it ran, is seen from the enclosing value.
template <class F>
void ReadWithin(JsonTokens& in, const std::string& place, F&& read) {
  const size_t before = in.faults().size();
  try {
    read();
  } catch (const SaveFormatError& e) {
    throw e.Within(place);
  }
  std::vector<SaveFormatError>& faults = in.faults();
  for (size_t i = before; i < faults.size(); ++i) faults[i] = faults[i].Within(place);
}

// Reads one element or entry, naming its place when it does not fit.
template <class T>
T ReadElement(JsonTokens& in, const std::string& place) {
  T element{};
  ReadWithin(in, place, [&] { JsonValue<T>::Read(in, element); });
  return element;
}

template <SavedRecord R>
void WriteRecord(JsonText& out, const R& record) {
  out.BeginObject();
  for (const Member<R>& m : R::Members()) {
    out.Key(m.name);
    m.write(out, record);
  }
  out.EndObject();
}

// The member of that name, looked for first where the previous one left off: saved text lists
// the members in their order, so this is one comparison per member.
template <class R>
const Member<R>* FindMember(const MemberList<R>& members, const std::string& name, size_t& next) {
  for (size_t k = 0; k < members.size(); ++k) {
    const size_t i = (next + k) % members.size();
    if (members[i].name == name) {
      next = i + 1;
      return &members[i];
    }
  }
  return nullptr;
}

// Members the text lacks keep their values; members the record does not have are skipped. A
// value of the wrong kind is skipped too and recorded as a fault: its member keeps the value it
// had (every read assigns only once the whole value fits), and the rest of the record loads.
template <SavedRecord R>
void ReadRecord(JsonTokens& in, R& record) {
  Expect(in, JsonKind::BeginObject, "expected an object");
  const MemberList<R>& members = R::Members();
  size_t next = 0;
  for (const JsonToken* t = &in.Next(); t->kind != JsonKind::EndObject; t = &in.Next()) {
    const Member<R>* m = FindMember(members, t->text, next);
    const size_t start = in.position();
    if (!m) {
      in.SkipValue();
      continue;
    }
    try {
      ReadWithin(in, m->name, [&] { m->read(record, in); });
    } catch (const SaveFormatError& e) {
      in.faults().push_back(e);
      in.Seek(start);
      in.SkipValue();
    }
  }
}

template <SavedRecord R>
struct JsonValue<R> {
  static void Write(JsonText& out, const R& value) { WriteRecord(out, value); }
  static void Read(JsonTokens& in, R& value) {
    if (in.TakeNull()) return;
    R fresh;
    ReadRecord(in, fresh);
    value = std::move(fresh);
  }
};

template <SavedRecord R>
struct JsonValue<std::shared_ptr<R>> {
  static void Write(JsonText& out, const std::shared_ptr<R>& value) {
    value ? WriteRecord(out, *value) : out.Null();
  }
  static void Read(JsonTokens& in, std::shared_ptr<R>& value) {
    if (in.TakeNull()) return value.reset();
    auto fresh = std::make_shared<R>();
    ReadRecord(in, *fresh);
    value = std::move(fresh);
  }
};

template <class T>
struct JsonValue<std::vector<T>> {
  static void Write(JsonText& out, const std::vector<T>& values) {
    out.BeginArray();
    for (const T& value : values) JsonValue<T>::Write(out, value);
    out.EndArray();
  }
  static void Read(JsonTokens& in, std::vector<T>& values) {
    if (in.TakeNull()) return;
    std::vector<T> read = ReadArray(in);
    if (read.size() < values.size()) read.insert(read.end(), values.begin() + read.size(), values.end());
    values = std::move(read);
  }
  static std::vector<T> ReadArray(JsonTokens& in) {
    Expect(in, JsonKind::BeginArray, "expected an array");
    std::vector<T> read;
    while (in.Peek().kind != JsonKind::EndArray) {
      if (in.Peek().kind == JsonKind::End) throw SaveFormatError("", "unfinished array");
      read.push_back(ReadElement<T>(in, "[" + std::to_string(read.size()) + "]"));
    }
    in.Next();
    return read;
  }
};

template <class T>
struct JsonValue<std::optional<std::vector<T>>> {
  static void Write(JsonText& out, const std::optional<std::vector<T>>& values) {
    values ? JsonValue<std::vector<T>>::Write(out, *values) : out.Null();
  }
  static void Read(JsonTokens& in, std::optional<std::vector<T>>& values) {
    if (in.TakeNull()) return values.reset();
    values = JsonValue<std::vector<T>>::ReadArray(in);
  }
};

template <class V>
struct JsonValue<OrderedDict<V>> {
  static void Write(JsonText& out, const OrderedDict<V>& dict) {
    out.BeginObject();
    for (const auto& [key, value] : dict) {
      out.Key(key);
      JsonValue<V>::Write(out, value);
    }
    out.EndObject();
  }
  static void Read(JsonTokens& in, OrderedDict<V>& dict) {
    if (in.TakeNull()) return;
    Expect(in, JsonKind::BeginObject, "expected an object");
    OrderedDict<V> read;
    for (const JsonToken* t = &in.Next(); t->kind != JsonKind::EndObject; t = &in.Next()) {
      const std::string key = t->text;
      read.Set(key, ReadElement<V>(in, key));
    }
    dict = std::move(read);
  }
};

// A public field, written and read.
template <class R, class V>
Member<R> Field(std::string name, V R::*field) {
  return {std::move(name), [field](JsonText& out, const R& r) { JsonValue<V>::Write(out, r.*field); },
          [field](R& r, JsonTokens& in) { JsonValue<V>::Read(in, r.*field); }};
}

// A read-only property (a getter) or a static field: written, parsed on reading, then dropped.
template <class R, class Get>
Member<R> ReadOnly(std::string name, Get get) {
  using V = std::decay_t<std::invoke_result_t<Get, const R&>>;
  return {std::move(name),
          [get](JsonText& out, const R& r) { JsonValue<V>::Write(out, std::invoke(get, r)); },
          [](R&, JsonTokens& in) {
            V scratch{};
            JsonValue<V>::Read(in, scratch);
          }};
}

template <class R, class V>
Member<R> Static(std::string name, const V* value) {
  return ReadOnly<R>(std::move(name), [value](const R&) -> const V& { return *value; });
}

// A field described by its own name, so the written name cannot drift from the declaration.
#define SAVE_FIELD(Record, name) ::baseball::Field(#name, &Record::name)

// The record's text and the record read back from text: the whole save goes through these.
// Reading parses the text with nlohmann's parser and assigns the members it finds.
class RecordCodec {
 public:
  template <SavedRecord R>
  static std::string ToText(const R& record) {
    JsonText out;
    WriteRecord(out, record);
    return out.text();
  }
  // Throws SaveFormatError when the text is not JSON or not an object. Answers the members
  // whose values did not fit (each kept the value it had), by path ("rosterData.Name").
  template <SavedRecord R>
  static std::vector<SaveFormatError> FromText(const std::string& text, R& record) {
    JsonTokens in;
    if (!in.Parse(text)) throw SaveFormatError("", "not valid JSON");
    ReadRecord(in, record);
    return std::move(in.faults());
  }
};

}  // namespace baseball
