#include "common/header/scene_header_parts.h"

#include "data/user/user_information.h"

namespace KELMO_APP::UI {

void NameReplacement::OnCreate() {
  Ref<KelmoTextHandler>(GetNode().Get<KelmoTextHandler>())->SetMessage(UserInformation::Property()._userName);
}

void UserNamePanel::Refresh() {
  _registerHighScorePanel->SetActive(UserInformation::RankingProperty().IsRegisterHighScore());
}

}  // namespace KELMO_APP::UI
