#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "server/call.h"
#include "server/endpoints/endpoints.h"
#include "server/web_site.h"

namespace server {

/// The server without its sockets: it checks who is calling, and answers one request at a time.
class Service {
 public:
  explicit Service(const Options& options);

  /// Never throws: every failure is an answer with its code.
  std::string Answer(const Endpoint& endpoint, const Site& site, const std::string& userKey, const std::string& body);
  Reply Fetch(const Site& site, const std::string& path, const std::string& consentId);

  /// Runs `work` as one transaction, in a call that has no fields and no account yet.
  void Perform(const std::function<void(Call&)>& work);

  Instant Now() const;
  void MoveClock(int64_t seconds) { _clockShift += seconds; }
  void SetUpdateFlag(UpdateFlag flag) { _updateFlag = flag; }

 private:
  Instant Opening(Instant now);

  const Cipher _cipher;
  const FixedData _data;
  const Catalogue _catalogue;
  const std::function<int64_t()> _clock;
  std::atomic<int64_t> _clockShift = 0;
  std::atomic<UpdateFlag> _updateFlag = UpdateFlag::None;
  std::mutex _mutex;
  Database _db;
};

}  // namespace server
