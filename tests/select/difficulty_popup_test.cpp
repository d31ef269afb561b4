/*
 * Opens the song selection on a chosen song and works its difficulty pop-up and filter window up
 * to the moment when play would begin. A spy stands in for the play scene and records the song,
 * course and options it receives, which WaitForPlay returns to the test. OpenOn puts the song and
 * tab into the shared user data before the scene opens, as the scene is given no parameters. Other
 * tests damage, remove or withhold archives to see that a failed start can be repeated, and two
 * call the download executor directly.
 */
#include <fstream>

#include "content/song/kelmo_core_common_constant.h"
#include "content/song/kelmo_cpk_loader.h"
#include "content/song/melody_cpk_checker.h"
#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "engine/audio/audio.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/text.h"
#include "engine/input/wheel.h"
#include "network/adverts/admob_reader.h"
#include "network/remote_config/firebase_remote_config_handler.h"
#include "platform/services/advert_service.h"
#include "platform/services/analytics_service.h"
#include "platform/services/remote_config_service.h"
#include "select/download/song_download_executors.h"
#include "select/popup/contents_panel.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

constexpr Vec2 ListCenter{720, 403};

/// What the play scene was given.
struct HandedOver {
  std::string melodyId;
  MelodyDifficulty difficulty = MelodyDifficulty::Easy;
  int options = 0;

  // Lets a test compare the whole hand-over in one expectation.
  bool operator==(const HandedOver&) const = default;
};

// Takes the place of the play scene and checks its four parameters in order: the loaded archive,
// the course, the song's attribute and the options. The id comes from the loader and not from the
// attribute, so it tells which archive was really opened.
class PlaySceneSpy : public SceneMaterialBase {
  Task<> Materialize() override {
    EXPECT_EQ(_parameters.size(), 4u);
    EXPECT_FALSE(_parameters.at(2).As<std::shared_ptr<KelmoMelodyAttribute>>().value()->MusicScores.empty());
    App::Get<HandedOver>() = {_parameters[0].As<std::shared_ptr<KelmoCPKLoader>>().value()->MelodyId(),
                              _parameters[1].As<MelodyDifficulty>().value(), _parameters.at(3).As<int>().value()};
    // Materialize must be a coroutine to return its Task, and this is the statement that makes it
    // one.
    co_return;
  }
};

struct DifficultyPopup : GameTest {
  DifficultyPopup() {
    // The spy is registered under the play scene's own resource path, so the ordinary scene change
    // finds it. This has to happen before a test starts a song.
    Resources::Register(SceneControllerBase::ResourcePathOf(ToString(SceneCategory::MelodyPlay)),
                        [](Node& node) -> Component& { return node.Add<PlaySceneSpy>(); });
    // Keeps the bonus offer from coming between the start and the play scene.
    Configure(RemoteConfigType::AdRewardBonusEnabled, 0);
  }

  static void Configure(RemoteConfigType type, int value) {
    App::Get<platform::RemoteConfigService>().overrides[FirebaseRemoteConfigHandler::KeyOf(type)] = value;
  }
  // The user data must be filled in before Open, because the scene takes its first song and tab
  // from there.
  void OpenOn(std::string melodyId, TabState tab = TabState::Normal) {
    UserProperty& user = UserInformation::Property();
    user._isNewApplicationDialog = true;
    user._melodyId = std::move(melodyId);
    user._tabState = tab;
    Open(SceneCategory::MelodySelectV6);
  }
  // The first tap only chooses the course; Start stays disabled until one is chosen.
  void StartCourse(const std::string& course = "Course_Easy") {
    driver.Tap(course);
    driver.Tap("Start");
  }
  HandedOver WaitForPlay() {
    driver.WaitScene(SceneCategory::MelodyPlay);
    return App::Get<HandedOver>();
  }
  // Matches a part of the cue name, so a song id is enough to recognise its preview.
  void WaitForCue(const std::string& part) {
    const auto matches = [&](const std::string& cue) { return cue.find(part) != std::string::npos; };
    driver.WaitUntil([&] { return std::ranges::any_of(Audio::Instance().TakeHistory(), matches); }, part);
  }
  // The wait lets the selector come to rest before the next step; a tap in mid-slide is tried
  // separately in the filter test.
  void Slide(const std::string& arrow) {
    driver.Tap(arrow);
    driver.Seconds(0.3);
  }
};

TEST_F(DifficultyPopup, TheSecondTapOnACourseDownloadsTheSongAndHandsItOver) {
  // A value other than the default, so the hand-over shows that the saved options were passed on.
  UserInformation::MelodyPlayOptionProperty().Options = 17;
  // An initial song, one of the catalogue, and a recommendation.
  for (const auto& [id, tab] :
       {std::pair("ramune", TabState::Normal), {"kingyo", TabState::Normal}, {"neon", TabState::Recommend}}) {
    OpenOn(id, tab);
    EXPECT_FALSE(driver.CanTap("Start"));
    driver.Tap("Course_Hard");
    driver.Tap("Course_Normal");
    // Going from Hard to Normal is a change of choice and not a second tap, so nothing may have
    // been downloaded yet.
    EXPECT_FALSE(MelodyCPKChecker::IsExistCPK(id));
    driver.Tap("Course_Normal");
    EXPECT_EQ(WaitForPlay(), (HandedOver{id, MelodyDifficulty::Normal, 17}));
    EXPECT_EQ(UserInformation::Property()._tabState, tab);
  }
  // After a new launch, both the list of downloads and the archives themselves must still be
  // there.
  Relaunch();
  EXPECT_THAT(UserInformation::DownloadMelodyProperty().GetAllMelodyIds(),
              testing::UnorderedElementsAre("ramune", "kingyo", "neon"));
  for (const char* id : {"ramune", "kingyo", "neon"}) EXPECT_TRUE(MelodyCPKChecker::IsEnabledCPK(id)) << id;
}

TEST_F(DifficultyPopup, TheChoiceAndItsRecordFollowTheSwitchToTheHiddenCourse) {
  auto& scores = UserInformation::HiScoreProperty();
  // Course 3 is Mania and course 4 is Max, the hidden one. The figures agree with a full combo:
  // 765 perfect and 21 good hits make the combo of 786.
  scores.SetHiScore({.Name = "raijin",
                     .Course = 3,
                     .Options = 2 + 4 + 16 + 64,
                     .Score = 1054320,
                     .Perfect = 765,
                     .Good = 21,
                     .MaxCombo = 786,
                     .Barrage = 43,
                     .IsClear = true,
                     .IsFullCombo = true});
  scores.SetHiScore({.Name = "raijin", .Course = 4, .Score = 98760});
  InstallSong("raijin");
  OpenOn("raijin");
  driver.Tap("いいえ");  // The offer to register these scores.
  driver.Tap("ＯＫ");
  driver.WaitControl("Course_Mania");
  // With no course chosen both records are on show; choosing one leaves its record alone, as the
  // next step checks.
  EXPECT_TRUE(driver.HasText("1054320") && driver.HasText("98760"));

  driver.Tap("Course_Mania");
  EXPECT_TRUE(driver.HasText("765") && !driver.HasText("98760"));
  // Away and back: the pop-up opens afresh, still on Mania, but with nothing chosen in it yet.
  for (const int notches : {1, -1}) {
    WheelArea::Post(notches, ListCenter);
    driver.Frames(20);
  }
  // The switch puts Max in the place of Mania. Since nothing was chosen in the reopened pop-up,
  // nothing may be chosen after it either.
  driver.Tap("ChangeMax");
  EXPECT_TRUE(driver.HasText("98760") && !driver.CanTap("Course_Mania"));
  EXPECT_FALSE(driver.CanTap("Start")) << "the toggle alone would start the song";

  driver.Tap("Course_Max");
  driver.Tap("Start");
  // The loading screen has to wait for the voice, so at 1.9 seconds it must still be down.
  driver.Seconds(1.9);
  EXPECT_FALSE(RootManager::Instance().IsLoadingScreenUp()) << "the start voice is still sounding";
  EXPECT_EQ(WaitForPlay().difficulty, MelodyDifficulty::Max);
}

TEST_F(DifficultyPopup, AFailedStartGivesBackThePreviewAndTheBackKeyAndAnEvictedSongComesAgain) {
  InstallSong("kingyo");
  OpenOn("kingyo");
  WaitForCue("kingyo");
  driver.Tap("Course_Easy");
  // The temporary stream is closed at the end of this statement, so the damage is on disk before
  // Start is tapped.
  std::ofstream(MelodyCPKChecker::GetFilePath("kingyo")) << "damaged";
  driver.Tap("Start");
  driver.Seconds(1);
  // Removes the song while the failed start is still being dealt with, so the later starts have to
  // download it again.
  MelodyDownloadExecutorBase::DeleteMelody("kingyo");
  driver.WaitText("システムエラーが発生しました。");
  WaitForCue("jingle_setting/bgm");
  driver.Tap("ＯＫ");
  driver.WaitControl("Start");
  // The question that this key brings up shows that the back key works again; answering no stays
  // in the scene.
  driver.Key("Escape");
  driver.Tap("いいえ");

  // The archive is gone, so this start needs the network and fails with the connection message
  // instead of the system error.
  driver.SetNetwork(false);
  driver.Tap("Start");
  driver.WaitText("通信環境をご確認ください。");
  driver.Tap("ＯＫ");
  driver.SetNetwork(true);
  driver.Tap("Start");
  EXPECT_EQ(WaitForPlay().melodyId, "kingyo");
}

TEST_F(DifficultyPopup, AStartLocksTheBackKeyAndAnArchiveThatHasGoneFreesItAgain) {
  InstallSong("ramune");
  OpenOn("ramune");
  StartCourse();
  // Removed after the tap, so the start was accepted while the archive was there and fails on the
  // way.
  std::filesystem::remove(MelodyCPKChecker::GetFilePath("ramune"));
  // Pressed while the start is under way, so the error must appear and the question about quitting
  // must not.
  driver.Key("Escape");
  driver.WaitText("システムエラーが発生しました。");
  EXPECT_FALSE(driver.HasText("終了しますか"));
  driver.Tap("ＯＫ");
  driver.WaitControl("Start");
  driver.Key("Escape");
  driver.WaitText("終了しますか");
}

TEST_F(DifficultyPopup, ASongThatOnlyAnEventLendsIsLockedAndNeverPickedAtRandom) {
  InstallSong("tsukimi");
  // The song is held through the event alone, with no download of its own, which is what locks it
  // in spite of the installed archive.
  UserInformation::PackMelodyProperty().AddPackMelody(MelodyCategory::Event, "tsukimi", "20991231000000", false);
  // The filter narrows the list to downloaded songs. Here that leaves the locked one, which may
  // not be drawn, so the random entry disappears.
  UserInformation::Property()._filterAttribute._isDownloaded = true;
  OpenOn("tsukimi");
  EXPECT_TRUE(driver.HasText("ロック"));
  EXPECT_FALSE(driver.HasText("ランダムでえらぶ")) << "it would have nothing to pick";
  StartCourse();
  // A valid start also shows no loading screen for its first 1.9 seconds, so a shorter wait would
  // prove nothing.
  driver.Seconds(2.5);
  EXPECT_FALSE(RootManager::Instance().IsLoadingScreenUp());

  driver.SetNetwork(false);
  driver.Tap("Start");
  driver.WaitText("配信曲の情報を取得できませんでした。");
}

TEST_F(DifficultyPopup, AnAuditionPlaysOnceAndDoesNotHinderAStart) {
  // The excerpt's file exists for as long as the audition lasts, so its disappearance serves as
  // the sign that playback has ended.
  const auto hasExcerpt = [] { return std::filesystem::exists(KelmoCoreCommonConstant::AuditionMelodyFilePath()); };
  OpenOn("kitsune");
  driver.Tap("試聴");
  WaitForCue("kitsune/kitsune");
  driver.WaitUntil(std::not_fn(hasExcerpt), "the excerpt's end");

  // This time the start comes while the excerpt is playing, and the file must be gone by the time
  // play begins.
  driver.Tap("試聴");
  WaitForCue("kitsune/kitsune");
  StartCourse();
  EXPECT_EQ(WaitForPlay().melodyId, "kitsune");
  EXPECT_FALSE(hasExcerpt());
}

TEST_F(DifficultyPopup, AnExcerptThatCannotBeOpenedPlaysNothingAndMayBeFetchedAgain) {
  const auto isExcerpt = [](const std::string& cue) { return cue == "kitsune/kitsune"; };
  OpenOn("kitsune");
  // The damaged body answers one request; the second audition below receives the real excerpt.
  driver.Server().Inject({.target = "/auditions/kitsune.cpk", .body = "damaged"});
  driver.Tap("試聴");
  driver.Seconds(1);
  // Without this check the silence could also mean that the excerpt was not requested at all.
  EXPECT_THAT(driver.Requests(), testing::Contains(testing::HasSubstr("auditions/kitsune.cpk")));
  EXPECT_FALSE(std::ranges::any_of(Audio::Instance().TakeHistory(), isExcerpt));

  driver.Tap("試聴");
  WaitForCue("kitsune/kitsune");
}

TEST_F(DifficultyPopup, ADragThatStartsOnACourseTurnsTheListInsteadOfChoosing) {
  OpenOn("ramune");
  driver.Tap("Course_Easy");
  const Vec2 course = driver.WaitControl("Course_Easy").rect.Center();
  driver.Drag(course, course - Vec2{0, 90}, 15, 10);
  driver.WaitControl("Course_Easy");
  // The drag ended on another song, whose pop-up opens with no course chosen, so the earlier
  // choice of Easy must not carry over.
  EXPECT_FALSE(driver.CanTap("Start"));
  StartCourse();
  EXPECT_NE(WaitForPlay().melodyId, "ramune");
}

/// What a node and everything below it draw, in world units.
Rect DrawnRect(Node& node) {
  const Rect area = node.LocalRect();
  DrawList list;
  list.BuildSubtree(node, area.Size());
  // Starting from opposite infinities lets the first vertex set both corners.
  Vec2 min{INFINITY, INFINITY};
  Vec2 max = -min;
  for (const DrawList::Vertex& vertex : list.Vertices()) {
    min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
    max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
  }
  // The subtree's pixels lie one to one over the node's rectangle, from its corner.
  return node.LocalToWorld().Bounds(Rect::Between(area.Min() + min, area.Min() + max));
}

TEST_F(DifficultyPopup, TheLongestTitleAndItsSubTitleKeepClearOfTheMarksBesideThem) {
  using Scene::Common::FilterMelodySelect::DifficultyPanels::DifficultySelectionContentsPanel;
  OpenOn("hanabi");
  // The panel is looked up and dereferenced next, so it must have been built by then.
  driver.WaitControl("ChangeMax");
  auto& contents = *App::Root().GetInChildren<DifficultySelectionContentsPanel>();
  std::vector<Rect> titles;
  for (Text* text : contents.GetNode().GetAllInChildren<Text>()) {
    if (text->GetText() == "打ち上げろ！ハナビート" || text->GetText() == "「花火戦隊タマヤー」より") {
      titles.push_back(DrawnRect(text->GetNode()));
    }
  }
  // If a text were not found, the loops below would have fewer pairs to compare and could pass
  // without testing anything.
  ASSERT_EQ(titles.size(), 2u);
  for (Button* mark : {&contents.FavoriteButton(), &contents.MaxButton()}) {
    const Rect drawn = DrawnRect(mark->GetNode());
    for (const Rect& title : titles) EXPECT_FALSE(Overlap(title, drawn)) << mark->GetNode().Name();
  }
}

// The list is filled with ids made from its current size, which cannot repeat because each
// addition makes it longer. With ramune already in, they run from 1 to 99 and bring the total to
// the limit of 100.
TEST_F(DifficultyPopup, AtTheLimitAFavouriteCanBeDroppedButNoneAdded) {
  auto& favorites = UserInformation::FavoriteMelodyProperty();
  OpenOn("ramune");
  driver.Tap("Favorite");
  EXPECT_TRUE(favorites.IsFavorite("ramune"));
  while (favorites.CanSave()) favorites.AddFavorite(std::to_string(favorites.Favorites().size()));
  driver.Tap("Favorite");
  EXPECT_FALSE(favorites.IsFavorite("ramune"));

  // Takes the place that ramune gave up, so the list is full again and the next tap has to be
  // refused.
  favorites.AddFavorite("another");
  driver.Tap("Favorite");
  driver.WaitText("お気に入り登録は100曲までです。");
  EXPECT_FALSE(favorites.IsFavorite("ramune"));
}

TEST_F(DifficultyPopup, TheRandomPickLandsOnAFilteredSongInItsOwnTab) {
  // The one downloaded song is the one the filter lets through, which makes the random result
  // predictable.
  InstallSong("neon");
  UserInformation::Property()._filterAttribute._isDownloaded = true;
  OpenOn("randomselect", TabState::Recommend);
  driver.Tap("おまかせ！");
  StartCourse();
  EXPECT_EQ(WaitForPlay().melodyId, "neon");
  // The random entry was opened in the Recommend tab, but the song belongs to the normal one, so
  // the tab must change with the pick.
  EXPECT_EQ(UserInformation::Property()._tabState, TabState::Normal);
}

TEST_F(DifficultyPopup, EveryAnswerToTheBoostOfferStartsThePlayButOnlyAWatchedAdvertBoostsIt) {
  using enum platform::AdvertOutcome;
  struct Case {
    const char* answer;
    platform::AdvertOutcome advert;
    bool isBoosted;
    // The total so far and not the count for one round: the watched advert leaves it at 0, the
    // skipped one makes it 1 and the refusal 2.
    int declines;
  };
  InstallSong("ramune");
  auto& analytics = App::Get<platform::AnalyticsService>();
  // Switched on before the loop, so that the events of all three rounds are counted together at
  // the end.
  analytics.isCollecting = true;
  for (const Case& each : {Case{"動画を見る", Finished, true, 0},
                           {"動画を見る", Skipped, false, 1},
                           {"そのまま演奏", Finished, false, 2}}) {
    OpenOn("ramune");
    // Two stamps short of the second page's end, the offer is certain.
    UserInformation::StampCardProperty().Cards = {{.Max = 5, .Count = 5, .IsDownload = true}, {.Max = 10, .Count = 8}};
    Configure(RemoteConfigType::AdRewardBoostEnabled, 1);
    // The advert loads on its own time, and the offer needs one that is ready, so the start must
    // not run ahead of it.
    driver.WaitUntil([] { return AdmobReader::Instance().IsLoadedReward(); }, "an advert");
    App::Get<platform::AdvertService>().nextOutcome = each.advert;
    StartCourse();
    driver.Tap(each.answer);
    WaitForPlay();
    EXPECT_EQ(SaveStampRecord::Property()._isBoostStamp, each.isBoosted);
    EXPECT_EQ(SaveStampRecord::Property()._noSelectNumberBoost, each.declines);
  }
  // The offer is shown in all three rounds, accepted in two and watched to the end in one.
  for (const auto& [event, count] :
       {std::pair("show_reward_boost_button", 3), {"click_reward_boost_button", 2}, {"complete_reward_boost_ads", 1}}) {
    EXPECT_EQ(std::ranges::count(analytics.events, event, &platform::AnalyticsService::Event::name), count) << event;
  }
}

TEST_F(DifficultyPopup, AnEventsSongThatIsAlsoFetchedFromTheCatalogueOutlivesTheEvent) {
  auto& owned = UserInformation::PackMelodyProperty();
  OpenOn("kingyo");
  // The event's claim is recorded first, so the download below adds a second claim to the same
  // archive.
  owned.AddPackMelody(MelodyCategory::Event, "kingyo", "20991231000000", false);
  auto& executor = *App::Root().GetInChildren<Scene::MelodySelectV6::MelodyDownloadExecutor>();
  const auto song = std::make_shared<KelmoMelodyAttribute>(InitialMelodyPack{.id = "kingyo"});
  ASSERT_TRUE(driver.Await(executor.DownloadSubscription(song, file_size(ContentRoot() / "server/songs/kingyo.cpk"))));

  // Ending the event withdraws its own claim; the archive must stay because the catalogue download
  // still holds it.
  owned.DiscardEvent("kingyo");
  EXPECT_TRUE(MelodyCPKChecker::IsExistCPK("kingyo"));
}

using CollaboPack = GameTest;

TEST_F(CollaboPack, ItsSongIsOwnedUntilTheCollaborationEndsEvenIfItWasClaimedBefore) {
  const auto archive = ContentRoot() / "server/songs/minuet.cpk";
  const auto song = std::make_shared<Scene::RecommendMelodyAttribute>(RecommendMelodyData{.id = "minuet"},
                                                                      std::filesystem::file_size(archive), false, true);
  song->EndDate = "20991231000000";
  // Answers the claim with the code for a pack claimed before, after which the download must go on
  // all the same.
  driver.Server().Inject({.target = "pack_claim", .code = 301});
  // In the format string doubled braces stand for single ones, and the lone pair takes the
  // server's address.
  driver.Server().Inject(
      {.target = "pack_song_address",
       .body = fmt::format(R"({{"code":"0","entry":{{"url":"{}/songs/minuet.cpk"}}}})", driver.Server().Url())});

  // No scene is open in this test, so the downloader is created under the root and given its
  // executor by hand.
  MelodyDownloader& downloader = Instantiate(MelodyDownloaderTemplate, RootManager::Instance().GetNode());
  auto& executor = downloader.GetNode().Add<Scene::MelodySelectV6::MelodyDownloadExecutor>(downloader);
  ASSERT_TRUE(driver.Await(executor.DownloadCollaboPack(song)));

  Relaunch();
  const auto owned = UserInformation::PackMelodyProperty().GetPackMelody(song->MelodyId);
  ASSERT_TRUE(owned && owned->IsCollaboMelody());
  EXPECT_EQ(owned->ExpirationDate(), song->EndDate);
  EXPECT_TRUE(MelodyCPKChecker::IsEnabledCPK(song->MelodyId));
}

using FilterWindow = DifficultyPopup;

TEST_F(FilterWindow, OnlyADecisionAppliesAndTheSortNeedsADifficulty) {
  using namespace Scene::Common::FilterMelodySelect;
  // A reference to the live filter, so each check below sees what is in force at that moment.
  FilterAttribute& inForce = UserInformation::Property()._filterAttribute;
  OpenOn("ramune");
  driver.Tap("しぼりこみ");
  Slide("クリア状況.Left");
  EXPECT_FALSE(driver.CanTap("ならびかた.Right"));
  // Closes the window without a decision, so the slide made in it must be thrown away.
  driver.Key("Escape");
  driver.Tap("しぼりこみ");
  EXPECT_TRUE(inForce.IsDefault());

  // From the unset state, one step to the left wraps round to the last choice, Max. With a
  // difficulty set, the sort can be moved too.
  Slide("むずかしさ.Left");
  Slide("ならびかた.Right");
  // Had the discarded step to the left been kept, this step would only undo it; reaching Unplayed
  // shows that the window started again from the filter in force.
  Slide("クリア状況.Right");
  driver.Tap("けってい");
  driver.Tap("しぼりこみ");
  EXPECT_EQ(inForce, FilterAttribute(false, DifficultyFilterKind::Max, DifficultySortKind::Star,
                                     ClearFilterKind::Unplayed, false, false));

  // A reset in mid-slide leaves the selector working.
  driver.Tap("お気に入り.Right");
  driver.Tap("リセット");
  Slide("ダウンロード済み.Right");
  Slide("お気に入り.Right");
  driver.Tap("けってい");
  driver.WaitControl("しぼりこみ");
  // The reset also clears the difficulty, sort and clear state applied earlier, leaving just the
  // two switches set after it.
  EXPECT_EQ(inForce, FilterAttribute(false, {}, {}, {}, true, true));
}

}  // namespace
}  // namespace KELMO_APP
