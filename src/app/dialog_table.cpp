/*
 * Tells two dialog drivers how to build the dialogs that are defined outside the framework.
 * RegisterDialogs puts web views, the login bonus and prizes into the notice driver's table, and
 * the notice list, its detail and the start-up ad into the information driver's. Only the Build
 * functions are handed over, so no dialog is made here.
 */
#include "app/wiring.h"
#include "common/dialogs/get_prize_dialog.h"
#include "common/notice/notice_detail_dialog.h"
#include "common/notice/notice_list_dialog.h"
#include "common/notice/start_up_ad_dialog.h"
#include "common/web/web_view_dialog.h"
#include "framework/dialog/dialog_driver.h"
#include "startup/announcement/login_bonus_message.h"

namespace KELMO_APP::Wiring {

/// The dialogs of the later tiers; the drivers know the framework's own already.
void RegisterDialogs() {
  // Bound by reference, so that the additions reach the driver's own table.
  DialogAggregation& notices = NoticeDialogDriver::Instance().Templates();
  notices.Add(DialogCategory::WebView, WebViewDialog::Build);
  notices.Add(DialogCategory::WebViewNotice, WebViewNoticeDialog::Build);
  notices.Add(DialogCategory::LoginBonus, Scene::Announcement::LoginBonusMessage::Build);
  notices.Add(DialogCategory::GetPrize, GetPrizeDialog::Build);

  DialogAggregation& information = InformationDialogDriver::Instance().Templates();
  information.Add(DialogCategory::NoticeList, Common::Dialog::Notice::NoticeListDialog::Build);
  information.Add(DialogCategory::NoticeDetail, Common::Dialog::Notice::NoticeDetailDialog::Build);
  information.Add(DialogCategory::StartUpAd, Common::Dialog::Notice::StartUpAdDialog::Build);
}

}  // namespace KELMO_APP::Wiring
