/*
 * Prepares the menu in Materialize, where the player's costume, an answer from the network and the
 * clock decide what is seen, and then leaves the rest to the click handlers. The music runs from
 * OnStart to Cleanup. The terms come from a page built into the app, while the privacy policy is
 * handed to the external browser by way of a dialog.
 */
#include "hub/description/game_description_scene_material.h"

#include "common/options/player_settings.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_driver.h"
#include "framework/scene/root_manager.h"
#include "framework/time/absolute_timer.h"
#include "network/api/notice/notice_requests.h"
#include "network/browser/external_browser_client.h"
#include "network/connection/network_connecter.h"
#include "network/dialogs/web_view_parameter.h"
#include "platform/settings.h"

namespace KELMO_APP::Scene::GameDescriptionV6 {

Task<> GameDescriptionV6SceneMaterial::Materialize() {
  // Awaited before the costume id is read on the next line, so that the character sees the
  // settings as this step leaves them.
  co_await Common::OwnedPrizes::LoadAndUnequipMissing();
  _performanceCharacterHandler->Initialize(UserInformation::MelodyPlaySettingProperty()._costumeId);
  co_await _background->Initialize();

  const auto portal = co_await NetworkConnecter::Instance().Send(GetAgreementUrlRequest());
  // A null answer is tested before IsInvalid is called on it. Either case hides the button.
  _privacyPolicyButton->SetActive(portal && !portal->IsInvalid());
  if (!AbsoluteTimer::IsEnd()) co_return;
  for (const auto& node : _endDescriptions) node->SetActive(false);
}

Task<> GameDescriptionV6SceneMaterial::Cleanup() {
  SoundPlayer::StopMenuBGM();
  co_return;
}

void GameDescriptionV6SceneMaterial::OnStart() { SoundPlayer::PlayMenuBGM(); }

void GameDescriptionV6SceneMaterial::OnClickClose() {
  SoundPlayer::PlayCancel();
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::GameOptionV6);
}

void GameDescriptionV6SceneMaterial::TermsOfServiceDialog() {
  const WebViewParameter terms(engine::WebView::BuiltInUrl("Html/apk/terms.html"), SoundPlayer::PlayCancel);
  NoticeDialogDriver::Instance().Show(DialogCategory::WebView, terms);
}

void GameDescriptionV6SceneMaterial::PrivacyPolicyOpen() {
  ExternalBrowserClient::CreateDialog(
      [] { ExternalBrowserClient::OpenURL(platform::Settings::Current().addresses.privacySite + "/privacy/"); });
}

void GameDescriptionV6SceneMaterial::PrivacyOptionWindowOpen() {
  if (NetworkConnecter::CanOfflineProcess()) {
    NetworkConnecter::ShowOfflineDialog("プレイバシーオプション情報を\n取得できませんでした。");
  } else {
    // Start lets the window run on its own, as a click handler cannot await it.
    Start(_consentConfirmationWindow->ShowAsync());
  }
}

}  // namespace KELMO_APP::Scene::GameDescriptionV6
