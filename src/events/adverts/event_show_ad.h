#pragma once

#include "framework/style/kit.h"

namespace KELMO_APP::Scene::BinaryTreeMelodySelect::ShowAd {

/// The stage map's button that trades an advert for points, and pays a bonus after several.
class EventShowAd : public Component {
 public:
  /// How many seconds an advert may take to load.
  static constexpr double ShowAdWaitTime = 5;
  /// Seconds for which the button ignores another tap.
  static constexpr double ButtonLock = 5;
  static constexpr const char* NotLoadedAdMessage =
      "広告の読み込みが完了していません。\n\nしばらく時間が経ってから\n再度表示してください。";
  static constexpr const char* NotRemainedAdMessage =
      "広告の表示に失敗しました。\n\n1日に可能な広告表示回数を\nオーバーしています。";
  static constexpr const char* OtherFailedAdShowMessage =
      "広告の表示に失敗しました。\n\nアプリを再起動するか\nしばらく時間が経ってから\n再度表示してください。";

  static EventShowAd& Build(Kit::Parent parent, Box box);
  void Initialize(std::string eventId, int adPoint, int special, int bonus);

 private:
  /// Part of the template: tells an ordinary advert from a special one.
  void ChangeAdButton();
  void OnClickSeeAds();
  Task<> ShowAdDialog();
  Task<> ShowAd();
  /// Tells the player when none comes.
  Task<bool> WaitForAdvert();
  Task<> GetReward();

  Ref<Button> _showAdButton;
  std::string _eventId;
  int _adPoint = 0;
  int _special = 0;
  int _bonus = 0;
};

}  // namespace KELMO_APP::Scene::BinaryTreeMelodySelect::ShowAd
