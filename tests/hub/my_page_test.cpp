#include "common/background/background_handler.h"
#include "common/character/menu_character.h"
#include "content/folders/download_content_constant.h"
#include "data/save/save_cache_data.h"
#include "data/user/user_information.h"
#include "engine/audio/audio.h"
#include "framework/time/absolute_timer.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

namespace fs = std::filesystem;

constexpr int Rabbit = 101;
constexpr int Fox = 102;
constexpr int Melon = 201;
constexpr int BellyDrum = 301;
constexpr int MoonTheme = 401;
constexpr int Wallpaper = 501;
constexpr int Song = 601;

struct Hub : GameTest {
  Hub() { StubScene(SceneCategory::MelodySelectV6); }

  static auto& Setting() { return UserInformation::MelodyPlaySettingProperty(); }
  static bool IsRinging() { return Audio::Instance().IsSounding("Alarm", "Alarm"); }
  /// All frames of the default costume share one texture.
  static std::shared_ptr<Texture> CharacterPicture() {
    return App::Root().GetInChildren<CharacterAnimation2d>()->GetSprite().GetTexture();
  }

  void OpenPrizesWon(std::initializer_list<int> prizes) {
    for (const int prize : prizes) ASSERT_TRUE(driver.Server().GrantPrize(UserInformation::KelmoNumber(), prize));
    Open(SceneCategory::MyPage);
    driver.Tap("ゲットした景品");
  }
  void Receive(const std::string& title, const std::string& answer) {
    driver.Tap(title);
    driver.Tap(answer);
    driver.WaitTextGone("ダウンロード中");
  }
  bool IsMarked(const std::string& title) {
    for (const Button* row : App::Root().GetAllInChildren<Button>()) {
      if (row->GetNode().Name() == title) return row->GetNode().Find("Face/Downloaded")->IsActive();
    }
    throw std::out_of_range(title);
  }
  void Answer(const std::string& endpoint, const std::string& entry) {
    driver.Server().Inject({.target = endpoint, .body = R"({"code":"0","entry":)" + entry + "}"});
  }
  void OpenTimerAt(const std::string& hour, const std::string& minute) {
    InstallPrize(Rabbit);
    Setting()._costumeId = "101";
    UserInformation::Property()._initHour = hour;
    UserInformation::Property()._initMinute = minute;
    Open(SceneCategory::MyPage);
    driver.Tap("タイマー");
  }
  void Back() {
    driver.Key("Escape");
    driver.Frames(5);
  }
  void Leave() {
    Back();
    driver.WaitScene(SceneCategory::MelodySelectV6);
  }
};

TEST_F(Hub, ReceivedPrizesTakeEffectAndAreSavedAtOnce) {
  OpenPrizesWon({Fox, Melon, BellyDrum, MoonTheme});
  const auto plain = CharacterPicture();
  EXPECT_FALSE(IsMarked("きつねのお面"));
  Receive("きつねのお面", "いいえ");
  EXPECT_TRUE(IsMarked("きつねのお面"));
  EXPECT_EQ(CharacterPicture(), plain);

  for (const char* title : {"きつねのお面", "すいか", "お月見", "はらつづみ"}) Receive(title, "はい");
  EXPECT_NE(CharacterPicture(), plain);
  // A new theme shows from the next screen on; the hub keeps the background it opened with.
  EXPECT_TRUE(BackgroundPossession::Instance().IsDefault());

  Back();
  driver.Tap("きせかえ");
  driver.WaitControl("きつねのお面");
  EXPECT_EQ(std::ranges::count(driver.Texts(), "きつねのお面"), 1);
  EXPECT_FALSE(driver.HasText("すいか"));

  Relaunch();
  EXPECT_EQ(std::tie(Setting()._costumeId, Setting()._kelmoSkinId, Setting()._kelmoSoundId),
            std::tuple("102", "201", "301"));
  EXPECT_EQ(UserInformation::Property()._themeId, "401");
}

TEST_F(Hub, AChoiceCountsOnlyOnceConfirmed) {
  InstallPrize(Rabbit);
  InstallPrize(Melon);
  Setting()._kelmoSkinId = "201";
  Open(SceneCategory::MyPage);
  const auto plain = CharacterPicture();
  driver.Tap("きせかえ");
  driver.Tap("月見うさぎ");
  driver.WaitUntil([&] { return CharacterPicture() != plain; }, "the preview");
  Back();
  driver.WaitUntil([&] { return CharacterPicture() == plain; }, "the equipped costume");
  EXPECT_TRUE(driver.HasText("マイページ"));
  EXPECT_FALSE(driver.CanTap("タイマー"));

  for (const auto& [list, choice] : {std::pair{"きせかえ", "月見うさぎ"}, {"ケルモ", "ケルモ"}}) {
    driver.Tap(list);
    driver.Tap(choice);
    driver.Tap("決定");
  }
  driver.WaitControl("タイマー");
  Leave();
  Relaunch();
  EXPECT_EQ(std::tie(Setting()._costumeId, Setting()._kelmoSkinId), std::tuple("101", ""));
}

// Putting on a received costume saves at once; choosing the old one again must then be saved too.
TEST_F(Hub, AChoiceThatUndoesAReceivedCostumeIsSaved) {
  InstallPrize(Fox);
  Setting()._costumeId = "102";
  OpenPrizesWon({Rabbit});
  Receive("月見うさぎ", "はい");
  Back();
  driver.Tap("きせかえ");
  driver.Tap("きつねのお面");
  driver.Tap("決定");
  driver.WaitControl("タイマー");
  Leave();
  Relaunch();
  EXPECT_EQ(Setting()._costumeId, "102");
}

TEST_F(Hub, AWallpaperLandsInTheGalleryAndASongAmongThePlayers) {
  OpenPrizesWon({Wallpaper, Song});
  driver.Requests();
  Receive("月夜のたぬきばやし", "Close");
  driver.Seconds(0.5);
  EXPECT_TRUE(driver.Requests().empty());

  driver.Tap("月夜のたぬきばやし");
  driver.Tap("960x854");
  driver.WaitText("壁紙をストレージに保存しました。");
  driver.Tap("ＯＫ");
  const fs::path saved = fs::directory_iterator(driver.DataDirectory() / "gallery")->path();
  EXPECT_TRUE(saved.filename().string().starts_with("kelmo_960x854_20")) << saved;
  EXPECT_EQ(Texture::Decode(ReadFile(saved))->Width(), 960);
  EXPECT_FALSE(IsMarked("月夜のたぬきばやし"));

  driver.Tap("おみくじスカ大吉");
  driver.WaitUntil([&] { return IsMarked("おみくじスカ大吉"); });
  Relaunch();
  EXPECT_TRUE(UserInformation::PackMelodyProperty().IsPackMelodyId("omikuji"));
  EXPECT_TRUE(fs::exists(DownloadContentConstant::GetDownloadContentPath("omikuji")));
}

TEST_F(Hub, AFailedReceiptSaysSoAndMarksNothing) {
  OpenPrizesWon({Fox, Song});
  const auto expectFailure = [&](const std::string& title, const std::string& message) {
    driver.Tap(title);
    driver.WaitText(message);
    driver.Tap("ＯＫ");
    driver.WaitControl(title);
    EXPECT_FALSE(IsMarked(title));
  };

  Answer("prize_information", R"({"file_size":9})");
  driver.Server().Inject({.target = "/prizes/", .body = "no zip..."});
  expectFailure("きつねのお面", "保存できませんでした。");
  Answer("prize_information", R"({"file_size":9,"music_pack":[]})");
  expectFailure("おみくじスカ大吉", "楽曲をダウンロードできませんでした。\n\n通信エラー");
  driver.SetNetwork(false);
  expectFailure("きつねのお面", "ダウンロードできませんでした。\n\n通信エラー");
  EXPECT_TRUE(UserInformation::PrizeProperty().GetCostumeIds().empty());
}

TEST_F(Hub, OfflineItNeedsACachedListWhichKeepsItsOrder) {
  driver.SetNetwork(false);
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MyPage);
  driver.WaitText("ゲットした景品の情報を取得できませんでした。");
  driver.Tap("ＯＫ");
  driver.WaitScene(SceneCategory::MelodySelectV6);

  driver.SetNetwork(true);
  Answer("prize_list", R"({"prize_list":[{"pid":1,"ptype":6,"prize_title":"さん","sort_no":9},
      {"pid":3,"ptype":42,"prize_title":"いち","sort_no":2},{"pid":2,"ptype":4,"prize_title":"に","sort_no":2}]})");
  Open(SceneCategory::MyPage);
  Leave();
  UserInformation::Property()._prizeItemBundles.clear();
  driver.SetNetwork(false);
  OpenPrizesWon({});
  EXPECT_FALSE(driver.CanTap("いち")) << "its kind is unknown";
  auto texts = driver.Texts();
  std::erase_if(texts, [](const std::string& text) { return text != "いち" && text != "に" && text != "さん"; });
  EXPECT_EQ(texts, (std::vector<std::string>{"いち", "に", "さん"}));
}

TEST_F(Hub, AnAnswerWithoutAListKeepsThePrizesThroughARestart) {
  const auto pids = [] {
    std::vector<int> owned;
    for (const PrizeList& prize : UserInformation::Property().GetPrizeItems()) owned.push_back(prize.pid);
    return owned;
  };
  const auto shown = [] {
    std::vector<int> listed;
    for (const PrizeList& prize : SaveCacheData::GetPrizeList().Prizes()) listed.push_back(prize.pid);
    return listed;
  };
  for (const int prize : {Fox, Melon}) ASSERT_TRUE(driver.Server().GrantPrize(UserInformation::KelmoNumber(), prize));
  Open(SceneCategory::MyPage);
  Leave();
  ASSERT_THAT(pids(), testing::UnorderedElementsAre(Fox, Melon));

  Answer("prize_list", "{}");
  Open(SceneCategory::MyPage);
  Leave();
  Relaunch();
  EXPECT_THAT(pids(), testing::UnorderedElementsAre(Fox, Melon));
  EXPECT_THAT(shown(), testing::UnorderedElementsAre(Fox, Melon));
}

TEST_F(Hub, AfterTheServiceEndItOpensWithoutAList) {
  UserInformation::Property()._isEnd = true;
  AbsoluteTimer::UpdateConnectServerTime("99990101000000");
  ASSERT_TRUE(AbsoluteTimer::IsEnd());
  Open(SceneCategory::MyPage);
  EXPECT_FALSE(driver.CanTap("ゲットした景品"));
  driver.Tap("テーマ");
  driver.WaitControl("標準");
}

TEST_F(Hub, TheAlarmRingsAtItsMinuteUntilStopped) {
  OpenTimerAt("99", "oops");
  driver.Tap("AddHour");
  driver.Tap("SubMinute");
  AbsoluteTimer::UpdateConnectServerTime("20270101005857");
  driver.Tap("決定");
  EXPECT_EQ(UserInformation::Property()._initHour + UserInformation::Property()._initMinute, "0059");
  driver.Seconds(1);
  EXPECT_FALSE(IsRinging());
  driver.WaitUntil(IsRinging, "the alarm", 4);
  driver.Seconds(Audio::Instance().CueLengthMs("Alarm", "Alarm") / 1000.0 + 1);
  EXPECT_TRUE(IsRinging());
  driver.Tap("ストップ");
  EXPECT_FALSE(IsRinging());

  // It is still that minute.
  driver.Tap("決定");
  driver.WaitUntil(IsRinging, "the alarm", 1);
  Open(SceneCategory::MelodySelectV6);
  EXPECT_FALSE(IsRinging());
}

TEST_F(Hub, ACancelledAlarmStaysSilent) {
  OpenTimerAt("07", "30");
  AbsoluteTimer::UpdateConnectServerTime("20270101072958");
  driver.Tap("決定");
  Back();
  driver.Tap("タイマー");
  driver.Seconds(3);
  EXPECT_FALSE(IsRinging());

  // Stopped in the very frame in which it opens, before its voice has loaded.
  Button* stop = nullptr;
  for (Button* button : App::Root().GetAllInChildren<Button>(true)) {
    const Text* label = button->GetNode().GetInChildren<Text>();
    if (label && label->GetText() == "ストップ") stop = button;
  }
  Object scope;
  EveryLateUpdate().Where([stop] { return stop->IsLive(); }).Take(1).Subscribe(scope, [stop] { stop->Click(); });
  driver.Tap("決定");
  driver.Seconds(1);
  EXPECT_TRUE(driver.CanTap("決定"));
  EXPECT_FALSE(IsRinging());
}

}  // namespace
}  // namespace KELMO_APP
