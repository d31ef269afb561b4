/*
 * Follows a player through the server: the account and its takeover, consent, login bonuses and
 * notices, songs, scores and the stamp card. Each test sends requests under the fixture's current
 * player, whose _number, _userKey and _checksum go with them, and reads the answers back through
 * further requests. Time is moved by PassDays or _now, since bonuses, scores, cards and rewards
 * all depend on the day. Tests that switch player or device replace the fixture's identity and
 * carry on with the new one.
 */
#include <regex>

#include "tests/server/server_fixture.h"

namespace server {
namespace {

using Accounts = ServerFixture;
using Bonuses = ServerFixture;
using Songs = ServerFixture;

TEST_F(Accounts, SurviveARestartAndRefuseForbiddenNames) {
  Entry("nickname_change", {{"nickname", "たぬき"}});
  EXPECT_EQ(CodeOf("nickname_change", {{"nickname", "うんえいさん"}}), 300);
  // Starting again proves that the name and number come from storage; the refused name must not
  // have replaced the earlier one.
  Start();
  const Json user = Entry("user_information");
  EXPECT_EQ(user["nickname"], "たぬき");
  EXPECT_EQ(user["kelmo_no"], _number);
  EXPECT_EQ(CodeOf("start_up", {{"model", "PC"}, {"device", "android"}, {"os_version", 33}}), 0);
}

TEST_F(Accounts, TakeOverNeedsTheLatestCodeInTime) {
  const auto issue = [&](const char* code) { return Entry("take_over_setting", {{"passcode", code}})["timestamp"]; };
  const auto pair = [&](const char* code) { return Json{{"kelmo_no", _number}, {"passcode", code}}; };
  EXPECT_EQ(issue(""), "0");
  EXPECT_EQ(CodeOf("take_over_execution", pair("")), 300);
  issue("OLD");
  // A new code replaces the one before, so OLD is refused below while NEW works.
  issue("NEW");
  EXPECT_EQ(issue(""), std::to_string(StartTime + 30 * Day));

  // The old key is kept aside to compare with the one the takeover returns: both must lead to the
  // same account.
  const std::string owner = std::exchange(_userKey, "");
  EXPECT_EQ(CodeOf("take_over_execution", pair("OLD")), 300);
  const Json block = Unseal(Purpose::TakeOverAnswer, Entry("take_over_execution", pair("NEW")));
  // The new device needs both the key and the checksum from the sealed answer before its own
  // requests are accepted.
  _userKey = block["x_kelmo_user_key"];
  _checksum = block["checksum"];
  EXPECT_EQ(_userKey, owner);
  EXPECT_EQ(CodeOf("login_bonus"), 0);

  PassDays(30);
  // The code is right but its 30 days are over, which has its own number, 330, apart from 300 for
  // a wrong code.
  EXPECT_EQ(CodeOf("take_over_execution", pair("NEW")), 330);
  EXPECT_EQ(issue(""), "0");
}

TEST_F(Accounts, ConsentIsRecordedByFetchingThePagesLink) {
  EXPECT_EQ(CodeOf("agreement_information"), 310);
  const Json address = Ask("agreement_url", {{"callback_url", "http://kelmo.localhost/agreement/callback"}});
  const std::string page = Get(address["entrys"][0]["results"]["url"]).body;
  std::smatch link;
  // The rest of the test follows this link, so it stops here if the page has none.
  ASSERT_TRUE(std::regex_search(page, link, std::regex(R"(http://kelmo.localhost/agreement/callback/\?user_id=\w+)")));
  // A made-up id is not found, and the next line shows that it recorded no consent either.
  EXPECT_EQ(Get("/agreement/callback/?user_id=guess").status, 404);
  EXPECT_EQ(CodeOf("agreement_information"), 310);

  EXPECT_EQ(Get(link.str()).status, 200);
  const Json consent = Ask("agreement_information")["entrys"][0];
  EXPECT_EQ(consent["ok"], true);
  EXPECT_EQ(consent["results"]["details"][0]["consent_flg"], 1);
}

TEST_F(Bonuses, ComeOnceALoginDayWhichStartsAtFour) {
  EXPECT_EQ(Entry("login_bonus")["already_get"], 0);
  // The test starts at noon, so 16 hours less a second is 03:59:59 and still the same login day.
  _now += 16 * Hour - 1;
  EXPECT_EQ(Entry("login_bonus")["already_get"], 1);
  // Two calls on one day leave 100 points, not twice as many.
  EXPECT_EQ(Entry("event_status", {{"eid", "yatai"}})["point"], 100);

  // One second more makes it 04:00:00, and the second login day begins.
  ++_now;
  const Json second = Entry("login_bonus");
  EXPECT_EQ(second["total_login"], 2);
  EXPECT_EQ(second["todays_bonus"]["have_flag"], 0);
  EXPECT_EQ(Get(second["todays_bonus"]["image_url"]).status, 200);
  for (const Json& planned : second["planned_bonus"]) EXPECT_EQ(Get(planned["image_url"]).status, 200);

  for (int day = 3; day <= 8; ++day) {
    PassDays(1);
    EXPECT_EQ(Entry("login_bonus")["total_login"], day);
  }
  // These three prizes have come from eight login days in a row.
  EXPECT_EQ(Pluck(Entry("prize_list")["prize_list"], "pid"), J("[102, 201, 401]"));
}

TEST_F(Bonuses, ANoticeGivesItsPrizeOnce) {
  // The list travels as JSON text inside a form field. There is no notice 77, and it is passed
  // over without an error.
  const Json read = {{"info_id_list", R"({"list":[2,3,77]})"}};
  EXPECT_EQ(Pluck(Entry("read_notices", read)["infos"][0]["prizes"], "pid"), J("[301]"));
  // Both notices are answered again, but the prize is not given a second time.
  EXPECT_EQ(Pluck(Entry("read_notices", read)["infos"], "prizes"), J("[[], []]"));
  EXPECT_EQ(Entry("unread_notices")["infos"], J("[1, 4, 5]"));
  EXPECT_EQ(Pluck(Entry("prize_list")["prize_list"], "pid"), J("[301]"));
}

TEST_F(Bonuses, NoticesComeInPagesAndNeverGoStale) {
  const auto list = [&](int type, int offset, int limit) {
    return Entry("notice_list", {{"info_type", type}, {"offset", offset}, {"limit", limit}});
  };
  PassDays(1000);
  EXPECT_EQ(Pluck(list(0, 0, 20)["infos"], "info_id"), J("[1]"));
  // Offset 1 skips the first notice and limit 2 takes the next two; the total still counts all
  // five.
  EXPECT_EQ(Pluck(list(1, 1, 2)["infos"], "info_id"), J("[2, 3]"));
  EXPECT_EQ(list(1, 1, 2)["total"], 5);

  const Json notices = list(1, 0, 20)["infos"];
  for (const Json& notice : notices) {
    EXPECT_GT(notice["close_date"], DateText(_now));
    // The last notice links to an address of another form, which is checked after the loop instead
    // of fetched.
    if (notice == notices.back()) continue;
    EXPECT_EQ(Get(notice["url"]).status, 200) << notice["url"];
  }
  EXPECT_THAT(notices.back()["url"].get<std::string>(), testing::StartsWith("http://localhost:"));
}

TEST_F(Songs, ListsGiveTheTrueLengthOfWhatTheAddressesServe) {
  const Json initial = Entry("initial_song_list")["music_pack"];
  // The lines below read the first entry, so a wrong list has to stop the test here.
  ASSERT_EQ(Pluck(initial, "id"), J(R"(["yoiyami"])"));
  EXPECT_EQ(Get(Entry("initial_song_address", {{"mid", "yoiyami"}})["url"]).body.size(), initial[0]["file_size"]);

  const Json catalogue = Entry("catalogue_list")["music_pack"];
  ASSERT_EQ(Pluck(catalogue, "id"), J(R"(["neon", "hoshizora"])"));
  EXPECT_NE(catalogue[0]["product_id"], catalogue[1]["product_id"]);
  // The address comes sealed, along with the player's key and checksum, so the client can see that
  // the answer was meant for it.
  const Json block = Unseal(Purpose::Subscription, Entry("catalogue_song_address", {{"mid", "neon"}}));
  EXPECT_EQ(block["x_kelmo_user_key"], _userKey);
  EXPECT_EQ(block["checksum"], _checksum);
  EXPECT_EQ(Get(block["url"]).body.size(), catalogue[0]["file_size"]);
  // The body is the file's own path, which shows that the audition was served and not the whole
  // song.
  EXPECT_EQ(Get(Entry("audition_address", {{"mid", "neon"}})["url"]).body, "auditions/neon.cpk");
}

TEST_F(Songs, AreOnlyHandedOutTheWayTheyAreEarned) {
  for (const char* endpoint : {"initial_song_address", "catalogue_song_address", "pack_song_address"}) {
    // wataame is a stamp reward, gift belongs to a pack not yet claimed, and the last is no song
    // at all.
    for (const char* song : {"wataame", "gift", "../x"}) EXPECT_EQ(CodeOf(endpoint, {{"mid", song}}), 300) << endpoint;
  }
  EXPECT_EQ(CodeOf("audition_address", {{"mid", "yoiyami"}}), 300);

  const Json collabo = Entry("collabo_list")["collabo_list"][0];
  const Json claim = {{"product_id", collabo["music_pack"][0]["product_id"]}, {"collabo_id", collabo["collabo_id"]}};
  EXPECT_EQ(CodeOf("pack_claim", claim), 0);
  // The pack can be claimed once; a second claim is refused, but its song stays available.
  EXPECT_EQ(CodeOf("pack_claim", claim), 301);
  EXPECT_EQ(Get(Entry("pack_song_address", {{"mid", "gift"}})["url"]).body, "songs/gift.cpk");
}

TEST_F(Songs, DataAlwaysCarriesEverySongAndAllFavourites) {
  Entry("favorite_change", {{"music_id_list", R"({"list":["neon","yoiyami"]})"}});
  // Sending back the latest update_day does not shorten the answer: all nine songs still come.
  const Json data = Entry("song_data", {{"update_day", Entry("song_data")["update_day"]}});
  EXPECT_EQ(data["favorite_list"], J(R"(["neon", "yoiyami"])"));
  EXPECT_EQ(Pluck(data["recommend_info"], "id"), J(R"(["neon"])"));
  ASSERT_EQ(data["music_info"].size(), 9U);
  EXPECT_EQ(data["music_info"][0]["crs3lvl_1p"], 7);
  // The made-up songs list four courses, so the fifth reads as level 0.
  EXPECT_EQ(data["music_info"][0]["crs4lvl_1p"], 0);
  EXPECT_EQ(data["music_info"][0]["crs3lvl_fork_1p"], 1);
}

class Scores : public ServerFixture {
 protected:
  Json Play(int score, int crown, Instant time) {
    // The good count follows the score, 9000 giving 90, so a record shows which play its counts
    // came from.
    return {{"music_id", "neon"}, {"course", 1},  {"score", score},    {"good", score / 100},
            {"possible", 2},      {"ng", 3},      {"combo", 4},        {"barrage", 5},
            {"rate", 0},          {"options", 6}, {"timestamp", time}, {"playcount", 1},
            {"crown", crown}};
  }
  static Json Month(int month) { return {{"yyyymm", month}, {"music_id", "neon"}, {"course", 1}}; }
};

TEST_F(Scores, KeepMaximaPerMonthAndCountAResendOnce) {
  // Five days lead from 30 December to 4 January, so the plays fall into two months.
  PassDays(5);
  // The second play repeats the first exactly, as a resend would, and the last is one second older
  // than the one before it.
  for (const Json& play :
       {Play(9000, 0, StartTime), Play(9000, 0, StartTime), Play(5000, 2, _now), Play(4000, 1, _now - 1)}) {
    Entry("register_score", play);
  }
  // The record combines plays: score and counts from the 9000, the crown of 2 from the 5000. Four
  // sends make a playcount of 3, and the last played time is the latest one, not the last
  // received.
  EXPECT_EQ(Entry("high_scores")["records"], J(R"([{"music_id": "neon", "course": 1, "barrage": 5, "combo": 4,
      "good": 90, "ng": 3, "options": 6, "rate": 0, "possible": 2, "score": 9000, "highscore_timestamp": "1735527600",
      "playcount": 3, "lastplayed_timestamp": 1735959600, "crown": 2}])"));
  EXPECT_EQ(Pluck(Entry("monthly_high_score", Month(202412))["records"], "score"), J("[9000]"));
  EXPECT_EQ(Pluck(Entry("monthly_high_score", Month(202501))["records"], "score"), J("[5000]"));
  EXPECT_EQ(Entry("monthly_high_score", Month(202411))["records"], J("[]"));

  // Equalling the best score is no update; it has to be beaten.
  EXPECT_EQ(Entry("send_score", {{"mid", "neon"}, {"course", 1}, {"score", 9000}})["update"], 0);
  EXPECT_EQ(Entry("send_score", {{"mid", "neon"}, {"course", 1}, {"score", 9010}})["update"], 1);
  // send_score carried only the score, so this full play with the same 9010 brings the counts,
  // 9010 / 100 being 90 in whole numbers.
  Entry("register_score", Play(9010, 1, _now));
  EXPECT_EQ(Entry("high_scores")["records"][0]["good"], 90) << "the counts that an event stage did not send";
}

TEST_F(Scores, ABatchMayBeLongAndIsKeptWholeOrNotAtAll) {
  Json batch = Json::array();
  for (int song = 0; song < 100; ++song) {
    batch.push_back(Play(1000, 1, StartTime));
    batch.back().update({{"music_id", std::to_string(song)}, {"playcount", 7}});
  }
  // One impossible score at the end must undo the hundred good entries before it.
  batch.push_back(Play(-1, 0, StartTime));
  EXPECT_EQ(CodeOf("register_high_scores", {{"score_list", batch}}), 100);
  EXPECT_EQ(Entry("high_scores")["records"], J("[]"));

  batch.erase(100);
  // The batch carries totals, so sending it twice leaves a playcount of 7 and not 14.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(Entry("register_high_scores", {{"score_list", batch}})["count"], 100);
  }
  EXPECT_EQ(Pluck(Entry("high_scores", {{"music_id", "42"}, {"course", 1}})["records"], "playcount"), J("[7]"));
}

TEST_F(Scores, RankPlayersAmongMarkedSamples) {
  const Json samples = Entry("score_ranking", Month(202412))["data"];
  ASSERT_EQ(samples.size(), 20U);
  for (const Json& line : samples) {
    EXPECT_THAT(line["name"].get<std::string>(), testing::StartsWith("見本"));
    // No sample may be dated later than the present moment.
    EXPECT_LE(line["timestamp"], StartTime);
  }
  EXPECT_NE(Entry("score_ranking", Month(202407))["data"], J("[]"));
  // January has not come yet, so it has no samples, while the past July does.
  EXPECT_EQ(Entry("score_ranking", Month(202501))["data"], J("[]"));

  EXPECT_EQ(Entry("register_score", Play(999999, 1, StartTime))["ranking"], 1);
  const std::string first = _number;
  // Registering moves the fixture to a second player, so the first one's number was saved above.
  Register("ふたりめ");
  // A tie with the best sample still ranks second, behind only the first player.
  EXPECT_EQ(Entry("register_score", Play(samples[0]["score"], 1, StartTime))["ranking"], 2);
  EXPECT_EQ(Entry("score_ranking", Month(202412))["data"][0]["kelmo_no"], first);
  _server->DeleteAccount(first);
  // With the first player's account gone, the second moves up to first.
  EXPECT_EQ(Entry("overall_ranking", {{"mid", "neon"}, {"course", 1}})["myentry"]["rank"], 1);
}

class Stamps : public ServerFixture {
 protected:
  Json Play(int clear, int boost = 0) { return Entry("play_stamp", {{"clear", clear}, {"boost", boost}}); }
  void Clear(int times) {
    for (int i = 0; i < times; ++i) Play(1);
  }
  // The sid is the day the card began, and page 99 stands for the whole card.
  static Json Reward(const char* song, int page) { return {{"mid", song}, {"sid", 20241230}, {"snumber", page}}; }
};

TEST_F(Stamps, FillTheFirstPageWithRoomAndNeverOverflow) {
  EXPECT_EQ(Play(0)["getnum"], 0);
  // Two for the play and one for the boost make three; the advert then brings the page to four.
  EXPECT_EQ(Play(2, 1)["getnum"], 3);
  EXPECT_EQ(Entry("advert_stamp", {{"stype", 3}})["totalnum"], 4);
  const Json filling = Play(2);
  // Two were earned but only one place was free, and the other is not carried over to page 2.
  EXPECT_EQ(filling["getnum"], 1);
  EXPECT_EQ(filling["snumber"], 1);
  EXPECT_EQ(Play(1)["snumber"], 2);
  Clear(9);
  // Pages of 5 and 10 are now full, so a play earns nothing more.
  EXPECT_EQ(Play(2)["getnum"], 0);
  EXPECT_EQ(Pluck(Entry("stamp_card")["card"], "totalnum"), J("[5, 10]"));

  PassDays(30);
  const Json next = Entry("stamp_card");
  // A card lasts 30 days, so the next begins on 29 January.
  EXPECT_EQ(next["sid"], "20250129");
  EXPECT_EQ(Pluck(next["card"], "totalnum"), J("[0, 0]"));
  // A reward must be claimed while its card runs; afterwards the old card's page gives nothing.
  EXPECT_EQ(CodeOf("stamp_song_address", Reward("wataame", 1)), 302);
}

TEST_F(Stamps, EachFullPageAndTheWholeCardGiveOneSong) {
  EXPECT_EQ(Pluck(Entry("stamp_song_list")["music_pack"], "sindex"), J("[1, 2, 3]"));
  Clear(4);
  EXPECT_EQ(CodeOf("stamp_song_address", Reward("wataame", 1)), 301);
  // With the four before, this makes 15, which fills both pages.
  Clear(11);
  // Page 1 is full, but tourou is not the song it gives.
  EXPECT_EQ(CodeOf("stamp_song_address", Reward("tourou", 1)), 301);
  EXPECT_EQ(Get(Entry("stamp_song_address", Reward("wataame", 1))["url"]).body, "songs/wataame.cpk");
  // The song for the whole card is refused until the rewards of both pages have been taken.
  EXPECT_EQ(CodeOf("stamp_song_address", Reward("hoshizora", 99)), 301);
  EXPECT_EQ(CodeOf("stamp_song_address", Reward("tourou", 2)), 0);
  EXPECT_EQ(CodeOf("stamp_song_address", Reward("hoshizora", 99)), 0);
  // The whole card has given its one song, so asking for another gets 302.
  EXPECT_EQ(CodeOf("stamp_song_address", Reward("tourou", 99)), 302);
  EXPECT_EQ(Pluck(Entry("stamp_card")["card"], "dl"), J("[1, 1]"));
  EXPECT_EQ(Entry("stamp_card")["compdl"], 1);
}

TEST_F(Stamps, ARewardCanBeRestoredUntilItExpiresEvenAfterItsCard) {
  Clear(5);
  const Json taken = Entry("stamp_song_address", Reward("wataame", 1));
  PassDays(30);
  // at throws on an empty list, so a missing song fails here and not further down.
  const Json song = Entry("restorable_stamp_songs")["music_pack"].at(0);
  EXPECT_EQ(song["expire_date"], taken["expires_date"]);
  // Asking again with the listed values gives the very same answer, so restoring does not extend
  // the expiry date.
  EXPECT_EQ(Entry("stamp_song_address", {{"mid", song["id"]}, {"sid", song["sid"]}, {"snumber", song["snumber"]}}),
            taken);

  // The reward lasts through day 30 and is gone on day 31.
  PassDays(1);
  EXPECT_EQ(Entry("restorable_stamp_songs")["count"], 0);
  EXPECT_EQ(CodeOf("stamp_song_address", Reward("wataame", 1)), 302);
}

}  // namespace
}  // namespace server
