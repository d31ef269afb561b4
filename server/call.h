#pragma once

#include <cstdint>
#include <string>

#include "server/calendar.h"
#include "server/catalogue.h"
#include "server/cipher.h"
#include "server/database.h"
#include "server/fixed_data.h"
#include "server/local_server.h"
#include "server/wire.h"

namespace server {

/// The server's addresses, as the caller must write them.
struct Site {
  std::string base;     ///< With the host that the caller asked for.
  std::string outside;  ///< The same server under another host, which the game leaves to the browser.

  std::string Url(const std::string& path) const { return base + "/" + path; }
};

/// All that an endpoint needs to answer one request.
struct Call {
  const FixedData& data;
  const Catalogue& catalogue;
  const Cipher& cipher;
  Database& db;
  UpdateFlag updateFlag;
  Instant now;
  Instant opening;  ///< The midnight before the earliest request, from which cards and events go round.
  Site site;
  Fields fields;  ///< The form or, for an enciphered request, the block inside it.
  std::string userKey;
  int64_t account = 0;  ///< 0 when the caller has none.
};

}  // namespace server
