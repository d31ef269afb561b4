#pragma once

#include "framework/namespaces.h"
#include "platform/services/advert_service.h"

namespace KELMO_APP::Common::Admob {

struct AdmobConstant {
  /// The state of the rewarded advert. The three sources stand for "loaded from there".
  enum class SuccessResultType { Error, Direct, Admob, House, Loading, Nothing, Failed };
  /// The sources of interstitials.
  enum class AdvertisementContent { Direct, Admob, House, None };
  /// The offers of a stamp for an advert.
  enum class StampType { Bonus, Chance, Boost, Cheer };

  static constexpr int LoadTimeShow = 300;  ///< The frames for which an interstitial is waited for.
  static constexpr int IsLoadRewardMissNumLimit = 5;
};

/// Loads, shows and watches over the adverts. Screens reach it through `AdmobReader`.
class AdmobHandler : public Object {
 public:
  /// The seconds that an advert gets to open.
  static constexpr double AdOpenWaitTimer = 7;

  void InitializedAdvertisementAdmob();

  void LoadAdmobRewardAdvertisement();
  bool CanShowReward() const { return _rewardBasedVideo && _rewardBasedVideo->canShow; }
  void ShowAdmobRewardAdvertisement(Action onOpen, Action onClose);
  AdmobConstant::SuccessResultType LoadRewardResult() const { return _loadRewardResult; }
  bool IsRewardGet() const { return _isRewardGet; }
  bool IsRewardClose() const { return _isRewardClose; }
  void SetRewardClose(bool isClosed) { _isRewardClose = isClosed; }

  void LoadAdmobInterstitialAdvertisement();
  bool CanShowInterstitial() const { return ReadySource() != Source::None; }
  void ShowAdmobInterstitialAdvertisement(Action onOpen, Action onClose);
  /// Discards the interstitials, and stops waiting for any that are on their way.
  void CloseAdmobInterstitialAdvertisement();
  bool IsInterstitialLoading() const { return _isInterstitialLoading; }
  bool IsInterstitialClose() const { return _isInterstitialClose; }

 private:
  using Source = AdmobConstant::AdvertisementContent;

  Task<> LoadReward();
  void OnRewardOverdue(Action onClose);

  Task<> LoadInterstitial(Source source);
  Task<> WaitForInterstitial();
  bool CanShow(Source source) const;
  Source ReadySource() const;

  /// What a showing reports; `onEnded` runs at its end and `onClose` a frame later.
  platform::AdvertEvents Events(Action onEnded, Action onClose);
  void RunNextFrame(const Action& action);

  std::optional<platform::Advert> _rewardBasedVideo;
  AdmobConstant::SuccessResultType _loadRewardResult = AdmobConstant::SuccessResultType::Nothing;
  Handle _rewardLoad;
  Handle _rewardWatchdog;
  bool _isRewardGet = false;
  bool _isRewardClose = false;

  std::map<Source, platform::Advert> _interstitialAds;
  Handle _interstitialWait;
  Handle _interstitialWatchdog;
  bool _isInterstitialLoading = true;
  bool _isInterstitialClose = false;

  bool _isAdOpen = true;
};

}  // namespace KELMO_APP::Common::Admob
