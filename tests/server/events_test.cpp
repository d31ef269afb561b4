/*
 * Checks the server's events by sending requests as a player would and reading the answers back.
 * Most tests use the event tsukimi2 at its first difficulty: results and skips open and close
 * stages in a branching tree, and earn or cost points that are then exchanged for prizes. Points
 * are set directly where a test needs a certain balance, and the fixture's clock is moved to reach
 * daily limits and the event's end. Code 301 marks a request that the event's present state does
 * not allow, and 300 one for an event that has ended.
 */
#include <set>

#include "tests/server/server_fixture.h"

namespace server {
namespace {

class Events : public ServerFixture {
 protected:
  static Json With(Json fields = Json::object()) {
    // These two fields overwrite any that the caller passed, so tests for another event build
    // their own fields.
    fields.update({{"eid", "tsukimi2"}, {"difficulty_id", 0}});
    return fields;
  }
  // clearedBefore is what the client believes; the server uses it to tell a resend from a fresh
  // clear.
  static Json Result(int stage, int clear = 1, int clearedBefore = 0) {
    return With({{"stage_id", stage}, {"clear", clear}, {"last_cleared", clearedBefore}});
  }
  Json Status() { return Entry("event_status", With()); }
  // One number per stage of the first difficulty: 0 is closed and 1 is open but not yet cleared.
  // Stage 1 shows 2 even after a failed play.
  Json Openings() { return Pluck(Status()["difficulty"][0]["music_status"], "open"); }
  void SetPoints(int points) { _server->SetEventPoints(_number, "tsukimi2", points); }
};

TEST_F(Events, ShowEveryTargetKindAndBothLayoutsAndAllTheirFilesExist) {
  std::set<int> targets;
  std::set<int> layouts;
  const Json events = Entry("event_list")["event_list"];
  for (const Json& event : events) {
    const Json id = {{"eid", event["eid"]}};
    const Json data = Entry("event_data", id);
    layouts.insert(data["layout"].get<int>());
    std::vector<std::string> urls = {event["banner_url"], event["bg_url"], Entry("event_archive_address", id)["url"]};
    // Pages count from zero and are appended to the address, so three pages end in 0.png, 1.png
    // and 2.png.
    for (int page = 0; page < data["tutorial_num"]; ++page) {
      urls.push_back(data["tutorial_url"].get<std::string>() + std::to_string(page) + ".png");
    }
    for (const std::string& url : urls) EXPECT_EQ(Get(url).status, 200) << url;

    for (const Json& stages : Pluck(data["difficulty"], "music")) {
      for (const Json& stage : stages) {
        for (const Json& type : Pluck(stage["clear_target"], "type")) targets.insert(type.get<int>());
        const Json address = Entry("event_song_address", {{"eid", event["eid"]}, {"mid", stage["id"]}});
        // The announced size must match what is really sent, byte for byte.
        EXPECT_EQ(Get(address["url"]).body.size(), stage["file_size"]);
      }
    }
  }
  // A set is sorted and free of duplicates, so this demands exactly these kinds, with none missing
  // and none added.
  EXPECT_THAT(targets, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_THAT(layouts, testing::ElementsAre(1, 2));
}

TEST_F(Events, ClearingOneBranchClosesTheOtherUntilTheParentIsClearedAgain) {
  EXPECT_EQ(CodeOf("event_result", Result(2)), 301);
  // A failed play earns nothing and leaves both branches closed.
  EXPECT_EQ(Entry("event_result", Result(1, 0))["get_point"], 0);
  EXPECT_EQ(Openings(), J("[2, 0, 0, 0, 0, 0, 0]"));

  EXPECT_EQ(Entry("event_result", Result(1))["open"], J("[2, 3]"));
  EXPECT_EQ(Openings(), J("[2, 1, 1, 0, 0, 0, 0]"));
  // Clearing stage 3 opens its own children 6 and 7 and closes its sibling 2.
  EXPECT_EQ(Entry("event_result", Result(3))["open"], J("[6, 7]"));
  EXPECT_EQ(Openings(), J("[2, 0, 2, 0, 0, 1, 1]"));
  // Only stage 2 is reported, since stage 3 has been cleared and needs no opening.
  EXPECT_EQ(Entry("event_result", Result(1, 1, 1))["open"], J("[2]"));
  Entry("event_result", Result(2));
  EXPECT_EQ(Openings(), J("[2, 2, 2, 1, 1, 1, 1]"));
  // Four clears were paid, 440 in all; the refused play and the failed one added nothing.
  EXPECT_EQ(Status()["point"], 100 + 120 + 100 + 120);
}

TEST_F(Events, AResentFirstClearIsPaidOnceAndPointsStopAtTheCap) {
  const Json first = Entry("event_result", Result(1));
  // The same result, still claiming no earlier clear, counts as a resend and gets the same answer
  // as before.
  EXPECT_EQ(Entry("event_result", Result(1)), first);
  SetPoints(999990);
  // Only 9 points fit between 999990 and the cap of 999999, and the answer names the amount really
  // added.
  EXPECT_EQ(Entry("event_result", Result(2))["get_point"], 9);
  EXPECT_EQ(Status()["point"], 999999);
}

TEST_F(Events, ASkipCostsItsPriceAndOnlyWhereItHelps) {
  const Json root = With({{"stage_id", 1}});
  SetPoints(149);
  EXPECT_EQ(CodeOf("stage_skip", root), 301);
  SetPoints(150);
  EXPECT_EQ(Entry("stage_skip", root), J(R"({"use_point": 150, "point": 0, "open": [2, 3]})"));
  SetPoints(9999);
  // There are points enough, but both branches of stage 1 are already open, so a skip would gain
  // nothing.
  EXPECT_EQ(CodeOf("stage_skip", root), 301);
  // Stage 4 is still closed, because stage 2 has not been cleared.
  EXPECT_EQ(CodeOf("stage_skip", With({{"stage_id", 4}})), 301);
}

TEST_F(Events, TheAllClearTimeIsThatOfTheLastStage) {
  SetPoints(9999);
  // Each parent is skipped again to reopen the branch its other child closed: 2 opens 4 and 5, 4
  // closes 5, and 2 brings 5 back. The last 3 reopens 7, the one stage left to clear.
  for (const int stage : {1, 2, 4, 2, 5, 1, 3, 6, 3}) Entry("stage_skip", With({{"stage_id", stage}}));
  EXPECT_EQ(CodeOf("event_clear", With()), 301);
  Entry("event_result", Result(7));
  PassDays(1);
  Entry("event_result", Result(7, 1, 1));
  // The replay a day later does not count, or this would be 36 hours.
  EXPECT_EQ(Entry("event_clear", With())["time"], 12 * Hour);
  EXPECT_EQ(Pluck(Status()["difficulty"], "stage_clear"), J("[1, 0]"));
}

TEST_F(Events, AdvertsPayUpToADailyLimitAndLeadToABonus) {
  const auto advert = [](int type, int nextIsSpecial) {
    return With({{"normal_ad_type", type}, {"sp_ad", nextIsSpecial}});
  };
  EXPECT_EQ(Entry("advert_points", advert(2, 1))["get_point"], 30);
  EXPECT_EQ(Status()["sp_ad_flag"], 1);
  // The advert before this one announced a special, which doubles the 30 points to 60.
  EXPECT_EQ(Entry("advert_points", advert(2, 0))["get_point"], 60);
  EXPECT_EQ(CodeOf("advert_bonus_points", With()), 301);
  EXPECT_EQ(Entry("result_advert_points", With({{"stage_id", 1}, {"ad_type", 4}}))["get_point"], 50);
  // The three adverts paid 30 + 60 + 50 = 140, and the bonus they unlock adds 100.
  EXPECT_EQ(Entry("advert_bonus_points", With())["point"], 240);
  EXPECT_EQ(Status()["bonus_count"], 0);

  // Ten adverts are allowed a day and three are used, so the first of these seven leaves 6.
  for (int left = 6; left >= 0; --left) EXPECT_EQ(Entry("advert_points", advert(1, 0))["remain"], left);
  EXPECT_EQ(CodeOf("advert_points", advert(1, 0)), 301);
  // From noon this reaches midnight, where the daily count starts anew.
  _now += 12 * Hour;
  EXPECT_EQ(Entry("advert_points", advert(1, 0))["remain"], 9);
}

TEST_F(Events, EndIntoAnExchangePeriodAndThenComeRoundAgain) {
  PassDays(28);
  EXPECT_EQ(Pluck(Entry("event_list")["event_list"], "status"), J("[0, 0]"));
  EXPECT_EQ(CodeOf("event_data", With()), 300);
  EXPECT_EQ(CodeOf("event_result", Result(1)), 300);
  EXPECT_GT(Entry("event_prize_list", With())["datetime"], DateText(_now));
  SetPoints(300);
  // Results are refused by now, but points can still be spent.
  EXPECT_EQ(CodeOf("exchange_prize", With({{"pid", 401}})), 0);
  // Thirty days after the start the event is open again.
  PassDays(2);
  EXPECT_EQ(CodeOf("event_data", With()), 0);
}

TEST_F(Events, APrizeIsPaidForOnceAndCanOnlyThenBeFetched) {
  const Json wallpaper = {{"pid", 501}, {"ptype", 1}, {"size", "960x854"}, {"no", ""}};
  SetPoints(199);
  EXPECT_EQ(CodeOf("exchange_prize", With({{"pid", 501}})), 301);
  EXPECT_EQ(CodeOf("exchange_prize", With({{"pid", 102}})), 100);
  EXPECT_EQ(CodeOf("prize_address", wallpaper), 100);

  SetPoints(700);
  // The wallpaper costs 200, so 199 was one short and 700 leaves 500 for the song.
  EXPECT_EQ(Entry("exchange_prize", With({{"pid", 501}}))["point"], 500);
  EXPECT_EQ(Get(Entry("prize_address", wallpaper)["url"]).body.size(),
            Entry("prize_information", wallpaper)["file_size"]);

  EXPECT_EQ(Entry("exchange_song", With({{"pid", 601}}))["point"], 0);
  const Json again = Entry("exchange_song", With({{"pid", 601}}));
  // A song already paid for is handed out again without charge.
  EXPECT_EQ(again["use_point"], 0);
  EXPECT_EQ(Get(again["url"]).body, "songs/omikuji.cpk");
  EXPECT_EQ(Entry("prize_information", {{"pid", 601}, {"ptype", 3}, {"size", ""}})["music_pack"][0]["id"], "omikuji");
  EXPECT_EQ(Pluck(Entry("event_prize_list", With())["prize"], "exchanged"), J("[1, 0, 1, 0]"));
}

TEST_F(Events, OfferEveryPrizeBetweenThem) {
  for (const Json& event : Pluck(Entry("event_list")["event_list"], "eid")) {
    // Points belong to one event, so each needs its own balance.
    _server->SetEventPoints(_number, event, 9999);
    const Json prizes = Entry("event_prize_list", {{"eid", event}})["prize"];
    for (const Json& prize : prizes) {
      Entry(prize["ptype"] == 3 ? "exchange_song" : "exchange_prize", {{"eid", event}, {"pid", prize["pid"]}});
    }
  }
  // The seven flags match the seven prizes that MakePrizes puts in the catalogue.
  EXPECT_EQ(Pluck(Entry("all_prize_list")["prize_list"], "have_flag"), J("[1, 1, 1, 1, 1, 1, 1]"));
}

}  // namespace
}  // namespace server
