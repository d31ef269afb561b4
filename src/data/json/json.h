#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "data/json/fields.h"

/// Maps records to JSON and back. A record lists its keys once, in stored order, next to its definition:
///
///     void Fields(auto& io, Alarm& alarm) {
///       Fields(io, static_cast<AlarmBase&>(alarm));  // a base's keys come first
///       io("_hour", alarm._hour);
///     }
///
/// A field is a bool, number, enumeration, string or record, or a vector, array, text-keyed map, optional or
/// shared_ptr of fields. An empty optional or shared_ptr is written as null.
///
/// Reading leaves a field alone when its key is absent, and ignores unknown keys. Null empties a string, container,
/// optional or pointer. A number may come as a string, and a string as a number. A record that has an `OnRead()` is
/// given that chance to put right what it has just been handed.
namespace KELMO_APP::Json {

/// The text is not JSON, or does not fit the record.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Detail {

template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;
template <class T>
constexpr bool IsPointer = false;
template <class T>
constexpr bool IsPointer<std::shared_ptr<T>> = true;

template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Growable = requires(T list) { list.emplace_back(); };

/// A view of one value of a `Document`. Asking for a kind that it cannot be read as throws `Error`.
class Value {
 public:
  explicit Value(const void* node) : _node(node) {}

  bool IsNull() const;
  bool Boolean() const;
  std::int64_t Integer() const;
  double Real() const;
  std::string Text() const;

  std::size_t Length() const;
  Value operator[](std::size_t index) const;

  void RequireObject() const;
  std::optional<Value> Member(std::string_view key) const;
  void ForEachMember(const std::function<void(const std::string&, Value)>& visit) const;

 private:
  const void* _node;  // Untyped, so that only json.cpp pays for the parser's header.
};

class Document {
 public:
  explicit Document(std::string_view text);
  Value Root() const { return Value(_root.get()); }

 private:
  std::shared_ptr<const void> _root;
};

template <class T>
void Read(Value value, T& field);

/// The `io` that `Fields` is given to read with.
struct Reader {
  template <class T>
  void operator()(std::string_view key, T& field) const {
    if (const auto member = object.Member(key)) Read(*member, field);
  }

  Value object;
};

template <class T>
void ReadContainer(Value value, T& field) {
  if constexpr (Map<T>) {
    field.clear();
    value.ForEachMember([&](const std::string& key, Value member) { Read(member, field[key]); });
  } else if constexpr (Growable<T>) {
    field.clear();
    for (std::size_t i = 0; i < value.Length(); ++i) Read(value[i], field.emplace_back());
  } else {
    field = {};
    for (std::size_t i = 0; i < value.Length() && i < field.size(); ++i) Read(value[i], field[i]);
  }
}

template <class T>
void Read(Value value, T& field) {
  if constexpr (std::same_as<T, std::string>) {
    field = value.Text();
  } else if constexpr (IsOptional<T> || IsPointer<T>) {
    if (value.IsNull()) return field.reset();
    if (!field) {
      if constexpr (IsOptional<T>) field.emplace();
      if constexpr (IsPointer<T>) field = std::make_shared<typename T::element_type>();
    }
    Read(value, *field);
  } else if constexpr (std::ranges::range<T>) {
    ReadContainer(value, field);
  } else if (value.IsNull()) {
    return;
  } else if constexpr (std::same_as<T, bool>) {
    field = value.Boolean();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    Read(value, number);
    field = static_cast<T>(number);
  } else if constexpr (std::integral<T>) {
    const std::int64_t number = value.Integer();
    if (!std::in_range<T>(number)) throw Error("number out of range");
    field = static_cast<T>(number);
  } else if constexpr (std::floating_point<T>) {
    field = static_cast<T>(value.Real());
  } else {
    value.RequireObject();
    Reader reader{value};
    Fields(reader, field);
    if constexpr (requires { field.OnRead(); }) field.OnRead();
  }
}

/// The `io` that `Fields` is given to write with. It appends text as it goes: a save never builds a tree.
class Writer {
 public:
  template <class T>
  void operator()(std::string_view key, const T& field) {
    Key(key);
    Write(field);
  }

  template <class T>
  void Write(const T& field) {
    if constexpr (std::convertible_to<T, std::string_view>) {
      Text(field);
    } else if constexpr (IsOptional<T> || IsPointer<T>) {
      field ? Write(*field) : Token("null");
    } else if constexpr (std::same_as<T, bool>) {
      Token(field ? "true" : "false");
    } else if constexpr (std::is_enum_v<T> || std::integral<T>) {
      Integer(static_cast<std::int64_t>(field));
    } else if constexpr (std::floating_point<T>) {
      Real(field);
    } else if constexpr (Map<T>) {
      Token("{");
      for (const auto& [key, member] : field) (*this)(key, member);
      _text += '}';
    } else if constexpr (std::ranges::range<T>) {
      Token("[");
      for (const auto& element : field) Write(element);
      _text += ']';
    } else {
      Token("{");
      Fields(*this, const_cast<T&>(field));  // One list serves both ways; this way only looks.
      _text += '}';
    }
  }

  std::string Take() { return std::move(_text); }

 private:
  void Token(std::string_view token);
  void Key(std::string_view key);
  void Text(std::string_view text);
  void Integer(std::int64_t number);
  void Real(double number);

  std::string _text;
};

}  // namespace Detail

/// The compact JSON of `value`. Bytes that are not UTF-8 become U+FFFD, so this cannot fail.
template <class T>
std::string Write(const T& value) {
  Detail::Writer writer;
  writer.Write(value);
  return writer.Take();
}

/// A new T, with what `text` holds. Throws `Error`.
template <class T>
T Read(std::string_view text) {
  T value{};
  Detail::Read(Detail::Document(text).Root(), value);
  return value;
}

/// Overwrites the fields of `value` that `text` holds. Throws `Error`, and has then changed nothing.
template <class T>
void Overwrite(std::string_view text, T& value) {
  const Detail::Document document(text);
  T rehearsal{};
  Detail::Read(document.Root(), rehearsal);
  Detail::Read(document.Root(), value);
}

}  // namespace KELMO_APP::Json
