/*
 * Fetches the server's notices page by page and holds them with the time they were set, which
 * decides when the next fetch is due. It also tracks the type and version from which the
 * information pages' addresses are built.
 */
#include "data/user/notice_property.h"

#include "framework/time/absolute_timer.h"
#include "network/api/notice/notice_requests.h"
#include "network/connection/network_connecter.h"
#include "platform/settings.h"

namespace KELMO_APP::Contents::User {
namespace {

constexpr std::chrono::minutes UpdateTime{5};
constexpr int UpdateLimit = 20;

}  // namespace

bool NoticeProperty::IsUpdate() const {
  return _notices.empty() || AbsoluteTimer::GetElapsedTime(StringAndDateConverter::Convert(_lastDate)) >= UpdateTime;
}

// The object must outlive the task, which writes to it after the awaits.
Task<> NoticeProperty::UpdateNoticeAsync() {
  if (!IsUpdate()) co_return;

  std::vector<InformationData> notices;
  for (int offset = 0, limit = UpdateLimit; limit > 0;) {
    const GetInformationListRequest request(static_cast<int>(NoticeType::Notice), offset, limit);
    const auto answer = co_await NetworkConnecter::Instance().Send(request);
    // `_lastDate` stays untouched on failure, so the next call tries again at once.
    if (!answer) co_return;

    const GetInformationListEntry& page = answer->Entry();
    notices.insert(notices.end(), page.infos.begin(), page.infos.end());
    const std::int64_t next = std::int64_t{page.offset} + page.limit;
    // What is left sets the size of the next request. With a total of 45 and full pages, the
    // limits are 20, 20 and 5, then 0 ends the loop. The sum is done in 64 bits so that offset
    // plus limit cannot overflow.
    limit = static_cast<int>(std::clamp<std::int64_t>(page.total - next, 0, UpdateLimit));
    if (limit == 0) break;
    if (next <= offset) co_return;  // It would ask for the same page again, without end.
    offset = static_cast<int>(next);
  }
  SetNotice(std::move(notices));
}

void NoticeProperty::SetNotice(std::vector<InformationData> notices) {
  _notices = std::move(notices);
  _lastDate = StringAndDateConverter::Convert(AbsoluteTimer::GetCurrentTime());
}

std::vector<InformationData> NoticeProperty::GetNotices(NoticeType type) const {
  auto notices = _notices;
  if (type == NoticeType::StartUpAd) std::erase_if(notices, [](const auto& notice) { return notice.info_type != 0; });
  return notices;
}

void InformationVersionProperty::UpdateInformation(const std::string& appliType, const std::string& version) {
  // The date moves on even when nothing changed. `_isUpdate` is raised below but not lowered here.
  _lastDate = StringAndDateConverter::Convert(AbsoluteTimer::GetCurrentTime());
  if (appliType == _appliType && version == _version) return;
  _appliType = appliType;
  _version = version;
  _isUpdate = true;
}

std::string InformationVersionProperty::GetContentsUrl() const {
  return fmt::format("{}/information/{}/{}", platform::Settings::Current().addresses.information, _appliType, _version);
}

}  // namespace KELMO_APP::Contents::User
