/*
 * Sends the game's API requests to the fixture's server and checks both what is sent and what is
 * read back. One long test runs seven groups in a fixed order, because later groups use the
 * account, nickname and prizes that earlier ones left on the server, and it ends by checking that
 * no endpoint of the server was left out. The shorter tests pin down exact bodies, headers,
 * caching, encryption and refusals.
 */
#include "server/endpoints/endpoints.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "data/save/save_cache_data.h"
#include "data/user/user_information.h"
#include "engine/http/http_transfer.h"
#include "network/api/event/event_requests.h"
#include "network/api/melody/melody_requests.h"
#include "network/api/notice/notice_requests.h"
#include "network/api/prize/prize_requests.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/api/stamp_card/stamp_card_requests.h"
#include "platform/settings.h"
#include "tests/network/network_fixture.h"

namespace KELMO_APP {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

constexpr auto Hard = MelodyDifficulty::Hard;
constexpr auto Skippable = OfflineStatus::Permission;

// The counts mostly differ from each other, so two fields swapped on the way would show when the
// deciphered text is compared; course, good and crown share the value 2.
KelmoMelodyPlayScored FullCombo() {
  return KelmoMelodyPlayScored(GetHighScoreRecord{.course = 2,
                                                  .barrage = 6,
                                                  .combo = 5,
                                                  .good = 2,
                                                  .ng = 4,
                                                  .options = 8,
                                                  .rate = 7,
                                                  .possible = 3,
                                                  .score = 1000,
                                                  .crown = 2});
}

/// A request that also keeps the text of its answer.
template <class TRequest>
struct Overheard : TRequest {
  // The text is written through a pointer that is not owned, so the string must outlive the
  // request and each of its answers.
  Overheard(TRequest request, std::string* heard) : TRequest(std::move(request)), heard(heard) {}

  // The raw text is kept before the base class parses it. If a request is answered more than once,
  // the last answer stays.
  std::unique_ptr<IResponse> CreateResponse(std::string_view text) const override {
    *heard = text;
    return TRequest::CreateResponse(text);
  }

  std::string* heard;
};

/// Reading forgives a missing key and a number sent as a text, so it takes this to see the two sides drift apart.
void ExpectSent(const nlohmann::json& read, const nlohmann::json& sent, const std::string& where) {
  // The walk follows the keys that the game read, so extra keys from the server are ignored. A key
  // that was not sent is compared as null, which passes only if the game's value is null too.
  if (read.is_object()) {
    for (const auto& [key, value] : read.items())
      ExpectSent(value, sent.contains(key) ? sent[key] : nullptr, where + "." + key);
  } else if (read.is_array() && sent.is_array()) {
    // Elements are matched by index. If fewer were sent than read, at() throws and the test fails;
    // further ones that were sent are not compared.
    for (std::size_t i = 0; i < read.size(); ++i) ExpectSent(read[i], sent.at(i), where + "[]");
  } else {
    // Comparing the dumped text keeps types apart: a number 7 dumps as 7, but a text "7" keeps its
    // quotes, so the two differ.
    EXPECT_EQ(read.dump(), sent.dump()) << where;
  }
}

class Endpoints : public NetworkFixture {
 protected:
  /// The entry of an answer that must be a success, and hold every field that the game reads.
  template <class TRequest>
  auto Entry(TRequest request) {
    std::string text;
    const auto answer = Answer(Overheard(std::move(request), &text));
    // ASSERT_EQ cannot be used here, since it returns without a value and this method returns the
    // entry. A failed answer is therefore reported and the comparison below still runs.
    EXPECT_EQ(answer.Code(), 0) << typeid(TRequest).name() << ": " << answer.Payload.error_message;
    auto sent = nlohmann::json::parse(text);
    // Writing the parsed entry back to JSON yields exactly the fields that the game knows. The
    // server sends either a list under "entrys", of which the first is compared, or a single
    // "entry"; if both are missing, the non-const operator[] gives null and the comparison reports
    // it.
    ExpectSent(nlohmann::json::parse(Json::Write(answer.Entry())),
               sent.contains("entrys") ? sent["entrys"][0] : sent["entry"], typeid(TRequest).name());
    return answer.Entry();
  }

  template <class TRequest>
  std::string BodyOf(TRequest request) {
    // The answer is dropped unchecked, so the body can be examined even if the server refuses the
    // request.
    Answer(std::move(request));
    return LastBody();
  }

  static std::string ChecksumField() { return "checksum=" + UserInformation::Instance().Checksum() + "&"; }

  // Runs first, since the nickname that it leaves behind is looked for in the score ranking later.
  void AccountRoundTrips() {
    EXPECT_THAT(Entry(ServerTimeRequest(true)).datetime, SizeIs(14));
    EXPECT_THAT(Entry(ChecksumKeywordIssueRequest()).keyword, Not(IsEmpty()));
    Entry(StartUpRequest());
    server->SetUpdateFlag(server::UpdateFlag::Required);
    EXPECT_TRUE(Answer(CheckUpdateRequest()).IsForcedUpdate());
    EXPECT_THAT(Entry(UserRegisterRequest("きつね")).kelmo_no, SizeIs(12));
    EXPECT_TRUE(Answer(UserRegisterRequest("うんえい")).IsServerResponseNGWord());
    Entry(NicknameChangeRequest("たぬき"));
    EXPECT_EQ(Entry(GetUserInformationRequest()).nickname, "たぬき");
    EXPECT_EQ(Entry(LoginBonusRequest(Skippable)).total_login, 1);

    // With false the request reports the timestamp "0", as no take-over is set yet. The call with
    // true must come before the pass code is read, because that code is what the take-over below
    // hands in.
    EXPECT_EQ(Entry(TakeOverSettingRequest(false)).timestamp, "0");
    Entry(TakeOverSettingRequest(true));
    const auto& player = UserInformation::Property();
    EXPECT_THAT(player._passCode, testing::MatchesRegex("[0-9A-F]{12}"));
    const auto account = Answer(TakeOverExecutionRequest(player._kelmoNumber, player._passCode)).Decipher();
    UserInformation::Instance().TakeOver(account);
    // The nickname set before the take-over is still there, so the account taken over is the same
    // one and its new credentials work.
    EXPECT_EQ(Entry(GetUserInformationRequest()).nickname, "たぬき");
  }

  void NoticeRoundTrips() {
    EXPECT_THAT(Entry(GetInformationListRequest(1, 0, 20)).infos.at(0).title, Not(IsEmpty()));
    const auto unread = Entry(GetUnreadInformationListRequest()).infos;
    EXPECT_THAT(Entry(ReadAccessNotificationRequest({unread})).infos, Not(IsEmpty()));
    EXPECT_THAT(Entry(GetInformationVersionRequest()).version, Not(IsEmpty()));
    // The user counts as disabled until the consent page has been accepted, so this check has to
    // come before the callback.
    EXPECT_TRUE(Answer(GetAgreementInformationRequest()).IsDisableUser());
    const std::string page = Entry(GetAgreementUrlRequest()).results.url;
    // Everything from the question mark on is carried over to the callback: a page ending in
    // "?a=1" gives a callback ending in "/?a=1". A page without a query would make substr throw.
    const HttpTransfer accept(
        {.url = platform::Settings::Current().addresses.agreementCallback + "/" + page.substr(page.find('?'))});
    // The transfer has to stay alive until it is done, because destroying it drops it from the
    // client.
    RunUntil([&] { return accept.IsDone(); });
    EXPECT_TRUE(Entry(GetAgreementInformationRequest()).results.AvailabilityOfConsentItems());
  }

  void ScoreRoundTrips() {
    // The month is cut from the server's own clock, so it fits the scores registered with
    // server->Now(): "20240101000000" gives "202401".
    const std::string month = Entry(ServerTimeRequest(false)).datetime.substr(0, 6);
    EXPECT_GT(Entry(RegisterScoreRequest("yoiyami", Hard, FullCombo(), server->Now(), 1)).ranking, 0);
    EXPECT_EQ(Entry(RegisterHighScoresRequest({{"neon", Hard, FullCombo(), server->Now(), 1}})).count, 1);
    // The two records are the single score for "yoiyami" and the one for "neon" sent as a list.
    EXPECT_THAT(Entry(GetHighScoreRequest()).records, SizeIs(2));
    EXPECT_EQ(Entry(GetHighScoreRequest("neon", Hard)).records.at(0).crown, 2);
    EXPECT_EQ(Entry(GetMonthlyHighScoreRequest(month, "yoiyami", Hard)).records.at(0).score, 1000);
    EXPECT_THAT(Entry(GetScoreRankingRequest(month, "yoiyami", Hard)).data,
                Contains(testing::Field(&GetScoreRankingData::name, "たぬき")));
    Entry(SendScoreRequest("tsukimi", 2000, Hard));
    EXPECT_EQ(Entry(GetRankingRequest("tsukimi", Hard)).myentry.high_score, 2000);
  }

  void SongRoundTrips() {
    // The request takes no arguments and sends what the property holds, so the favourite must be
    // added first.
    UserInformation::FavoriteMelodyProperty().AddFavorite("neon");
    Entry(FavoriteChangeRequest());
    const auto details = Entry(MelodyExpansionDataRequest(false));
    EXPECT_THAT(details.favorite_list, ElementsAre("neon"));
    EXPECT_EQ(details.music_info.at(0).crs3lvl_1p, 7);
    EXPECT_EQ(Entry(InitialMelodyListRequest(Skippable)).music_pack.at(0).id, "yoiyami");
    EXPECT_THAT(Entry(InitialMelodyDownloadRequest("yoiyami")).url, EndsWith("yoiyami.cpk"));
    EXPECT_THAT(Entry(AuditionMelodyDownloadRequest("neon")).url, EndsWith("neon.cpk"));
    EXPECT_TRUE(Answer(AuditionMelodyDownloadRequest("yoiyami")).IsNoAuditionMelody());
    EXPECT_GT(Entry(MelodyListDownloadRequest(false)).MusicPacks()[0].file_size, 0);

    auto address = Answer(AndroidSubscriptionMelodyDownloadRequest("neon")).Decipher();
    EXPECT_THAT(address.url, EndsWith("neon.cpk"));
    EXPECT_TRUE(address.IsSameKelmoParameter());
    // Altering the key shows that the comparison really looks at it and does not simply answer
    // true.
    address.x_kelmo_user_key = "someone else";
    EXPECT_FALSE(address.IsSameKelmoParameter());

    const auto collabo = Entry(CollaboListDownloadRequest()).collabo_list.at(0);
    Entry(MelodyPackSubscriptionRequest(collabo.music_pack.at(0).product_id, collabo.collabo_id));
    EXPECT_THAT(Entry(PurchasedPackMelodyDownloadRequest("gift")).url, EndsWith("gift.cpk"));
  }

  void StampRoundTrips() {
    // The order matters: the play stamps, three in one request, and the two advert stamps fill the
    // first card up to maxnum, and only then is its reward song downloaded.
    const auto card = Entry(GetStampCardRequest(Skippable));
    EXPECT_EQ(Entry(GetMelodyPlayStampRequest(2, true)).getnum, 3);
    Entry(GetAdStampRequest(AdStampType::Bonus));
    EXPECT_EQ(Entry(GetAdStampRequest(AdStampType::Chance, "neon")).totalnum, card.card.at(0).maxnum);
    const std::string reward = Entry(StampMelodyListRequest()).music_pack.at(0).id;
    EXPECT_THAT(Entry(StampMelodyDownloadRequest(reward, card.sid, 1)).expires_date, SizeIs(14));
    EXPECT_EQ(Entry(ReplacedStampMelodyListRequest()).music_pack.at(0).snumber, 1);
  }

  void EventRoundTrips() {
    const std::string event = Entry(GetEventListRequest()).event_list.at(1).eid;  // Its stages do not branch.
    // Points are set directly on the server so that the stage skips below can be paid for. The
    // balance is read back before anything earns or spends.
    server->SetEventPoints(UserInformation::Property()._userKey, event, 10'000);
    const auto tree = Entry(GetEventDataRequest(event)).difficulty.at(0);
    const Music& first = tree.music.at(0);
    EXPECT_EQ(Entry(GetEventPlayerStatusRequest(event)).point, 10'000);
    EXPECT_THAT(Entry(GetEventTextureRequest(event, 0)).url, EndsWith(event + ".cpk"));
    EXPECT_THAT(Entry(EventMelodyDownloadRequest(event, first.id)).url, EndsWith(first.id + ".cpk"));

    // Clearing the first stage opens the stages named in its next field, which is why the loop
    // below starts at the second one. As the stages do not branch, list order is also the order in
    // which they open.
    EXPECT_EQ(Entry(EventResultRequest(event, first.stage_id, tree.difficulty_id, true, false)).open, first.next);
    EXPECT_GT(Entry(GetResultAdPointRequest(event, first.stage_id, tree.difficulty_id, 1)).get_point, 0);
    for (const Music& stage : tree.music | std::views::drop(1)) {
      EXPECT_EQ(Entry(StageSkipRequest(event, stage.stage_id, tree.difficulty_id)).use_point, stage.skip_point);
    }
    // The clear is sent only after each stage of this difficulty has been either played or
    // skipped.
    Entry(EventClearRequest(event, tree.difficulty_id));
    for (int advert = 0; advert < 6; ++advert) EXPECT_GT(Entry(GetAdPointRequest(event, 1, false)).get_point, 0);
    EXPECT_GT(Entry(GetAdBonusPointRequest(event)).get_point, 0);

    EXPECT_THAT(Entry(GetEventPrizeListRequest(event)).prize, Not(IsEmpty()));
    // Points are held per event, so this event needs its own before its prizes can be bought.
    server->SetEventPoints(UserInformation::Property()._userKey, "tsukimi2", 10'000);
    EXPECT_EQ(Entry(GetEventMelodyRequest("tsukimi2", 601)).id, "omikuji");
    EXPECT_GT(Entry(GetEventPrizeRequest("tsukimi2", 501)).use_point, 0);
  }

  void PrizeRoundTrips() {
    // The list is optional in this answer; the matcher fails if it is absent, as well as if prize
    // 501 is not in it.
    EXPECT_THAT(Entry(GetPrizeListRequest(Skippable)).prize_list,
                testing::Optional(Contains(testing::Field(&PrizeList::pid, 501))));
    // Prizes 601 and 501 were obtained in the event group, so this group has to run after it.
    EXPECT_EQ(Entry(GetPrizeInformationRequest(601, PrizeType::Melody, "")).music_pack.at(0).id, "omikuji");
    EXPECT_THAT(Entry(GetPrizeRequest(501, PrizeType::Wallpaper, "960x854", -1)).url, EndsWith("501_960x854.png"));
    EXPECT_THAT(Entry(GetAllPrizeListRequest()).prize_list, Not(IsEmpty()));
  }
};

TEST_F(Endpoints, EveryOneMakesTheRoundTrip) {
  AccountRoundTrips();
  NoticeRoundTrips();
  ScoreRoundTrips();
  SongRoundTrips();
  StampRoundTrips();
  EventRoundTrips();
  PrizeRoundTrips();

  const auto asked = Requests();
  // The check runs from the server's table to the requests made, so an endpoint added there fails
  // this test until one of the groups calls it.
  for (const auto& endpoint : server::Endpoints()) EXPECT_THAT(asked, Contains(endpoint.name));
}

TEST_F(Endpoints, PlainBodiesAreWrittenUnescapedInOrder) {
  // Prize 601 is granted directly, since this test does not go through the event that gives it.
  server->GrantPrize(UserInformation::KelmoNumber(), 601);
  EXPECT_EQ(BodyOf(CheckUpdateRequest()), "");
  EXPECT_EQ(BodyOf(GetInformationListRequest(0, 0, 20)), "info_type=0&offset=0&limit=20&");
  // Empty values keep their keys, and -1 is written as an empty value as well. Each field ends in
  // "&", the last one included.
  EXPECT_EQ(BodyOf(GetPrizeRequest(601, PrizeType::Melody, "", -1)), "pid=601&ptype=3&size=&no=&");
  EXPECT_EQ(BodyOf(StartUpRequest()), "model=Desktop&device=android&os_version=33&" + ChecksumField());
  EXPECT_EQ(BodyOf(GetAdStampRequest(AdStampType::Chance, "neon")), "stype=1&mid=neon&" + ChecksumField());
  // The JSON goes out with its braces and quotes as they are; percent-escaping them would change
  // the body that is compared here.
  EXPECT_EQ(BodyOf(ReadAccessNotificationRequest({{3, 7}})), R"(info_id_list={"list":[3,7]}&)" + ChecksumField());
  EXPECT_EQ(BodyOf(FavoriteChangeRequest()), R"(music_id_list={"list":[]}&)" + ChecksumField());
}

TEST_F(Endpoints, ListsAskForChangesOnlyOnceTheyAreCached) {
  // Asking for changes has no effect while nothing is cached: neither body carries a date.
  EXPECT_EQ(BodyOf(MelodyListDownloadRequest(true)), ChecksumField());
  EXPECT_EQ(BodyOf(MelodyExpansionDataRequest(true)), "");

  // An empty song list already counts as cached. Its update time was left unset, so the field is
  // sent with no value, whereas the expansion data sends the day saved with it.
  SaveCacheData::Instance().Save(MelodyListDownloadEntry{.music_pack = std::vector<SubscriptionMelodyMusicPack>()});
  SaveCacheData::Instance().SaveIfNeeded({.update_day = "20240101000000"});
  EXPECT_EQ(BodyOf(MelodyListDownloadRequest(true)), "last_updated=&" + ChecksumField());
  // Passing false asks for the whole list, so the date is left out although the cache is filled.
  EXPECT_EQ(BodyOf(MelodyListDownloadRequest(false)), ChecksumField());
  EXPECT_EQ(BodyOf(MelodyExpansionDataRequest(true)), "update_day=20240101000000&");
  EXPECT_EQ(BodyOf(MelodyExpansionDataRequest(false)), "");
}

TEST_F(Endpoints, EachAttemptEnciphersTheBlockAfreshWithTheChecksumOfTheMoment) {
  // Without its keywords the server refuses the first attempt, which forces a second one with a
  // new checksum.
  server->ForgetKeywords();
  Answer(RegisterScoreRequest("yoiyami", Hard, FullCombo(), 1700000000, 1));
  // The regex matches below hold iterators into these bodies, so this list must stay alive and
  // unchanged until the end of the test.
  const auto requests = server->TakeRequests();
  // An initialisation vector of 16 bytes takes 24 characters in Base64, and the checksum is 64
  // hexadecimal digits.
  const std::regex form("checksum=([0-9a-f]{64})&data=([^&]+)&iv=([^&]{24})&");
  std::smatch refused;
  std::smatch accepted;
  // Request 0 is the refused attempt and request 2 the accepted one; another request lies between
  // them.
  ASSERT_TRUE(std::regex_match(requests.at(0).body, refused, form));
  ASSERT_TRUE(std::regex_match(requests.at(2).body, accepted, form));

  const std::string& checksum = UserInformation::Instance().Checksum();
  EXPECT_EQ(accepted.str(1), checksum);
  // A different vector shows that the block was enciphered again and that the first one was not
  // simply resent.
  EXPECT_NE(accepted.str(3), refused.str(3));
  // The text is compared as a whole, so the order of the keys counts too. The checksum appears
  // both in the plain field and inside the block, and both must be the current one.
  EXPECT_EQ(AES256CBC::Decrypt(AES256CBC::Key::RegisterScore, {accepted[2], accepted[3]}),
            R"({"x_kelmo_user_key":")" + UserInformation::Property()._userKey + R"(","checksum":")" + checksum +
                R"(","music_id":"yoiyami","course":2,"score":1000,"good":2,"possible":3,"ng":4,"combo":5,)"
                R"("barrage":6,"rate":7,"options":8,"timestamp":1700000000,"playcount":1,"crown":2})");
}

TEST_F(Endpoints, TheUserKeyIsSentOnlyOnceThereIsOne) {
  Answer(CheckUpdateRequest());
  // The key is taken out between two otherwise equal requests, so only its absence can explain the
  // missing header.
  const std::string userKey = std::exchange(UserInformation::Property()._userKey, "");
  Answer(CheckUpdateRequest());

  const auto requests = server->TakeRequests();
  EXPECT_EQ(requests.at(0).path, "/apif/fe8a5c202de95d538fe.php");
  EXPECT_THAT(requests.at(0).headers, Contains(Pair("X-KELMO-USER-KEY", userKey)));
  EXPECT_THAT(requests.at(1).headers, Not(Contains(testing::Key("X-KELMO-USER-KEY"))));
  EXPECT_THAT(requests.at(1).headers, Contains(Pair("Content-Type", "application/x-www-form-urlencoded")));
  EXPECT_THAT(requests.at(1).headers, Contains(Pair("X-KELMO-APPLI-NAME", "Kelmo no Vorendal Vane (Android/Android)")));
}

TEST_F(Endpoints, ARefusalWithoutAnEntryReadsAsDefaults) {
  // The injected answer has a code but no entry, so Entry() must hand back default values instead
  // of failing.
  server->Inject({.code = 311});
  const auto consent = Answer(GetAgreementInformationRequest());
  EXPECT_TRUE(consent.IsInvalid() && consent.IsDisableUser());
  EXPECT_FALSE(consent.Entry().ok);

  // A successful answer comes first to make CanGetStamp true; otherwise the false after code 350
  // could just be its starting value.
  Connecter().RequestOrder(GetStampCardRequest(Skippable), GetStampCardResponse::OnSuccess);
  RunQueue();
  EXPECT_TRUE(UserInformation::StampCardProperty().CanGetStamp());
  server->Inject({.code = 350});
  Connecter().RequestOrder(GetStampCardRequest(Skippable), GetStampCardResponse::OnSuccess);
  RunQueue();
  EXPECT_FALSE(UserInformation::StampCardProperty().CanGetStamp());
}

}  // namespace
}  // namespace KELMO_APP
