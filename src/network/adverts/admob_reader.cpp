/*
 * Puts the checks that the handler leaves out, such as connection and stamp card, in front of its
 * adverts, and decides when a rewarded one is loaded again. Creation sets up the service and
 * starts the first loads; later reloads come from repeated misses, a failed load or an advert that
 * did not open.
 */
#include "network/adverts/admob_reader.h"

#include "data/user/user_information.h"
#include "network/connection/network_connecter.h"
#include "platform/settings.h"

namespace KELMO_APP::Common::Admob {

void AdmobReader::OnCreate() {
  _admobHandler.InitializedAdvertisementAdmob();
  _admobHandler.LoadAdmobRewardAdvertisement();
  _admobHandler.LoadAdmobInterstitialAdvertisement();
  Mediation::FiveAds::Initialize();
}

bool AdmobReader::IsReadyAdvertisementReward() {
  if (!NetworkConnecter::CanNetworkConnect() || !UserInformation::StampCardProperty().CanGetStamp()) return false;
  // Misses count up only while online with room on the card. Calls one to five raise the count to
  // 5; the sixth makes it 6, which resets it and loads. Finding an advert does not reset it.
  if (!_admobHandler.CanShowReward() && ++_isLoadRewardMissNum > AdmobConstant::IsLoadRewardMissNumLimit) {
    _isLoadRewardMissNum = 0;
    _admobHandler.LoadAdmobRewardAdvertisement();
  }
  return _admobHandler.CanShowReward();
}

bool AdmobReader::IsLoadedReward() const {
  return NetworkConnecter::CanNetworkConnect() && _admobHandler.CanShowReward();
}

void AdmobReader::ShowReward(Action onOpen, Action onClose) {
  _admobHandler.ShowAdmobRewardAdvertisement(std::move(onOpen), std::move(onClose));
}

void AdmobReader::RewardAdReload() {
  if (_admobHandler.LoadRewardResult() == AdmobConstant::SuccessResultType::Failed)
    _admobHandler.LoadAdmobRewardAdvertisement();
}

void AdmobReader::ErrorAdRewardMeasures() {
  // The exchange clears the mark as it reads it, so one failed opening causes one reload.
  if (std::exchange(UserInformation::AdvertisementProperty().IsAdRewardOpenError, false))
    _admobHandler.LoadAdmobRewardAdvertisement();
}

bool AdmobReader::IsReadyAdvertisementInterstitial() const {
  return NetworkConnecter::CanNetworkConnect() && _admobHandler.CanShowInterstitial();
}

void AdmobReader::ShowInterstitial(Action onOpen, Action onClose) {
  _admobHandler.ShowAdmobInterstitialAdvertisement(std::move(onOpen), std::move(onClose));
}

void Mediation::FiveAds::Initialize() {
  App::Get<platform::AdvertService>().mediationAppId = platform::Settings::Current().adverts.secondNetworkAppId;
}

}  // namespace KELMO_APP::Common::Admob

namespace KELMO_APP::Common::AdvertisementConsent {

void AdvertisementConsentInterface::RegisterAdNetworkExtras(bool hasConsent) {
  App::Get<platform::AdvertService>().hasConsent = hasConsent;
}

}  // namespace KELMO_APP::Common::AdvertisementConsent
