/*
 * Shows pages of the game's site in the web-view dialog, through the one check for a connection in
 * ShowDialog. The fixed pages take their addresses from the settings and play the cancel sound on
 * closing.
 */
#include "common/web/web_view_dialog_handler.h"

#include "common/dialogs/kelmo_text_server_not_connect.h"
#include "network/connection/network_connecter.h"
#include "network/dialogs/web_view_parameter.h"
#include "platform/settings.h"

namespace KELMO_APP::Scene::MelodySelectV6::Subscription {

void WebViewDialogHandler::ShowDialog(std::string url, Action onClose) {
  // Offline, onClose is dropped without being run.
  if (!NetworkConnecter::CanNetworkConnect()) return Common::KelmoTextServerNotConnect::ShowDialog();
  NoticeDialogDriver::Instance().Show(DialogCategory::WebView, WebViewParameter(std::move(url), std::move(onClose)));
}

void WebViewDialogHandler::ShowSpecialCommercialLawDialog() {
  ShowDialog(platform::Settings::Current().addresses.webContents + "/others/dealing/3/android/index.html",
             SoundPlayer::PlayCancel);
}

void WebViewDialogHandler::ShowTermsOfServiceDialog() {
  ShowDialog(platform::Settings::Current().addresses.terms, SoundPlayer::PlayCancel);
}

}  // namespace KELMO_APP::Scene::MelodySelectV6::Subscription
