#include <algorithm>
#include <nlohmann/json.hpp>

#include "server/endpoints/api.h"

namespace server::api {
namespace {

constexpr int PlayerNumberDigits = 12;
constexpr size_t MaxNicknameBytes = 64;

Json Account(const Call& call) { return call.db.Row("SELECT * FROM accounts WHERE id = ?", {call.account}); }

std::string Nickname(const Call& call) {
  std::string name = call.fields.Text("nickname");
  Require(!name.empty() && name.size() <= MaxNicknameBytes, Code::BadParameter, "the name is empty or too long");
  for (const std::string& word : call.data.accounts.forbidden_words) {
    Require(name.find(word) == std::string::npos, Code::ForbiddenName, "the name holds a forbidden word");
  }
  return name;
}

// Nothing about the device is kept, but a request that leaves it out is malformed.
void RequireDevice(const Call& call) {
  for (const char* key : {"model", "device", "os_version"}) call.fields.Text(key);
}

std::string UnusedPlayerNumber(const Call& call) {
  while (true) {
    std::string number = RandomDigits(PlayerNumberDigits);
    if (!call.db.Exists("SELECT 1 FROM accounts WHERE kelmo_no = ?", {number})) return number;
  }
}

std::string PasscodeHash(const Call& call, const std::string& userKey, const std::string& passcode) {
  return call.cipher.Checksum(userKey + ":" + passcode);
}

/// Where the path begins in an http or https address; 0 for any other text.
size_t PathStart(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return 0;
  return std::min(url.find('/', url.find("//") + 2), url.size());
}

Json ConsentEntries(Json results) {
  return Json::array({{{"ok", true}, {"errors", Json::array()}, {"results", std::move(results)}}});
}

}  // namespace

Json ServerTime(const Call& call) { return {{"datetime", DateText(call.now)}}; }

Json ChecksumKeyword(const Call& call) {
  const std::string keyword = RandomHex(16);
  call.db.Run("INSERT INTO checksums VALUES (?)", {call.cipher.Checksum(keyword)});
  return {{"keyword", keyword}};
}

Json StartUp(const Call& call) {
  RequireDevice(call);
  return {{"collabo_message", Json::array()}};
}

Json CheckUpdate(const Call& call) { return {{"update_flag", call.updateFlag}}; }

Json UserRegister(const Call& call) {
  RequireDevice(call);
  const std::string key = RandomHex(16);
  const std::string number = UnusedPlayerNumber(call);
  call.db.Run("INSERT INTO accounts (user_key, kelmo_no, nickname, consent_id) VALUES (?, ?, ?, ?)",
              {key, number, Nickname(call), RandomHex(16)});
  return {{"user_key", key}, {"kelmo_no", number}};
}

Json NicknameChange(const Call& call) {
  call.db.Run("UPDATE accounts SET nickname = ? WHERE id = ?", {Nickname(call), call.account});
  return Json::object();
}

Json UserInformation(const Call& call) {
  const Json account = call.account != 0 ? Account(call) : Json::object();
  return {{"nickname", account.value("nickname", "")},
          {"kelmo_no", account.value("kelmo_no", "")},
          {"dontama", 0},
          {"doncoin", 0},
          {"bonuspoint", account.value("bonuspoint", 0)},
          {"portal_connect", 0}};
}

Json TakeOverSetting(const Call& call) {
  if (const std::string passcode = call.fields.Text("passcode"); !passcode.empty()) {
    call.db.Run(
        "UPDATE accounts SET passcode_hash = ?, passcode_expiry = ? WHERE id = ?",
        {PasscodeHash(call, call.userKey, passcode), call.now + call.data.accounts.passcode_days * Day, call.account});
  }
  const Instant expiry = Account(call).at("passcode_expiry");
  return {{"timestamp", std::to_string(expiry > call.now ? expiry : 0)}};
}

// The code stays valid after use, so that a device whose answer was lost can ask again.
Json TakeOverExecution(const Call& call) {
  const std::string passcode = call.fields.Text("passcode");
  const Json account =
      call.db.Row("SELECT * FROM accounts WHERE kelmo_no = ? AND NOT deleted", {call.fields.Text("kelmo_no")});
  Require(!account.is_null() && account.at("passcode_hash") == PasscodeHash(call, account.at("user_key"), passcode),
          Code::WrongPasscode, "wrong number or code");
  Require(account.at("passcode_expiry") > call.now, Code::PasscodeExpired, "the code has expired");

  const Json block = {{"x_kelmo_user_key", account.at("user_key")}, {"checksum", call.fields.Text("checksum")}};
  const Sealed sealed = call.cipher.Seal(Purpose::TakeOverAnswer, block.dump());
  return {{"data", sealed.data}, {"iv", sealed.iv}};
}

Json AgreementInformation(const Call& call) {
  const Json account = Account(call);
  Require(account.at("consented") == 1, Code::ConsentNeeded, "no consent is on record");
  return ConsentEntries(
      {{"user_id", account.at("consent_id")}, {"details", Json::array({{{"consent_type", 1}, {"consent_flg", 1}}})}});
}

Json AgreementUrl(const Call& call) {
  const std::string callback = call.fields.Text("callback_url");
  Require(PathStart(callback) != 0, Code::BadParameter, "the callback is no web address");
  call.db.Run("UPDATE accounts SET consent_callback = ? WHERE id = ?", {callback, call.account});
  const std::string consentId = Account(call).at("consent_id");
  return ConsentEntries({{"url", call.site.Url("web/agreement/index.html?user_id=" + consentId)}});
}

std::optional<std::string> ConsentLink(const Call& call, const std::string& consentId) {
  const Json callbacks = call.db.Column(
      "SELECT consent_callback FROM accounts WHERE consent_id = ? AND consent_callback != ''", {consentId});
  if (callbacks.empty()) return std::nullopt;
  return callbacks.front().get<std::string>() + "/?user_id=" + consentId;
}

bool AcceptConsent(const Call& call, const std::string& path, const std::string& consentId) {
  const auto link = ConsentLink(call, consentId);
  if (!link || link->substr(PathStart(*link)) != path + "?user_id=" + consentId) return false;
  call.db.Run("UPDATE accounts SET consented = 1 WHERE consent_id = ?", {consentId});
  return true;
}

}  // namespace server::api
