#pragma once

#include "common/ad_stamp/ad_offer_window.h"
#include "data/song/melody_kinds.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

/// Asks, before a play, whether to watch an advert for an extra stamp. Whoever shows it starts the advert and the
/// play, and closes it.
class BoostStampWindow : public AdOfferWindow {
 public:
  /// The node should be the last of a canvas that lies over the pop-up.
  static BoostStampWindow& Build(Node& node);

  void Show(MelodyDifficulty difficulty);
  void OnClickCloseButton(bool isSEPlay);

  /// The two answers, each with the course that was asked about.
  const Observable<MelodyDifficulty>& BoostStampOnSubject() const { return _onSubject; }
  const Observable<MelodyDifficulty>& BoostStampOffSubject() const { return _offSubject; }

 private:
  void OnCreate() override;
  void Accept();
  void Decline();

  MelodyDifficulty _melodyDifficulty = MelodyDifficulty::Easy;
  Subject<MelodyDifficulty> _onSubject;
  Subject<MelodyDifficulty> _offSubject;
};

}  // namespace KELMO_APP::Scene::MelodySelectV6
