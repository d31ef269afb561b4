/*
 * Answers API calls and file requests one at a time, each inside a database transaction. Answer
 * and Fetch both go through Perform, which takes the mutex, reads the clock once and hands a new
 * Call to the work. Answer then fills in the Call, checks the checksum, the caller and any sealed
 * block, and runs the endpoint's handler last. Exceptions pass out through the transaction before
 * Answer turns them into codes.
 */
#include "server/service.h"

#include <fmt/format.h>

#include <ctime>
#include <nlohmann/json.hpp>

namespace server {
namespace {

/// The programs are built into build/<preset>, two folders below the project's root.
std::filesystem::path DefaultFixedDataFolder() {
  const std::filesystem::path folder = "server/data";
  // A folder under the working directory wins over the one found from the program's place.
  if (std::filesystem::exists(folder)) return folder;
  return std::filesystem::canonical("/proc/self/exe").parent_path() / "../.." / folder;
}

// A key that was never issued here counts as deleted, because that is the answer from which the game can start afresh.
void Identify(Call& call, Caller allowed) {
  const Json ids = call.db.Column("SELECT id FROM accounts WHERE user_key = ? AND NOT deleted", {call.userKey});
  if (!ids.empty()) {
    call.account = ids.front();
  } else if (call.userKey.empty()) {
    // Without a live account, the endpoint's setting decides. An empty key passes for Anyone and
    // LiveOrNew, an unknown one for Anyone and AnyKey; in these cases call.account is left
    // untouched.
    Require(allowed == Caller::Anyone || allowed == Caller::LiveOrNew, Code::BadUserKey, "a user key is needed");
  } else {
    Require(allowed == Caller::Anyone || allowed == Caller::AnyKey, Code::AccountDeleted, "the account is deleted");
  }
}

void VerifyChecksum(const Call& call) {
  Require(call.db.Exists("SELECT 1 FROM checksums WHERE checksum = ?", {call.fields.Text("checksum")}),
          Code::BadChecksum, "the checksum belongs to no keyword");
}

/// Puts the enciphered block in place of the form. It must speak for the same caller as the request around it.
void Unseal(Call& call, const Endpoint& endpoint) {
  const Sealed sealed = {call.fields.Text("data"), call.fields.Text("iv")};
  // From here on call.fields reads the block, so the next line checks the checksum inside it and
  // not the form's.
  call.fields = Fields::FromJson(call.cipher.Open(endpoint.sealedFor.value(), sealed));
  VerifyChecksum(call);
  // Endpoints open to Anyone skip the comparison, so their blocks may lack the user key.
  Require(endpoint.caller == Caller::Anyone || call.fields.Text("x_kelmo_user_key") == call.userKey, Code::BadUserKey,
          "the block was made for another user");
}

}  // namespace

Service::Service(const Options& options)
    : _cipher(options.settingsFile),
      _data(options.fixedDataFolder.empty() ? DefaultFixedDataFolder() : options.fixedDataFolder),
      _catalogue(options.contentFolder),
      _clock(options.clock),
      _db(options.dataFolder) {}

std::string Service::Answer(const Endpoint& endpoint, const Site& site, const std::string& userKey,
                            const std::string& body) {
  try {
    std::string answer;
    Perform([&](Call& call) {
      call.site = site;
      call.userKey = userKey;
      call.fields = Fields::FromForm(body);
      // The steps depend on their order: the checksum is read from the form, which Unseal
      // replaces.
      if (endpoint.proof == Proof::Checksum) VerifyChecksum(call);
      Identify(call, endpoint.caller);
      if (endpoint.sealedFor) Unseal(call, endpoint);
      answer = SuccessAnswer(endpoint.answer(call));
    });
    return answer;
  } catch (const Refusal& refusal) {
    return BareAnswer(static_cast<int>(refusal.code), refusal.what());
  } catch (const std::exception& error) {
    // The details stay in the server's log; the game gets only a general message, while a
    // Refusal's reason is sent to it.
    fmt::print(stderr, "server: {} failed: {}\n", endpoint.name, error.what());
    return BareAnswer(static_cast<int>(Code::SystemError), "the server failed");
  }
}

Reply Service::Fetch(const Site& site, const std::string& path, const std::string& consentId) {
  Reply reply;
  Perform([&](Call& call) {
    call.site = site;
    reply = ServeFile(call, path, consentId);
  });
  return reply;
}

// The mutex is not recursive and is held until the transaction has ended, so `work` must not call
// Perform again.
void Service::Perform(const std::function<void(Call&)>& work) {
  const std::scoped_lock lock(_mutex);
  _db.Transact([&] {
    const Instant now = Now();
    Call call{.data = _data,
              .catalogue = _catalogue,
              .cipher = _cipher,
              .db = _db,
              .updateFlag = _updateFlag,
              .now = now,
              .opening = Opening(now),
              .fields = Fields::FromForm("")};
    work(call);
  });
}

// The shift applies to either clock: at 1000 with a shift of 60 the result is 1060.
Instant Service::Now() const { return (_clock ? _clock() : std::time(nullptr)) + _clockShift; }

// Adds the start of today only when no stored time is at or before `now`, then returns the
// earliest. If day 10 is stored and the clock goes back to day 7, day 7 is added and stays the
// opening after the clock moves on again.
Instant Service::Opening(Instant now) {
  _db.Run("INSERT INTO opening SELECT ?1 WHERE NOT EXISTS (SELECT 1 FROM opening WHERE time <= ?1)", {StartOfDay(now)});
  return _db.Column("SELECT min(time) FROM opening").front();
}

}  // namespace server
