#pragma once

#include "common/stamp_card/stamp_card_panel.h"
#include "framework/list/flick.h"

namespace KELMO_APP::Scene::Common::StampCard {

class StampCardWindow;

/// The row of buttons under the card. By itself it has only "とじる"; a scene that wants more derives from it.
class FooterInputUserInterfaceBase : public Component {
 public:
  struct ButtonElement {
    Template<engine::Button> _template;
    Ref<engine::Button> Button;
    std::vector<Action> OnClick;
  };

  static FooterInputUserInterfaceBase& Build(Node& node) { return node.Add<FooterInputUserInterfaceBase>(); }

  /// Makes the buttons, so that the first element is the rightmost.
  void CreateElements();
  void SetStampCardWindow(StampCardWindow& window);
  /// Called once by the window. `onClose` runs just before the close button closes it.
  virtual void SetElementActions(Action onClose);

  void SetLock(bool isLock) { _isLock = isLock; }
  void EnableElements(bool isEnable);
  void EnableCloseButton(bool isEnable) { _elements.front().Button->GetNode().SetActive(isEnable); }

 protected:
  /// Part of the template: lays out the row and adds the close element.
  void OnAttach() override;
  /// For a template: adds an element after those that there are.
  void AddElement(std::string label, std::string icon, Color color);
  ButtonElement& Item(std::size_t index) { return _elements.at(index); }

  Ref<StampCardWindow> _stampCardWindow;

 private:
  std::vector<ButtonElement> _elements;
  bool _isLock = false;
};

/// The arrows and the swipe that turn the pages. Its lock is the footer's too.
class SlideInputUserInterface : public Component {
 public:
  static SlideInputUserInterface& Build(Node& node, StampCardSlider& slider);

  void SetFooterInput(FooterInputUserInterfaceBase& footer) { _footerInput = footer; }
  void SetCanvas(Node& canvas) { _flick->SetCanvas(canvas); }
  void SetLock(bool isLock);
  /// Shows or hides the footer's buttons, and the arrows that lead to a page.
  void EnableAll(bool isEnable);

 private:
  using Direction = StampCardSlider::Direction;

  void OnCreate() override;
  void EnableSlide(bool isEnable);
  Task<> Slide(Direction direction);

  Ref<StampCardSlider> _slider;
  Ref<Button> _leftButton;
  Ref<Button> _rightButton;
  Ref<UI::Flick::Flick> _flick;
  Ref<FooterInputUserInterfaceBase> _footerInput;
  bool _isLock = false;
};

}  // namespace KELMO_APP::Scene::Common::StampCard
