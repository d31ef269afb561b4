#pragma once

#include "framework/namespaces.h"
#include "platform/services/advert_service.h"

namespace KELMO_APP::Common::Admob {

/// What the desktop shows in place of an advert: a labelled screen that can be finished or skipped. The game
/// is silent under it.
class AdvertOverlay : public Component {
 public:
  static AdvertOverlay& Build(Node& node);

 private:
  void OnCreate() override;
  void Present(std::optional<platform::AdvertFormat> format);
  static void Leave(bool isFinished);

  Ref<Node> _canvas;
  Ref<Node> _rewarded;
  Ref<Node> _interstitial;
};

}  // namespace KELMO_APP::Common::Admob
