#pragma once

#include "common/ad_stamp/ad_offer_window.h"
#include "common/result/result_sound_player.h"
#include "common/stamp_card/stamp_card_window.h"
#include "data/song/result_score_parameter.h"
#include "framework/widgets/widgets.h"

namespace KELMO_APP::Scene::MelodyPlayResult {

/// Offers one more stamp for an advert: a "chance" after a clear, a "cheer" after failures.
class AdStampWindow : public AdOfferWindow {
 public:
  static AdStampWindow& Build(Node& node);

  /// Opens, and gives the first answer: true to watch. The caller closes it.
  Task<bool> Show(bool isClear);

 private:
  /// Part of the template.
  void SetWording(bool isClear);
};

/// The stamps of a result: the play's own, then perhaps one for an advert.
class ResultStampStep : public Component {
 public:
  /// The node is a canvas over the rest of the scene.
  static ResultStampStep& Build(Node& canvas, ResultSoundPlayer& soundPlayer);

  /// Not when the card is full. Offline it is due all the same, so that the player learns why no stamp came.
  bool IsDue() const;
  /// Runs at most once. True when the player has answered an offer, and so is next asked whether to leave.
  Task<bool> Run(ResultScoreParameter result);

 private:
  /// False when the server gave no answer.
  Task<bool> GetStamp();
  bool DecideOffer() const;
  /// False when the advert was watched but brought no stamp.
  Task<bool> MakeOffer();
  Task<bool> WatchAdvert();
  Task<bool> GetAdStamp();
  void CountDecline() const;
  Task<> ShowStamps(GetStampEntryBase entry);

  Ref<StampCardWindow> _stampCardWindow;
  Ref<AdStampWindow> _adStampWindow;
  Ref<WaitingPanel> _loadPanel;
  Ref<ResultSoundPlayer> _soundPlayer;
  ResultScoreParameter _result;
  bool _isStampTreated = false;
};

}  // namespace KELMO_APP::Scene::MelodyPlayResult
