#pragma once

#include "common/ad_stamp/ad_offer_window.h"
#include "common/stamp_card/stamp_card_window.h"
#include "framework/widgets/widgets.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

/// Offers a stamp for an advert as song selection opens.
class StartBonusWindow : public AdOfferWindow {
 public:
  /// `pauseSound` holds the song preview during the advert, and releases it afterwards.
  static StartBonusWindow& Build(Node& node, std::function<void(bool)> pauseSound);

  void SetStampCardWindow(StampCardWindow& window) { _stampCardWindow = window; }
  /// Does nothing without an advert to show, or while the offer is suspended.
  void Show();

 private:
  void OnCreate() override;
  void Close();
  Task<> WatchAdvert();
  Task<> CollectStamp();

  std::function<void(bool)> _pauseSound;
  Ref<WaitingPanel> _loadPanel;
  Ref<StampCardWindow> _stampCardWindow;
};

}  // namespace KELMO_APP::Scene::MelodySelectV6
