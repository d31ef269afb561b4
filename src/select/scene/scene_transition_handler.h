#pragma once

#include "framework/dialog/dialog_base.h"
#include "framework/scene/scene_category.h"

namespace KELMO_APP::Scene::MelodySelectV6 {

/// The buttons in the header that lead to the other menus, the notices and the sister app. One press counts at a time.
class SceneTransitionHandler : public Component {
 public:
  /// The buttons gather at the node's right end.
  static SceneTransitionHandler& Build(Node& node);

  /// Shows the badge on the notices if an unread one holds a prize.
  Task<> SetUnreadIconAsync();

 private:
  void OnCreate() override;

  bool TakePress() { return !std::exchange(_isClick, true); }
  Action EndPress() {
    return Owned([this] { _isClick = false; });
  }

  void OnClickScene(SceneCategory scene);
  void OnClickInformation();
  void OnClickNewApplication();
  Task<> OpenNoticeListAsync();
  Task<> GetNoticeListAsync();
  bool IsPrize() const;
  void SetUnreadIcon();

  Ref<Node> _information;
  Ref<Node> _ranking;
  Ref<Node> _unreadIcon;
  bool _isClick = false;
  std::set<int> _unreadInfos;
};

namespace Dialog {

struct NewApplicationParameter : DialogParameterBase {
  explicit NewApplicationParameter(Action onClose) : OnClose(std::move(onClose)) {}

  Action OnClose;
};

/// Announces the sister app.
class NewApplicationDialog : public DialogDisplayContractBase<NewApplicationParameter> {
 public:
  static NewApplicationDialog& Build(Node& node);

 private:
  void Initialize(const NewApplicationParameter& parameter) override;

  Ref<Button> _closeButton;
  Ref<Button> _newApplicationButton;
};

}  // namespace Dialog
}  // namespace KELMO_APP::Scene::MelodySelectV6
