#pragma once

#include "common/event/event_points.h"
#include "data/user/user_information.h"
#include "events/map/stage_rules.h"
#include "network/api/event/event_requests.h"
#include "network/connection/network_connecter.h"
#include "platform/services/remote_config_service.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {

/// A player on the way into the moon-viewing event, whose first difficulty forks from stage 1 to 2 and 3.
class EventTest : public GameTest {
 protected:
  static constexpr auto Map = SceneCategory::BinaryTreeMelodySelect;

  explicit EventTest(Options options = {}) : GameTest(std::move(options)) { StubScene(SceneCategory::MelodySelectV6); }

  void OpenMap() { Open(Map, {eventId, -1}); }
  /// For an entry that is not expected to get as far as the map.
  void HeadForMap() { RootManager::Instance().SceneTransitionForDefaultTime(Map, {eventId, -1}); }
  void OpenStage(const std::string& name) {
    driver.Tap(name);
    driver.Tap(name);
  }
  /// Taps a dialog's button, and lets the dialog close.
  void Answer(const std::string& label) {
    driver.Tap(label);
    driver.Seconds(0.3);
  }

  /// Tells the server of clears behind the game's back.
  void Clear(std::initializer_list<int> stageIds) {
    for (const int id : stageIds) {
      const auto answer =
          driver.Await(NetworkConnecter::Instance().Send(EventResultRequest(eventId, id, 0, true, true)));
      ASSERT_TRUE(answer->IsRequestSuccess()) << "stage " << id;
    }
  }
  void GivePoints(int points) { driver.Server().SetEventPoints(UserInformation::KelmoNumber(), eventId, points); }
  int Points() const { return PlayerStatusOf(eventId).Point; }
  static Stage StageOf(int id) { return EventCacheData::Instance().EventData()->Musics.at(0).GetStage(id); }

  static void Configure(const std::string& key, int value) {
    App::Get<platform::RemoteConfigService>().overrides["ad_reward_collabo_" + key] = value;
  }
  void WatchAdvert() { driver.Tap("最後まで見る"); }

  std::string eventId = "tsukimi2";
};

}  // namespace KELMO_APP
