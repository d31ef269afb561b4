#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "server/call.h"

namespace server {

/// Whose requests an endpoint answers.
enum class Caller {
  Anyone,     ///< The account, if there is a live one, is only used to personalise the answer.
  AnyKey,     ///< Needs a user key, but not that its account is alive.
  LiveOrNew,  ///< Needs no user key, but refuses that of a deleted account.
  Live,
};

enum class Proof { None, Checksum };

struct Endpoint {
  std::string_view name;
  std::string_view wireName;
  Json (*answer)(const Call&);
  Caller caller;
  Proof proof = Proof::None;
  std::optional<Purpose> sealedFor;  ///< Set when the fields come enciphered.
};

std::span<const Endpoint> Endpoints();
/// The endpoint at "/apif/<wire name>.php", or null.
const Endpoint* EndpointAt(std::string_view path);

}  // namespace server
