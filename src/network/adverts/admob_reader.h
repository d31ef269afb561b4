#pragma once

#include "framework/utility/singleton.h"
#include "network/adverts/admob_handler.h"

namespace KELMO_APP::Common::Admob {

/// The screens' door to the adverts. Whether to offer one is for the screen to decide:
///
///     adverts.ShowReward();
///     co_await WaitUntil([&] { return adverts.IsRewardClose(); });
///     if (adverts.IsRewardGet()) ...
class AdmobReader : public SingletonComponent<AdmobReader> {
 public:
  /// Whether an advert for a stamp can be shown: online, loaded, and with room on the card. Every sixth time that none
  /// is loaded, it loads again.
  bool IsReadyAdvertisementReward();
  /// Whether a rewarded advert can be shown, whatever the stamp card.
  bool IsLoadedReward() const;
  /// `onOpen` runs at once, `onClose` on the frame after the advert has closed or been given up.
  void ShowReward(Action onOpen = {}, Action onClose = {});
  /// Whether the rewarded advert shown last is over; one that never opens is, once its error dialog is closed.
  bool IsRewardClose() const { return _admobHandler.IsRewardClose(); }
  void SetRewardClose(bool isClosed) { _admobHandler.SetRewardClose(isClosed); }
  /// Whether it was watched to its end.
  bool IsRewardGet() const { return _admobHandler.IsRewardGet(); }
  /// Loads again if every source has failed.
  void RewardAdReload();
  /// Loads again if the last rewarded advert never opened.
  void ErrorAdRewardMeasures();

  void LoadInterstitial() { _admobHandler.LoadAdmobInterstitialAdvertisement(); }
  bool IsInterstitialLoading() const { return _admobHandler.IsInterstitialLoading(); }
  bool IsReadyAdvertisementInterstitial() const;
  void ShowInterstitial(Action onOpen = {}, Action onClose = {});
  /// Whether the latest interstitial is over; one that timed out counts too.
  bool IsInterstitialClose() const { return _admobHandler.IsInterstitialClose(); }
  void DestroyAd() { _admobHandler.CloseAdmobInterstitialAdvertisement(); }

  /// Counts, in rounds of three, the times that an interstitial was wanted and none was ready.
  void AdRequestFailureCaseReload() { _adRequestFailures = (_adRequestFailures + 1) % 3; }
  int AdRequestFailures() const { return _adRequestFailures; }
  /// The service does not tell which advert it showed.
  static std::string GetCreativeID() { return {}; }

 private:
  void OnCreate() override;

  AdmobHandler _admobHandler;
  int _isLoadRewardMissNum = 0;
  int _adRequestFailures = 0;
};

namespace Mediation {

/// The second advert network, which the first turns to when it has nothing to show.
struct FiveAds {
  static void Initialize();
};

}  // namespace Mediation
}  // namespace KELMO_APP::Common::Admob

namespace KELMO_APP::Common::AdvertisementConsent {

/// Passes the player's consent to personalised adverts on to the advert networks.
struct AdvertisementConsentInterface {
  /// This platform has no such switch.
  static void SetAdvertiserTrackingEnabled(bool) {}
  static void RegisterAdNetworkExtras(bool hasConsent);
};

}  // namespace KELMO_APP::Common::AdvertisementConsent
