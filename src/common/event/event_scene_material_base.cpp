#include "common/event/event_scene_material_base.h"

#include "content/event/event_downloaders.h"
#include "data/event/user_event_information.h"
#include "data/save/side_files.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"
#include "framework/time/absolute_timer.h"
#include "network/connection/network_constant.h"

namespace KELMO_APP::Scene::KelmoEventCore {

bool EventSceneMaterialBase::IsEventPeriod(const std::string& dateTime) const {
  return _isPeriod || StringAndDateConverter::Convert(dateTime) < AbsoluteTimer::GetCurrentTime();
}

void EventSceneMaterialBase::SetUserInformation(const GetEventPlayerStatusEntry& status) {
  // Before the status is added: an event entered for the first time has no pictures of any version yet.
  const auto seen = UserEventInformation::Property().GetEventPlayerStatus(_id);
  _lastUpdateTime = seen ? seen->_updateTime : -1;
  UserEventInformation::Instance().RecordPlayEvent(_id);
  UserEventInformation::Instance().AddCollaboEventPlayerStatus(_id, status);
  SaveEventData::Instance().Save();
}

Task<bool> EventSceneMaterialBase::LoadPictures(int updateTime) {
  auto& downloader = GetNode().Add<EventTextureDownloader>();
  co_await downloader.DownloadToAsync(_id, updateTime, _lastUpdateTime);
  if (downloader.IsError()) {
    co_await ShowErrorDialog(NetworkConstant::NetworkErrorMessage);
    co_return false;
  }

  // Only now: a version stored before its archive had arrived would keep the old archive for good.
  if (updateTime > _lastUpdateTime) {
    UserEventInformation::Property().SetUpdateTime(_id, updateTime);
    SaveEventData::Instance().Save();
  }
  co_return true;
}

Task<> EventSceneMaterialBase::ShowErrorDialog(std::string message) {
  const auto leave = [] { RootManager::Instance().SafeSceneTransition(SceneCategory::MelodySelectV6); };
  return DialogHandler::ShowOKErrorDialog(std::move(message), leave).DisplayWait();
}

}  // namespace KELMO_APP::Scene::KelmoEventCore
