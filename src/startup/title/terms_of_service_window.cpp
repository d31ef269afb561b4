/*
 * Shows the terms window and keeps its start button in step with the acceptance flag in
 * UserInformation::Property(). The checkbox writes the flag, CheckTermsOfService reads it back to
 * enable or dim the button, and Close clears it. OnClickStart is the step that saves it, after
 * which it runs the caller's action or changes the scene.
 */
#include "startup/title/terms_of_service_window.h"

#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "engine/web/web_view.h"
#include "framework/dialog/dialog_driver.h"
#include "framework/scene/root_manager.h"
#include "network/browser/external_browser_client.h"
#include "network/dialogs/web_view_parameter.h"
#include "platform/settings.h"

namespace KELMO_APP::Scene::Title {

void TermsOfServiceWindow::Show(Action onStart) {
  _onStart = std::move(onStart);
  // Sets the button from the stored flag before the window is seen, as no change of the checkbox
  // has done so yet.
  CheckTermsOfService();
  GetNode().SetActive(true);
  // The contents stay hidden while the window grows, so nothing in it can be pressed before it has
  // its full size.
  ScaleTo(_window->SetScale(0), 1, ScaleTime).OnComplete([this] {
    _canSoundEffectsBePlayed = true;
    _contents->SetActive(true);
  });
}

void TermsOfServiceWindow::Close() {
  SoundPlayer::PlayCancel();
  // Must come before the checkbox is cleared, or a change reported by it would play the select
  // sound on top of the cancel sound.
  _canSoundEffectsBePlayed = false;
  _startCheck->SetOn(false);
  UserInformation::Property()._isTermsOfService = false;
  _contents->SetActive(false);
  ScaleTo(*_window, 0, ScaleTime).OnComplete([this] { GetNode().SetActive(false); });
}

void TermsOfServiceWindow::OnClickTerms() {
  SoundPlayer::PlayOK();
  NoticeDialogDriver::Instance().Show(
      DialogCategory::WebView,
      WebViewParameter(engine::WebView::BuiltInUrl("Html/apk/terms.html"), SoundPlayer::PlayCancel));
}

void TermsOfServiceWindow::OpenBrowser(const std::string& path) {
  SoundPlayer::PlayOK();
  // The address is captured by value, since the dialog runs the action after this call has
  // returned.
  ExternalBrowserClient::CreateDialog(
      [url = platform::Settings::Current().addresses.privacySite + path] { ExternalBrowserClient::OpenURL(url); });
}

void TermsOfServiceWindow::OnCheckChanged(bool isChecked) {
  if (_canSoundEffectsBePlayed) SoundPlayer::PlaySelect();
  UserInformation::Property()._isTermsOfService = isChecked;
  CheckTermsOfService();
}

void TermsOfServiceWindow::CheckTermsOfService() {
  constexpr float DisabledAlpha = 0.34f;
  const bool isAccepted = UserInformation::Property()._isTermsOfService;
  _startButton->SetInteractable(isAccepted);
  _startButtonGroup->SetAlpha(isAccepted ? 1 : DisabledAlpha);
}

void TermsOfServiceWindow::OnClickStart() {
  SoundPlayer::PlayOK();
  UserProperty& user = UserInformation::Property();
  user._isTermsOfService = true;
  // Saved before the action runs, because that may already leave the scene.
  SaveData::Instance().Save(false);
  if (_onStart) return _onStart();
  RootManager::Instance().SceneTransitionForDefaultTime(user.TutorialCompleted() ? SceneCategory::Announcement
                                                                                 : SceneCategory::MakeUser);
}

}  // namespace KELMO_APP::Scene::Title
