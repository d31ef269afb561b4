#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::Common::Admob {

/// The base of the small modal windows that offer stamps for watching an advert. It covers its parent, and starts
/// hidden.
class AdOfferWindow : public Component {
 public:
  /// A button that starts an advert takes one tap in this many seconds.
  static constexpr double TapInterval = 5;

  /// Shrinks the window away. From here on its buttons are gone.
  void CloseAction();

 protected:
  /// For a template: builds the window on this component's node.
  void BuildWindow(std::string title, std::string message, std::string declineLabel);
  void Open();

  Ref<Text> _title;
  Ref<Text> _message;
  Ref<Button> _acceptButton;
  Ref<Button> _declineButton;  ///< It also takes the back key.

 private:
  Ref<Node> _window;
  Ref<Node> _contents;
  Tween _animation;
};

}  // namespace KELMO_APP::Common::Admob
