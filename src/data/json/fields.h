#pragma once

#include <string_view>

/// Gives a record the `Fields` of "data/json/json.h" when each key is the name of its member, so that the members are
/// listed just once.
#define JSON_FIELDS(Record, ...)                                                               \
  void VisitFields(auto& io) { ::KELMO_APP::Json::VisitNamed(io, #__VA_ARGS__, __VA_ARGS__); } \
  friend void Fields(auto& io, Record& record) { record.VisitFields(io); }

/// The same for a record that adds members to a base, whose keys come first.
#define JSON_FIELDS_AFTER(Base, Record, ...)                      \
  void VisitFields(auto& io) {                                    \
    Base::VisitFields(io);                                        \
    ::KELMO_APP::Json::VisitNamed(io, #__VA_ARGS__, __VA_ARGS__); \
  }                                                               \
  friend void Fields(auto& io, Record& record) { record.VisitFields(io); }

namespace KELMO_APP::Json {

/// Hands `io` each field with its name out of a comma-separated list.
void VisitNamed(auto& io, std::string_view names, auto&... fields) {
  const auto nextName = [&names] {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
  };
  (io(nextName(), fields), ...);
}

}  // namespace KELMO_APP::Json
