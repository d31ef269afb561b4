#pragma once

#include "common/background/background_handler.h"
#include "common/options/player_settings.h"
#include "framework/scene/scene_base.h"
#include "framework/text/kelmo_text_handler.h"
#include "hub/my_page/alarm.h"
#include "hub/my_page/prize_panel.h"

namespace KELMO_APP::Scene::MyPage {

/// The costume, the theme and the drum skin as they were on entry.
class SaveUpdateChecker : public Common::SaveUpdateCheckerBase {
 public:
  bool IsUpdate() const override { return _snapshot != Take(); }

 private:
  using Snapshot = std::array<std::string, 3>;
  static Snapshot Take();

  Snapshot _snapshot = Take();
};

/// The hub: the player's own room, where prizes are received and put to use.
class MyPageSceneMaterial : public SceneMaterialBase {
 public:
  static MyPageSceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;

 private:
  enum class TitleKind { MyPage, DressUpSetting, KelmoSetting, ThemeSetting, PrizesWon, TimerSetTime };
  static constexpr std::array TitleHash{"マイページ", "きせかえ設定",   "ケルモ設定",
                                        "テーマ設定", "ゲットした景品", "タイマーセット時間"};

  void OnStart() override;
  void BuildLists();
  void AddOwnedPrize(const Prize::PrizeRef& prize);
  void SetTitle(TitleKind kind);
  std::array<Ref<PanelBase>, 2> Panels() const { return {_prizePanel, _setTimerPanel}; }

  void OpenChoice(TitleKind title, PrizeType type, std::string defaultTitle);
  void OnClickCostume() { OpenChoice(TitleKind::DressUpSetting, PrizeType::Costume, "なし"); }
  void OnClickKelmo() { OpenChoice(TitleKind::KelmoSetting, PrizeType::Skin, "ケルモ"); }
  void OnClickTheme() { OpenChoice(TitleKind::ThemeSetting, PrizeType::Theme, "標準"); }
  void OnClickGetPrize();
  void OnClickSetTimer();
  void OnClose();

  Ref<BackgroundHandler> _backgroundHandler;
  Ref<KelmoTextHandler> _title;
  Ref<Prize::PrizePanel> _prizePanel;
  Ref<Timer::SetTimerPanel> _setTimerPanel;
  Ref<Timer::AlarmWindow> _alarmWindow;
  Ref<Node> _setTimer;
  Ref<Node> _getPrize;
  Ref<GetPrizeHandler> _prizeHandler;
  Ref<MenuCharacter> _performanceCharacterHandler;
  Prize::Prizes _getPrizes;  ///< All that the player has won.
  Prize::Prizes _prizes;     ///< Those of them that are on the device.
  SaveUpdateChecker _saveUpdateChecker;
};

}  // namespace KELMO_APP::Scene::MyPage
