#pragma once

#include "common/background/background_handler.h"
#include "framework/scene/scene_base.h"
#include "startup/announcement/login_bonus_utility.h"

namespace KELMO_APP::Scene::Announcement {

/// Shows what has come in before song selection: the start bonus, the login bonus, then any unread notices.
class AnnouncementSceneMaterial : public SceneMaterialBase {
 public:
  static AnnouncementSceneMaterial& Build(Node& node);

  Task<> Materialize() override;
  Task<> Cleanup() override;

 private:
  void OnStart() override { GetBonusDisplay(); }

  /// False when the player was told that there is no connection.
  Task<bool> FetchLoginBonus();
  void GetBonusDisplay();
  void StartBonusDisplay();
  void LoginBonusDisplay();
  /// The bonus stops waiting once its dialog is open. `next` runs unless the player leaves for the hub.
  void ShowBonus(LoginBonusDefine::DialogType type, int startKey, Action next);
  Task<> NoticeDialogDisplayAsync();
  void MoveMelodySelect();

  Ref<BackgroundHandler> _background;
};

}  // namespace KELMO_APP::Scene::Announcement
