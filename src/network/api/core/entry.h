#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/namespaces.h"

/// Gives a wire record its JSON mapping. Each key is the name of its member, so the members are listed just once.
#define WIRE_FIELDS(Record, ...)                                                                             \
  void VisitFields(auto& io) { ::KELMO_APP::Network::API::Core::VisitNamed(io, #__VA_ARGS__, __VA_ARGS__); } \
  friend void Fields(auto& io, Record& record) { record.VisitFields(io); }

/// The same for a record that adds members to a base, whose keys come first.
#define WIRE_FIELDS_AFTER(Base, Record, ...)                                    \
  void VisitFields(auto& io) {                                                  \
    Base::VisitFields(io);                                                      \
    ::KELMO_APP::Network::API::Core::VisitNamed(io, #__VA_ARGS__, __VA_ARGS__); \
  }                                                                             \
  friend void Fields(auto& io, Record& record) { record.VisitFields(io); }

namespace KELMO_APP::Network::API::Core {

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

/// The base of what an answer carries under "entry". On its own, an entry without fields.
struct ResponseEntryBase {
  friend void Fields(auto&, ResponseEntryBase&) {}
};

/// The base of the JSON blocks that travel enciphered; it says whose block this is.
struct KelmoParameterBase {
  /// Takes the player's user key as it is now.
  static KelmoParameterBase OfPlayer();

  /// Takes the checksum that is issued now.
  void UpdateChecksum();
  /// Whether a deciphered answer was meant for this player and this checksum.
  bool IsSameKelmoParameter() const;

  std::string x_kelmo_user_key;
  std::string checksum;
  WIRE_FIELDS(KelmoParameterBase, x_kelmo_user_key, checksum)
};

}  // namespace KELMO_APP::Network::API::Core
