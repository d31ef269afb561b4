#pragma once

#include "common/stamp_card/stamp_card_input.h"
#include "common/web/information_window.h"

namespace KELMO_APP::Scene::Common::StampCard {

/// The modal window that shows the player's stamp card, and stamps it.
///
///     _stampCard = StampCardWindow::Create(canvas);
///     _stampCard->Open(answer->Entry());
///     co_await _stampCard->CloseObservable().First();
class StampCardWindow : public Component {
 public:
  using Footer = Template<FooterInputUserInterfaceBase>;

  /// Adds a hidden window, with its footer, to a canvas that lies over the rest of the scene.
  static StampCardWindow& Create(Node& canvas, const Footer& footer = FooterInputUserInterfaceBase::Build);
  static StampCardWindow& Build(Node& node);
  void CreateStampCardFooter(const Footer& footer);

  /// Shows the card to be leafed through; with `isUpdate`, after fetching it.
  void Open(bool isUpdate) { Start(OpenStampCard(isUpdate, std::nullopt)); }
  /// Shows stamps being earned, and refreshes the stored card meanwhile.
  void Open(const GetStampEntryBase& entry);
  void Open(const GetStampParameter& stamp);
  void Close() { Start(FadeOut()); }
  void ShowAboutStamp();

  Node& GetCanvas() const { return *GetNode().Parent(); }
  static StampCardParameter GetParameter();
  /// Fetches the player's card if there is none or it has ended. Offline that leaves it empty.
  static Task<> RefreshIfNeeded();
  /// The card is not shown offline: then this tells the player, and gives false.
  static bool RequireConnection();

  /// The window has begun to take input.
  const Observable<>& OpenObservable() const { return _openSubject; }
  const Observable<>& CloseObservable() const { return _closeSubject; }
  /// True as the player presses the close button.
  const Observable<bool>& MelodySelectStampCardObservable() const { return _closeButtonSubject; }

 private:
  Task<> OpenStampCard(bool isUpdate, std::optional<GetStampParameter> stamp);
  static void UpdateProperty(const GetStampParameter& stamp);
  void LayOut(const StampCardParameter& parameter, const std::optional<GetStampParameter>& stamp);
  void LockInput();
  void NoDisplayClearBlackPanel();
  Task<> FadeOut();

  Ref<CanvasGroup> _canvasGroup;
  Ref<Node> _contents;
  Ref<Node> _emptyNotice;
  Ref<StampCardSlider> _slider;
  Ref<SlideInputUserInterface> _slideInput;
  Ref<FooterInputUserInterfaceBase> _footerInput;
  Ref<InformationWindow> _description;
  Ref<StampSound> _sound;
  std::vector<Ref<StampCardPanel>> _stampCards;
  Subject<> _openSubject;
  Subject<> _closeSubject;
  Subject<bool> _closeButtonSubject;
};

}  // namespace KELMO_APP::Scene::Common::StampCard

namespace KELMO_APP {
using Scene::Common::StampCard::FooterInputUserInterfaceBase;
using Scene::Common::StampCard::StampCardWindow;
}  // namespace KELMO_APP
