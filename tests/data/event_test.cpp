/*
 * Checks the stages and targets of an event, what the device stores about it, and how long fetched
 * data and pictures count as usable. Status and MakeEvent build their data by reading JSON text,
 * so the tests can give stages as short fragments. The rest of the state sits in shared instances,
 * which the tests fill and then ask again after moving the clock, changing files or restarting the
 * app.
 */
#include "data/event/event_texture_cache.h"
#include "data/event/user_event_information.h"
#include "data/save/save_cache_data.h"
#include "data/save/side_files.h"
#include "platform/device.h"
#include "tests/data/data_test.h"

namespace KELMO_APP {
namespace {

using EventTest = DataTest;

// The stages are the inside of a JSON array, without its brackets, and belong to difficulty 7.
// Doubled braces are how fmt writes a single one.
GetEventPlayerStatusEntry Status(const std::string& stages, int points = 0) {
  return Json::Read<GetEventPlayerStatusEntry>(
      fmt::format(R"({{"point":{},"difficulty":[{{"difficulty_id":7,"music_status":[{}]}}]}})", points, stages));
}

/// An event whose one difficulty, 7, has these stages, though it claims to have three.
std::shared_ptr<CollaboEventData> MakeEvent(const std::string& stages, const std::string& end = "20990101000000") {
  // The default end lies far ahead of the test's clock, so it does not shorten any lifetime.
  const auto entry = Json::Read<GetEventDataEntry>(fmt::format(
      R"({{"datetime":"{}","difficulty_num":3,"difficulty":[{{"difficulty_id":7,"music":[{}]}}]}})", end, stages));
  return std::make_shared<CollaboEventData>("moon", entry, CollaboEventData::Statuses());
}

TEST_F(EventTest, AsksBeforeABranchOnlyWhileBothAreOpen) {
  // Stage 1 branches to 2 and 3, and 2 leads on to 4. The stages are given as 3, 1, 4, 2, yet the
  // answers below come as 2, 3, so the event puts them in order of id.
  const auto event =
      MakeEvent(R"({"stage_id":3},{"stage_id":1,"next":[2,3]},{"stage_id":4},{"stage_id":2,"next":[4]})");
  const auto asking = [&](const std::string& statuses) {
    event->SetMelodyStatus(Status(statuses).difficulty);
    std::vector<int> ids;
    for (const auto& stage : event->GetDifficultyMusic(7)) {
      if (stage->IsPlayDialog) ids.push_back(stage->StageId);
    }
    return ids;
  };
  // Stage 4 is open too but does not ask, because it is the single way on from 2. The next two
  // cases stay silent because stage 3 has an open value of 2, or no status.
  EXPECT_THAT(asking(R"({"stage_id":2,"open":1},{"stage_id":3,"open":1},{"stage_id":4,"open":1})"), ElementsAre(2, 3));
  EXPECT_THAT(asking(R"({"stage_id":2,"open":1},{"stage_id":3,"open":2})"), IsEmpty());
  EXPECT_THAT(asking(R"({"stage_id":2,"open":1})"), IsEmpty());
  EXPECT_THAT(event->GetDifficulties(), ElementsAre(7));
  EXPECT_THAT(event->GetDifficultyMusic(8), IsEmpty());
}

TEST_F(EventTest, LinksThatLeadNowhereOrInACircleAreDropped) {
  // Of these links, 99 names no stage, 2 points to itself, and 4 back to 1 closes a circle. Stage
  // 4 is reached through both 2 and 3, which is no circle, so those links stay.
  const auto stages = MakeEvent(R"({"stage_id":1,"next":[2,99,3],"difficulty":12},{"stage_id":2,"next":[2,4]},
                                   {"stage_id":3,"next":[4]},{"stage_id":4,"next":[1]})")
                          ->GetDifficultyMusic(7);
  EXPECT_THAT(stages[0]->NextStages, ElementsAre(2, 3));
  EXPECT_THAT(stages[1]->NextStages, ElementsAre(4));
  EXPECT_THAT(stages[2]->NextStages, ElementsAre(4));
  EXPECT_THAT(stages[3]->NextStages, IsEmpty());
  // A difficulty of 12 is brought down to the highest one.
  EXPECT_EQ(stages[0]->Difficulty, MelodyDifficulty::Max);
}

TEST(EventStage, IsClearedWhenEveryTargetIsMet) {
  using Type = CollaboEventMelodyData::ClearTargetType;
  const Scene::MelodyPlayResult::ResultScoreParameter play{
      .Score = 9000, .Perfect = 250, .Good = 60, .Miss = 5, .MaxCombo = 120, .HitPercent = 98};
  // Each target comes with a value that the play just meets and one that it just fails. Good
  // counts the perfect hits as well, 250 + 60 = 310, and Miss is an upper limit, so 4 fails where
  // 5 passes.
  const std::tuple<Type, int, int> limits[] = {{Type::Combo, 120, 121}, {Type::Score, 9000, 9001},
                                               {Type::Percent, 98, 99}, {Type::Perfect, 250, 251},
                                               {Type::Good, 310, 311},  {Type::Miss, 5, 4}};
  for (const auto& [type, met, missed] : limits) {
    // A target of an unknown type, 9 here, does not stand in the way of clearing. In the next line
    // one target is met and one is not, which is not enough.
    EXPECT_TRUE((CollaboEventMelodyData{.Targets = {{static_cast<Type>(9), 1}, {type, met}}}.IsClear(play))) << met;
    EXPECT_FALSE((CollaboEventMelodyData{.Targets = {{type, met}, {type, missed}}}.IsClear(play))) << missed;
  }
  // The play says nothing about a norma, so a norma target is not met.
  EXPECT_FALSE((CollaboEventMelodyData{.Targets = {{Type::Norma}}}.IsClear(play)));
}

TEST_F(EventTest, OnlyTheDevicesChoicesAreStored) {
  auto& events = UserEventInformation::Instance();
  events.AddCollaboEventPlayerStatus("moon", Status("", 10));
  events.Property().SetEventTargetId("moon", 4);
  // An event without a status takes no target, and the stored text below names only "moon".
  events.Property().SetEventTargetId("unknown", 4);
  // Kept across the second call to show that a new status updates the same object: the points seen
  // through it go from 10 to 25.
  const auto held = events.CollaboEventProperty().GetEventPlayerStatus("moon");
  events.AddCollaboEventPlayerStatus("moon", Status(R"({"stage_id":4,"clear":1})", 25));

  EXPECT_EQ(held->Point, 25);
  EXPECT_TRUE(events.CollaboEventProperty().GetEventMusicStatus("moon", 7, 4)->IsClear);
  EXPECT_FALSE(events.CollaboEventProperty().GetEventMusicStatus("moon", 8, 4));
  // The chosen target 4 outlives the new status, while the points and the cleared stage are not
  // written.
  EXPECT_EQ(
      Json::Write(events),
      R"({"_eventProperty":{"_statuses":[{"_eventId":"moon","_targetId":4,"_updateTime":0,"_difficulty":0}]},"_eventListIds":[]})");

  events.RemoveCollaboEventPlayerStatus("moon");
  EXPECT_EQ(events.Property().GetEventSelectStage("moon"), -1);
  EXPECT_THAT(events.CollaboEventProperty().GetHasPlayerStatusList(), IsEmpty());
}

TEST_F(EventTest, SongSelectionOpensOnANewEvent) {
  auto& events = UserEventInformation::Instance();
  Json::Overwrite(R"({"_eventListIds":["a","b"]})", events);
  events.OngoingEventSync({{"a"}, {"b"}});
  // With the device offline, an empty list must not be taken to mean that the events are over. Had
  // it emptied the record, "b" would count as new below and be selected in place of "c".
  platform::Device::Current().SetReachable(false);
  events.OngoingEventSync({});
  EXPECT_THAT(Files(), IsEmpty());

  platform::Device::Current().SetReachable(true);
  // "a" drops out, "b" is known already, and "c" is the first new event, so song selection moves
  // to it and the choice is saved.
  events.OngoingEventSync({{"b"}, {"c"}, {"d"}});
  EXPECT_THAT(Json::Write(events), testing::HasSubstr(R"(["b","c","d"])"));
  EXPECT_EQ(UserInformation::Property()._melodyId, "c");
  EXPECT_TRUE(UserInformation::Property().IsEventTabForcedSelection());
  EXPECT_THAT(Files(), ElementsAre("SaveData.bin", "event.bin"));
}

TEST_F(EventTest, CachesLastAnHourForTheirOwnEventUnlessItEnds) {
  auto& definition = EventCacheData::Instance();
  auto& list = EventListCacheData::Instance();
  auto& prizes = EventPrizeCacheData::Instance();
  // Adding the three answers counts the caches that want new data: 3 means all are stale, 0 that
  // none is.
  const auto stale = [&] { return definition.IsUpdate("moon") + list.IsUpdate() + prizes.IsUpdate("moon"); };
  EXPECT_EQ(stale(), 3);

  // A lifetime is an hour or the time left until the event ends, whichever is shorter: from
  // 12:00:00 to 12:01:00 is 60 seconds. The last second still counts as fresh, and one more makes
  // the data stale.
  for (const auto& [end, lifetime] : {std::pair("20990101000000", 3600), std::pair("20240101120100", 60)}) {
    SetTime("20240101120000");
    definition.Add(MakeEvent("", end));
    list.Create({{.eid = "moon", .datetime = end}});
    prizes.Create("moon", {.datetime = end});
    Pass(lifetime);
    EXPECT_EQ(stale(), 0) << end;
    // Fresh data for "moon" does not answer for another event.
    EXPECT_TRUE(definition.IsUpdate("stall") && prizes.IsUpdate("stall"));
    Pass(1);
    EXPECT_EQ(stale(), 3) << end;
  }
}

TEST_F(EventTest, PicturesAreCompleteWithoutTheTutorial) {
  using enum EventTextureCache::TextureType;
  auto& cache = EventTextureCache::Instance();
  for (const auto type : {Difficulty, Background, Front, PrizeBackground, Prize}) {
    // Asked before each type is set, so the answer must stay false until the fifth is in place.
    // The pictures are null because the presence of an entry is what counts.
    EXPECT_FALSE(cache.HasCache("moon"));
    for (const char* id : {"moon", "stall"}) cache.SetTexture(id, type, {{0, nullptr}});
  }
  cache.RemoveAllTextures("stall");
  EXPECT_TRUE(cache.HasCache("moon"));
  EXPECT_THAT(cache.GetTexture("stall", Front), IsEmpty());

  EXPECT_FALSE(cache.IsEnabledEventTexture("moon"));
  // The record says 3 bytes. The file has to exist with exactly that size, so "12" is refused and
  // "123" accepted.
  SaveCacheData::SaveEvent().Add("moon", 3);
  WriteFile("Event/moon.cpk", "12");
  EXPECT_FALSE(cache.IsEnabledEventTexture("moon"));
  WriteFile("Event/moon.cpk", "123");
  EXPECT_TRUE(cache.IsEnabledEventTexture("moon"));
}

TEST_F(EventTest, AdvertCountersResetAtMidnight) {
  auto& record = SaveCollaboAdRecord::Property();
  // The first check starts the record's day, so that the later ones have a date to compare with.
  record.CheckDateUpdate();
  record._buffAdCompleteCount = record._missAdCompleteCount = record._missAdClickCount = record._missAdRequiredCount =
      3;
  record._isAdRewardCollaboRemain = false;
  SetTime("20240101235959");
  record.CheckDateUpdate();

  Restart();
  SaveCollaboAdRecord::Instance().Load();
  auto& loaded = SaveCollaboAdRecord::Property();
  // Restart drops what was in memory, so these figures come from the file. Two of the four
  // counters set to 3 go into the total.
  EXPECT_EQ(loaded.GetTotalDailyAdCount(), 6);
  SetTime("20240102000000");
  loaded.CheckDateUpdate();
  EXPECT_EQ(loaded.GetTotalDailyAdCount(), 0);
  // The new day also gives the reward back, but leaves the required count as it was.
  EXPECT_TRUE(loaded._isAdRewardCollaboRemain);
  EXPECT_EQ(loaded._missAdRequiredCount, 3);
}

}  // namespace
}  // namespace KELMO_APP
