/*
 * Leads the player through the waiting bonuses and notices, one dialog at a time, and then to song
 * selection. Materialize fetches a login bonus unless one is already waiting, and heads straight
 * for song selection if that fails. From OnStart, control passes from the start bonus to the login
 * bonus to the notices; each step either gives ShowBonus the next one to run on closing, or runs
 * it directly when it has nothing to show. The flags in the login bonus property decide which
 * steps have something to show.
 */
#include "startup/announcement/announcement_scene_material.h"

#include "common/notice/notice_list_dialog.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_driver.h"
#include "framework/scene/root_manager.h"
#include "network/api/account/account_requests.h"
#include "network/api/notice/notice_requests.h"
#include "network/connection/network_connecter.h"
#include "startup/announcement/login_bonus_message.h"

namespace KELMO_APP::Scene::Announcement {
namespace {

LoginBonusSaveProperty& Bonus() { return UserInformation::LoginBonusSaveProperty(); }

}  // namespace

Task<> AnnouncementSceneMaterial::Materialize() {
  NoticeDialogDriver::Instance().Clear();
  InformationDialogDriver::Instance().Clear();
  SoundPlayer::PlayMenuBGM();

  LoginBonusUtility::DropBonusWithoutDialog();
  // A bonus that is still waiting is shown without asking the server again.
  if (!Bonus()._isLoginBonusDisplay) {
    if (!co_await FetchLoginBonus()) {
      RootManager::Instance().SceneTransitionWhileMaterializing(SceneCategory::MelodySelectV6);
      co_return;
    }
    SaveData::Instance().Save(false);
  }
  co_await _background->Initialize();
}

Task<> AnnouncementSceneMaterial::Cleanup() {
  SoundPlayer::StopMenuBGM();
  co_return;
}

Task<bool> AnnouncementSceneMaterial::FetchLoginBonus() {
  const auto answer = co_await NetworkConnecter::Instance().Send(LoginBonusRequest(OfflineStatus::NotPermitted));
  if (answer) LoginBonusUtility::Store(answer->Entry());
  co_return answer.has_value();
}

void AnnouncementSceneMaterial::GetBonusDisplay() {
  // The start bonus needs its own flag, the login bonus's flag and a connection. Failing any of
  // these, LoginBonusDisplay takes over and makes its own checks.
  const bool isStartBonus = Bonus()._isStartBonusDisplay && LoginBonusUtility::IsStartBonus();
  if (Bonus()._isLoginBonusDisplay && isStartBonus && NetworkConnecter::CanNetworkConnect()) {
    StartBonusDisplay();
  } else {
    LoginBonusDisplay();
  }
}

void AnnouncementSceneMaterial::StartBonusDisplay() {
  // The key counts days from 0: a `total_login` of 1 gives 0, the first card. A total of 0 or less
  // gives -1, for which the dialog marks no card.
  ShowBonus(LoginBonusDefine::DialogType::StartLogin, std::max(Bonus()._loginBonusEntry.total_login, 0) - 1,
            [this] { LoginBonusDisplay(); });
}

void AnnouncementSceneMaterial::LoginBonusDisplay() {
  const auto showNotices = [this] { Start(NoticeDialogDisplayAsync()); };
  if (Bonus()._isLoginBonusDisplay && LoginBonusUtility::IsLoginBonusJudgement() &&
      NetworkConnecter::CanNetworkConnect()) {
    ShowBonus(LoginBonusDefine::DialogType::LoginBonus, 0, showNotices);
  } else {
    showNotices();
  }
}

void AnnouncementSceneMaterial::ShowBonus(LoginBonusDefine::DialogType type, int startKey, Action next) {
  // The flag is cleared and saved on opening, not on closing, so quitting with the dialog up does
  // not leave it set. The conditional picks the flag itself, so the assignment for a start bonus
  // leaves the login bonus's flag for the step that follows.
  const auto onOpen = [isStartBonus = type == LoginBonusDefine::DialogType::StartLogin] {
    (isStartBonus ? Bonus()._isStartBonusDisplay : Bonus()._isLoginBonusDisplay) = false;
    LoginBonusUtility::DropBonusWithoutDialog();
    SaveData::Instance().Save(false);
  };
  const auto onClose = [next = std::move(next)](bool isMove) {
    // The dialog has already asked for the change to My Page, so the chain must stop here.
    if (isMove) return;
    SoundPlayer::PlayCancel();
    next();
  };
  NoticeDialogDriver::Instance().Show(DialogCategory::LoginBonus,
                                      LoginBonusMessageParamater(type, startKey, onOpen, Owned(onClose)));
}

Task<> AnnouncementSceneMaterial::NoticeDialogDisplayAsync() {
  if (NetworkConnecter::CanNetworkConnect()) {
    const auto unread = co_await NetworkConnecter::Instance().Send(GetUnreadInformationListRequest());
    // A failed request or an empty list falls through to song selection, as does a missing
    // connection. Otherwise the move is left to the callback of the notice list.
    if (unread && !unread->Entry().infos.empty()) {
      co_await UserInformation::NoticeProperty().UpdateNoticeAsync();
      InformationDialogDriver::Instance().Show(
          DialogCategory::NoticeList,
          NoticeListParameter(Owned([this](const std::vector<int>&) { MoveMelodySelect(); })));
      co_return;
    }
  }
  MoveMelodySelect();
}

void AnnouncementSceneMaterial::MoveMelodySelect() {
  engine::Timer(0.7).Subscribe(*this,
                               [] { RootManager::Instance().SafeSceneTransition(SceneCategory::MelodySelectV6); });
}

}  // namespace KELMO_APP::Scene::Announcement
