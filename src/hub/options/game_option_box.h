#pragma once

#include "common/options/player_settings.h"
#include "common/selector/select_slider.h"
#include "common/web/information_window.h"
#include "framework/scene/scene_base.h"
#include "hub/options/take_over_issue.h"

namespace KELMO_APP::Scene::GameOptionV6 {

struct GameOptionConstant {
  enum class ButtonType {
    Description,
    NameChange,
    KelmoBan = 3,
    Takeover,
    TimingSetting,
    MoveTitle,
    DeleteUser,
    FAQ,
    DataHandling
  };
  enum class SelectType { MelodyPerformance, BgmVolume, SEVolume };
  enum class ToggleType { MenuTapEffect, MelodyPlayTapEffect, FilterSave, Notification, SonicSync };

  static constexpr int LowerLimit = 0;
  static constexpr int UpperLimit = 10;
  static constexpr std::array MelodyPerformanceLevel{"高", "中", "低"};
};

/// Everything that this screen edits, as it was on entry.
class SaveUpdateChecker : public Common::SaveUpdateCheckerBase {
 public:
  bool IsUpdate() const override { return _snapshot != Take(); }

 private:
  using Snapshot = std::array<int, 8>;
  static Snapshot Take();

  Snapshot _snapshot = Take();
};

/// An "on" and an "off" tab for one setting.
struct ParameterToggle {
  void SetOn(bool isOn) const { (isOn ? _leftToggle : _rightToggle)->SetOn(true); }

  Ref<Toggle> _leftToggle;
  Ref<Toggle> _rightToggle;
};

namespace FAQ {

/// The built-in questions and answers.
class FAQWindow : public PageWindowBase {
 public:
  static constexpr const char* HtmlPath = "Html/apk/infoQA.html";

  static FAQWindow& Build(Node& node);
  void Show() { Open(); }

 private:
  void CreateContent() override { _host->Open(engine::WebView::BuiltInUrl(HtmlPath)); }
};

}  // namespace FAQ

/// Wires up the settings and the doors to the other screens. Changes take effect at once and are saved on leaving;
/// the performance level is taken by the close button alone.
class GameOptionBox : public Component, GameOptionConstant {
 public:
  static GameOptionBox& Build(Node& canvas);

  void Initialize(float scrollPosition);
  /// The second question before every score is wiped, for a reset button of the screen.
  void ScoreResetFinalConfirmation();

 private:
  // Part of the template.
  void BuildSettings(Node& panel);
  void BuildButtons(Node& panel);

  void InitializeButtons();
  void InitializeSelects();
  void InitializeToggles();
  void PushButtonType(ButtonType type);
  void OnToggle(ToggleType type, bool isOn);
  void SetSonicSync(bool isSonicSync);
  void OnClickClose();
  void LeaveFor(SceneCategory scene, SceneParameters parameters = {});
  void Save() const;
  static bool& StoredValue(ToggleType type);

  std::map<ButtonType, Ref<Button>> _parameterButtons;
  std::map<SelectType, Ref<SelectSlider>> _parameterSelects;
  std::map<ToggleType, ParameterToggle> _parameterToggles;
  Ref<Text> _timing;
  Ref<Node> _scroll;
  Ref<KelmoBan::KelmoBanWindow> _kelmoBanWindow;
  Ref<TakeOver::TakeOverIssue> _takeOverIssue;
  Ref<FAQ::FAQWindow> _fAQWindow;
  SaveUpdateChecker _saveUpdateChecker;
};

}  // namespace KELMO_APP::Scene::GameOptionV6
