#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/json/fields.h"
#include "framework/namespaces.h"

namespace KELMO_APP::Network::API::Core {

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
  JSON_FIELDS(KelmoParameterBase, x_kelmo_user_key, checksum)
};

}  // namespace KELMO_APP::Network::API::Core
