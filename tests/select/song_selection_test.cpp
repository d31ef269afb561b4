/*
 * Drives the song selection scene as a player would, with taps, drags, wheel notches and keys, and
 * checks the centred song, the sounds, the dialogs and the requests sent. A test first prepares
 * the user data and installed songs, then enters the scene, since the entry decides on the
 * starting song, the notices and what is sent. After an input that moves the list, Settle has to
 * run before the centre or the preview is checked. The audio history and the request log are used
 * up by reading, so a read also marks the start of the next observation.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "content/folders/download_content_constant.h"
#include "content/song/melody_cpk_checker.h"
#include "data/event/user_event_information.h"
#include "data/save/save_cache_data.h"
#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "engine/input/wheel.h"
#include "framework/time/absolute_timer.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "select/scene/melody_select_scene_material.h"
#include "select/scroll/melody_panels_scroller.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

constexpr Vec2 ListCenter{720, 403};

struct SongSelection : GameTest {
  /// As on a first visit that has had its announcement: no dialog is in the way.
  void Enter() {
    UserInformation::Property()._isNewApplicationDialog = true;
    UserInformation::Property()._isFirstMelodySelectScene = false;
    Open(SceneCategory::MelodySelectV6);
  }

  void Leave() { Open(SceneCategory::StartUp); }

  // Looked up afresh on each call, because leaving and entering changes the scene. The result is
  // dereferenced, so the scene must be open.
  static MelodyPanelsScroller& List() { return *App::Root().GetInChildren<MelodyPanelsScroller>(); }
  static std::string Center() { return List().GetCenterMelody()->MelodyId; }

  /// Past the window of the quick filters, by when every filter that their taps started has been applied.
  void WaitOutTheQuickFilters() { driver.Seconds(MelodySelectV6SceneMaterial::LimitTime + 0.1); }

  void Settle() {
    // Without these frames a pop-up still open from before the input could end the wait at once.
    driver.Frames(3);
    driver.WaitUntil([] { return List().IsPopupOpen() && !List().IsPopupAnimating(); }, "the pop-up", 3);
  }

  static bool IsPreviewing(const std::string& id) { return Audio::Instance().IsSounding(id, id); }
  static bool IsMenuMusicOn() { return Audio::Instance().IsSounding("jingle_setting", "bgm"); }
  // Counting takes the whole history, so a click is counted once and other cues in it are gone for
  // later checks. A bare call serves to reset the count.
  static auto TakeClicks() { return std::ranges::count(Audio::Instance().TakeHistory(), "com/select"); }

  // Takes fractions and negative values: 16.5 gives a time half a day past the sixteenth day, -1
  // gives yesterday. The cast is needed because a double times 24h is a floating-point duration.
  static std::string InDays(double days) {
    return StringAndDateConverter::Convert(AbsoluteTimer::GetCurrentTime() +
                                           std::chrono::duration_cast<TimeSpan>(days * 24h));
  }

  static KelmoMelodyPlayScored Play(const std::string& id) {
    return UserInformation::HiScoreProperty().SetHiScore({.Name = id, .Score = 1230, .IsClear = true}).played;
  }
};

TEST_F(SongSelection, ANewPlayerStartsOnAFreeSongAndHearsOfNewPrizesOnce) {
  UserInformation::ReadAccessProperty().Add({{.pid = 7, .ptype = 6, .prize_title = "はっぴ"}});
  // Opened without Enter, whose flags would keep the dialogs away. Both dialogs close with the
  // same label, so each is first recognised by a control of its own.
  Open(SceneCategory::MelodySelectV6);
  EXPECT_TRUE(SaveCacheData::InitialMelodyCache().IsInitialMelodyId(Center()));

  driver.WaitControl("みにいく");
  driver.Tap("とじる");
  driver.WaitControl("マイページへ");
  EXPECT_TRUE(driver.HasText("はっぴ"));
  driver.Tap("とじる");
  driver.WaitControl("Course_Easy");
  EXPECT_FALSE(UserInformation::ReadAccessProperty().HasPrize());
}

TEST_F(SongSelection, AnExcerptThatCannotBeOpenedDoesNotEndThePreviews) {
  InstallSong("ramune");
  Enter();
  // The direct call provides the excerpt that fails. Nothing of ramune sounds straight after it,
  // yet the ordinary preview still has to start within the limit of the wait.
  App::Root().GetInChildren<MelodySelectSoundPlayer>()->PlayAudition(*List().GetCenterMelody(), {}, {});
  EXPECT_FALSE(IsPreviewing("ramune"));
  driver.WaitUntil([] { return IsPreviewing("ramune"); }, "the preview", 1);
}

TEST_F(SongSelection, ThePreviewFollowsTapsTabsTheWheelAndDrags) {
  for (const char* id : {"ramune", "hanabi", "yoiyami"}) InstallSong(id);
  // hoshizora is not among the installed songs, so the scene opens on it with the menu music
  // instead of a preview.
  UserInformation::Property()._melodyId = "hoshizora";
  Enter();
  EXPECT_EQ(Center(), "hoshizora");
  EXPECT_TRUE(List().IsPopupOpen());
  EXPECT_TRUE(IsMenuMusicOn());
  EXPECT_EQ(TakeClicks(), 0);

  driver.Tap("ラムネ色サマーデイズ");
  Settle();
  EXPECT_TRUE(IsPreviewing("ramune"));
  EXPECT_FALSE(IsMenuMusicOn());
  EXPECT_EQ(TakeClicks(), 1);

  WheelArea::Post(2, ListCenter);
  Settle();
  EXPECT_TRUE(IsPreviewing("hanabi"));
  EXPECT_FALSE(IsPreviewing("ramune"));
  EXPECT_EQ(driver.WaitControl("Tab.アニメ").label, "アニメ");

  driver.Tap("Tab.おすすめ");
  Settle();
  EXPECT_EQ(Center(), "randomselect");
  // Hiding takes effect on the pop-up in the next frame, hence the frame before the check.
  List().SetActive(false);
  driver.Frames();
  EXPECT_FALSE(List().IsPopupOpen()) << "a hidden list keeps no pop-up open";
  List().SetActive(true);

  // The list is a ring: above the first song lies the last.
  driver.Drag(ListCenter, ListCenter + Vec2{0, 160}, 20, 20);
  Settle();
  EXPECT_EQ(Center(), "yoiyami");
  // Emptying the history removes the first start of the cue, so finding it again after one full
  // cue length proves a second start.
  Audio::Instance().TakeHistory();
  driver.Seconds(Audio::Instance().CueLengthMs("yoiyami", "yoiyami") / 1000.0);
  EXPECT_THAT(Audio::Instance().TakeHistory(), Contains("yoiyami/yoiyami")) << "the preview loops";

  driver.Drag({720, 600}, {720, 200}, 8);
  driver.Frames(2);
  EXPECT_FALSE(IsPreviewing("yoiyami") || IsMenuMusicOn() || List().IsPopupOpen());
  // The index is compared frame by frame, because the resting place alone would not show that an
  // item had been skipped on the way.
  for (int frame = 0; frame < 15; ++frame) {
    const int before = List().Rect().ItemIndex();
    driver.Frames();
    EXPECT_LE(std::abs(List().Rect().ItemIndex() - before), 1) << "a fling moves item by item";
  }
  Settle();
  EXPECT_GT(TakeClicks(), 6) << "a fling coasts on";
  EXPECT_EQ(List().Rect().GetInfiniteScroll().AnchoredPosition(), List().Rect().MasterPosition())
      << "and comes to rest on a panel";
}

TEST_F(SongSelection, AQuickSpinOfTheWheelLosesNoNotchAndAWindowShieldsTheList) {
  Enter();
  const int start = List().GetCenterIndexed().ActualIndex;
  // Notches come every two frames, without waiting for the list to settle, so a new one can arrive
  // while the last move is still running. All 20 have to add up.
  for (int notch = 0; notch < 20; ++notch) {
    WheelArea::Post(1, ListCenter);
    driver.Frames(2);
  }
  Settle();
  EXPECT_EQ(List().GetCenterIndexed().ActualIndex, start + 20);

  driver.Tap("しぼりこみ");
  // The window must be up before the notch is posted. The ten frames after it give a wrongly
  // accepted notch time to show.
  driver.WaitControl("けってい");
  WheelArea::Post(1, ListCenter);
  driver.Frames(10);
  EXPECT_EQ(List().GetCenterIndexed().ActualIndex, start + 20);
}

TEST_F(SongSelection, ItReopensOnTheSongAndTabThatItWasLeftOn) {
  Enter();
  driver.Tap("ネオン横丁ドライブ");
  Settle();
  Leave();
  // The relaunch makes the second entry rely on what was saved. neon has to come back under
  // Download, the tab it was left on, as well as by its id.
  Relaunch();
  Enter();
  EXPECT_EQ(Center(), "neon");
  EXPECT_EQ(List().GetCenterMelody()->Genre, GenreCategory::Download);

  UserInformation::Property().RecordPlayMelody("kingyo", GenreCategory::Download);
  Leave();
  Enter();
  EXPECT_EQ(Center(), "kingyo") << "a song that was played counts, also once it is no longer recommended";
}

TEST_F(SongSelection, FiltersRegroupTheTabsSilentlyAroundTheSameSong) {
  UserInformation::Property().RecordPlayMelody("neon", GenreCategory::Game);
  // This setting lets the filter outlast the relaunch further down, where the empty list has to
  // come back.
  UserInformation::Property()._isSaveFilter = true;
  Enter();
  driver.Tap("しぼりこみ");
  for (const char* arrow : {"むずかしさ.Right", "ならびかた.Right"}) {
    driver.Tap(arrow);
    driver.Seconds(0.3);
  }
  // Drops the clicks made in the window, so the zero below speaks for the regrouping alone.
  TakeClicks();
  driver.Tap("けってい");
  EXPECT_EQ(driver.WaitControl("Tab.ほし 3こ").label, "3 ほし 3こ");
  Settle();
  EXPECT_EQ(std::pair(Center(), List().GetCenterMelody()->Genre), std::pair(std::string("neon"), GenreCategory::Game));
  EXPECT_EQ(TakeClicks(), 0);

  const auto filter = [] { return UserInformation::Property()._filterAttribute; };
  // The first tap opens a window of LimitTime in which the other button is ignored. With no
  // favourites the list is empty; had the second tap counted, _isNewFilter would be set. Further
  // down the same is tried in the reverse order.
  driver.Tap("お気に入り");
  driver.Tap("新曲");
  WaitOutTheQuickFilters();
  EXPECT_TRUE(driver.HasText("条件にあう曲がありません"));
  EXPECT_FALSE(filter()._isNewFilter) << "the second tap came too soon";

  Relaunch();
  Enter();
  EXPECT_TRUE(driver.HasText("条件にあう曲がありません"));
  driver.Tap("お気に入り");
  Settle();
  EXPECT_EQ(Center(), "neon");

  // The tap that released the favourites has a window too, and 新曲 would be ignored within it.
  WaitOutTheQuickFilters();
  driver.Tap("新曲");
  driver.Tap("お気に入り");
  WaitOutTheQuickFilters();
  EXPECT_TRUE(filter()._isNewFilter);
  EXPECT_FALSE(filter()._isFavoriteFilter) << "the second tap came too soon";
  EXPECT_FALSE(driver.HasText("条件にあう曲がありません"));
}

TEST_F(SongSelection, AStampRewardShowsItsDaysLeftAndIsNamedWhenTheyAreOver) {
  for (const char* id : {"tourou", "wataame"}) InstallSong(id);
  // tourou has 16.5 days left, which the panel rounds up to 17. wataame ended a day ago and has no
  // title in its entry, yet the notice must name it. ponpoko has its title behind the date and is
  // not installed.
  UserInformation::StampMelodyProperty().AddStampMelody("tourou", InDays(16.5), false);
  UserInformation::StampMelodyProperty().AddStampMelody("wataame", InDays(-1), false);
  UserInformation::StampMelodyProperty().AddStampMelody("ponpoko", InDays(3) + "ぽんぽこ行進曲", true);
  UserInformation::Property()._isFirstMelodySelectScene = true;
  UserInformation::Property().RecordPlayMelody("tourou", GenreCategory::Stamp);

  Open(SceneCategory::MelodySelectV6);
  driver.WaitText("ZANTHORIC");
  driver.Tap("とじる");
  driver.WaitText("わたあめふわふわポルカ");
  driver.Tap("ＯＫ");
  EXPECT_FALSE(MelodyCPKChecker::IsExistCPK("wataame"));
  EXPECT_FALSE(UserInformation::StampMelodyProperty().IsStampMelodyId("wataame"));
  driver.WaitText("17");
  EXPECT_EQ(List().GetCenterMelody()->Genre, GenreCategory::Stamp);
  EXPECT_TRUE(IsPreviewing("tourou"));

  // The list is moved by code here and not by a tap, so the old pop-up is closed by hand before
  // Settle waits for the next one.
  List().ClosePopup();
  List().Rect().MoveIndex(1);
  Settle();
  EXPECT_EQ(Center(), "ponpoko");
  EXPECT_TRUE(IsMenuMusicOn()) << "this reward is not on the device";
}

TEST_F(SongSelection, OfflineTheStoredSongsPreviewAndAPendingScoreIsSentOnceLater) {
  InstallSong("ramune");
  // One visit with a connection comes first, so that the offline visit has stored songs to show.
  Enter();
  Leave();
  UserInformation::Property().RecordPlayMelody("ramune", GenreCategory::JapanesePop);
  auto& ranking = UserInformation::RankingProperty();
  ranking.SetUpdateRankingScore("ramune", MelodyDifficulty::Easy, Play("ramune"), AbsoluteTimer::GetCurrentUnixTime());

  driver.SetNetwork(false);
  UserInformation::Property()._isFirstMelodySelectScene = false;
  // The transition is started here and awaited separately, because a notice has to be closed in
  // between.
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodySelectV6);
  driver.WaitText("楽曲情報を取得できませんでした。");
  driver.Tap("とじる");
  driver.WaitScene(SceneCategory::MelodySelectV6);
  EXPECT_TRUE(IsPreviewing("ramune"));
  EXPECT_TRUE(driver.HasText("1230"));
  EXPECT_FALSE(driver.CanTap("Tab.クラシック") || driver.CanTap("Event.yatai"));
  driver.Tap("お知らせ");
  driver.WaitText("サイトに接続できませんでした。");
  driver.Tap("とじる");

  driver.SetNetwork(true);
  // Discards the requests logged so far. Two visits follow, so a score sent again on the second
  // would make the count 2.
  driver.Requests();
  for (int visit = 0; visit < 2; ++visit) {
    Leave();
    Enter();
  }
  EXPECT_EQ(std::ranges::count(driver.Requests(), "register_score"), 1);
  EXPECT_FALSE(ranking.IsScoreUpdate());
}

TEST_F(SongSelection, OnlyAnAcceptedBulkRegistrationMarksTheScoresRegistered) {
  Play("ramune");
  // A copy, not a reference: putting it back before the second visit undoes what the refused
  // attempt left behind, and the question is asked again.
  const RankingProperty unregistered = UserInformation::RankingProperty();
  driver.Server().Inject({.target = "register_high_scores", .code = 600});
  Enter();
  driver.Tap("はい");
  for (const char* message : {"スコア登録に失敗しました。", "引き継ぎコード発行で"}) {
    driver.WaitText(message);
    driver.Seconds(0.5);
    driver.Tap("ＯＫ");
  }
  EXPECT_FALSE(UserInformation::RankingProperty().IsRegisterHighScore());
  EXPECT_FALSE(UserInformation::RankingProperty().IsScoreUpdate());

  Leave();
  UserInformation::RankingProperty() = unregistered;
  Enter();
  driver.Tap("はい");
  driver.WaitText("スコア登録完了しました。");
  EXPECT_TRUE(UserInformation::RankingProperty().IsRegisterHighScore());
}

TEST_F(SongSelection, BannersLeadIntoEventsAndAnEndedEventLosesJustItsOwnFile) {
  for (const auto scene : {SceneCategory::BinaryTreeMelodySelect, SceneCategory::PointPrizeExchange}) StubScene(scene);
  const auto archive = DownloadContentConstant::GetDownloadEventPath;
  std::filesystem::create_directories(DownloadContentConstant::EventPath());
  // One id is the beginning of the other, so a clean-up that matched by prefix would delete the
  // archive of tsukimi2 along with that of tsukimi.
  for (const char* id : {"tsukimi2", "tsukimi"}) {
    UserEventInformation::Property().AddEventPlayerStatus(id);
    std::ofstream(archive(id)) << "pictures";
  }
  // Reads parameter 99 from the scene that is open at the time: -1 after an event that asks for no
  // difficulty, 1 after 辛口 was chosen.
  const auto handedDifficulty = [] { return App::Root().GetInChildren<SceneMaterialBase>()->GetParameter<int>(99); };

  Enter();
  EXPECT_THAT(UserEventInformation::Property().GetHasPlayerStatusList(), testing::ElementsAre("tsukimi2"));
  EXPECT_TRUE(exists(archive("tsukimi2")));
  EXPECT_FALSE(exists(archive("tsukimi")));
  driver.Tap("Event.tsukimi2");
  driver.WaitScene(SceneCategory::BinaryTreeMelodySelect);
  EXPECT_EQ(handedDifficulty(), -1);

  Enter();
  driver.Tap("Event.yatai");
  driver.Tap("辛口");
  driver.WaitScene(SceneCategory::BinaryTreeMelodySelect);
  EXPECT_EQ(handedDifficulty(), 1);

  driver.Server().MoveClock(28 * 24h + 1h);
  // The event list is cached, so after moving the server's clock the cache has to go, or the entry
  // could still show the old period.
  EventListCacheData::Instance().AllDelete();
  Enter();
  EXPECT_TRUE(driver.HasText("景品交換期間"));
  driver.Tap("Event.yatai");
  driver.WaitScene(SceneCategory::PointPrizeExchange);
}

TEST_F(SongSelection, ANewLoginDayLeadsToTheAnnouncementsOnEntryAndOnReturn) {
  StubScene(SceneCategory::Announcement);
  // A last check 48 hours back makes the next entry or return fall on a new login day.
  const auto makeStale = [] { UserInformation::Instance().SetUpdateCheck(AbsoluteTimer::GetCurrentTime() - 48h); };
  makeStale();
  driver.Server().SetUpdateFlag(server::UpdateFlag::Offered);
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodySelectV6);
  driver.Tap("いいえ");
  driver.WaitScene(SceneCategory::Announcement);

  driver.Server().SetUpdateFlag(server::UpdateFlag::None);
  Enter();
  driver.Requests();
  driver.Background();
  driver.Foreground();
  driver.Seconds(0.5);
  EXPECT_THAT(driver.Requests(), Not(Contains("check_update")));

  driver.Background();
  // The check is made stale while the app is in the background, so it is the return itself that
  // finds the new day. The return above, without this, sends no check_update.
  makeStale();
  driver.Foreground();
  driver.WaitScene(SceneCategory::Announcement);
}

TEST_F(SongSelection, ANewLoginDayWithoutAConnectionStillEndsOnTheList) {
  Enter();
  Leave();
  UserInformation::Instance().SetUpdateCheck(AbsoluteTimer::GetCurrentTime() - 48h);
  driver.SetNetwork(false);
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodySelectV6);
  // The two notices share a close button, so each is awaited by its text before the tap. The login
  // notice comes first.
  for (const char* notice : {"ログインできませんでした。", "楽曲情報を取得できませんでした。"}) {
    driver.WaitText(notice);
    driver.Tap("とじる");
  }
  driver.WaitScene(SceneCategory::MelodySelectV6);
}

TEST_F(SongSelection, TheHeaderFreesItselfAfterEachDialogAndTheBadgeGoesWithTheNoticesPrize) {
  StubScene(SceneCategory::MyPage);
  Enter();
  // The badge is found by position in the menu, so the lookup depends on the order of the entries.
  // The reference is used again after the dialogs, while the same scene is still open.
  const Node& badge = *List().GetNode().Parent()->Find("Header/Menu")->Child(0).Child(3).Find("Unread");
  EXPECT_TRUE(badge.IsActive());

  driver.Tap("新アプリ");
  driver.Tap("はい");
  EXPECT_THAT(platform::Browser::Current().Opened(), Contains(testing::EndsWith("sister.html")));

  driver.Tap("お知らせ");
  driver.Tap("ようこそ！ 音色をプレゼント");
  driver.Tap("もどる");
  driver.WaitControl("マイページへ");
  // Escape closes just the prize dialog and leaves the notices open behind it. Later, with no
  // dialog left, the same key asks whether to quit.
  driver.Key("Escape");
  driver.WaitControl("すべて既読");
  driver.Tap("とじる");
  driver.WaitUntil([&] { return !badge.IsActive(); }, "the badge to go", 2);

  driver.WaitControl("マイページ");
  driver.Key("Escape");
  driver.WaitText("アプリケーションを終了しますか？");
  driver.Tap("いいえ");
  driver.Tap("マイページ");
  driver.WaitScene(SceneCategory::MyPage);
}

TEST_F(SongSelection, ACostumeLendsItsStartVoiceUnlessThePlayIsAutomatic) {
  InstallSong("ramune");
  InstallPrize(101);
  UserInformation::MelodyPlaySettingProperty()._costumeId = "101";
  UserInformation::Property().RecordPlayMelody("ramune", GenreCategory::JapanesePop);
  Enter();
  EXPECT_THAT(Audio::Instance().TakeHistory(), Contains("don024/don024"));

  auto& sounds = *App::Root().GetInChildren<MelodySelectSoundPlayer>();
  constexpr int Auto = 32;
  // Without options the start voice is Select/Select; with option 32, automatic play, another cue
  // takes its place. ElementsAre compares the whole history, which the check above has emptied, so
  // one stray sound would fail here.
  for (const auto& [options, voice] :
       {std::pair(0, "Select/Select"), std::pair(Auto, "vepz_don003pst/vepz_don003pst")}) {
    UserInformation::MelodyPlayOptionProperty().Options = options;
    sounds.PlayGameStart("ramune", true);
    driver.Frames(10);
    EXPECT_THAT(Audio::Instance().TakeHistory(), testing::ElementsAre("com/ok", voice));
    EXPECT_FALSE(IsPreviewing("ramune"));
  }
}

TEST_F(SongSelection, AfterTheServiceHasEndedOnlyTheStoredSongsAreLeft) {
  InstallSong("kingyo");
  Enter();
  Leave();
  auto& ranking = UserInformation::RankingProperty();
  ranking.SetUpdateRankingScore("kingyo", MelodyDifficulty::Easy, Play("kingyo"), 1);
  AbsoluteTimer::UpdateConnectServerTime(AbsoluteTimer::GetEndDate());
  // The clock was set to the end date itself, and this wait carries it past that moment.
  driver.Seconds(1.1);
  // Set after the clock has moved, so that the entry does not take the jump for a new login day.
  UserInformation::Instance().SetUpdateCheck(AbsoluteTimer::GetCurrentTime());
  UserInformation::Property()._isEnd = true;

  Enter();
  EXPECT_EQ(List().Controller().ContentLength(), 1);
  EXPECT_EQ(Center(), "kingyo");
  EXPECT_FALSE(driver.CanTap("お知らせ") || driver.CanTap("ランキング") || driver.CanTap("スタンプ"));
  // The pending score is dropped once the service has ended and does not wait for another visit.
  EXPECT_TRUE(ranking.GetAllUpdateRankingScore().empty());
}

}  // namespace
}  // namespace KELMO_APP::Scene::MelodySelectV6
