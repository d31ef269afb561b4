/*
 * Offers a bonus stamp for watching an advert and sees the offer through. Show opens the window
 * only when an advert is ready and the offer is not held back. Declining adds to a saved count;
 * accepting plays the advert, waits for it to close and books the outcome in the stamp record. If
 * the reward was earned, the server is asked for the stamp and the card opens with its answer.
 */
#include "select/stamps/start_bonus_window.h"

#include "common/ad_stamp/ad_stamp_utility.h"
#include "data/save/side_files.h"
#include "framework/sound/sound_player.h"
#include "network/adverts/admob_reader.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/stamp_card/stamp_card_requests.h"
#include "network/connection/network_connecter.h"
#include "network/remote_config/firebase_remote_config_handler.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

using Analytics = FirebaseAnalyticsHandler;

void Report(Analytics::StampEventType event) {
  Analytics::StampEvent(event, FirebaseRemoteConfigHandler::GetInt(RemoteConfigType::AdRewardBonusStampFreq));
}

void CountDecline() {
  ++SaveStampRecord::Property()._noSelectNumberBonus;
  SaveStampRecord::Instance().Save();
}

}  // namespace

void StartBonusWindow::OnCreate() {
  // Further taps within TapInterval are dropped, so they do not start a second WatchAdvert.
  _acceptButton->OnClick().ThrottleFirst(TapInterval).Subscribe(*this, [this] { Start(WatchAdvert()); });
  _declineButton->AddListener([this] { Close(); });
}

void StartBonusWindow::Show() {
  if (AdmobReader::Instance().IsReadyAdvertisementReward() &&
      AdStampUtility::IsNoselectReward(AdmobConstant::StampType::Bonus)) {
    Open();
  }
}

void StartBonusWindow::Close() {
  if (_loadPanel->IsEnabled()) return;  // The back key reaches through the panel.
  SoundPlayer::PlayCancel();
  CountDecline();
  CloseAction();
}

Task<> StartBonusWindow::WatchAdvert() {
  AdmobReader& adverts = AdmobReader::Instance();
  Report(Analytics::StampEventType::ClickRewardBonus);
  adverts.ShowReward(Owned([this] { _pauseSound(true); }), Owned([this] { _pauseSound(false); }));
  // Saved before the wait, so the mark is still in the record if the app ends during the advert.
  SaveStampRecord::Property()._isAdUnreadBonus = true;
  SaveStampRecord::Instance().Save();

  _loadPanel->Enable();
  co_await WaitUntil([&] { return adverts.IsRewardClose(); });
  _loadPanel->Disable();
  CloseAction();

  // Either outcome is booked here, so the next launch has nothing left to count.
  SaveStampRecord::Property()._isAdUnreadBonus = false;
  // An advert closed without its reward counts as a decline. CountDecline saves the record, and
  // with it the flag lowered above.
  if (!adverts.IsRewardGet()) co_return CountDecline();
  ++SaveStampRecord::Property()._bonusCounter;
  SaveStampRecord::Instance().Save();
  Report(Analytics::StampEventType::CompleteRewardBonus);
  co_await CollectStamp();
}

Task<> StartBonusWindow::CollectStamp() {
  const auto answer = co_await NetworkConnecter::Instance().Send(GetAdStampRequest(AdStampType::Bonus));
  // Without an answer, or with one that grants no stamp, the card stays closed and nothing is
  // reported.
  if (!answer || answer->Entry().getnum <= 0) co_return;
  Analytics::GetStampEvent(answer->Entry().snumber, Analytics::StampSourceType::Bonus);
  _stampCardWindow->Open(answer->Entry());
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
