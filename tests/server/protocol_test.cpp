/*
 * Covers what lies beneath the individual endpoints: sealing and checksums, how form values are
 * read, which codes answer bad or unauthorised requests, and how files and web pages are served.
 * It also exercises the server's own controls for tests, which inject faults, move the clock and
 * record requests. Most checks go through the fixture's running server; a few start another one or
 * use the Cipher directly. Faults are used up by the requests that match them, so the order of
 * requests within a test matters.
 */
#include <fmt/format.h>

#include <fstream>
#include <future>
#include <regex>
#include <thread>

#include "server/endpoints/endpoints.h"
#include "tests/server/server_fixture.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

using Protocol = ServerFixture;
using Controls = ServerFixture;
using Files = ServerFixture;

TEST_F(Protocol, AnswersTheTimeInUtcPlusNineWithTheCodeAsText) {
  EXPECT_EQ(Exchange("POST", "/apif/7009d507284e8afbad0.php").body,
            R"({"code":"0","error_message":"","entry":{"datetime":"20241230120000"}})");
}

TEST_F(Protocol, CipherAgreesWithTheOpensslCommand) {
  Json settings = Json::parse(std::ifstream("config/local.json"));
  // A known key for both purposes makes the sealed text and the checksum below reproducible
  // outside this program.
  settings["cipher"]["subscription"] = settings["cipher"]["checksum_key"] =
      "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
  std::ofstream(_folder / "settings.json") << settings;

  const Cipher cipher(_folder / "settings.json");
  EXPECT_EQ(
      cipher.Open(Purpose::Subscription, {"J78efBXxdYgsXsShKhH9dqrKyT6QWURYq8poayNupNE=", "AAECAwQFBgcICQoLDA0ODw=="}),
      R"({"mid":"太鼓"})");
  EXPECT_EQ(cipher.Checksum("keyword"), "240f74db55e9a3c6e4c8132a14c4fe0a695ab3012fb3d0a0436c07b57cd87467");
}

TEST_F(Protocol, TakesFormValuesAsTheyStand) {
  // Nothing is decoded on the way: the plus must not become a space, nor %41 a letter. The quote
  // and dashes must be stored as plain text.
  const std::string name = "a+%41='); --";
  Entry("nickname_change", {{"nickname", name}});
  EXPECT_EQ(Entry("user_information")["nickname"], name);
}

TEST_F(Protocol, MalformedRequestsGetCode100) {
  // Each form ends with an ampersand because the checksum is appended to it; a correct one, so
  // that only the form itself can be at fault.
  const std::pair<std::string, std::string> requests[] = {
      {"notice_list", "info_type=1&offset=0&"},
      {"notice_list", "info_type=1&offset=-1&limit=20&"},
      {"notice_list", "info_type=1&offset=0&limit=99999999999&"},
      {"notice_list", "info_type=1x&offset=0&limit=20&"},
      {"score_ranking", "yyyymm=202413&music_id=neon&course=0&"},
      {"score_ranking", "yyyymm=202412&music_id=neon&course=5&"},
      {"nickname_change", "nickname=\xff\xfe&"},
      {"nickname_change", "nickname&"},
      {"read_notices", R"(info_id_list={"list":["1"]}&)"},
      {"read_notices", R"(info_id_list={"list":[1.5]}&)"},
      {"read_notices", "info_id_list={&"},
      {"read_notices", "info_id_list=" + std::string(100000, '[') + "&"},
      {"register_score", "data=&iv=&"},
      {"register_score", "data=!!!&iv=AAECAwQFBgcICQoLDA0ODw==&"},
      {"register_score", "data=AAECAwQFBgcICQoLDA0ODw==&iv=AAAA&"},
      {"register_score", "data=AAECAwQFBgcICQoLDA0ODw==&iv=AAECAwQFBgcICQoLDA0ODw==&"},
      {"agreement_url", "callback_url=javascript:alert(1)&"},
  };
  for (const auto& [endpoint, form] : requests) {
    // The message shows only the first 80 characters, as one of the forms is 100000 brackets long.
    EXPECT_EQ(J(Post(endpoint, form + "checksum=" + _checksum + "&").body)["code"], "100") << form.substr(0, 80);
  }
}

TEST_F(Protocol, EveryEndpointAnswersARequestWithoutFieldsWithSuccessOrCode100) {
  // The count is fixed, so adding or removing an endpoint means changing this line too.
  ASSERT_EQ(Endpoints().size(), 57U);
  for (const Endpoint& endpoint : Endpoints()) {
    // This one answers 310 until consent is given, which is neither of the two allowed codes.
    if (endpoint.name == "agreement_information") continue;
    EXPECT_THAT(CodeOf(endpoint.name), testing::AnyOf(0, 100)) << endpoint.name;
  }
}

TEST_F(Protocol, AnyIssuedKeywordIsValidUntilForgotten) {
  const std::string first = _checksum;
  FetchKeyword();
  // Going back to the older keyword shows that fetching a new one does not cancel it.
  _checksum = first;
  EXPECT_EQ(CodeOf("login_bonus"), 0);
  _server->ForgetKeywords();
  // Code 101 tells the client to fetch a keyword again, which is all it takes to carry on.
  EXPECT_EQ(CodeOf("login_bonus"), 101);
  FetchKeyword();
  EXPECT_EQ(CodeOf("login_bonus"), 0);
}

TEST_F(Protocol, ABlockMustSpeakForItsSender) {
  // A key that is not the sender's gives 102, while a checksum that was never issued gives 101.
  EXPECT_EQ(CodeOf("take_over_setting", {{"passcode", ""}, {"x_kelmo_user_key", "other"}}), 102);
  EXPECT_EQ(CodeOf("take_over_setting", {{"passcode", ""}, {"checksum", "stale"}}), 101);
}

TEST_F(Protocol, CodesForAMissingKeyAndADeletedAccount) {
  const struct {
    const char* endpoint;
    int withoutKey;
    int deleted;
  } cases[] = {{"server_time", 0, 0},     {"check_update", 0, 0},       {"stamp_card", 0, 0},
               {"notice_list", 0, 0},     {"unread_notices", 102, 0},   {"read_notices", 102, 0},
               {"login_bonus", 102, 988}, {"user_information", 0, 988}, {"song_data", 102, 988}};
  // One set of fields serves every endpoint in the table, so a missing field cannot be the cause
  // of a code.
  const Json fields = {{"info_type", 0}, {"offset", 0}, {"limit", 20}, {"info_id_list", R"({"list":[2]})"}};

  // The account is deleted first and the key dropped only afterwards, so the first loop still
  // sends the key of a deleted player.
  ASSERT_TRUE(_server->DeleteAccount(_number));
  for (const auto& each : cases) EXPECT_EQ(CodeOf(each.endpoint, fields), each.deleted) << each.endpoint;
  _userKey.clear();
  for (const auto& each : cases) EXPECT_EQ(CodeOf(each.endpoint, fields), each.withoutKey) << each.endpoint;
  EXPECT_EQ(Entry("user_information")["kelmo_no"], "");
}

TEST_F(Protocol, StartingNamesWhatIsWrong) {
  // The outer function copies the options into a callable, because ThrowsMessage has to make the
  // call itself.
  const auto start = [](const Options& options) { return [options] { const LocalServer server(options); }; };
  Options options = _options;
  // The fixture's server already listens on this port.
  options.port = _server->Port();
  EXPECT_THAT(start(options), ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen")));

  // The free port is restored, or the clash above would hide the error in the data.
  options = _options;
  options.fixedDataFolder = _folder / "data";
  std::filesystem::copy("server/data", options.fixedDataFolder, std::filesystem::copy_options::recursive);
  Json event = Json::parse(std::ifstream("server/data/events/yatai.json"));
  // Index 3 is stage 4; leading it back to stage 1 makes a loop, which the error must name by file
  // and stage.
  event["difficulties"][0][3]["next"] = {1};
  std::ofstream(options.fixedDataFolder / "events/yatai.json") << event;
  EXPECT_THAT(start(options), ThrowsMessage<std::runtime_error>(HasSubstr("yatai.json: stage 4")));
}

TEST_F(Controls, AFaultSpoilsOnlyItsTargetAndOnlySoOften) {
  _server->Inject({.target = "login_bonus", .count = 2, .code = 999});
  _server->Inject({.target = "/songs/", .status = 500});
  // This empties the record, so that the requests counted below start from here.
  _server->TakeRequests();

  EXPECT_EQ(CodeOf("server_time"), 0);
  EXPECT_EQ(CodeOf("login_bonus"), 999);
  EXPECT_EQ(CodeOf("login_bonus"), 999);
  // The two spoilt requests did not give the bonus, so this is still the first of the day.
  EXPECT_EQ(Entry("login_bonus")["already_get"], 0);
  EXPECT_EQ(Get("/songs/neon.cpk").status, 500);
  // Without a count the fault strikes once, so the second fetch succeeds.
  EXPECT_EQ(Get("/songs/neon.cpk").status, 200);
  // A wrong target is refused at once, where otherwise the fault would simply never strike.
  EXPECT_THROW(_server->Inject({.target = "misspelt"}), std::runtime_error);

  const auto requests = _server->TakeRequests();
  // One for the time, three for the bonus and two for the song, in the order they were sent.
  ASSERT_EQ(requests.size(), 6U);
  EXPECT_EQ(requests[1].name, "login_bonus");
  EXPECT_EQ(requests[1].body, "checksum=" + _checksum + "&");
  EXPECT_EQ(requests[5].name, "/songs/neon.cpk");
}

TEST_F(Controls, ACutAnswerIsShortThoughItsWorkIsDone) {
  // With no target, the fault falls on whichever request comes next.
  _server->Inject({.cut = true});
  const HttpReply reply = Post("login_bonus", "checksum=" + _checksum + "&");
  // The full length is announced but only half is sent, as when a connection breaks off.
  EXPECT_EQ(reply.body.size(), reply.announcedLength / 2);
  // The bonus was booked before the answer was cut, so asking again finds it already given.
  EXPECT_EQ(Entry("login_bonus")["already_get"], 1);
}

TEST_F(Controls, ADelayHoldsUpNeitherOtherRequestsNorTheStop) {
  _server->Inject({.target = "check_update", .delay = std::chrono::hours(1)});
  _server->TakeRequests();
  // The delayed request needs its own thread; the loop below then waits until the server has
  // recorded its arrival.
  auto delayed = std::async(std::launch::async, [this] { return CodeOf("check_update"); });
  while (_server->TakeRequests().empty()) std::this_thread::yield();

  EXPECT_EQ(CodeOf("server_time"), 0);
  EXPECT_EQ(delayed.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  // Stopping the server must release the waiting request with a proper answer, not sit out the
  // hour.
  _server.reset();
  EXPECT_EQ(delayed.get(), 0);
}

TEST_F(Controls, MoveTheClockAndAskForAnUpdate) {
  _server->SetClock(StartTime + Day);
  _server->MoveClock(std::chrono::hours(12));
  _server->SetUpdateFlag(UpdateFlag::Required);
  // Noon on 30 December plus a day and 12 hours is midnight on 1 January.
  EXPECT_EQ(Entry("server_time")["datetime"], "20250101000000");
  EXPECT_EQ(Entry("check_update")["update_flag"], 2);
}

TEST_F(Files, NothingOutsideTheContentFolderIsServed) {
  // Climbing out is tried plainly, percent-encoded and by absolute path; a folder and a missing
  // song get the same 404.
  for (const std::string& path :
       {std::string("/../server/accounts.sqlite"), std::string("/songs/%2e%2e/%2e%2e/server/accounts.sqlite"),
        "/" + (_options.dataFolder / "accounts.sqlite").string(), std::string("/songs/"),
        std::string("/songs/x.cpk")}) {
    EXPECT_EQ(Get(path).status, 404) << path;
  }
}

TEST_F(Files, EveryPageThatTheGameOrAnotherPageLinksToIsComplete) {
  std::vector<std::string> paths = {"/web/others/maintenance/3/index.html",
                                    "/web/others/dealing/3/android/index.html",
                                    "/web/others/event/8/yatai/prizelist/index.html",
                                    "/web/others/event/8/tsukimi2/description/index.html",
                                    "/web/privacy/?lang=jp",
                                    "/web/privacy/global_cnsnt",
                                    "/web/privacy/kelmo-adjp",
                                    "/web/information/kelmo/1",
                                    "/web/information/kelmo/1/bugreport.html",
                                    "/web/information/kelmo/1/infoQA.html"};
  const Json addresses = Json::parse(std::ifstream("config/local.json"))["addresses"];
  for (const char* name : {"faq", "license", "terms", "delete_user", "store", "sister_app", "successor_app"}) {
    // The configured addresses begin with a placeholder for the server, which is cut off to leave
    // the path.
    paths.push_back(addresses.at(name).get<std::string>().substr(std::string_view("{server}").size()));
  }

  // A host in front is skipped, so the captured part begins at the path and is fetched from the
  // server under test.
  const std::regex link(R"re((?:href|src)="(?:http://[^/]+)?(/[^"]+)")re");
  for (const std::string& path : paths) {
    const std::string page = Get(path).body;
    // Double braces left in a page would be a template field that was never filled in.
    EXPECT_THAT(page, testing::AllOf(HasSubstr("<style>"), Not(HasSubstr("{{")))) << path;
    for (std::sregex_iterator match(page.begin(), page.end(), link), end; match != end; ++match) {
      EXPECT_EQ(Get((*match)[1]).status, 200) << (*match)[1] << " in " << path;
    }
  }
  // The prize's name contains angle brackets, which must reach the page escaped.
  EXPECT_THAT(Get(paths[2]).body, HasSubstr("景品&lt;102&gt;"));
}

}  // namespace
}  // namespace server
