#pragma once

#include "framework/dialog/dialog_base.h"
#include "startup/announcement/login_bonus_utility.h"

namespace KELMO_APP::Scene::Announcement {

struct LoginBonusMessageParamater : DialogParameterBase {
  LoginBonusMessageParamater(LoginBonusDefine::DialogType type, int startKey, Action open,
                             std::function<void(bool isMove)> action)
      : dialogType(type), startKey(startKey), open(std::move(open)), action(std::move(action)) {}

  LoginBonusDefine::DialogType dialogType;
  /// The day of the start bonus, from 0. Any other number marks no day.
  int startKey;
  Action open;
  /// Told whether the player left for the hub.
  std::function<void(bool isMove)> action;
};

/// Presents the start bonus of the first days, or the day's prize and the next one.
class LoginBonusMessage : public DialogDisplayContractBase<LoginBonusMessageParamater> {
 public:
  static LoginBonusMessage& Build(Node& node);

 private:
  void Initialize(const LoginBonusMessageParamater& parameter) override;
  Task<> LoadTitleTexture();

  Ref<Button> _closeButton;
  Ref<Button> _getPrizeButton;
  std::map<LoginBonusDefine::DialogType, Ref<Node>> _informationItems;
  std::vector<Ref<Node>> _startBonusMarks;
  Ref<Image> _loginBonusItem;
  Ref<Node> _nextBonusPanel;
  Ref<Image> _nextBonusItem;
};

}  // namespace KELMO_APP::Scene::Announcement
