#pragma once

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/json.h"

namespace server {

/// The result codes. From 300 to 399 the meaning depends on the endpoint.
enum class Code {
  Success = 0,
  BadParameter = 100,
  BadChecksum = 101,
  BadUserKey = 102,
  ForbiddenName = 300,
  NoSuchSong = 300,
  EventOver = 300,
  WrongPasscode = 300,
  NotEarned = 301,
  AlreadyClaimed = 301,
  RewardGone = 302,
  ConsentNeeded = 310,
  PasscodeExpired = 330,
  SystemError = 900,
  AccountDeleted = 988,
};

/// Thrown to answer with a code other than success. Whatever the request had changed is undone.
struct Refusal : std::runtime_error {
  Refusal(Code code, const std::string& reason) : std::runtime_error(reason), code(code) {}

  Code code;
};

/// Refuses the request unless `condition` holds.
void Require(bool condition, Code code, const std::string& reason);

/// The fields of a request: a form, or a JSON object inside one. A missing or ill-typed field refuses the request.
class Fields {
 public:
  /// Splits on "&" and the first "=". Nothing is URL-decoded, because the game escapes nothing.
  static Fields FromForm(std::string_view body);
  static Fields FromJson(std::string_view text);

  bool Has(const std::string& key) const;
  std::string Text(const std::string& key) const;
  int Number(const std::string& key, int least = std::numeric_limits<int>::min(),
             int most = std::numeric_limits<int>::max()) const;
  bool Flag(const std::string& key) const { return Number(key, 0, 1) == 1; }
  std::vector<std::string> Texts(const std::string& key) const;
  std::vector<int> Numbers(const std::string& key) const;
  std::vector<Fields> Records(const std::string& key) const;

 private:
  Fields(Json values, bool isForm);
  const Json& At(const std::string& key) const;
  const Json& ListAt(const std::string& key) const;

  std::shared_ptr<const Json> _values;
  bool _isForm;
};

/// An answer with a code and no entry.
std::string BareAnswer(int code, const std::string& message);
/// A successful answer. An array goes under "entrys", anything else under "entry".
std::string SuccessAnswer(Json entry);

}  // namespace server
