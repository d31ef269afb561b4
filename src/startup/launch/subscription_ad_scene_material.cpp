/*
 * Gathers the unread ids and the picture notices, shows the pictures in a carousel, and on close
 * reports the ids that were both shown and unread before moving to the title. A missing connection
 * or an empty picture list leads straight to the title, and a failed report does not hold the
 * player back either.
 */
#include "startup/launch/subscription_ad_scene_material.h"

#include "common/notice/start_up_ad_dialog.h"
#include "data/user/user_information.h"
#include "framework/dialog/dialog_driver.h"
#include "framework/scene/root_manager.h"
#include "network/api/notice/notice_requests.h"
#include "network/connection/network_connecter.h"
#include "startup/launch/ad_image_loader.h"

namespace KELMO_APP::Scene::SubscriptionAd {
namespace {

using KELMO_APP::Common::Dialog::Notice::StartUpAdParameter;
using Pictures = std::vector<StartUpAdParameter::StartUpAdElementParameter>;

constexpr int MaxNotices = 20;

Task<Pictures> FetchPictures() {
  Pictures pictures;
  const auto answer = co_await NetworkConnecter::Instance().Send(
      GetInformationListRequest(static_cast<int>(NoticeType::StartUpAd), 0, MaxNotices));
  // An empty list stands for a failed request as well, and the caller then skips the dialog.
  if (!answer) co_return pictures;
  for (const InformationData& notice : answer->Entry().infos) {
    // Keeps the first notice of each id: ids 4, 7, 4 give two pictures.
    if (std::ranges::count(pictures, notice.info_id, &Pictures::value_type::id) == 0) {
      pictures.push_back({notice.info_id, notice.url});
    }
  }
  co_return pictures;
}

}  // namespace

Task<> SubscriptionAdSceneMaterial::Materialize() {
  // No count is given, so the advert files go from index 0 up to the first gap.
  AdImageLoader::DeleteAllImage();

  StartUpAdParameter carousel;
  if (NetworkConnecter::CanNetworkConnect()) {
    if (UserInformation::Property().IsUserKeyExist()) {
      // Without a user key _unreadIds stays empty, and nothing is reported later.
      const auto unread = co_await NetworkConnecter::Instance().Send(GetUnreadInformationListRequest());
      if (unread) _unreadIds = unread->Entry().infos;
    }
    carousel.elements = co_await FetchPictures();
  }
  if (carousel.elements.empty()) {
    co_await NextSceneAsync({});
    co_return;
  }
  carousel.isForceRead = true;
  carousel.onClose = Owned([this](const std::vector<int>& shownIds) { Start(NextSceneAsync(shownIds)); });
  InformationDialogDriver::Instance().Show(DialogCategory::StartUpAd, carousel);
}

// The ids are taken by value because the coroutine can suspend and outlast the list that onClose
// receives by reference.
Task<> SubscriptionAdSceneMaterial::NextSceneAsync(std::vector<int> shownIds) {
  co_await ReadAccessNotificationAsync(std::move(shownIds));
  RootManager::Instance().SafeSceneTransition(SceneCategory::Title);
}

Task<> SubscriptionAdSceneMaterial::ReadAccessNotificationAsync(std::vector<int> shownIds) {
  // With 4 and 7 shown and 7 and 9 unread, only 7 is left to report.
  std::erase_if(shownIds, [this](int id) { return std::ranges::count(_unreadIds, id) == 0; });
  if (shownIds.empty()) co_return;
  const auto answer = co_await NetworkConnecter::Instance().Send(ReadAccessNotificationRequest({shownIds}));
  if (!answer) co_return;
  // The title saves them, and song selection shows them.
  for (const auto& read : answer->Entry().infos) UserInformation::ReadAccessProperty().Add(read.prizes);
}

}  // namespace KELMO_APP::Scene::SubscriptionAd
