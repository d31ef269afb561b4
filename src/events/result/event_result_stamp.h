#pragma once

#include "common/stamp_card/stamp_card_window.h"
#include "data/song/result_score_parameter.h"

namespace KELMO_APP::Scene::EventResult {

/// A step for a result screen that collects a play's stamps and shows them on the card. Stages earn no stamps at
/// present, so the event result does not take it.
class EventResultStamp : public Component {
 public:
  explicit EventResultStamp(Node& canvas, StampCardWindow::Footer footer = FooterInputUserInterfaceBase::Build)
      : _canvas(canvas), _footer(std::move(footer)) {}

  Task<> Initialize();
  /// `callback` runs when the step is over.
  void GetStamp(const MelodyPlayResult::ResultScoreParameter& result, Action callback);

  /// True until the step has been started.
  bool CanOpen() const { return _canOpen; }
  /// True as the step starts, and false as it ends.
  Observable<bool> IsOpen() const { return _isOpen.Skip(1); }

 private:
  Task<> Run(MelodyPlayResult::ResultScoreParameter result, Action callback);

  Ref<Node> _canvas;
  StampCardWindow::Footer _footer;
  Ref<StampCardWindow> _stampCardWindow;
  bool _canOpen = true;
  ReactiveProperty<bool> _isOpen;
};

}  // namespace KELMO_APP::Scene::EventResult
