#pragma once

#include "data/json/fields.h"
#include "framework/namespaces.h"
#include "framework/time/string_and_date_converter.h"
#include "network/api/notice/notice_entries.h"

namespace KELMO_APP::Contents::User {

enum class NoticeType { StartUpAd, Notice };

/// The server's notices, kept in memory for five minutes.
class NoticeProperty {
 public:
  const std::string& LastDate() const { return _lastDate; }
  /// Whether they must be fetched. An empty list always must.
  bool IsUpdate() const;
  /// Fetches every page if need be. The list stays as it was unless all of them come.
  Task<> UpdateNoticeAsync();
  void SetNotice(std::vector<InformationData> notices);
  /// `Notice` gives them all.
  std::vector<InformationData> GetNotices(NoticeType type) const;

 private:
  std::vector<InformationData> _notices;
  std::string _lastDate{StringAndDateConverter::InitialDate};
};

/// The version of the information pages, from which their addresses follow.
struct InformationVersionProperty {
  void UpdateInformation(const std::string& appliType, const std::string& version);
  std::string GetContentsUrl() const;
  std::string GetBugUrl() const { return GetContentsUrl() + "/bugreport.html"; }
  std::string GetQuestionAndAnswerUrl() const { return GetContentsUrl() + "/infoQA.html"; }

  std::string _appliType;
  std::string _version;
  std::string _lastDate{StringAndDateConverter::InitialDate};
  bool _isUpdate = false;  ///< An answer changed the type or the version.
  JSON_FIELDS(InformationVersionProperty, _appliType, _version, _lastDate, _isUpdate)
};

}  // namespace KELMO_APP::Contents::User
