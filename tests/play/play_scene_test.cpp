/*
 * Plays whole songs through the game's scenes, with simulated keys, touches and frames, and judges
 * them by the score, the saved data, the sounds and the scene that follows. A test opens the play,
 * drums or waits until a condition holds, then leaves, pauses or restarts it. The scenes that a
 * play leads to are stubs, and adverts are off unless a test turns them on. Settings that must
 * survive are read again after Relaunch. The last part repeats the input on several screen sizes.
 */
#include "common/options/melody_play_setting_utility.h"
#include "content/song/melody_cpk_checker.h"
#include "data/event/collabo_event_data.h"
#include "data/save/side_files.h"
#include "data/user/user_information.h"
#include "engine/audio/mixer.h"
#include "engine/input/keyboard.h"
#include "pack/archives/archive_writer.h"
#include "platform/services/advert_service.h"
#include "platform/services/analytics_service.h"
#include "platform/services/remote_config_service.h"
#include "play/scene/melody_play_scene_material.h"
#include "tests/support/play_test.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

using enum MelodyDifficulty;
using MelodyPlayResult::ResultScoreParameter;
using Option = MelodyPlaySettingDefine::Option;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* Song = "ponpoko";
constexpr const char* FullComboCue = "se_enso_fin_full_att3";

// Joins option flags into one word of bits. It needs at least one choice: a fold over | has no
// value for an empty list and would not compile.
template <class... Choices>
int Word(Choices... choices) {
  return (static_cast<int>(choices) | ...);
}

// Searches the tree from the root at each call, so it gives the component of the scene that is
// open now; do not keep the reference across a scene change.
template <class T>
T& InScene() {
  return *Ref<T>(App::Root().GetInChildren<T>());
}

struct Play : PlayTest {
  explicit Play(Options options = {}) : PlayTest(std::move(options)) {
    for (const auto scene : {SceneCategory::MelodySelectV6, SceneCategory::GameOptionV6, SceneCategory::EventResult,
                             SceneCategory::BinaryTreeMelodySelect}) {
      StubScene(scene);
    }
    // An advert would hold up the tests that leave or restart a play, so the chance starts at 0.
    SetAdvertChance(0);
  }

  static void SetAdvertChance(int percent) {
    App::Get<platform::RemoteConfigService>().overrides = {{"ad_retry_postroll_percentage", percent},
                                                           {"ad_retry_postroll_freq", percent}};
  }
  static MelodyPlaySettingProperty& Setting() { return UserInformation::MelodyPlaySettingProperty(); }
  static KelmoCoreHandler& Core() { return KelmoCoreHandler::Instance(); }
  static ResultScoreParameter Tally() { return InScene<Score::ScoreHandler>().GetResultParameter("", 0, 0); }
  static int Judged() { return Tally().Perfect + Tally().Good + Tally().Miss; }
  static bool IsCelebrating() { return Audio::Instance().IsSounding("kelmo_se", FullComboCue); }
  // The parameters share the song by pointer, so a change made here reaches the scene that is
  // opened with the same parameters.
  static KelmoMelodyAttribute& SongOf(const SceneParameters& parameters) {
    return **parameters.at(2).As<std::shared_ptr<KelmoMelodyAttribute>>();
  }

  /// The sprites of that name which have a picture and a place on the screen.
  static auto Shown(std::string_view name) {
    return std::ranges::count_if(App::Root().GetAllInChildren<SpriteRenderer>(), [&](const SpriteRenderer* sprite) {
      const Node& node = sprite->GetNode();
      return node.Name() == name && node.IsActiveInTree() && sprite->GetSprite() && sprite->GetColor().a > 0 &&
             node.Parent()->Position() != MelodyPlayUtility::OverPosition;
    });
  }

  // The count is a total since the play began, not a number of further notes; callers in mid-play
  // pass Judged() plus what they want.
  void DrumNotes(int count, float offsetMs = 0) {
    driver.DrumUntil([&] { return Judged() >= count; }, offsetMs);
  }
  // The old play has to be seen to end first, or its own running chart would satisfy the second
  // wait.
  void WaitRestarted() {
    driver.WaitUntil([] { return !Core().IsActive(); }, "the end of the old play");
    WaitChartRunning();
  }
};

TEST_F(Play, ExactTouchesEarnAFullComboThatIsStoredAndRegistered) {
  OpenPlay(Song, Hard);
  driver.DrumUntil(IsCelebrating);
  EXPECT_EQ(Tally().Good, 0);
  EXPECT_EQ(Tally().HitPercent, 100);
  EXPECT_GT(Tally().Barrage, 0);
  EXPECT_GE(Tally().Score, Core().GetInfo().maxPoint) << "big notes need both hands";
  const int score = Tally().Score;

  // Empties the record, so that what is read below was sent after this point.
  driver.Requests();
  driver.Drum();
  driver.WaitScene(SceneCategory::MelodyPlayResult);
  EXPECT_EQ(UserInformation::HiScoreProperty().GetHiScore(Song, Hard)[ScoreItem::Score], score);
  EXPECT_THAT(driver.Requests(), Contains(testing::HasSubstr("score")));
  EXPECT_THAT(UserInformation::RankingProperty().GetAllUpdateRankingScore(), IsEmpty());
}

TEST_F(Play, LateTouchesAreGoodsUntilThePauseMenuMovesTheOffset) {
  OpenPlay(Song, Hard);
  DrumNotes(12, 60);
  // 60 ms late is a Good at offset 0; the same lateness is Perfect at +12 below.
  EXPECT_EQ(Tally().Good, 12);

  driver.Key("Escape");
  driver.Tap("タイミング調整");
  driver.Tap("Down");
  driver.WaitText("-01");
  driver.Tap("キャンセル");
  driver.Seconds(MelodyPlayPause::LimitTime);
  driver.Tap("タイミング調整");
  // Twelve steps lead to +12 and not +11, which shows that the cancelled -1 was thrown away.
  for (int step = 0; step < 12; ++step) driver.Tap("Up");
  driver.WaitText("+12");
  driver.Tap("ＯＫ");
  WaitRestarted();
  DrumNotes(12, 60);
  EXPECT_EQ(Tally().Perfect, 12);

  Relaunch();
  EXPECT_EQ(Setting().Timing(), 12);
}

TEST_F(Play, AutoMissesNothingOnABranchingChartAndLeavesNoRecord) {
  OpenPlay("hanabi", Mania, Word(Option::Auto, Option::SpeedX4, Option::Contrary, Option::Random));
  ASSERT_TRUE(Core().GetInfo().isBranch);
  driver.WaitUntil(IsCelebrating, "the full combo", 200);
  EXPECT_EQ(Tally().Perfect, Judged());

  driver.Requests();
  // Auto goes straight back to the song list, without a result, a stored score or a request.
  driver.WaitScene(SceneCategory::MelodySelectV6);
  EXPECT_FALSE(UserInformation::HiScoreProperty().HasRegisterHighScore());
  EXPECT_THAT(driver.Requests(), IsEmpty());
}

TEST_F(Play, PerfectOptionEndsAtTheFirstDropAndHandsAnEventItsStage) {
  SceneParameters parameters = PlayParameters(Song, Easy, Word(Option::Perfect));
  const auto stage = std::make_shared<CollaboEventMelodyData>();
  parameters.emplace_back(stage);
  Open(SceneCategory::MelodyPlay, parameters);
  // Three notes are hit and the drumming stops, so the fourth is dropped: 3 of 4 gives 75 percent.
  DrumNotes(3);
  driver.WaitScene(SceneCategory::EventResult, 8);

  const auto result = InScene<SceneMaterialBase>().GetParameter<ResultScoreParameter>();
  EXPECT_EQ(std::tuple(result.Name, result.Perfect, result.Miss, result.HitPercent, result.IsClear),
            std::tuple(Song, 3, 1, 75, false));
  // Compares pointers: the event must get back the very object that was passed in.
  EXPECT_EQ(InScene<SceneMaterialBase>().GetParameter<std::shared_ptr<CollaboEventMelodyData>>(), stage);
  EXPECT_FALSE(Pauser::IsPause());
}

TEST_F(Play, EveryWayOfPausingFreezesTheChartAndLosesNoNote) {
  OpenPlay(Song, Mania);
  const std::array<Action, 3> ways{[&] { driver.Key("Escape"); }, [&] { driver.TapAt({1090, 44}); },
                                   [&] {
                                     driver.Background();
                                     driver.Seconds(5);
                                     driver.Foreground();
                                   }};
  for (const Action& pause : ways) {
    DrumNotes(Judged() + 7);
    pause();
    const float time = Core().CurrentTime();
    driver.Tap("つづける");
    // The count-down still holds the chart after 2.5 seconds and must let go within one more.
    driver.Seconds(2.5);
    EXPECT_EQ(Core().CurrentTime(), time);
    driver.WaitUntil([&] { return Core().CurrentTime() > time; }, "the end of the count-down", 1);
    // The chart goes on from where it stood: 35 ms leave room for about two frames at most.
    EXPECT_LT(Core().CurrentTime(), time + 35);
  }
  DrumNotes(Judged() + 7);
  // A note lost in one of the three pauses would be a Miss and break the equality.
  EXPECT_EQ(Tally().Perfect, Judged());
}

TEST_F(Play, AHeldBackKeyOpensTheMenuAndASecondLaterCountsDown) {
  OpenPlay(Song, Mania);
  // The key goes down here and up only after 1.1 seconds, so both effects come from one press.
  Keyboard::Post({"Escape", true});
  driver.Seconds(0.5);
  EXPECT_TRUE(driver.CanTap("つづける"));
  driver.Seconds(0.6);
  EXPECT_FALSE(driver.CanTap("つづける"));
  EXPECT_TRUE(Pauser::IsPause());
  Keyboard::Post({"Escape", false});
  driver.WaitUntil([] { return !Pauser::IsPause(); }, "the end of the count-down");
}

TEST_F(Play, RestartInTheOutroGivesOneCleanNewPlay) {
  auto& analytics = App::Get<platform::AnalyticsService>();
  analytics = {.isCollecting = true};
  OpenPlay(Song);
  driver.DrumUntil([] { return InScene<MelodyPlayerBase>().IsFinish(); });
  driver.Frames();
  const int notes = Judged();
  driver.Key("Escape");
  driver.Seconds(5);
  driver.Tap("やりなおす");
  WaitRestarted();
  EXPECT_EQ(Judged(), 0);

  // This time before the music has ended, while the finish waits for it.
  DrumNotes(notes);
  // The finish has been announced but what follows it is pending; the restart has to cancel that,
  // or the old play would still change the scene or sound its ending during the ten seconds.
  driver.Await(Core().FinishObservable().First());
  driver.Key("Escape");
  Audio::Instance().TakeHistory();
  driver.Tap("やりなおす");
  WaitRestarted();
  driver.Seconds(10);
  EXPECT_EQ(driver.Scene(), SceneCategory::MelodyPlay);
  EXPECT_THAT(Audio::Instance().TakeHistory(), testing::Each(testing::Not(testing::HasSubstr("se_enso_fin"))));

  std::vector<std::string> events;
  for (const auto& event : analytics.events) events.push_back(event.name);
  // Only the first play reached its completion before the restart, hence one complete_music and
  // two retry_music.
  EXPECT_THAT(events, ElementsAre("start_music", "complete_music", "retry_music", "retry_music"));
}

TEST_F(Play, AListedSongEndsWithItsMusicThoughItsChartGoesOn) {
  const SceneParameters parameters = PlayParameters(Song, Easy, Word(Option::Auto));
  SongOf(parameters).MelodyId = MelodyPlaySceneMaterial::MelodyFinishIds.front();
  SongOf(parameters).Delay = -30'000;  // The chart is half a minute behind.
  Open(SceneCategory::MelodyPlay, parameters);
  driver.WaitUntil([] { return InScene<MelodyPlayerBase>().IsFinish(); }, "the music's end", 200);
  // Six seconds are far less than the half minute of chart that is left, so the chart's end cannot
  // be what closes the play.
  driver.WaitScene(SceneCategory::MelodySelectV6, 6);
}

TEST_F(Play, InvisibleHidesOnlyTheHeadsAndALowerLevelCutsTheEffects) {
  OpenPlay(Song, Mania, Word(Option::Invisible));
  DrumNotes(3);
  EXPECT_EQ(Shown("Head"), 0);
  EXPECT_GT(Shown("Tone"), 0);
  EXPECT_EQ(std::tuple(Shown("wash"), Shown("course_glow")), std::tuple(2, 1));
  EXPECT_GT(Shown("normal_note_0"), 0) << "a note on its way to the gauge";

  // The first level drops the wash and the notes on their way to the gauge but keeps the emblem's
  // glow; the second drops that as well. The judgement shows at both.
  for (const auto& [level, emblemGlows] : {std::pair("ひかえめ", 1), {"なし", 0}}) {
    driver.Key("Escape");
    driver.Tap("演出の量");
    driver.Tap(level);
    driver.Tap("ＯＫ");
    WaitRestarted();
    DrumNotes(3);
    EXPECT_EQ(std::tuple(Shown("wash"), Shown("course_glow"), Shown("normal_note_0")), std::tuple(0, emblemGlows, 0));
    EXPECT_EQ(Shown("judge_0"), 1);
  }
  Relaunch();
  EXPECT_EQ(PerformanceLevel(Setting()._level), PerformanceLevel::Low);
}

TEST_F(Play, ACostumeWithAVoiceCallsTheCombosExceptUnderAuto) {
  InstallPrize(101);
  Setting()._costumeId = "101";
  for (const auto& [options, call] :
       {std::pair(0, "MelodyPlay/Combo0"), {Word(Option::Auto), "v_pova/v_pova_wu_gm_cmb_00_1p"}}) {
    Open(SceneCategory::MelodySelectV6);
    OpenPlay(Song, Mania, options);
    // The fiftieth hit reaches the first combo that has a call.
    DrumNotes(50);
    EXPECT_THAT(Audio::Instance().TakeHistory(), Contains(call));
  }
}

TEST_F(Play, MusicThatEndsDuringAResumeDoesNotHoldThePlay) {
  OpenPlay(Song, Easy, Word(Option::Auto));
  const std::string cue = SongOf(PlayParameters(Song, Easy)).WavFileName;
  const auto length = static_cast<float>(Audio::Instance().CueLengthMs(cue, cue));
  // With under 50 ms of music left, it runs out as soon as the play resumes; the end must still be
  // noticed.
  driver.DrumUntil([&] { return Core().CurrentTime() > length - 50; });
  driver.Key("Escape");
  driver.Tap("つづける");
  driver.WaitScene(SceneCategory::MelodySelectV6, 12);
}

TEST_F(Play, QuittingMayShowAnAdvertThatTakesTaps) {
  SetAdvertChance(100);
  App::Get<platform::AdvertService>().nextOutcome = platform::AdvertOutcome::PlayerDecides;
  OpenPlay(Song);
  driver.Key("Escape");
  driver.Tap("やめる");
  driver.Seconds(4);
  // The advert holds the change of scene until it is closed. Stopping here on failure keeps the
  // next tap from landing in another scene.
  ASSERT_EQ(driver.Scene(), SceneCategory::MelodyPlay);
  driver.Tap(driver.Controls().at(0).label);
  driver.WaitScene(SceneCategory::MelodySelectV6);
  EXPECT_EQ(SaveStampRecord::Property()._retryPostrollCounter, 1);
}

TEST_F(Play, ASongThatCannotBePlayedLeadsBackThroughTheErrorDialog) {
  // In turn: no chart for the chosen difficulty, a chart cut short, and music that does not exist.
  const std::array<void (*)(KelmoMelodyAttribute&), 3> faults{
      [](KelmoMelodyAttribute& song) { song.MusicScores.resize(1); },
      [](KelmoMelodyAttribute& song) { song.MusicScores[1].resize(20); },
      [](KelmoMelodyAttribute& song) { song.WavFileName = "absent"; }};
  for (const auto spoil : faults) {
    const SceneParameters parameters = PlayParameters(Song, Normal);
    spoil(SongOf(parameters));
    RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodyPlay, parameters);
    driver.WaitText("システムエラーが発生しました。");
    driver.Tap("ＯＫ");
    driver.WaitScene(SceneCategory::MelodySelectV6);
  }
}

TEST_F(Play, NeitherAnErrorInAPauseNorANewScreenSizeLeavesTheGameStuck) {
  OpenPlay(Song);
  driver.Key("Escape");
  RootManager::Instance().ErrorSceneTransition();
  driver.WaitScene(SceneCategory::StartUp);

  OpenPlay(Song);
  driver.Key("Escape");
  driver.Tap("つづける");
  // The size changes during the count-down, which would otherwise end the pause by itself; the
  // dialog must appear and the pause must not remain.
  Screen::SetSize({1024, 768});
  RootManager::Instance().ResizeScreen();
  driver.Seconds(4);
  driver.WaitText("画面が更新されました");
  driver.Tap("ＯＫ");
  driver.WaitScene(SceneCategory::MelodySelectV6);
  EXPECT_FALSE(Pauser::IsPause());
}

TEST_F(Play, ANewScreenSizeDuringARestartsAdvertLeavesItsDialogTappable) {
  SetAdvertChance(100);
  auto& adverts = App::Get<platform::AdvertService>();
  adverts.nextOutcome = platform::AdvertOutcome::PlayerDecides;
  OpenPlay(Song);
  driver.Key("Escape");
  driver.Tap("やりなおす");
  // The resize has to fall while the advert covers the screen, so this waits until it is really
  // up.
  driver.WaitUntil([&] { return adverts.OnScreen().Value().has_value(); }, "the interstitial");
  Screen::SetSize({1024, 768});
  RootManager::Instance().ResizeScreen();
  driver.Seconds(1);
  adverts.Close(true);
  driver.Seconds(2);
  driver.Tap("ＯＫ", 5);
  driver.WaitScene(SceneCategory::MelodySelectV6);
}

TEST_F(Play, EquippedPrizesAreUsedAndLostOnesDropped) {
  InstallPrize(201);
  Setting()._kelmoSkinId = "201";
  Setting()._kelmoSoundId = Setting()._costumeId = "999";
  OpenPlay(Song);
  // The joined text is empty only if both ids, neither of them installed, were cleared.
  EXPECT_EQ(Setting()._kelmoSoundId + Setting()._costumeId, "");
  const Sprite drum = InScene<ManualInput>().GetNode().GetInChildren<Image>()->GetSprite();
  EXPECT_NE(drum, Sprite::Load("Play/kelmo_2"));
  EXPECT_EQ(drum.Size(), KelmoInput::DefaultSize[2]);
}

TEST_F(Play, AHitSoundsInTheFirstBlockMixedAfterItsFrame) {
  // With the music silent, any sample above 0 comes from the hit.
  Setting()._bgmVolume = 0;
  Mixer& mixer = Audio::Instance().Connect(Time::RealTime);
  std::array<StereoFrame, BlockFrames> block;
  const auto mixLoudest = [&] {
    mixer.Mix(block, Time::RealTime());
    return std::ranges::max(block, {}, &StereoFrame::left).left;
  };
  Open(SceneCategory::MelodyPlay, PlayParameters(Song, Easy));
  for (int frame = 0; frame < 120; ++frame) {
    // The output must be silent before the strike, or the last check would prove nothing.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(mixLoudest(), 0);
    driver.Frames();
  }
  Keyboard::Strike("F");
  driver.Frames();
  EXPECT_GT(mixLoudest(), 0.05f);
}

TEST_F(Play, TheLaneDrawsWhatIsInSightAtTheChosenSpeed) {
  OpenPlay(Song);
  auto& lane = InScene<MusicScore>();
  // Draws one note and gives the x of each Head on the lane's line. The expected places fit x =
  // 860 × position - 334: 0.5 gives 96.
  const auto shownAt = [&](int options, NoteDrawParameter note) {
    lane.Initialize(options);
    lane.DrawNote(note, 0, 1);
    lane.Delete();
    std::vector<float> xs;
    for (const SpriteRenderer* part : lane.GetNode().GetAllInChildren<SpriteRenderer>()) {
      const Node& object = *part->GetNode().Parent();
      if (part->GetNode().Name() == "Head" && object.Position().y == 0) xs.push_back(object.Position().x);
    }
    return xs;
  };
  using enum NoteType;
  EXPECT_THAT(shownAt(0, {.type = Don, .position = 0.5f, .end = 0.5f}), ElementsAre(96));
  // Option word 3 moves notes four times as far: 0.125 counts as 0.5 and lands on 96, while 0.25
  // counts as 1 and is out of sight.
  EXPECT_THAT(shownAt(3, {.type = Ka, .position = 0.125f, .end = 0.125f}), ElementsAre(96));
  EXPECT_THAT(shownAt(3, {.type = Ka, .position = 0.25f, .end = 0.25f}), IsEmpty());
  EXPECT_THAT(shownAt(0, {.state = NoteState::End, .type = Don}), IsEmpty());
  EXPECT_THAT(shownAt(0, {.type = Repeated, .position = -0.5f, .end = 0.1f}), ElementsAre(-764));
  // Between its start and its end a balloon waits at position 0, thus -334; once dropped it
  // follows its end, 860 × -0.125 - 334 = -441.5.
  EXPECT_THAT(shownAt(0, {.type = Balloon, .position = -0.5f, .end = 0.1f}), ElementsAre(-334));
  EXPECT_THAT(shownAt(0, {.state = NoteState::Drop, .type = Balloon, .position = -1, .end = -0.125f}),
              ElementsAre(-441.5f));
  EXPECT_THAT(shownAt(0, {.type = Kusudama, .end = 0.1f, .extraData = 1}), IsEmpty());
}

TEST_F(Play, ARollsEndPieceReachesPastItsEndByItsCapAndItsLabelTilesItsLength) {
  OpenPlay(Song);
  auto& lane = InScene<MusicScore>();
  struct Case {
    NoteType type;
    float length;
    float glowX, pieceWidth, pieceHeight, labelWidth;
  };
  // The piece is the roll less its cut (10, or 42 when big) plus its end (49, or 97). A roll shorter than its cut
  // loses the difference from the end.
  for (const auto& [type, length, glowX, pieceWidth, pieceHeight, labelWidth] : {
           // The label starts at 26 and grows by 21 until it covers the length: 100 needs 110
           // because 89 falls short, and 30 needs 47.
           Case{NoteType::Repeated, 100, -24.5f, 90 + 49, 96, 110},
           Case{NoteType::Repeated, 10, -24.5f, 49, 96, 26},
           Case{NoteType::Repeated, 4, -24.5f, 49 - 6, 96, 26},
           Case{NoteType::Repeated, 0, -24.5f, 49 - 10, 96, 26},
           Case{NoteType::BigRepeated, 100, -48.5f, 58 + 97, 128, 110},
           Case{NoteType::BigRepeated, 30, -48.5f, 97 - 12, 128, 47},
           Case{NoteType::BigRepeated, 0, -48.5f, 97 - 42, 128, 26},
       }) {
    lane.Initialize(0);
    lane.DrawNote({.type = type, .position = 0.5f, .end = 0.5f + length / NoteUtility::WidthSize}, 0, 1);
    lane.Delete();
    Node& roll = *lane.GetNode().Find("Notes/Rolls")->Children().front();
    // Gives the left edge, then the right edge with the height; the sprite is taken to be centred
    // on its node.
    const auto extent = [&](const char* part) {
      const Node& piece = *roll.Find(part);
      const Vec2 size = piece.Get<SpriteRenderer>()->GetSprite().Size() * piece.Scale();
      return std::pair(piece.Position().x - size.x / 2, Vec2{piece.Position().x + size.x / 2, size.y});
    };
    SCOPED_TRACE(length);
    EXPECT_EQ(roll.Find("Glow")->Position().x, glowX);
    EXPECT_EQ(extent("Body").first, 0);
    EXPECT_NEAR(extent("Body").second.x, extent("End").first, 1e-3) << "the band meets the cap";
    EXPECT_NEAR(extent("End").second.x, pieceWidth, 1e-3);
    EXPECT_EQ(extent("End").second.y, pieceHeight);
    EXPECT_EQ(extent("repeated_tone_line").first, 26);
    EXPECT_NEAR(extent("repeated_tone_line").second.x, 26 + labelWidth, 1e-3);
  }
}

TEST_F(Play, CalibrationKeepsItsOffsetThroughThreeLoopsAndStoresItOnClosing) {
  Setting().SetTiming(-98);
  Open(SceneCategory::TimingSetting, {0.25f});
  for (int step = 0; step < 3; ++step) driver.Tap("Down");
  // Three steps from -98 would be -101; the value stops at -99.
  EXPECT_TRUE(driver.HasText("-99"));
  driver.Tap("リセット");
  for (int step = 0; step < 12; ++step) driver.Tap("Up");

  Object scope;
  std::map<HitResultTypes, int> judged;
  int loops = 0;
  float last = 0;
  Core().HitResultObservable().Subscribe(scope, [&](const HitResultParameter& hit) {
    // Hits of the first loop are not counted; the two full loops after it give 2 × 128.
    if (loops > 0) ++judged[hit.hitType];
  });
  // A time lower than the last one seen means that the song has started over.
  const auto countLoops = [&] { return loops += std::exchange(last, Core().CurrentTime()) > Core().CurrentTime(); };
  driver.DrumUntil([&] { return countLoops() == 3; }, 60);
  EXPECT_THAT(judged, ElementsAre(testing::Pair(HitResultTypes::Perfect, 2 * 128)));
  // The setting is written on closing, so the stored value is still the old one here.
  EXPECT_EQ(Setting().Timing(), -98);

  driver.Tap("もどる");
  driver.WaitScene(SceneCategory::GameOptionV6);
  EXPECT_EQ(InScene<SceneMaterialBase>().GetParameter<float>(), 0.25f);
  Relaunch();
  EXPECT_EQ(Setting().Timing(), 12);
}

TEST_F(Play, ADamagedCalibrationSongIsAnErrorOnceAndThenCopiedAfresh) {
  pack::WriteFile(MelodyCPKChecker::GetFilePath("tmap4"), "damaged");
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::TimingSetting);
  EXPECT_THAT(driver.WaitError(), testing::HasSubstr("タイミング調整用楽曲の読込に失敗しました"));
  // The damaged copy must not outlive the error: the same scene has to open after a relaunch.
  Relaunch();
  Open(SceneCategory::TimingSetting);
  WaitChartRunning();
}

struct Drums : Play, testing::WithParamInterface<Vec2> {
  Drums() : Play({.screen = GetParam()}) {}

  /// The drum bits that the input gives, without the empty reads.
  std::vector<int> BitsOf(const Action& input) {
    std::vector<int> bits;
    Object scope;
    InScene<InputHandler>().InputObservable().Subscribe(scope, [&](int value) {
      if (value != 0) bits.push_back(value);
    });
    input();
    driver.Frames(5);
    return bits;
  }
  std::vector<int> Keys(const std::string& first, int frames = 0, const std::string& second = {}) {
    return BitsOf([&] {
      Keyboard::Strike(first);
      driver.Frames(frames);
      if (!second.empty()) Keyboard::Strike(second);
    });
  }
  std::vector<int> TapAt(Vec2 fraction) {
    return BitsOf([&] { driver.TapAt(GetParam() * fraction); });
  }
};

TEST_P(Drums, KeysAndTouchesStrikeEveryLayout) {
  for (int size = 0; size < 4; ++size) {
    SCOPED_TRACE(size);
    Setting()._kelmoSize = size;
    Open(SceneCategory::MelodySelectV6);
    OpenPlay(Song);
    Audio::Instance().TakeHistory();
    EXPECT_THAT(Keys("D", 4, "K"), ElementsAre(4, 8));
    EXPECT_THAT(Keys("F", 3, "J"), ElementsAre(1, 2));
    // F and J join when two frames apart, so the second strike gives 1 | 2 = 3; three frames
    // apart, as above, it stays 2.
    EXPECT_THAT(Keys("F", 2, "J"), ElementsAre(1, 3));
    EXPECT_THAT(Keys("K", 0, "D"), ElementsAre(12));
    // F and K are of different kinds and do not join, even one frame apart.
    EXPECT_THAT(Keys("F", 1, "K"), ElementsAre(1, 8));
    EXPECT_THAT(Audio::Instance().TakeHistory(), IsSupersetOf({"tone_00/don", "tone_00/katsu"}));

    // The layout of size 3 gives this point to LeftKatsu, where the other three give LeftDon.
    const int middle = size == 3 ? InputPoint::LeftKatsu : InputPoint::LeftDon;
    EXPECT_THAT(TapAt({0.49f, 0.9f}), ElementsAre(middle));
    EXPECT_THAT(TapAt({0.99f, 0.9f}), ElementsAre(InputPoint::RightKatsu));
    EXPECT_THAT(TapAt({0.49f, 0.35f}), ElementsAre(InputPoint::LeftKatsu));
    EXPECT_THAT(TapAt({0.49f, 0.2f}), IsEmpty());
  }
}

// Roughly 16:9, then 4:3 and 20:9; taps are fractions of the size, so one set of points serves all
// three.
INSTANTIATE_TEST_SUITE_P(Screens, Drums, testing::Values(Vec2{1136, 640}, Vec2{1024, 768}, Vec2{2400, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace KELMO_APP::Scene::MelodyPlay
