/*
 * Maps a prize kind to its icon and to the id field in the player's record that says which one is
 * equipped.
 */
#include "common/prize/prize_kind.h"

#include "data/save/save_data.h"
#include "data/user/user_information.h"

namespace KELMO_APP::Scene::Common {

Sprite PrizeKind::GetIcon(PrizeType type) {
  constexpr std::array names{"wallpaper", "sound", "melody", "skin", "theme", "costume"};
  // The known check comes first, because operator[] does not check its bounds; the kind's number
  // is one above its place in the names.
  return IsKnown(type) ? Sprite::Load(fmt::format("Common/prize/{}", names[int(type) - 1])) : Sprite();
}

std::string* PrizeKind::Equipped(PrizeType type) {
  auto& setting = UserInformation::MelodyPlaySettingProperty();
  switch (type) {
    case PrizeType::Sound:
      return &setting._kelmoSoundId;
    case PrizeType::Skin:
      return &setting._kelmoSkinId;
    case PrizeType::Theme:
      return &UserInformation::Property()._themeId;
    case PrizeType::Costume:
      return &setting._costumeId;
    default:
      return nullptr;
  }
}

// A kind without a field drops the id, yet the record is saved all the same.
void PrizeKind::Equip(PrizeType type, std::string id) {
  if (std::string* equipped = Equipped(type)) *equipped = std::move(id);
  SaveData::Instance().Save(false);
}

}  // namespace KELMO_APP::Scene::Common
