#pragma once

#include "common/web/web_view_host.h"
#include "framework/dialog/dialog_base.h"
#include "framework/time/string_and_date_converter.h"

namespace KELMO_APP::Common::Dialog::Notice {

struct NoticeDetailParameter : DialogParameterBase {
  std::string url;
  DateTime closeDate;
  /// Told whether the list should close as well.
  std::function<void(bool isClose)> complete;
  /// Marks the notice as read; awaited before `complete`.
  std::function<Task<>()> close;
};

/// Shows one page notice over the notice list, for as long as it has not expired.
class NoticeDetailDialog : public DialogDisplayContractBase<NoticeDetailParameter> {
 public:
  static NoticeDetailDialog& Build(Node& node);

  bool IsBackKeyLock() const override { return DialogBase::IsBackKeyLock() || !_host->IsButtonActive().Value(); }

 private:
  void Initialize(const NoticeDetailParameter& parameter) override;

  /// True when the notice has expired, which the player is then told.
  bool CheckClose(bool isRead);
  void OnClickLeave(bool isClose);
  Task<> CloseAsync(bool isClose);
  void Complete(bool isClose);

  Ref<WebViewHost> _host;
  NoticeDetailParameter _parameter;
};

}  // namespace KELMO_APP::Common::Dialog::Notice
