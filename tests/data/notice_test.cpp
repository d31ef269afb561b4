/*
 * Runs the paged download of notices against a server inside the test. Answer queues replies,
 * which are used up one per request in the order given, so they come before Update. Update drives
 * the coroutine frame by frame and returns the bodies of the requests, from which the tests read
 * the paging.
 */
#include "engine/http/http_client.h"
#include "framework/input/input_layers.h"
#include "framework/scene/root_manager.h"
#include "network/connection/network_connecter.h"
#include "platform/device.h"
#include "server/local_server.h"
#include "tests/data/data_test.h"

namespace KELMO_APP {
namespace {

class NoticeTest : public DataTest {
 protected:
  NoticeTest() {
    // The server is a member, so it is already running when this body asks for its port.
    App::Get<HttpClient>().SetHostAlias("kelmo.localhost", _server.Port());
    App::Root().Add<CanvasGroupRegistersWatcher>();
    App::Root().AddChild("Root").SetActive(false).Add<RootManager>();  // Asleep, so that it builds no scene.
    NetworkConnecter::Build(App::Root().AddChild("Connecter"));
  }

  static NoticeProperty& Notices() { return UserInformation::NoticeProperty(); }
  static std::size_t Count() { return Notices().GetNotices(NoticeType::Notice).size(); }

  /// Makes the server answer the next request with one notice, or none, and these figures.
  void Answer(int offset, int limit, int total, bool hasNotice = true) {
    _server.Inject({.target = "notice_list",
                    .body = fmt::format(R"({{"code":"0","entry":{{"infos":[{}],"offset":{},"limit":{},"total":{}}}}})",
                                        hasNotice ? "{}" : "", offset, limit, total)});
  }

  /// Runs an update to its end, and gives the forms that it sent.
  std::vector<std::string> Update() {
    const Handle update = App::Root().Start(Notices().UpdateNoticeAsync());
    // Steps of zero seconds run the coroutine without moving the clock, so the tests can measure
    // the five minutes exactly. The limit of 100 frames turns an update that hangs into a failure.
    for (int frame = 0; frame < 100 && update.IsRunning(); ++frame) {
      App::Get<HttpClient>().WaitForTransfers();
      Pass(0);
    }
    EXPECT_FALSE(update.IsRunning());
    std::vector<std::string> forms;
    // Taking the requests also clears them, so each call returns its own.
    for (const auto& request : _server.TakeRequests()) forms.push_back(request.body);
    return forms;
  }

 private:
  // The data folder comes from File, which works here because the base class and its scratch
  // folder are built before this member.
  server::LocalServer _server{
      {.dataFolder = File("server"), .settingsFile = "config/local.json", .contentFolder = ContentRoot() / "server"}};
};

TEST_F(NoticeTest, FetchesEveryPageAndKeepsThemFiveMinutes) {
  // The total of 45 makes pages of 20, 20 and 5; the last request asks for what is left, 45 - 40.
  Answer(0, 20, 45);
  Answer(20, 20, 45);
  Answer(40, 5, 45);
  EXPECT_THAT(Update(), ElementsAre("info_type=1&offset=0&limit=20&", "info_type=1&offset=20&limit=20&",
                                    "info_type=1&offset=40&limit=5&"));
  EXPECT_EQ(Count(), 3);

  Pass(299);
  EXPECT_THAT(Update(), IsEmpty());
  Pass(1);
  EXPECT_TRUE(Notices().IsUpdate());
}

TEST_F(NoticeTest, AnEmptyListIsFetchedInOneRequestAndAgainAtOnce) {
  Answer(0, 20, 0, false);
  EXPECT_EQ(Update().size(), 1);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Notices().LastDate(), StringAndDateConverter::Convert(AbsoluteTimer::GetCurrentTime()));
  // An empty list is not kept for five minutes, so a request goes out again although no time has
  // passed.
  EXPECT_EQ(Update().size(), 1);
}

TEST_F(NoticeTest, AnEmptyPageBeforeTheEndDoesNotStopThePaging) {
  // The next offset follows from the page's offset and limit, not from the notices received, so an
  // empty first page still leads to 20 and 40.
  Answer(0, 20, 45, false);
  Answer(20, 20, 45);
  Answer(40, 5, 45);
  EXPECT_THAT(Update(), ElementsAre("info_type=1&offset=0&limit=20&", "info_type=1&offset=20&limit=20&",
                                    "info_type=1&offset=40&limit=5&"));
  EXPECT_EQ(Count(), 2);
  EXPECT_FALSE(Notices().IsUpdate());
}

TEST_F(NoticeTest, KeepsItsListWhenThePagesStallOrDoNotCome) {
  Notices().SetNotice(std::vector<InformationData>(7));
  // Makes the seven notices old enough to be fetched again; otherwise Update would send nothing.
  Pass(300);
  Answer(0, 20, 45);
  // The second page claims offset 0 again. Without progress the update has to give up, or it would
  // ask forever.
  Answer(0, 20, 45);
  EXPECT_EQ(Update().size(), 2);

  platform::Device::Current().SetReachable(false);
  Update();
  EXPECT_EQ(Count(), 7);
  // A failed update does not count as a fresh one, so the next call tries again.
  EXPECT_TRUE(Notices().IsUpdate());
}

}  // namespace
}  // namespace KELMO_APP
