#pragma once

#include "common/background/background_handler.h"
#include "common/options/player_settings.h"
#include "framework/scene/scene_base.h"
#include "hub/play_settings/setting_panel.h"

namespace KELMO_APP::Scene::MelodyPlaySettingV6 {

/// The drum's sound and looks as they were on entry. The options word is never saved.
class SaveUpdateChecker : public Common::SaveUpdateCheckerBase {
 public:
  bool IsUpdate() const override { return _snapshot != Take(); }

 private:
  using Snapshot = std::tuple<std::string, int, bool>;
  static Snapshot Take();

  Snapshot _snapshot = Take();
};

/// The screen on which the player chooses the play options and the drum.
class MelodyPlaySettingV6SceneMaterial : public SceneMaterialBase {
 public:
  static MelodyPlaySettingV6SceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;

 private:
  void OnStart() override;
  void OnClickClose();

  Ref<BackgroundHandler> _background;
  Ref<SettingPanel> _settingPanel;
  SaveUpdateChecker _saveUpdateChecker;
};

}  // namespace KELMO_APP::Scene::MelodyPlaySettingV6
