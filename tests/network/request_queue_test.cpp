/*
 * Runs queued requests against the local server and checks three things: what the player sees,
 * which callbacks ran and what reached the server. A typical test injects a fault, orders
 * requests, starts the run and answers the dialog by the label of its button. Order notes its
 * callbacks in answers, while Requests empties the server's log, so a second call shows only what
 * came in between. The SilentQueue tests at the end cover requests sent through
 * NetworkAsyncConnector, which show the player nothing.
 */
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "engine/http/http_client.h"
#include "framework/dialog/dialog_handler.h"
#include "framework/scene/root_manager.h"
#include "framework/time/absolute_timer.h"
#include "network/api/event/event_requests.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/connection/network_async_connector.h"
#include "network/connection/network_constant.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "tests/network/network_fixture.h"

namespace KELMO_APP {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* GeneralError = "再度通信します";
constexpr const char* CannotConnect = "通信環境の良い場所に移動するか";

void SetOnline(bool isOnline) { platform::Device::Current().SetReachable(isOnline); }

using RequestQueue = NetworkFixture;

TEST_F(RequestQueue, SendsInOrderWithInputLockedAndTakesWhatCallbacksAdd) {
  // The callback adds its request while the queue is running, so that one must land behind
  // "second". It notes no name of its own, which is why answers holds two entries for three
  // requests.
  Connecter().RequestOrder(CheckUpdateRequest(), [this](auto) { Order(GetEventListRequest(), "added"); });
  Order(GetUserInformationRequest(), "second");
  Connecter().StartConnect();
  // Input is locked as soon as StartConnect returns, before a frame has run: even the scene's own
  // button is gone.
  EXPECT_THAT(Choices(), IsEmpty());
  // This calls StartConnect again on a run already under way. The list below shows that nothing is
  // sent twice because of it.
  RunQueue();

  EXPECT_THAT(Requests(), ElementsAre("check_update", "user_information", "event_list"));
  EXPECT_THAT(answers, ElementsAre("second", "added"));
  EXPECT_TRUE(IsInputFree());
}

TEST_F(RequestQueue, EachFailureShowsItsDialogAndLeavesInputFree) {
  struct Case {
    server::Fault fault;
    std::string text;
    std::vector<std::string> choices;
    std::string exit;
    // How many requests the server must see. The row with status 204 expects 4 and injects its
    // fault 4 times, so that each send meets it. The other rows expect 1: their request is not
    // repeated unless the player asks for it.
    int sends = 1;
  };
  const Case cases[] = {
      {{.status = 500}, CannotConnect, {"リトライ", "タイトル"}, "タイトル"},
      {{.cut = true}, CannotConnect, {"リトライ", "タイトル"}, "タイトル"},
      {{.count = 4, .status = 204}, GeneralError, {"リトライ", "タイトル"}, "タイトル", 4},
      {{.code = 900}, GeneralError, {"リトライ", "タイトル"}, "タイトル"},
      {{.code = 300}, GeneralError, {"リトライ", "タイトル"}, "タイトル"},
      {{.body = "<html>"}, GeneralError, {"ＯＫ"}, "ＯＫ"},
      {{.body = R"({"entry":{}})"}, GeneralError, {"ＯＫ"}, "ＯＫ"},
      {{.body = R"({"code":"0x"})"}, GeneralError, {"ＯＫ"}, "ＯＫ"},
      {{.code = 999}, "メンテナンス中", {"タイトル", "お知らせ"}, "タイトル"},
      {{.code = 988}, "アカウント情報が削除されました。", {"タイトルへ"}, "タイトルへ"},
  };
  for (const Case& failure : cases) {
    // The pointer difference is the row's index, which names the failing row in the output.
    SCOPED_TRACE(&failure - cases);
    server->Inject(failure.fault);
    Order(CheckUpdateRequest(), "failing");
    Order(GetUserInformationRequest(), "behind it");
    Connecter().StartConnect();
    WaitDialog(failure.text);
    EXPECT_EQ(Choices(), failure.choices);
    Tap(failure.exit);

    EXPECT_TRUE(IsInputFree());
    // Leaving by the dialog rebuilds StartUp exactly once. The exchange sets the counter back to 0
    // for the next row.
    EXPECT_EQ(std::exchange(startUpsBuilt, 0), 1);
    EXPECT_THAT(Requests(), SizeIs(failure.sends));
    // Neither callback may run, not even that of the healthy request behind the failing one. A
    // leftover order would also spoil the next row.
    EXPECT_THAT(answers, IsEmpty());
  }
}

TEST_F(RequestQueue, ATimeOutCanBeRetriedWithTheRestOfTheQueue) {
  server->Inject({.delay = 1h});
  Order(CheckUpdateRequest(), "first");
  Order(GetUserInformationRequest(), "second");
  Connecter().StartConnect();
  while (server->TakeRequests().empty()) App::Get<HttpClient>().WaitForTransfers(0ms);

  // Without patience, Frames no longer waits for the delayed transfer, so virtual time runs ahead
  // of it. After 29 * 60 = 1740 frames only the progress text shows, and 120 frames later the
  // dialog is up, so the time limit must fall between frames 1740 and 1860.
  const auto usualPatience = std::exchange(patience, 0ms);
  Frames(29 * 60);
  EXPECT_TRUE(drive::IsTextVisible("通信中"));
  EXPECT_FALSE(drive::IsTextVisible(CannotConnect));
  Frames(2 * 60);
  EXPECT_TRUE(drive::IsTextVisible(CannotConnect));
  // The retry needs real answers again, so patience must be back before the tap.
  patience = usualPatience;
  Tap("リトライ");

  EXPECT_TRUE(IsInputFree());
  EXPECT_THAT(answers, ElementsAre("first", "second"));
}

TEST_F(RequestQueue, AnEndpointsOwnCodesReachItsCallerButTheCommonOnesNever) {
  server->Inject({.code = 310});
  EXPECT_EQ(Answer(GetEventListRequest()).Code(), 310);

  // Code 310 went through to the caller, but this one is held back: the dialog opens and the
  // callback stays uncalled until the back key has dismissed it.
  server->Inject({.code = 102});
  Order(GetEventListRequest(), "events");
  Connecter().StartConnect();
  WaitDialog(GeneralError);
  EXPECT_THAT(answers, IsEmpty());
  PressBackKey();
  EXPECT_THAT(answers, ElementsAre("events"));
}

TEST_F(RequestQueue, FavouritesCountAsUploadedOnlyWhenTheServerTookThem) {
  auto& favorites = UserInformation::FavoriteMelodyProperty();
  favorites.AddFavorite("yoiyami");
  // The refused round must come first, because it checks the mark that a successful upload clears.
  // Code 0 stands for a round without a fault.
  for (const int code : {300, 0}) {
    if (code != 0) server->Inject({.code = code});
    Connecter().RequestOrder(FavoriteChangeRequest(), FavoriteChangeResponse::OnSuccess);
    RunQueue();
    EXPECT_EQ(favorites.IsUpdate(), code != 0) << code;
  }
}

TEST_F(RequestQueue, AForgottenKeywordIsFetchedAgainWithoutADialog) {
  for (int round = 0; round < 5; ++round) {
    // The server forgets its keywords only when this callback runs, which is just before the score
    // behind it is sent.
    Connecter().RequestOrder(CheckUpdateRequest(), [this](auto) { server->ForgetKeywords(); });
    Order(SendScoreRequest("yoiyami", 1000, MelodyDifficulty::Easy), "score");
  }
  RunQueue();

  EXPECT_THAT(answers, SizeIs(5));
  const auto requests = server->TakeRequests();
  // Each round takes four requests: check_update, a refused send_score, checksum_keyword and
  // send_score again. Five rounds make 20, and indices 2 and 3 are the recovery in the first
  // round.
  ASSERT_THAT(requests, SizeIs(20));
  EXPECT_EQ(requests[2].name, "checksum_keyword");
  EXPECT_EQ(requests[3].name, "send_score");
}

TEST_F(RequestQueue, GivesUpAfterThreeKeywords) {
  for (const std::string refusing : {"login_bonus", ""}) {
    // In the round that names login_bonus, the count of 4 covers the first send and one more after
    // each of the three keywords.
    server->Inject({.target = refusing, .count = 4, .code = 101});
    Order(LoginBonusRequest(OfflineStatus::Permission), "bonus");
    Connecter().StartConnect();
    WaitDialog(GeneralError);
    EXPECT_THAT(Requests(), Contains("checksum_keyword").Times(3));
    Tap("タイトル");
    EXPECT_TRUE(IsInputFree());
  }
}

TEST_F(RequestQueue, AThrowingCallbackKeepsItsRequestForTheRetry) {
  int calls = 0;
  Connecter().RequestOrder(CheckUpdateRequest(), [&](auto) {
    // Only the first call throws. The retry then calls the same callback again, so whatever a
    // callback does before it throws must bear repeating.
    if (++calls == 1) throw std::runtime_error("expected by the test");
  });
  Connecter().StartConnect();
  WaitDialog(GeneralError);
  Tap("リトライ");

  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(IsInputFree());
}

TEST_F(RequestQueue, ALineBreakInTheUserKeyIsNeverSent) {
  // In an HTTP header a line break ends the field, and the rest would be read as a field of its
  // own. The request must fail before it leaves, so the server's log stays empty.
  UserInformation::Property()._userKey += "\r\nX-Other: 1";
  Order(CheckUpdateRequest(), "update");
  Connecter().StartConnect();
  WaitDialog(GeneralError);
  EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(RequestQueue, OfflineEachRequestGoesItsOwnWayAndTheReturnCatchesUpFirst) {
  SetOnline(false);
  Order(CheckUpdateRequest(), "update");
  // The third argument is the action for being offline. It runs in place of the callback, so no
  // "scores skipped" is noted, whereas the update's callback gets a null answer.
  Order(GetHighScoreRequest(), "scores", [this] { answers.push_back("scores given up"); });
  Order(NicknameChangeRequest("たぬき"), "name");
  Connecter().StartConnect();

  WaitDialog("通信環境をご確認ください。");
  EXPECT_THAT(drive::VisibleTexts(), Contains(NetworkConstant::NetworkErrorMessage));
  EXPECT_THAT(Choices(), ElementsAre("とじる"));
  Tap("とじる");
  WaitDialog("名前を変更できませんでした。");
  EXPECT_THAT(Choices(), ElementsAre("リトライ", "もどる"));
  // Still offline, so the retry only brings the same question back.
  Tap("リトライ");
  WaitDialog("名前を変更できませんでした。");
  SetOnline(true);
  Tap("リトライ");

  EXPECT_TRUE(IsInputFree());
  EXPECT_THAT(answers, ElementsAre("update skipped", "scores given up", "name"));
  // Only nickname_change was ordered here. The four requests before it are sent by the app itself
  // once the connection is back, ahead of the waiting one. The update and the scores were settled
  // offline and are not sent later.
  EXPECT_THAT(Requests(),
              ElementsAre("server_time", "checksum_keyword", "start_up", "user_information", "nickname_change"));
}

TEST_F(RequestQueue, AResetRunsLateAnswerNeverMeetsTheNextQueue) {
  Order(CheckUpdateRequest(), "old");
  Connecter().StartConnect();
  // Lets the transfer finish without stepping a frame, so the answer is there but not yet handed
  // on when the error transition begins.
  App::Get<HttpClient>().WaitForTransfers(patience);
  RootManager::Instance().ErrorSceneTransition();
  // Ordered during the transition, this request is dropped with the old queue, as the final list
  // of answers shows.
  Order(GetEventListRequest(), "during the error");
  EXPECT_TRUE(IsInputFree());

  Order(GetUserInformationRequest(), "new");
  RunQueue();
  EXPECT_THAT(answers, ElementsAre("new"));
}

TEST_F(RequestQueue, ACallbackCanEndItsRunAndStartAnother) {
  for (const auto end :
       {&NetworkConnecter::Disconnect, &NetworkConnecter::ForceDisconnect, &NetworkConnecter::ForceReset}) {
    Connecter().RequestOrder(CheckUpdateRequest(), [this, end](auto) {
      (Connecter().*end)();
      // The order comes after the run has been ended, or it would be thrown away together with
      // "dropped".
      Order(GetEventListRequest(), "next");
      Connecter().StartConnect();
    });
    Order(GetUserInformationRequest(), "dropped");
    RunQueue();

    EXPECT_THAT(Requests(), ElementsAre("check_update", "event_list"));
    // The exchange empties answers for the next of the three ways to end a run.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("next"));
    EXPECT_TRUE(IsInputFree());
  }
}

TEST_F(RequestQueue, ADialogOpenedByACallbackTakesInputAfterTheRun) {
  Connecter().RequestOrder(CheckUpdateRequest(), [](auto) { DialogHandler::ShowOKDialog("できました"); });
  RunQueue();
  // The dialog opens while the run still locks input, and must become tappable once the run lets
  // go.
  WaitDialog("できました");
  Tap("ＯＫ");
  EXPECT_TRUE(IsInputFree());
}

TEST_F(RequestQueue, ADeletedAccountIsQuietAtStartUpAndCanBeWipedAtTheTitle) {
  const std::string number = UserInformation::KelmoNumber();
  // Puts the save file on disk, so that its absence at the end proves that the wipe removed it.
  SaveData::Instance().Save();
  server->DeleteAccount(number);

  Connecter().SetIgnoreUserDeletion(true);
  Order(GetUserInformationRequest(), "user");
  Order(CheckUpdateRequest(), "update");
  RunQueue();
  // The run ends without a dialog, and the update queued behind the refused request is dropped
  // too.
  EXPECT_THAT(answers, IsEmpty());

  Connecter().SetIgnoreUserDeletion(false);
  GoTo(SceneCategory::Title);
  Order(GetUserInformationRequest(), "user");
  Connecter().StartConnect();
  WaitDialog("ケルモ番：" + number);
  Tap("初期化");

  EXPECT_TRUE(IsInputFree());
  EXPECT_FALSE(UserInformation::Property().IsUserKeyExist());
  EXPECT_FALSE(std::filesystem::exists(SaveData::SaveFilePath()));
}

TEST_F(RequestQueue, TheMaintenancePageHandsOutsideLinksToTheBrowser) {
  server->Inject({.code = 999});
  Order(CheckUpdateRequest(), "update");
  Connecter().StartConnect();
  WaitDialog("メンテナンス中");
  Tap("お知らせ");
  WaitDialog("メンテナンスのお知らせ");
  Tap("サポートサイト");
  WaitDialog("ブラウザを起動します。");
  Tap("はい");
  EXPECT_THAT(platform::Browser::Current().Opened(), ElementsAre(testing::EndsWith("/web/support/index.html")));

  // The page stays open behind the browser prompt and has to be closed before StartUp is rebuilt,
  // which happens once.
  WaitDialog("メンテナンスのお知らせ");
  Tap("とじる");
  EXPECT_TRUE(IsInputFree());
  EXPECT_EQ(startUpsBuilt, 1);
}

TEST_F(RequestQueue, AMaintenancePageThatFailsToLoadCanStillBeClosed) {
  server->Inject({.code = 999});
  Order(CheckUpdateRequest(), "update");
  Connecter().StartConnect();
  WaitDialog("メンテナンス中");
  // Goes offline only after the maintenance answer has arrived, so that it is the page that fails
  // and not the request.
  SetOnline(false);
  Tap("お知らせ");
  Tap("とじる");
  EXPECT_TRUE(IsInputFree());
}

TEST_F(RequestQueue, AfterTheServiceEndThePlayerIsToldOnceAndNothingIsSent) {
  // Set after the constructor has registered the player, since nothing is sent once this moment
  // has passed.
  platform::Settings::Current().serviceEnd = "20200101000000";
  EXPECT_TRUE(NetworkConnecter::CanOfflineProcess());
  Order(CheckUpdateRequest(), "update");
  Connecter().StartConnect();
  WaitDialog("長らくのご利用");
  Tap("ＯＫ");
  EXPECT_TRUE(IsInputFree());

  Order(CheckUpdateRequest(), "update");
  Connecter().StartConnect();
  EXPECT_TRUE(IsInputFree());
  // True before the player was told and false afterwards. The second run above opened no dialog,
  // or the input would not have been free.
  EXPECT_FALSE(NetworkConnecter::CanOfflineProcess());
  EXPECT_THAT(Requests(), IsEmpty());
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(RequestQueue, AFailedTimeAnswerLeavesTheClockAlone) {
  server->Inject({.code = 900});
  Order(ServerTimeRequest(false), "time");
  Connecter().StartConnect();
  WaitDialog(GeneralError);
  // The constructor has already set the clock from a good answer. Ten minutes of tolerance cover
  // the frames run since, but not a clock overwritten by the failed one.
  EXPECT_NEAR(AbsoluteTimer::GetCurrentUnixTime(), server->Now(), 600);
}

class SilentQueue : public NetworkFixture {
 protected:
  void SendBoth() {
    StartUpRequest::SendAsync();
    FavoriteChangeRequest::SendAsync();
    // Unlike the queue, sending this way leaves the scene's button tappable.
    EXPECT_THAT(Choices(), SizeIs(1));
    RunUntil([] { return !NetworkAsyncConnector::Instance().IsConnecting(); });
  }
};

TEST_F(SilentQueue, OnlyASuccessCountsAsSentAndNoFailureShows) {
  auto& favorites = UserInformation::FavoriteMelodyProperty();
  favorites.AddFavorite("yoiyami");
  const auto never = StartUpResponse::ConnectTime();
  // The number counts the sends of both requests together. A plain 500 or an unreadable body ends
  // the batch at the first send, while an empty 204 is tried 4 times. Each count equals its number
  // of sends, so no fault is left over for the next row.
  const std::pair<server::Fault, int> failures[] = {{{.count = 2, .code = 101}, 2},
                                                    {{.count = 2, .code = 999}, 2},
                                                    {{.status = 500}, 1},
                                                    {{.count = 4, .status = 204}, 4},
                                                    {{.body = "?"}, 1}};
  for (const auto& [fault, sends] : failures) {
    server->Inject(fault);
    SendBoth();
    EXPECT_THAT(Requests(), SizeIs(sends));
    EXPECT_TRUE(favorites.IsUpdate());
    EXPECT_EQ(StartUpResponse::ConnectTime(), never);
    EXPECT_TRUE(IsInputFree());
  }

  SetOnline(false);
  SendBoth();
  EXPECT_TRUE(favorites.IsUpdate());

  SetOnline(true);
  SendBoth();
  // Just one pair arrives, so the five failed batches and the offline one left nothing waiting to
  // be sent.
  EXPECT_THAT(Requests(), ElementsAre("start_up", "favorite_change"));
  EXPECT_FALSE(favorites.IsUpdate());
  EXPECT_GT(StartUpResponse::ConnectTime(), never);
}

}  // namespace
}  // namespace KELMO_APP
