/*
 * Handles presses on the header's buttons and keeps the unread mark on the notices. A press must
 * win TakePress before it acts, and it is released when the dialog it opened closes; a change of
 * scene does not release it. The mark joins two sources, the unread ids in _unreadInfos and the
 * notices held by UserInformation, so a fetch updates both.
 */
#include "select/scene/scene_transition_handler.h"

#include "common/dialogs/kelmo_text_server_not_connect.h"
#include "common/notice/notice_list_dialog.h"
#include "data/user/user_information.h"
#include "framework/scene/root_manager.h"
#include "framework/time/absolute_timer.h"
#include "network/api/notice/notice_requests.h"
#include "network/browser/external_browser_client.h"
#include "network/connection/network_connecter.h"
#include "platform/settings.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

void OpenNewApplication() { ExternalBrowserClient::OpenURL(platform::Settings::Current().addresses.sisterApp); }

}  // namespace

Task<> SceneTransitionHandler::SetUnreadIconAsync() {
  // Offline, the mark is still set, from the ids and notices already held.
  if (NetworkConnecter::CanNetworkConnect()) co_await GetNoticeListAsync();
  SetUnreadIcon();
}

void SceneTransitionHandler::OnCreate() {
  for (const Ref<Node>& button : {_information, _ranking}) button->SetActive(!AbsoluteTimer::IsEnd());
}

void SceneTransitionHandler::OnClickScene(SceneCategory scene) {
  // The root would ignore the change, and the press would then never end.
  if (RootManager::Instance().IsLoadingScreenUp() || !TakePress()) return;
  SoundPlayer::PlayOK();
  RootManager::Instance().SceneTransitionForDefaultTime(scene);
}

void SceneTransitionHandler::OnClickInformation() {
  if (!TakePress()) return;
  if (!NetworkConnecter::CanNetworkConnect()) return Common::KelmoTextServerNotConnect::ShowDialog(EndPress());
  // This press is released through SetUnreadIcon when the list closes.
  Start(OpenNoticeListAsync());
}

void SceneTransitionHandler::OnClickNewApplication() {
  if (!TakePress()) return;
  SoundPlayer::PlayOK();
  const Action onYes = [endPress = EndPress()] {
    OpenNewApplication();
    endPress();
  };
  // Both answers end the press, so the buttons work again whichever is chosen.
  DialogHandler::ShowYesNoDialog("ケルモのヴォレンダル ZANTHORIC へ遷移します。", onYes, EndPress());
}

Task<> SceneTransitionHandler::OpenNoticeListAsync() {
  co_await GetNoticeListAsync();
  const auto onClose = Owned([this](const std::vector<int>& readIds) {
    for (const int id : readIds) _unreadInfos.erase(id);
    SetUnreadIcon();
  });
  InformationDialogDriver::Instance().Show(DialogCategory::NoticeList, NoticeListParameter(onClose));
}

Task<> SceneTransitionHandler::GetNoticeListAsync() {
  const auto answer = co_await NetworkConnecter::Instance().Send(GetUnreadInformationListRequest());
  // Ids are merged in, not replaced, and a failed request leaves the set as it was. An id goes
  // when onClose reports it read.
  if (answer) _unreadInfos.insert(answer->Entry().infos.begin(), answer->Entry().infos.end());
  co_await UserInformation::NoticeProperty().UpdateNoticeAsync();
}

// With unread ids 3 and 5, where only 5 has a prize count above 0, this is true until 5 is read.
bool SceneTransitionHandler::IsPrize() const {
  const auto holdsUnreadPrize = [this](const InformationData& notice) {
    return _unreadInfos.contains(notice.info_id) && notice.prize_info.count > 0;
  };
  return std::ranges::any_of(UserInformation::NoticeProperty().GetNotices(NoticeType::Notice), holdsUnreadPrize);
}

// Also ends the press taken by OnClickInformation.
void SceneTransitionHandler::SetUnreadIcon() {
  _unreadIcon->SetActive(IsPrize());
  _isClick = false;
}

void Dialog::NewApplicationDialog::Initialize(const NewApplicationParameter& parameter) {
  _closeButton->AddListener(SoundPlayer::PlayCancel);
  _newApplicationButton->AddListener(SoundPlayer::PlayOK).AddListener(OpenNewApplication);
  for (const Ref<Button>& button : {_closeButton, _newApplicationButton}) {
    CommonElementSetting::SetDialogButton(*button);
    if (parameter.OnClose) button->AddListener(parameter.OnClose);
    button->AddListener([this] { Close(); });
  }
  // Back clicks the close button, so it gets the same sound, OnClose and Close as a tap.
  SetBackKeyAction([this] { _closeButton->Click(); });
}

}  // namespace KELMO_APP::Scene::MelodySelectV6
