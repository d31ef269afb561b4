#include "common/lifecycle/start_up_checks.h"

#include "content/audio/cri_ware_handler.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/environment/application_configurator.h"
#include "framework/time/absolute_timer.h"
#include "network/api/account/account_requests.h"
#include "network/api/stamp_card/stamp_card_requests.h"
#include "network/browser/external_browser_client.h"
#include "network/connection/network_connecter.h"
#include "platform/settings.h"

namespace KELMO_APP::Environment {

void SoundHandler::Initialize() {
  if (std::exchange(_isInitialize, true)) return;
  CriWareHandler::Initialize();
  SoundPlayer::SetVolumes({[] { return UserInformation::MelodyPlaySettingProperty().BGMVolumeToCriValue(); },
                           [] { return UserInformation::MelodyPlaySettingProperty().SEVolumeToCriValue(); }});
}

}  // namespace KELMO_APP::Environment

namespace KELMO_APP::Scene::Base {

Task<> UpdateChecker::CheckUpdate(bool onErrorDialog) {
  const auto checkTime = AbsoluteTimer::GetCurrentTime();
  const auto answer = co_await NetworkConnecter::Instance().Send(CheckUpdateRequest());
  while (answer && answer->IsForcedUpdate()) {
    co_await ShowDialog(
        "新バージョンが出ています。\nアップデートしない場合、アプリが遊べません。\nアップデートしますか？",
        ApplicationConfigurator::Quit, onErrorDialog);
  }
  if (answer && answer->IsAnyUpdate()) {
    co_await ShowDialog("新バージョンが出ています。\nアップデートしますか？", {}, onErrorDialog);
  }
  UserInformation::Instance().SetUpdateCheck(checkTime);
}

Task<> UpdateChecker::ShowDialog(std::string message, Action onNo, bool onErrorDialog) {
  DialogDriverBase& driver = onErrorDialog ? DialogHandler::ShowYesNoErrorDialog(message, TransitionStore, onNo)
                                           : DialogHandler::ShowYesNoDialog(message, TransitionStore, onNo);
  co_await driver.DisplayWait();
}

void UpdateChecker::TransitionStore() { ExternalBrowserClient::OpenURL(platform::Settings::Current().addresses.store); }

Task<> StampUpdater::GetStampCard() {
  if (!UserInformation::Property().IsUserKeyExist()) co_return;
  co_await NetworkConnecter::Instance()
      .RequestOrder(GetStampCardRequest(OfflineStatus::Permission), GetStampCardResponse::OnSuccess)
      .Connecting();
}

}  // namespace KELMO_APP::Scene::Base
