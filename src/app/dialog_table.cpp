#include "app/wiring.h"
#include "common/web/web_view_dialog.h"
#include "common/dialogs/get_prize_dialog.h"
#include "framework/dialog/dialog_driver.h"

namespace KELMO_APP::Wiring {

/// The dialogs of the later tiers; the drivers know the framework's own already.
void RegisterDialogs() {
  DialogAggregation& notices = NoticeDialogDriver::Instance().Templates();
  [[maybe_unused]] DialogAggregation& information = InformationDialogDriver::Instance().Templates();

  notices.Add(DialogCategory::WebView, WebViewDialog::Build);
  notices.Add(DialogCategory::WebViewNotice, WebViewNoticeDialog::Build);
  notices.Add(DialogCategory::GetPrize, GetPrizeDialog::Build);
}

}  // namespace KELMO_APP::Wiring
