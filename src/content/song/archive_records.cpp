/*
 * Decodes MessagePack bytes into the records of a song archive. Decode parses the bytes into a
 * tree of values, and the Read overloads walk it, chosen by the type of each field; ReadRecord
 * pairs array elements with fields by position. A value of the wrong kind ends in
 * RecordFormatError, as does a parser error.
 */
#include "content/song/archive_records.h"

#include <msgpack/unpack.hpp>
#include <utility>

namespace KELMO_APP::Scene::KelmoMelodyCore {
namespace {

using Value = msgpack::object;
using Type = msgpack::type::object_type;

constexpr std::size_t MaxDepth = 16;

void Require(bool condition, const char* complaint) {
  if (!condition) throw RecordFormatError(complaint);
}

std::span<const Value> Elements(const Value& value) {
  Require(value.type == Type::ARRAY, "an array was expected");
  return {value.via.array.ptr, value.via.array.size};
}

void Read(const Value& value, bool& field) {
  Require(value.type == Type::BOOLEAN, "a boolean was expected");
  field = value.via.boolean;
}

template <std::integral T>
void Read(const Value& value, T& field) {
  // The parser keeps positive numbers in u64 and negative ones in i64. For a uint8_t field 255
  // fits, while 256 and -1 are refused.
  const bool fits = (value.type == Type::POSITIVE_INTEGER && std::in_range<T>(value.via.u64)) ||
                    (value.type == Type::NEGATIVE_INTEGER && std::in_range<T>(value.via.i64));
  Require(fits, "an integer in the field's range was expected");
  // The two members share their bits, so i64 serves both: the cast brings a large unsigned value
  // back unchanged.
  field = static_cast<T>(value.via.i64);
}

void Read(const Value& value, GenreCategory& field) {
  std::uint16_t number = 0;
  Read(value, number);
  field = static_cast<GenreCategory>(number);
}

void Read(const Value& value, std::string& field) {
  // Nil leaves the field as it was, which is empty in a new record. Numbers and booleans have no
  // such case and refuse nil.
  if (value.is_nil()) return;
  Require(value.type == Type::STR, "a text was expected");
  field.assign(value.via.str.ptr, value.via.str.size);
}

void Read(const Value& value, Bytes& field) {
  if (value.is_nil()) return;
  Require(value.type == Type::BIN, "a byte string was expected");
  field.assign(value.via.bin.ptr, value.via.bin.ptr + value.via.bin.size);
}

// Declared ahead for the vector template, which calls it for its elements; the body needs
// ReadRecord and comes later.
void Read(const Value& value, KelmoVimloPartsHeader& part);

template <class T>
void Read(const Value& value, std::vector<T>& field) {
  if (value.is_nil()) return;
  for (const Value& element : Elements(value)) {
    T item{};
    Read(element, item);
    field.push_back(std::move(item));
  }
}

// The fold runs from left to right, so the order of the arguments must be the order in the array.
// Two elements for a part fill PartsType and ImageNum and leave VimloFlag at 0.
void ReadRecord(const Value& value, auto&... fields) {
  const auto elements = Elements(value);
  std::size_t next = 0;
  ((next < elements.size() ? Read(elements[next++], fields) : void()), ...);
}

void Read(const Value& value, KelmoVimloPartsHeader& part) {
  ReadRecord(value, part.PartsType, part.ImageNum, part.VimloFlag, part.VimloBytes);
}

void Read(const Value& value, KelmoVimloPartsHeaders& parts) { ReadRecord(value, parts.Headers); }

void Read(const Value& value, KelmoMelodyAttribute& song) {
  ReadRecord(value, song.Version, song.Genre, song.Delay, song.Stars, song.Revision, song.Edition, song.Reserves,
             song.AddRevision, song.Generation, song.AddReserved, song.Title, song.Pronunciation, song.MusicScores,
             song.IsAnimationEnabled, song.Branches, song.LoopStartTime, song.WavFileName);
}

template <class Record>
Record Decode(std::span<const std::uint8_t> bytes) try {
  // Nothing can have more elements than there are bytes; the parser would otherwise reserve room for any claim.
  const std::size_t size = bytes.size();
  const msgpack::unpack_limit limit(size, size, size, size, size, MaxDepth);
  // Owns the memory that the values point into, so it has to live until Read has copied them.
  const auto document = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), size, nullptr, nullptr, limit);
  Record record;
  Read(document.get(), record);
  return record;
} catch (const msgpack::unpack_error& error) {
  throw RecordFormatError(error.what());
}

}  // namespace

std::string_view VimloPartName(int partsType) {
  // Indexed by PartsType: 0 is "dancer", 5 is "kelmo". A negative number turns into a huge index,
  // so at() throws for it too.
  constexpr std::array<std::string_view, 7> PartNameHash{"dancer", "chibi", "bg", "donbg", "fever", "kelmo", "result"};
  return PartNameHash.at(partsType);
}

KelmoMelodyAttribute DecodeMelodyAttribute(std::span<const std::uint8_t> bytes) {
  return Decode<KelmoMelodyAttribute>(bytes);
}

KelmoVimloPartsHeaders DecodePartsHeaders(std::span<const std::uint8_t> bytes) {
  return Decode<KelmoVimloPartsHeaders>(bytes);
}

KelmoVimloPartsHeader DecodePartsHeader(std::span<const std::uint8_t> bytes) {
  return Decode<KelmoVimloPartsHeader>(bytes);
}

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
