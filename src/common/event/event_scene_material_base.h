#pragma once

#include "common/event/kelmo_event_common_constant.h"
#include "framework/scene/scene_base.h"
#include "network/api/event/event_requests.h"
#include "network/connection/network_connecter.h"

namespace KELMO_APP::Scene::KelmoEventCore {

/// What the stage map and the prize exchange both do on entry: ask the server about one event, record the visit, and
/// bring the event's pictures up to date.
class EventSceneMaterialBase : public SceneMaterialBase {
 protected:
  /// Queues a request. Its entry is there once the queue has run, unless it failed; a failure drops the rest of the
  /// queue.
  template <class TRequest>
  auto Order(TRequest request) {
    using Entry = std::decay_t<decltype(std::declval<typename TRequest::Response>().Entry())>;
    const auto entry = std::make_shared<std::optional<Entry>>();
    const auto keep = [this, entry](const typename TRequest::Response* answer) {
      if (answer && answer->IsRequestSuccess()) return void(*entry = answer->Entry());
      _isPeriod = answer && answer->Code() == KelmoEventCommonConstant::EventOverCode;
      Disconnect();
    };
    NetworkConnecter::Instance().RequestOrder(std::move(request), Owned(keep), Disconnect);
    return entry;
  }

  /// Whether the event is over, by the server's word or by its end date.
  bool IsEventPeriod(const std::string& dateTime) const;
  /// Records the visit and the player's progress, and saves.
  void SetUserInformation(const GetEventPlayerStatusEntry& status);
  /// Fills `EventTextureCache` from the archive, which is fetched when `updateTime` is newer than the one stored
  /// before `SetUserInformation`; 0 stands for unknown. After a failure it has told the player, who is on the way to
  /// song selection.
  Task<bool> LoadPictures(int updateTime);
  /// Its button leads to song selection.
  static Task<> ShowErrorDialog(std::string message);

  std::string _id;
  bool _isPeriod = false;  ///< The server has answered that the event is over.

 private:
  int _lastUpdateTime = -1;  ///< The version of the pictures stored on entry; -1 for an event not entered before.

  static void Disconnect() { NetworkConnecter::Instance().Disconnect(); }
};

}  // namespace KELMO_APP::Scene::KelmoEventCore
