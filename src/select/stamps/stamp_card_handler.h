#pragma once

#include <array>

#include "common/stamp_card/stamp_card_window.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

/// The stamp button of song selection. It opens the card, leads to a reward that is waiting, or says that all are
/// taken.
class StampCardHandler : public Component {
 public:
  /// The button fills the node, which should be at least 96 by 80.
  static StampCardHandler& Build(Node& node);

  void SetStampCard(StampCardWindow& window);
  /// Fetches the card if there is none or it has ended, and shows the face that suits it.
  Task<> ConnectOrderIEnumerator();
  void SetActiveOpenButton();

  /// True as the player closes the card.
  const Observable<bool>& MelodySelectStampCardHandlerSubject() const { return _closeSubject; }

 private:
  void OnClickStampOpen();
  void OnClickStampCompleted();
  Task<> OpenCard();

  Ref<StampCardWindow> _stampCard;
  std::array<Ref<Node>, 3> _faces;  // By `StampMethod`.
  Subject<bool> _closeSubject;
};

}  // namespace KELMO_APP::Scene::MelodySelectV6
