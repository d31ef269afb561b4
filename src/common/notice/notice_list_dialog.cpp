#include "common/notice/notice_list_dialog.h"

#include "common/dialogs/get_prize_dialog.h"
#include "common/notice/notice_detail_dialog.h"
#include "common/notice/start_up_ad_dialog.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "network/api/notice/notice_requests.h"
#include "network/browser/external_browser_client.h"
#include "network/connection/network_connecter.h"
#include "network/connection/network_constant.h"
#include "platform/clock.h"

namespace KELMO_APP::Common::Dialog::Notice {
namespace {

bool IsFilter(NoticeTab tab, NoticeCategory category) {
  return tab == NoticeTab::All || static_cast<int>(tab) == static_cast<int>(category) + 1;
}

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

void ShowUpdateDialog(Action callback) {
  DialogHandler::ShowOKDialog("お知らせが更新されました。", std::move(callback));
}

}  // namespace

void NoticeListItem::Initialize(const InformationData& notice, bool isRead, NoticeListDialog& list) {
  _notice = notice;
  _list = list;
  _title->SetText(notice.title);
  _date->SetText(StringAndDateConverter::Convert(notice.open_date).Format("yyyy/MM/dd"));
  SetRead(isRead);
}

NoticeCategory NoticeListItem::Category() const {
  const auto category = NoticeCategory(_notice.data_type);
  return category == NoticeCategory::New || category == NoticeCategory::Bug ? category : NoticeCategory::Notice;
}

void NoticeListItem::SetRead(bool isRead) {
  _isRead = isRead;
  UpdateLook();
}

bool NoticeListItem::CheckClose() const {
  return StringAndDateConverter::Convert(_notice.close_date) <= platform::Clock::Current().LocalNow();
}

void NoticeListItem::OnClick() {
  SoundPlayer::PlayOK();
  if (NoticeType(_notice.info_type) == NoticeType::StartUpAd) {
    ShowPicture();
  } else if (NetworkConstant::IsWebContentsUrl(_notice.url)) {
    ShowPage();
  } else {
    OfferBrowser();
  }
}

void NoticeListItem::ShowPicture() {
  StartUpAdParameter carousel;
  carousel.elements = {{Id(), _notice.url}};
  carousel.closeDate = StringAndDateConverter::Convert(_notice.close_date);
  carousel.onClose = Owned([this](const std::vector<int>& shownIds) {
    if (Contains(shownIds, Id())) {
      Start(CompleteAsync(true));
    } else {
      DialogHandler::ShowOKDialog("新曲画像の取得に失敗しました。", Owned([this] { Start(CompleteAsync(false)); }));
    }
  });
  InformationDialogDriver::Instance().Show(DialogCategory::StartUpAd, carousel);
}

void NoticeListItem::ShowPage() {
  NoticeDetailParameter detail;
  detail.url = _notice.url;
  detail.closeDate = StringAndDateConverter::Convert(_notice.close_date);
  detail.complete = [list = _list](bool isClose) { list->Complete(isClose); };
  detail.close = [row = Ref<NoticeListItem>(*this)] { return row->CloseAsync(true); };
  InformationDialogDriver::Instance().Show(DialogCategory::NoticeDetail, detail);
}

void NoticeListItem::OfferBrowser() {
  const auto onYes = [this] {
    Start(CompleteAsync(!_notice.url.empty()));
    if (!_notice.url.empty()) ExternalBrowserClient::OpenURL(_notice.url);
  };
  ExternalBrowserClient::CreateDialog(Owned(onYes), Owned([this] { Start(CompleteAsync(false)); }));
}

Task<> NoticeListItem::CloseAsync(bool isRead) {
  if (isRead && !_isRead) co_await _list->ReadAccessAsync({Id()});
}

Task<> NoticeListItem::CompleteAsync(bool isRead) {
  co_await CloseAsync(isRead);
  _list->Complete(false);
}

void NoticeListDialog::Initialize(const NoticeListParameter& parameter) {
  for (int index = 0; const auto& toggle : _toggles) {
    toggle->Value().Subscribe(*this, [this, tab = NoticeTab(index++)](bool on) {
      if (!on) return;
      SoundPlayer::PlayOK();
      Filter(tab);
    });
  }
  Interval(CloseCheckTime).Subscribe(*this, [this] { OnTick(); });
  AddCloseListener([this, onClose = parameter.onClose] {
    if (onClose) onClose(_readIds);
  });
  Start(GetNoticeListAsync());
}

void NoticeListDialog::OnTick() {
  if (_isWait || !IsUndisturbed(*this)) return;
  if (_timer >= UpdateTime) {
    _timer = 0;
    Start(GetNoticeListAsync());
    return;
  }
  _timer += CloseCheckTime;
  if (HasClosedNotice()) {
    _isWait = true;
    ShowUpdateDialog(Owned([this] { NoticeRemove(); }));
  }
}

Task<> NoticeListDialog::GetNoticeListAsync() {
  _isWait = true;
  const bool hadClosedNotice = HasClosedNotice();
  for (const auto& item : std::exchange(_items, {})) item->GetNode().Destroy();
  _noList->SetActive(false);

  const auto unread = co_await NetworkConnecter::Instance().Send(GetUnreadInformationListRequest());
  co_await UserInformation::NoticeProperty().UpdateNoticeAsync();

  for (const InformationData& notice : UserInformation::NoticeProperty().GetNotices(NoticeType::Notice)) {
    if (std::ranges::any_of(_items, [&](const auto& item) { return item->Id() == notice.info_id; })) continue;
    NoticeListItem& item = Instantiate(NoticeListItem::Build, *_scrollRect->Content(), "Notice");
    item.Initialize(notice, !unread || !Contains(unread->Entry().infos, notice.info_id), *this);
    _items.emplace_back(item);
  }
  SetAllReadActive();
  Filter(_tab);

  _isWait = hadClosedNotice;
  if (hadClosedNotice) ShowUpdateDialog(Owned([this] { _isWait = false; }));
}

void NoticeListDialog::Filter(NoticeTab tab) {
  _tab = tab;
  for (const auto& item : _items) item->GetNode().SetActive(IsFilter(tab, item->Category()));
  _noList->SetActive(std::ranges::none_of(_items, [](const auto& item) { return item->GetNode().IsActive(); }));
  _scrollRect->Content()->SetY(0);
  _scrollRect->SetVelocity({});
}

bool NoticeListDialog::HasClosedNotice() const {
  return std::ranges::any_of(_items, [](const auto& item) { return item->CheckClose(); });
}

void NoticeListDialog::NoticeRemove() {
  const auto removed = std::erase_if(_items, [](const auto& item) {
    if (!item->CheckClose()) return false;
    item->GetNode().Destroy();
    return true;
  });
  if (removed > 0) Filter(_tab);
  SetAllReadActive();
  _isWait = false;
}

std::vector<int> NoticeListDialog::UnreadIds() const {
  std::vector<int> ids;
  for (const auto& item : _items) {
    if (!item->IsRead()) ids.push_back(item->Id());
  }
  return ids;
}

Task<> NoticeListDialog::ReadAccessAsync(std::vector<int> ids) {
  if (ids.empty()) co_return;
  _isWait = true;
  _prizes.clear();
  if (const auto answer = co_await NetworkConnecter::Instance().Send(ReadAccessNotificationRequest({ids}))) {
    for (const ReadAccessNotificationData& read : answer->Entry().infos) {
      const auto item = std::ranges::find(_items, read.info_id, [](const auto& row) { return row->Id(); });
      if (item != _items.end()) {
        _readIds.push_back(read.info_id);
        (*item)->SetRead(true);
      }
      _prizes.insert(_prizes.end(), read.prizes.begin(), read.prizes.end());
    }
  }
  SetAllReadActive();
  _isWait = false;
}

Task<> NoticeListDialog::AllReadAccessAsync() {
  co_await ReadAccessAsync(UnreadIds());
  ShowGetPrizeDialog([this](bool isMove) {
    if (isMove) Close();
  });
}

void NoticeListDialog::Complete(bool isClose) {
  _isWait = true;
  ShowGetPrizeDialog([this, isClose](bool isMove) { isClose || isMove ? Close() : NoticeRemove(); });
}

void NoticeListDialog::ShowGetPrizeDialog(std::function<void(bool)> onComplete) {
  if (_prizes.empty()) return onComplete(false);
  NoticeDialogDriver::Instance().Show(DialogCategory::GetPrize,
                                      GetPrizeParameter(std::exchange(_prizes, {}), Owned(std::move(onComplete))));
}

void NoticeListDialog::OnClickAllReadAccess() {
  SoundPlayer::PlayOK();
  DialogHandler::ShowYesNoDialog("すべて既読にしますか？", Owned([this] { Start(AllReadAccessAsync()); }));
}

void NoticeListDialog::OnClickClose() {
  SoundPlayer::PlayCancel();
  Close();
}

}  // namespace KELMO_APP::Common::Dialog::Notice
