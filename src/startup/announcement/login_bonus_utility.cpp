/*
 * Turns the server's login bonus entry into two display flags in the shared save property, and
 * answers from that same stored state which dialogs are due. The queries take no arguments, so
 * they judge whichever entry was stored last.
 */
#include "startup/announcement/login_bonus_utility.h"

#include "data/user/user_information.h"

namespace KELMO_APP::Scene::Announcement {

void LoginBonusUtility::Store(const LoginBonusEntry& entry) {
  auto& bonus = UserInformation::LoginBonusSaveProperty();
  // The entry goes in first because IsStartBonus and IsLoginBonusJudgement read it back from the
  // save property; flags worked out earlier would describe the previous entry.
  bonus._loginBonusEntry = entry;
  bonus._isLoginBonusDisplay = !entry.already_get;
  bonus._isStartBonusDisplay = bonus._isLoginBonusDisplay && IsStartBonus();
  DropBonusWithoutDialog();
}

void LoginBonusUtility::DropBonusWithoutDialog() {
  auto& bonus = UserInformation::LoginBonusSaveProperty();
  if (!bonus._isStartBonusDisplay && !IsLoginBonusJudgement()) bonus._isLoginBonusDisplay = false;
}

bool LoginBonusUtility::IsStartBonus() {
  // A total_login of 3 still counts; 4 does not.
  return UserInformation::LoginBonusSaveProperty()._loginBonusEntry.total_login <= LoginBonusDefine::LoginBonusDayLimit;
}

bool LoginBonusUtility::IsLoginBonusJudgement() {
  const TodaysBonus& today = UserInformation::LoginBonusSaveProperty()._loginBonusEntry.todays_bonus;
  return !today.image_url.empty() && today.have_flag != 1 &&
         LoginBonusDefine::BonusType(today.type) != LoginBonusDefine::BonusType::Point;
}

bool LoginBonusUtility::IsAnnouncementMove() {
  return UserInformation::LoginBonusSaveProperty()._isLoginBonusDisplay && (IsStartBonus() || IsLoginBonusJudgement());
}

}  // namespace KELMO_APP::Scene::Announcement
