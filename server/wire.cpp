/*
 * Reads the fields of requests and writes the JSON of answers. Forms and JSON texts both end up as
 * one JSON object inside Fields, and the accessors check presence and type on the way out, so a
 * bad field becomes a Refusal with BadParameter. The two kinds differ only in how Number reads its
 * value. Answers with and without an entry share the same envelope.
 */
#include "server/wire.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr int MaxJsonDepth = 8;

void RequireField(bool condition, const std::string& key) {
  Require(condition, Code::BadParameter, "missing or bad field: " + key);
}

std::string AsText(const Json& value, const std::string& key) {
  RequireField(value.is_string(), key);
  return value;
}

int AsNumber(const Json& value, const std::string& key) {
  // Compared as a double, because converting first could wrap a large value into range: 4294967297
  // would turn into 1. The lowest int, -2147483648, is refused as well, and so is 3.0, which is
  // not stored as an integer.
  RequireField(value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max(), key);
  return value;
}

int ParseNumber(const std::string& text, const std::string& key) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character that does not fit, so "12a" yields 12 and only the
  // check of `end` refuses it. Empty and overflowing texts set `error`.
  RequireField(error == std::errc() && end == text.data() + text.size(), key);
  return number;
}

// Uses the library's own check: dump throws a type_error on bytes that are not UTF-8. An empty
// text dumps as two quotation marks and passes.
bool IsUtf8(std::string_view text) {
  try {
    return !Json(text).dump().empty();
  } catch (const Json::type_error&) {
    return false;
  }
}

Json Envelope(int code, const std::string& message) {
  return {{"code", std::to_string(code)}, {"error_message", message}};
}

// Bytes that are not UTF-8 are replaced here, so they cannot make the writing of an answer throw.
std::string Write(const Json& answer) { return answer.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

void Require(bool condition, Code code, const std::string& reason) {
  if (!condition) throw Refusal(code, reason);
}

Fields::Fields(Json values, bool isForm) : _values(std::make_shared<Json>(std::move(values))), _isForm(isForm) {
  Require(_values->is_object(), Code::BadParameter, "not a JSON object");
}

Fields Fields::FromForm(std::string_view body) {
  Require(IsUtf8(body), Code::BadParameter, "the form is not UTF-8");
  Json values = Json::object();
  // "a=1&b=x=y" gives a = "1" and b = "x=y". A repeated key keeps its last value, an empty body
  // gives no fields, and "a=1&&b=2" is refused for the empty pair in the middle.
  while (!body.empty()) {
    const std::string_view pair = body.substr(0, body.find('&'));
    const size_t equals = pair.find('=');
    Require(equals != std::string_view::npos, Code::BadParameter, "a form field has no value");
    values[std::string(pair.substr(0, equals))] = pair.substr(equals + 1);
    // The last pair has no "&" behind it, so pair.size() + 1 would reach past the end without the
    // limit.
    body.remove_prefix(std::min(pair.size() + 1, body.size()));
  }
  return {std::move(values), true};
}

Fields Fields::FromJson(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    Require(depth <= MaxJsonDepth, Code::BadParameter, "the JSON is nested too deeply");
    return true;
  };
  // With exceptions off, malformed text gives a discarded value, which the constructor refuses
  // because it is not an object.
  return {Json::parse(text, limitDepth, false), false};
}

bool Fields::Has(const std::string& key) const { return _values->contains(key); }

const Json& Fields::At(const std::string& key) const {
  RequireField(Has(key), key);
  return _values->at(key);
}

const Json& Fields::ListAt(const std::string& key) const {
  RequireField(At(key).is_array(), key);
  return At(key);
}

std::string Fields::Text(const std::string& key) const { return AsText(At(key), key); }

int Fields::Number(const std::string& key, int least, int most) const {
  // A form holds only texts, so "7" is parsed there; in JSON the number 7 is needed and "7" is
  // refused.
  const int number = _isForm ? ParseNumber(Text(key), key) : AsNumber(At(key), key);
  RequireField(number >= least && number <= most, key);
  return number;
}

std::vector<std::string> Fields::Texts(const std::string& key) const {
  std::vector<std::string> texts;
  for (const Json& value : ListAt(key)) texts.push_back(AsText(value, key));
  return texts;
}

std::vector<int> Fields::Numbers(const std::string& key) const {
  std::vector<int> numbers;
  for (const Json& value : ListAt(key)) numbers.push_back(AsNumber(value, key));
  return numbers;
}

std::vector<Fields> Fields::Records(const std::string& key) const {
  std::vector<Fields> records;
  // The constructor refuses an element that is not an object.
  for (const Json& value : ListAt(key)) records.push_back(Fields(value, false));
  return records;
}

std::string BareAnswer(int code, const std::string& message) { return Write(Envelope(code, message)); }

std::string SuccessAnswer(Json entry) {
  Json answer = Envelope(static_cast<int>(Code::Success), "");
  // Chosen before the move below, after which `entry` no longer tells what it was.
  const char* key = entry.is_array() ? "entrys" : "entry";
  answer[key] = std::move(entry);
  return Write(answer);
}

}  // namespace server
