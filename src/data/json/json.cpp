/*
 * Reads JSON through the nlohmann parser, and writes it by appending text to a single string. A
 * document owns the parsed tree while its values are bare pointers into it, so a value must not
 * outlive the last copy of its document. Readings that do not fit throw Error.
 */
#include "data/json/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace KELMO_APP::Json::Detail {
namespace {

using Node = nlohmann::json;

const Node& NodeAt(const void* node) { return *static_cast<const Node*>(node); }

[[noreturn]] void Mismatch(const Node& node, std::string_view expected) {
  throw Error(fmt::format("expected {}, found {}", expected, node.type_name()));
}

/// A number that came as a string. The empty string is zero.
template <class T>
T ParseNumber(const Node& node) {
  const auto* text = node.get_ptr<const std::string*>();
  if (!text) Mismatch(node, "a number");
  T number{};
  const char* end = text->data() + text->size();
  const auto result = std::from_chars(text->data(), end, number);
  // The whole text must be used up: "12" gives 12, while "12a" throws, and so does a number too
  // large for the type.
  if (!text->empty() && (result.ec != std::errc() || result.ptr != end)) Mismatch(node, "a number");
  return number;
}

bool NeedsNoEscape(char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }

}  // namespace

// The parse runs in the member initialiser, so only a try around the whole constructor can catch
// its exception.
Document::Document(std::string_view text) try : _root(std::make_shared<const Node>(Node::parse(text))) {
} catch (const Node::exception&) {
  // The parser's own message quotes the text, which may hold the player's key.
  throw Error("not valid JSON");
}

bool Value::IsNull() const { return NodeAt(_node).is_null(); }

bool Value::Boolean() const {
  const Node& node = NodeAt(_node);
  if (node.is_string() && (node == "true" || node == "false")) return node == "true";
  // Other values count by their number: 2 and "1" are true, the empty string is false, and "yes"
  // throws.
  return Integer() != 0;
}

std::int64_t Value::Integer() const {
  const Node& node = NodeAt(_node);
  if (node.is_boolean()) return node.get<bool>() ? 1 : 0;
  if (!node.is_number()) return ParseNumber<std::int64_t>(node);
  // Tested before the conversion, since casting a double beyond the range is undefined and a large
  // unsigned number would turn negative.
  if (std::abs(node.get<double>()) >= 0x1p63) throw Error("number out of range");
  return node.get<std::int64_t>();
}

double Value::Real() const {
  const Node& node = NodeAt(_node);
  return node.is_number() ? node.get<double>() : ParseNumber<double>(node);
}

std::string Value::Text() const {
  const Node& node = NodeAt(_node);
  if (node.is_structured()) Mismatch(node, "a string");
  if (node.is_null()) return {};
  return node.is_string() ? node.get<std::string>() : node.dump();
}

std::size_t Value::Length() const {
  const Node& node = NodeAt(_node);
  if (!node.is_array() && !node.is_null()) Mismatch(node, "an array");
  // Null has size 0 and so reads as an empty array.
  return node.size();
}

Value Value::operator[](std::size_t index) const { return Value(&NodeAt(_node).at(index)); }

void Value::RequireObject() const {
  // Some servers write an empty object as [].
  const Node& node = NodeAt(_node);
  // Null counts as empty too, and passes.
  if (!node.is_object() && !node.empty()) Mismatch(node, "an object");
}

std::optional<Value> Value::Member(std::string_view key) const {
  const Node& node = NodeAt(_node);
  // On anything but an object the search finds nothing, so the [] let through above acts as an
  // object without members.
  const auto member = node.find(key);
  return member == node.end() ? std::nullopt : std::optional(Value(&*member));
}

void Value::ForEachMember(const std::function<void(const std::string&, Value)>& visit) const {
  RequireObject();
  for (const auto& member : NodeAt(_node).items()) visit(member.key(), Value(&member.value()));
}

void Writer::Token(std::string_view token) {
  // The last character alone decides the comma. After {"a":1 it is a digit, so the next key gets
  // one; after that key's colon the value gets none. Brackets inside a string cannot mislead this,
  // as its closing quote comes last.
  const char last = _text.empty() ? '[' : _text.back();
  if (last != '[' && last != '{' && last != ':') _text += ',';
  _text += token;
}

void Writer::Key(std::string_view key) {
  Text(key);
  _text += ':';
}

void Writer::Text(std::string_view text) {
  // Plain text is copied as it is; the rest goes through the library, which escapes it and
  // replaces broken UTF-8.
  if (!std::ranges::all_of(text, NeedsNoEscape)) {
    return Token(Node(text).dump(-1, ' ', false, Node::error_handler_t::replace));
  }
  Token("\"");
  _text += text;
  _text += '"';
}

void Writer::Integer(std::int64_t number) {
  const fmt::format_int digits(number);
  Token({digits.data(), digits.size()});
}

// The library writes NaN and infinity as null, which leaves a number field alone when read back.
void Writer::Real(double number) { Token(Node(number).dump()); }

}  // namespace KELMO_APP::Json::Detail
