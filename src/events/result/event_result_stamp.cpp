#include "events/result/event_result_stamp.h"

#include "common/lifecycle/start_up_checks.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/stamp_card/stamp_card_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::EventResult {
namespace {

bool MatchesStoredCard(const GetMelodyPlayStampEntry& entry) {
  const auto& card = UserInformation::StampCardProperty();
  const auto page = card.GetStampCard();
  return page && entry.snumber == card.GetAdStampCardIndex() + 1 && entry.totalnum == page->Count;
}

}  // namespace

Task<> EventResultStamp::Initialize() {
  _stampCardWindow = StampCardWindow::Create(*_canvas, _footer);
  return StampCardWindow::RefreshIfNeeded();
}

void EventResultStamp::GetStamp(const MelodyPlayResult::ResultScoreParameter& result, Action callback) {
  _canOpen = false;
  _isOpen.SetValue(true);
  Start(Run(result.IsClear ? 1 + result.IsFullCombo : 0, std::move(callback)));
}

Task<> EventResultStamp::Run(int clear, Action callback) {
  NetworkConnecter& connecter = NetworkConnecter::Instance();
  const auto answer = co_await connecter.Send(GetMelodyPlayStampRequest(clear, false));
  if (!answer) {
    // Online, the connecter's own dialogs have decided where the player goes.
    if (!NetworkConnecter::CanOfflineProcess()) co_return;
  } else if (answer->Entry().getnum > 0) {
    co_await ShowStamps(answer->Entry());
  } else if (!MatchesStoredCard(answer->Entry())) {
    co_await Base::StampUpdater::GetStampCard();
  }
  _isOpen.SetValue(false);
  if (callback) callback();
}

Task<> EventResultStamp::ShowStamps(GetMelodyPlayStampEntry entry) {
  const int total = UserInformation::Property()._userPropertyStamp += entry.getnum;
  SaveData::Instance().Save(false);
  FirebaseAnalyticsHandler::SetUserPropertyStamp(std::to_string(total));
  FirebaseAnalyticsHandler::GetStampEvent(std::atoi(entry.sid.c_str()),
                                          FirebaseAnalyticsDefine::StampSourceType::Clear);
  _stampCardWindow->Open(entry);
  co_await _stampCardWindow->CloseObservable().First();
}

}  // namespace KELMO_APP::Scene::EventResult
