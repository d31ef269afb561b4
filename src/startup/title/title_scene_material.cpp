/*
 * Runs the title screen from loading to the change of scene. Materialize refreshes an account that
 * already has a key and loads the terms window if it is needed. A tap starts
 * ConsentConfirmationAsync, which registers a missing account, asks the server about consent and
 * goes on to StartGame; the terms window and the consent window are optional stops on the way to
 * SceneTransition. The steps share flags: _needToConfirmConsent adds the consent window, _isNotice
 * helps to choose the next scene, and _isLoadingAssets holds back taps while the terms window
 * loads.
 */
#include "startup/title/title_scene_material.h"

#include "data/device/device_information.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"
#include "framework/time/absolute_timer.h"
#include "network/adverts/admob_reader.h"
#include "network/analytics/firebase_analytics_handler.h"
#include "network/api/account/account_requests.h"
#include "network/api/notice/notice_requests.h"
#include "network/connection/network_connecter.h"
#include "startup/announcement/login_bonus_utility.h"
#include "startup/make_user/make_user_scene_material.h"

namespace KELMO_APP::Scene::Title {
namespace {

using Announcement::LoginBonusUtility;

constexpr const char* CueSheet = "TitleCall";

bool NeedToTermsOfServiceCheck() { return !UserInformation::Property()._isTermsOfService; }

void CheckAdvertisementConsent(const GetAgreementInformationEntry& consent) {
  // This function only ever switches things off. When the consent items are available, the
  // settings stay as they are.
  if (consent.results.AvailabilityOfConsentItems()) return;
  AdvertisementConsentInterface::SetAdvertiserTrackingEnabled(false);
  AdvertisementConsentInterface::RegisterAdNetworkExtras(false);
}

Task<> FetchLoginBonus() {
  // Stands before the early return, so it also runs when no request is sent.
  LoginBonusUtility::DropBonusWithoutDialog();
  if (UserInformation::LoginBonusSaveProperty()._isLoginBonusDisplay) co_return;
  const auto answer = co_await NetworkConnecter::Instance().Send(LoginBonusRequest(OfflineStatus::Permission));
  if (answer) LoginBonusUtility::Store(answer->Entry());
}

}  // namespace

void TitlePanelHandler::OnStart() {
  Interval(_blink.seconds).Subscribe(*this, [this] {
    // The flag starts as true, so the first tick sets alphaOn. One blink takes two ticks, a full
    // second with an interval of 0.5.
    _touchStartImage->SetAlpha(_isTransparency ? _blink.alphaOn : _blink.alphaOff);
    _isTransparency = !_isTransparency;
  });
}

Task<> MakeUser::UserRegisterAsync() {
  const std::string name = Scene::MakeUser::MakeUserSceneMaterial::CaseNameEmpty;
  const auto answer = co_await NetworkConnecter::Instance().Send(UserRegisterRequest(name));
  // The record is still untouched here, so a later tap finds no key and registers again. The
  // caller cannot see the failure and goes on either way.
  if (!answer || !answer->IsRequestSuccess()) co_return;

  UserProperty& user = UserInformation::Property();
  user._userKey = answer->Entry().user_key;
  user._userName = name;
  user._isScoreMergerd = true;
  UserInformation::SetKelmoNumber(answer->Entry().kelmo_no);
  SaveData::Instance().Save(true);
}

Task<> TitleSceneMaterial::Materialize() {
  // The tags set the letter spacing, tighter for the number than for the word before it. They need
  // a label with rich text, which Build turns on.
  _appliVersion->SetText(fmt::format("<cspace={0}em>Ver</cspace><cspace={1}em>{2}</cspace>", -0.05, -0.15,
                                     DeviceInformation::ApplicationVersion()));
  if (UserInformation::Instance().IsTakeOverAndRestore()) {
    // Cleared before the note is shown, so the next visit to the title does not open it again.
    UserInformation::Instance().SetIsTakeOverAndRestore(false);
    _takeOverInput->ShowTakeOverInformationMessageDialog();
  }
  if (UserInformation::Property().IsUserKeyExist()) {
    // Only the refresh depends on a connection. FetchLoginBonus is called offline as well and does
    // its local part there.
    if (NetworkConnecter::CanNetworkConnect()) co_await RefreshAccount();
    co_await FetchLoginBonus();
    SaveData::Instance().Save(false);
  }
  // Play options do not carry over from an earlier game; each load of the title sets them back.
  UserInformation::MelodyPlayOptionProperty().Options = 0;
  co_await LoadAssetsAsync();
  _newApplicationButton->SetActive(AbsoluteTimer::IsEnd());
}

Task<> TitleSceneMaterial::Cleanup() {
  // The flag is cleared on leaving the scene and not when its message is shown, so the message
  // comes back with each tap until then. The record is saved only if the flag was set.
  if (std::exchange(UserInformation::Property()._isKelmoBanRestoration, false)) SaveData::Instance().Save(true);
  co_return;
}

void TitleSceneMaterial::OnStart() {
  // The sheet has to be there before the call is played; OnDestroy removes it again.
  Audio::Instance().AddCueSheet(CueSheet, fmt::format("Cri/Title/{}.acb", CueSheet));
  _titleCall.SetVolume(UserInformation::MelodyPlaySettingProperty().SEVolumeToCriValue());
  _titleCall.Play();

  // A take-over replaces the record by one that has not accepted the terms.
  if (!NeedToTermsOfServiceCheck()) {
    // With the terms accepted, LoadAssetsAsync had nothing to load, so the window must be fetched
    // once the flag falls. Once is enough, because the window is kept. A record that starts
    // without acceptance gets its window from Materialize.
    EveryUpdate().Where(NeedToTermsOfServiceCheck).Take(1).Subscribe(*this, [this] { Start(LoadAssetsAsync()); });
  }
}

void TitleSceneMaterial::OnDestroy() { Audio::Instance().RemoveCueSheet(CueSheet); }

Task<> TitleSceneMaterial::RefreshAccount() {
  auto& connecter = NetworkConnecter::Instance();
  connecter.RequestOrder(GetUnreadInformationListRequest(),
                         Owned([this](const GetUnreadInformationListResponse* answer) {
                           // No answer counts as no notice.
                           _isNotice = answer && !answer->Entry().infos.empty();
                         }));
  if (UserInformation::Instance().IsChecksumIssued()) {
    connecter.RequestOrder(GetUserInformationRequest(), GetUserInformationResponse::OnSuccess);
  }
  co_await connecter.Connecting();
}

Task<> TitleSceneMaterial::LoadAssetsAsync() {
  // Both Materialize and the watch in OnStart can come here; the second test keeps a window from
  // being made twice.
  if (!NeedToTermsOfServiceCheck() || _termsOfServiceWindow) co_return;
  // Set across the wait, during which OnClick ignores taps. Otherwise StartGame could call Show on
  // a window that does not exist yet.
  _isLoadingAssets = true;
  const auto panel = co_await Resources::LoadTemplate(TermsOfServiceWindow::ResourcePath);
  _termsOfServiceWindow = dynamic_cast<TermsOfServiceWindow&>(Instantiate(panel, *_termsOfServicePanelParent, "Terms"));
  _isLoadingAssets = false;
}

void TitleSceneMaterial::OnClick() {
  if (_isLoadingAssets || (_termsOfServiceWindow && _termsOfServiceWindow->IsShow())) return;
  SoundPlayer::PlayOK();
  Start(ConsentConfirmationAsync());
}

void TitleSceneMaterial::OnClickNewApplication() {
  SoundPlayer::PlayOK();
  DialogHandler::ShowYesNoDialog("ケルモのヴォレンダル ZANTHORIC へ遷移します。", [] {
    platform::Browser::Current().Open(platform::Settings::Current().addresses.successorApp);
  });
}

Task<> TitleSceneMaterial::ConsentConfirmationAsync() {
  if (UserInformation::Property()._isKelmoBanRestoration) {
    co_await DialogHandler::ShowOKDialog("引き継ぎデータからの復元が行われなかったため\nケルモ番から復元します。")
        .DisplayWait();
  }
  // Goes before the agreement request, so that a new player has an account by then if the server
  // granted one.
  if (!UserInformation::Property().IsUserKeyExist()) co_await MakeUser::UserRegisterAsync();

  if (const auto answer = co_await NetworkConnecter::Instance().Send(GetAgreementInformationRequest())) {
    // Only a user who is disabled but not invalid has to confirm again, and that is noted here and
    // asked after the terms. With no answer at all the game starts without this step.
    if (answer->IsDisableUser() && !answer->IsInvalid()) {
      _needToConfirmConsent = true;
    } else if (answer->Entry().ok) {
      CheckAdvertisementConsent(answer->Entry());
    }
  }
  StartGame();
}

void TitleSceneMaterial::StartGame() {
  if (NeedToTermsOfServiceCheck()) {
    // The consent check waits in the callback, so the consent window cannot open before the terms
    // are accepted.
    _termsOfServiceWindow->Show([this] { SceneTransitionConfirmation(); });
  } else {
    SceneTransitionConfirmation();
  }
}

void TitleSceneMaterial::SceneTransitionConfirmation() {
  if (_needToConfirmConsent) {
    Start(_consentConfirmationWindow->ShowAsync([this] { Start(ConsentReconfirmationAsync()); }));
  } else {
    SceneTransition();
  }
}

Task<> TitleSceneMaterial::ConsentReconfirmationAsync() {
  const auto answer = co_await NetworkConnecter::Instance().Send(GetAgreementInformationRequest());
  if (answer && answer->IsRequestSuccess() && answer->Entry().ok) {
    CheckAdvertisementConsent(answer->Entry());
  } else if (!answer || !answer->IsInvalid()) {
    DialogHandler::ShowOKErrorDialog("プライバシーポリシーの取得に失敗しました。");
    co_return;
  }
  SceneTransition();
}

void TitleSceneMaterial::SceneTransition() const {
  // Collection is turned on only here, behind the terms and consent steps.
  FirebaseAnalyticsHandler::SetAnalyticsCollectionEnabled(true);
  SceneCategory next = SceneCategory::MelodySelectV6;
  // Tested first, so a player without the tutorial goes to MakeUser even when notices are waiting.
  if (!UserInformation::Property().TutorialCompleted()) {
    next = SceneCategory::MakeUser;
  } else if (_isNotice || LoginBonusUtility::IsAnnouncementMove()) {
    next = SceneCategory::Announcement;
  }
  RootManager::Instance().SceneTransitionForDefaultTime(next);
}

}  // namespace KELMO_APP::Scene::Title
