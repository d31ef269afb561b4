/*
 * Runs the play settings screen from loading to leaving. Entry brings the player's prizes up to
 * date before the panel is filled, because the panel's list of sounds is built from them. On
 * leaving, the panel writes its choices back first, and `Cleanup` then saves them if they differ
 * from the snapshot taken when the scene was built.
 */
#include "hub/play_settings/melody_play_setting_scene_material.h"

#include "content/prize/prize_cache.h"
#include "data/save/save_cache_data.h"
#include "data/user/user_information.h"
#include "framework/scene/root_manager.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene::MelodyPlaySettingV6 {
namespace {

// Keeps the order of the prize list, which becomes the order of the pages after the built-in
// sounds.
std::vector<SoundData> OwnedSounds() {
  std::vector<SoundData> sounds;
  for (const PrizeList& prize : SaveCacheData::GetPrizeList().Prizes()) {
    const std::string id = std::to_string(prize.pid);
    if (PrizeType(prize.ptype) == PrizeType::Sound && PrizeCache::Instance().HasPrize(id)) {
      sounds.push_back({id, prize.prize_title});
    }
  }
  return sounds;
}

}  // namespace

SaveUpdateChecker::Snapshot SaveUpdateChecker::Take() {
  const auto& setting = UserInformation::MelodyPlaySettingProperty();
  return {setting._kelmoSoundId, setting._kelmoSize, setting._isTransparent};
}

Task<> MelodyPlaySettingV6SceneMaterial::Materialize() {
  co_await Common::OwnedPrizes::LoadAndUnequipMissing();
  co_await Common::OwnedPrizes::ConnectGetAllPrizeListAsync(OfflineStatus::Permission);
  _settingPanel->Initialize(OwnedSounds());
  co_await _background->Initialize();
}

Task<> MelodyPlaySettingV6SceneMaterial::Cleanup() {
  SoundPlayer::StopMenuBGM();
  _saveUpdateChecker.SaveIfUpdated();
  co_return;
}

void MelodyPlaySettingV6SceneMaterial::OnStart() { SoundPlayer::PlayMenuBGM(); }

void MelodyPlaySettingV6SceneMaterial::OnClickClose() {
  SoundPlayer::PlayCancel();
  // Has to come before the transition, or `Cleanup` would compare the old values and save nothing.
  _settingPanel->Close();
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodySelectV6);
}

}  // namespace KELMO_APP::Scene::MelodyPlaySettingV6
