#pragma once

#include "data/json/fields.h"
#include "framework/namespaces.h"
#include "network/api/account/account_entries.h"
#include "network/api/notice/notice_entries.h"

namespace KELMO_APP::Contents::User {

/// The prizes whose download has completed, and those whose download failed.
class PrizeProperty {
 public:
  std::vector<std::string> GetCostumeIds() const { return _costumeIds; }
  void AddCostumeId(const std::string& id);
  void DeleteCostumeId(const std::vector<std::string>& ids);

  bool IsDownloadFailed(const std::string& id) const;
  void AddDownloadFailedId(const std::string& id);
  void DeleteDownloadFailedId(const std::string& id) { std::erase(_downloadFailedIds, id); }

  JSON_FIELDS(PrizeProperty, _costumeIds, _downloadFailedIds)

 private:
  std::vector<std::string> _costumeIds;
  std::vector<std::string> _downloadFailedIds;
};

struct GetPrizeElement {
  int _id = 0;
  int _type = 0;  ///< A `PrizeType`.
  std::string _title;
  JSON_FIELDS(GetPrizeElement, _id, _type, _title)
};

/// Prizes for reading notices, kept until they have been announced.
class ReadAccessProperty {
 public:
  bool HasPrize() const { return !_prizes.empty(); }
  std::vector<GetPrizeElement> GetPrizes() const { return _prizes; }
  /// Each prize id is kept once.
  void Add(const std::vector<Network::API::Notice::PrizeData>& prizes);
  void Delete() { _prizes.clear(); }

  JSON_FIELDS(ReadAccessProperty, _prizes)

 private:
  std::vector<GetPrizeElement> _prizes;
};

/// The last login-bonus answer, and which of its dialogs are still to be shown.
struct LoginBonusSaveProperty {
  /// Whether there is a coming bonus worth showing.
  bool IsNextBonus() const;

  LoginBonusEntry _loginBonusEntry;
  bool _isStartBonusDisplay = false;
  bool _isLoginBonusDisplay = false;
  bool _isFirstLoginBonus = false;
  JSON_FIELDS(LoginBonusSaveProperty, _loginBonusEntry, _isStartBonusDisplay, _isLoginBonusDisplay, _isFirstLoginBonus)
};

/// Not stored.
struct AdvertisementProperty {
  bool IsAdRewardOpenError = false;  ///< A rewarded advert failed to open and must be loaded again.
};

}  // namespace KELMO_APP::Contents::User
