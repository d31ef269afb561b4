/*
 * Shows the page for one kind of bonus and tells the caller how the player left it: the action
 * gets false from the close button and true from the button to My Page. For a start bonus it marks
 * today's card. For a login bonus it fetches the prize pictures while the dialog is up, today's
 * first and then the next one's.
 */
#include "startup/announcement/login_bonus_message.h"

#include "data/user/user_information.h"
#include "framework/scene/root_manager.h"
#include "network/connection/web_request_texture.h"

namespace KELMO_APP::Scene::Announcement {
namespace {

/// After a failure the image keeps the gift box that it came with.
Task<bool> LoadPicture(Ref<Image> image, std::string url) {
  const auto download = co_await WebRequestTexture::DownloadTextureAsObservable(std::move(url));
  // White takes away the gift box's tint, which would otherwise colour the picture.
  if (!download.HasError()) image->SetSprite(download.result).SetColor(Color::White());
  co_return !download.HasError();
}

}  // namespace

void LoginBonusMessage::Initialize(const LoginBonusMessageParamater& parameter) {
  _closeButton->AddListener([this, action = parameter.action] {
    Close();
    action(false);
  });
  _getPrizeButton->AddListener([this, action = parameter.action] {
    SoundPlayer::PlayOK();
    RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MyPage);
    Close();
    action(true);
  });
  CommonElementSetting::SetDialogButton(*_closeButton);
  CommonElementSetting::SetDialogButton(*_getPrizeButton);
  AddOpenListener(parameter.open);

  _informationItems.at(parameter.dialogType)->SetActive(true);
  if (parameter.dialogType == LoginBonusDefine::DialogType::LoginBonus) {
    Start(LoadTitleTexture());
  } else if (parameter.startKey >= 0 && parameter.startKey < std::ssize(_startBonusMarks)) {
    // Other keys mark no card. With three cards, a fourth login gives key 3, which is out of
    // range.
    _startBonusMarks[parameter.startKey]->SetActive(true);
  }
}

Task<> LoginBonusMessage::LoadTitleTexture() {
  // A copy, so changes to the saved property during the first download do not affect the second.
  const LoginBonusSaveProperty bonus = UserInformation::LoginBonusSaveProperty();
  const bool isLoaded = co_await LoadPicture(_loginBonusItem, bonus._loginBonusEntry.todays_bonus.image_url);
  if (!isLoaded || !bonus.IsNextBonus()) co_return;
  _nextBonusPanel->SetActive(true);
  co_await LoadPicture(_nextBonusItem,
                       bonus._loginBonusEntry.planned_bonus.at(LoginBonusDefine::NextBonusIndex).image_url);
}

}  // namespace KELMO_APP::Scene::Announcement
