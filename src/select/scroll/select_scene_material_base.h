#pragma once

#include "common/character/menu_character.h"
#include "content/prize/prize_cache.h"
#include "content/song/kelmo_core_common_constant.h"
#include "data/user/user_information.h"
#include "framework/scene/scene_base.h"

namespace KELMO_APP::Scene {

/// The base of the two scenes that are built around a song list.
template <class TScroller>
class SelectSceneMaterialBase : public SceneMaterialBase {
 protected:
  /// Puts the worn costume on the character, or takes it off if it is no longer on the device.
  Task<> DressCharacter() {
    co_await PrizeCache::Instance().LoadPrizesAsync();
    std::string& costumeId = UserInformation::MelodyPlaySettingProperty()._costumeId;
    if (!PrizeCache::Instance().HasPrize(costumeId)) costumeId.clear();
    _performanceCharacterHandler->Initialize(costumeId);
    co_await _performanceCharacterHandler->InitializeObservable().First();
  }

  /// Clears away what an audition or a broken download has left in the song folder.
  static void BuildFoundationScene() {
    KelmoCoreCommonConstant::DeleteAuditionFile();
    KelmoCoreCommonConstant::DeleteDownloadFile();
  }

  Ref<TScroller> _scroller;
  Ref<MenuCharacter> _performanceCharacterHandler;
};

}  // namespace KELMO_APP::Scene
