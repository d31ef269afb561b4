#include "common/notice/notice_detail_dialog.h"

#include "common/notice/start_up_ad_dialog.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/time/absolute_timer.h"

namespace KELMO_APP::Common::Dialog::Notice {

void NoticeDetailDialog::Initialize(const NoticeDetailParameter& parameter) {
  _parameter = parameter;
  AddOpenListener([this] {
    if (!CheckClose(false)) _host->Open(_parameter.url);
  });
  Interval(CloseCheckTime).Subscribe(*this, [this] {
    if (_host->HasWebView() && IsUndisturbed(*this)) CheckClose(true);
  });
}

bool NoticeDetailDialog::CheckClose(bool isRead) {
  if (_parameter.closeDate >= AbsoluteTimer::GetCurrentTime()) return false;
  _host->DestroyWebView();
  DialogHandler::ShowOKDialog(ExpiredMessage, Owned([this, isRead] {
                                if (isRead) {
                                  Start(CloseAsync(false));
                                } else {
                                  Complete(false);
                                }
                              }));
  return true;
}

void NoticeDetailDialog::OnClickLeave(bool isClose) {
  if (!_host->HasWebView()) return;
  SoundPlayer::PlayCancel();
  Start(CloseAsync(isClose));
}

Task<> NoticeDetailDialog::CloseAsync(bool isClose) {
  _host->DestroyWebView();
  co_await _parameter.close();
  Complete(isClose);
}

void NoticeDetailDialog::Complete(bool isClose) {
  _parameter.complete(isClose);
  Close();
}

}  // namespace KELMO_APP::Common::Dialog::Notice
