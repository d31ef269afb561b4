/*
 * Drives a PerformanceCharacterHandler with judgements, scores and notes, and reads the outcome
 * from the node tree: the picture number, the bubbles and where the drummer stands. Sound and
 * voice are replaced by recorders, so their calls can be counted. Time is moved on through the
 * driver, where half a second is 30 frames. Begin runs once in the fixture's constructor; a second
 * call stands for a restart and must clear what the last play left.
 */
#include "content/folders/download_content_constant.h"
#include "engine/graphics/placement.h"
#include "play/character/performance_character_handler.h"
#include "play/pause/pauser.h"
#include "tests/support/game_test.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

struct Effects : SoundEffectPlayerBase {
  void Create(float) override {}
  void Destroy() override {}
  void StartBalloon() override { ++pops; }
  void StartClear() override {}
  void StartFullCombo() override {}
  void StartFail() override {}
  void StartMiss() override {}
  int pops = 0;
};

struct Voice : VoicePlayerBase {
  Task<> Create(bool, std::string, std::string) override { co_return; }
  void Destroy() override {}
  void StartCombo(int index) override { calls.push_back(index); }
  void StartFullCombo() override {}
  std::vector<int> calls;
};

class Drummer : public GameTest {
 protected:
  using Texts = std::vector<std::string>;
  static constexpr int AutoOption = 32;

  Drummer() {
    node.Add<Canvas>();
    Begin();
  }

  void Begin(int options = 0) { driver.Await(handler.Initialize("", 3, options)); }
  int Picture() const { return node.GetInChildren<CharacterAnimation2d>()->Picture(); }
  bool IsOnTheLane(const char* variant = "Costumed") const { return node.Find(variant)->Position().y < 200; }
  /// The texts of a bubble that shows wholly on the screen, or nothing while it is off it.
  std::optional<Texts> Bubble(std::string_view name) {
    const Node& bubble = *node.Find(fmt::format("Front/Bubbles/{}", name));
    const Rect bounds = Placement::Of(bubble).Bounds();
    // The intersection equals the bounds only when no part of the bubble sticks out, so one that
    // is partly outside counts as off the screen.
    if (Intersection(bounds, Rect::Between({}, Screen::Size())) != bounds) return std::nullopt;
    Texts texts;
    for (const Text* text : bubble.GetAllInChildren<Text>()) {
      // Blank texts are left out, so a bubble without a number gives an empty list, which differs
      // from nullopt.
      if (text->PlainText().find_first_not_of(' ') != std::string::npos) texts.push_back(text->PlainText());
    }
    return texts;
  }
  void Judge(HitResultTypes result, NoteType type = NoteType::Don, int count = 0, int norma = 0) {
    handler.SetHitResult({.hitType = result, .noteType = type, .rendaCount = count, .norma = norma});
  }
  void ShowNote(NoteType type, NoteState state) {
    const NoteDrawParameter note{.state = state, .type = type, .durationTime = 1000, .extraData = 1};
    handler.SetNote({&note, 1}, 500);
  }

  // The order matters: members are built from top to bottom, and the handler takes the node, the
  // effects and the voice.
  Node& node = App::Root().AddChild("Play");
  Effects& effects = node.Add<Effects>();
  Voice& voice = node.Add<Voice>();
  PerformanceCharacterHandler& handler = PerformanceCharacterHandler::Build(node, effects, voice);
};

TEST_F(Drummer, ShowsItsMoodKeepsTheTempoAndIdlesAfterARestart) {
  EXPECT_EQ(Picture(), 2);
  handler.SetScore({.tamashii = 10000});
  EXPECT_EQ(Picture(), 8);
  handler.SetScore({.tamashii = 10000, .isGogo = true});
  EXPECT_EQ(Picture(), 10);
  Judge(HitResultTypes::Drop);
  handler.SetScore({.tamashii = 9000, .isGogo = true});
  EXPECT_EQ(Picture(), 4);
  handler.SetScore({.tamashii = 9000});
  EXPECT_EQ(Picture(), 0);

  // A restart first reports a tempo of 0.
  handler.SetTempo(0);
  Begin();
  EXPECT_EQ(Picture(), 2);
  driver.Frames(16);
  EXPECT_EQ(Picture(), 3);
  handler.SetTempo(240);
  driver.Frames(8);
  EXPECT_EQ(Picture(), 2);
  Pauser::Pause();
  // Nine frames are more than the eight that changed the picture at this tempo, so a pause that
  // failed to hold would show.
  driver.Frames(9);
  EXPECT_EQ(Picture(), 2);
}

TEST_F(Drummer, AStreakOfMissesHasOneBubbleAndEndsAtTheNextHit) {
  Judge(HitResultTypes::Drop, NoteType::Repeated);
  EXPECT_EQ(Bubble("miss"), std::nullopt);
  Judge(HitResultTypes::Miss);
  driver.Frames(29);
  // Further drops do not prolong the bubble: it still goes at the 30th frame after the miss that
  // opened it.
  for (int i = 0; i < 8; ++i) Judge(HitResultTypes::Drop);
  EXPECT_EQ(Bubble("miss"), Texts{});
  driver.Frames();
  EXPECT_EQ(Bubble("miss"), std::nullopt);
  EXPECT_THAT(Picture(), AnyOf(0, 1));
  Judge(HitResultTypes::Good);
  EXPECT_EQ(Picture(), 2);
}

TEST_F(Drummer, CallsOutCombosAsTheyAreReached) {
  for (const int combo : {10, 20}) handler.SetScore({.combo = combo});
  // The 20 comes while the bubble for 10 is up and is not shown.
  EXPECT_TRUE(driver.HasText("10"));
  EXPECT_EQ(Bubble("combo"), Texts{"10"});
  EXPECT_FALSE(driver.HasText("20"));
  driver.Frames(30);
  // 50 calls index 0 and 1400 calls 14. The repeated 50 is silent, 99 to 101 skips 100 itself, and
  // 1500 has no call; after the fall to 0, 50 counts anew.
  for (const int combo : {50, 50, 99, 101, 1400, 1500, 0, 50}) handler.SetScore({.combo = combo});
  EXPECT_TRUE(driver.HasText("50"));
  EXPECT_THAT(voice.calls, ElementsAre(0, 14, 0));
}

TEST_F(Drummer, ARollsCountOutlastsItByHalfASecond) {
  Judge(HitResultTypes::Perfect, NoteType::Repeated, 17);
  EXPECT_EQ(Bubble("roll"), Texts{"17"});
  ShowNote(NoteType::Repeated, NoteState::Active);
  driver.Frames(60);
  // No note is left, which starts the 30 frames that the count stays on.
  handler.SetNote({}, 0);
  driver.Frames(29);
  EXPECT_TRUE(driver.HasText("17"));
  driver.Frames();
  EXPECT_FALSE(driver.HasText("17"));
}

TEST_F(Drummer, ABalloonPopsOrFliesOffOrIsClearedByARestart) {
  const auto blow = [&] {
    Judge(HitResultTypes::Perfect, NoteType::Balloon, 1, 20);
    ShowNote(NoteType::Balloon, NoteState::Active);
    EXPECT_TRUE(IsOnTheLane() && driver.HasText("19"));
  };
  const auto expectOver = [&] {
    EXPECT_FALSE(IsOnTheLane() || driver.HasText("19"));
    EXPECT_THAT(Picture(), AnyOf(2, 3));
    // Only the first balloon pops; the two that follow end without a pop, so the count stays 1 for
    // all three.
    EXPECT_EQ(effects.pops, 1);
  };

  blow();
  ShowNote(NoteType::Balloon, NoteState::End);
  EXPECT_EQ(Picture(), 15);
  driver.Frames(22);
  expectOver();

  blow();
  handler.SetNote({}, 0);
  driver.Frames(15);
  expectOver();

  blow();
  Begin();
  expectOver();

  // The levels match whole fifths of the 20, with 1 as the least: 7 hits are 1.75 fifths and give
  // 1, 8 are exactly 2.
  for (const auto& [hits, level] : {std::pair(1, 1), {7, 1}, {8, 2}, {19, 4}, {20, 5}}) {
    EXPECT_EQ(PerformanceCharacterHandler::GetBalloonLevel(hits, 20), level);
  }
}

TEST_F(Drummer, TheClockworkOneGetsReadyWhileInactiveAndTakesTwoBalloonsInARow) {
  node.SetActive(false);
  Begin(AutoOption);
  node.SetActive(true);
  driver.Frames(2);
  EXPECT_FALSE(node.Find("Costumed")->IsActive());
  EXPECT_TRUE(node.GetInChildren<ClipPlayer>()->IsPlaying());

  Judge(HitResultTypes::Perfect, NoteType::Balloon, 1, 1);
  ShowNote(NoteType::Balloon, NoteState::End);
  // The second balloon starts before the first has finished popping; the end of the first must not
  // take the drummer off the lane.
  Judge(HitResultTypes::Perfect, NoteType::Balloon, 1, 5);
  driver.Seconds(1);
  EXPECT_TRUE(IsOnTheLane("Clockwork"));
  ShowNote(NoteType::Balloon, NoteState::End);
  driver.Seconds(1);
  EXPECT_FALSE(IsOnTheLane("Clockwork"));
}

TEST_F(Drummer, EitherDrummerStopsAtADamagedCostumeArchive) {
  InstallPrize(101);
  std::filesystem::resize_file(DownloadContentConstant::GetDownloadPrizePath(PrizeType::Costume, "101"), 100);
  for (int options : {0, AutoOption}) {
    EXPECT_ANY_THROW(driver.Await(handler.Initialize("101", 3, options))) << options;
  }
}

}  // namespace
}  // namespace KELMO_APP::Scene::MelodyPlay
