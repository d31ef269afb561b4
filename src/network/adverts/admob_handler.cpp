/*
 * Loads and shows rewarded and interstitial adverts, and turns the service's reports into flags
 * that callers poll. Loads run as coroutines that fill an optional or, for interstitials, a map
 * entry per source. A showing clears its flags, starts a watchdog and gives the service the
 * callbacks built by `Events`. Both kinds share `_isAdOpen`, which tells a watchdog that the
 * advert opened in time. The end of a rewarded advert starts the next load, while the end of an
 * interstitial empties the map and leaves loading to the caller.
 */
#include "network/adverts/admob_handler.h"

#include "data/user/user_information.h"
#include "framework/dialog/dialog_handler.h"
#include "platform/settings.h"

namespace KELMO_APP::Common::Admob {
namespace {

using platform::AdvertFormat;
using Content = AdmobConstant::AdvertisementContent;
using RewardState = AdmobConstant::SuccessResultType;

// The sources, in the order in which they are tried.
constexpr std::array RewardSources{RewardState::Direct, RewardState::Admob, RewardState::House};
constexpr std::array InterstitialSources{Content::Admob, Content::Direct, Content::House};

platform::AdvertService& Service() { return App::Get<platform::AdvertService>(); }

Task<std::optional<platform::Advert>> Load(AdvertFormat format, const std::string& unitId) {
  return Service().Load({.format = format, .unitId = unitId, .keywords = {"game"}, .extras = {{"color_bg", "9B30FF"}}});
}

std::string InterstitialUnit(Content source) {
  const auto& units = platform::Settings::Current().adverts;
  switch (source) {
    case Content::Admob:
      return units.interstitialUnit;
    case Content::Direct:
      return units.directInterstitialUnit;
    case Content::House:
      return units.houseInterstitialUnit;
    default:
      return {};
  }
}

}  // namespace

void AdmobHandler::InitializedAdvertisementAdmob() { Service().startedWith = {.testDevices = {"SIMULATOR"}}; }

void AdmobHandler::LoadAdmobRewardAdvertisement() {
  // Stops the earlier load first, so that two loads do not both write the advert and its result.
  _rewardLoad.Stop();
  _rewardLoad = Start(LoadReward());
}

Task<> AdmobHandler::LoadReward() {
  _rewardBasedVideo.reset();
  _loadRewardResult = RewardState::Loading;
  for (const RewardState source : RewardSources) {
    // The unit is the same on each pass, so the recorded source tells which attempt succeeded: an
    // advert on the third is House.
    _rewardBasedVideo = co_await Load(AdvertFormat::Rewarded, platform::Settings::Current().adverts.rewardedUnit);
    if (_rewardBasedVideo) {
      _loadRewardResult = source;
      co_return;
    }
  }
  _loadRewardResult = RewardState::Failed;
}

void AdmobHandler::ShowAdmobRewardAdvertisement(Action onOpen, Action onClose) {
  // The reward is forgotten here and nowhere else, so that callers can read it however soon the next advert loads.
  _isAdOpen = _isRewardClose = _isRewardGet = false;
  _rewardWatchdog.Stop();
  _rewardWatchdog = engine::Timer(AdOpenWaitTimer).Subscribe(*this, [this, onClose] { OnRewardOverdue(onClose); });

  if (onOpen) onOpen();
  // `onOpen` has run even with nothing loaded. The watchdog is already started, so the showing
  // still ends, through the error dialog.
  if (!_rewardBasedVideo) return;
  const auto onEnded = [this] {
    _rewardWatchdog.Stop();
    _isRewardClose = true;
    LoadAdmobRewardAdvertisement();
  };
  Service().Show(*_rewardBasedVideo, Events(onEnded, std::move(onClose)));
  _loadRewardResult = RewardState::Nothing;
}

void AdmobHandler::OnRewardOverdue(Action onClose) {
  // An advert that opened after 2 seconds may still be playing at 7; `_isAdOpen` keeps it from
  // being given up.
  if (_isAdOpen || _isRewardClose) return;
  const auto giveUp = [this, onClose = std::move(onClose)] {
    _isRewardClose = _isAdOpen = true;
    // `AdmobReader::ErrorAdRewardMeasures` reads and clears this mark to load a new advert.
    UserInformation::AdvertisementProperty().IsAdRewardOpenError = true;
    RunNextFrame(onClose);
  };
  DialogHandler::ShowOKDialog("広告の読み込みに失敗しました", Owned(giveUp));
}

void AdmobHandler::LoadAdmobInterstitialAdvertisement() {
  // An advert that is ready ends the walk: the sources after it are left as they are, and so is the closed flag.
  for (const Source source : InterstitialSources) {
    // With Admob empty and Direct ready, Admob is requested again, the walk stops at Direct, and
    // House is not touched.
    if (CanShow(source)) break;
    _isInterstitialLoading = true;
    _isInterstitialClose = false;
    Start(LoadInterstitial(source));
  }
  _interstitialWait.Stop();
  _interstitialWait = Start(WaitForInterstitial());
}

Task<> AdmobHandler::LoadInterstitial(Source source) {
  // Erased before the request, so `CanShow` is false for this source during the load and after a
  // failed one.
  _interstitialAds.erase(source);
  if (auto advert = co_await Load(AdvertFormat::Interstitial, InterstitialUnit(source))) {
    _interstitialAds.insert_or_assign(source, std::move(*advert));
  }
}

Task<> AdmobHandler::WaitForInterstitial() {
  WaitFrames limit(AdmobConstant::LoadTimeShow);
  co_await WaitUntil([&] { return CanShowInterstitial() || limit.IsOver(); });
  _isInterstitialLoading = false;
}

void AdmobHandler::ShowAdmobInterstitialAdvertisement(Action onOpen, Action onClose) {
  _isAdOpen = _isInterstitialClose = false;
  _interstitialWatchdog.Stop();
  _interstitialWatchdog = engine::Timer(AdOpenWaitTimer).Subscribe(*this, [this, onClose] {
    if (_isAdOpen) return;
    _isInterstitialClose = true;
    RunNextFrame(onClose);
  });

  const Source source = ReadySource();
  // Unlike a rewarded showing, this one skips `onOpen` when nothing is ready. The watchdog still
  // sets the closed flag and runs `onClose` after 7 seconds.
  if (source == Source::None) return;
  const auto onEnded = [this] {
    _interstitialWatchdog.Stop();
    _isInterstitialClose = true;
    CloseAdmobInterstitialAdvertisement();
  };
  if (onOpen) onOpen();
  Service().Show(_interstitialAds.at(source), Events(onEnded, std::move(onClose)));
}

void AdmobHandler::CloseAdmobInterstitialAdvertisement() {
  _interstitialAds.clear();
  _interstitialWait.Stop();
  _isInterstitialLoading = false;
}

bool AdmobHandler::CanShow(Source source) const {
  const auto found = _interstitialAds.find(source);
  return found != _interstitialAds.end() && found->second.canShow;
}

AdmobHandler::Source AdmobHandler::ReadySource() const {
  const auto found = std::ranges::find_if(InterstitialSources, [this](Source source) { return CanShow(source); });
  return found == InterstitialSources.end() ? Source::None : *found;
}

platform::AdvertEvents AdmobHandler::Events(Action onEnded, Action onClose) {
  return {.onOpened = Owned([this] { _isAdOpen = true; }),
          .onRewarded = Owned([this] { _isRewardGet = true; }),
          .onEnded = Owned([this, onEnded = std::move(onEnded), onClose = std::move(onClose)] {
            // Queued for the next frame, so `onClose` finds the closed flag that `onEnded` sets
            // just below.
            RunNextFrame(onClose);
            onEnded();
          })};
}

void AdmobHandler::RunNextFrame(const Action& action) {
  if (action) EveryUpdate().Take(1).Subscribe(*this, action);
}

}  // namespace KELMO_APP::Common::Admob
