/*
 * Checks that tweens, sequences and clips bring a node to the right place on the right frame. The
 * tests step simulated frames on a shared stage and compare the node under its canvas with values
 * worked out by hand. Callbacks append words to one list, which shows both the order and the
 * number of calls. The numbers rest on 60 frames to the second, so 0.1 s is six frames.
 */
#include "tests/support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Tweens : public Stage {
 protected:
  Action Note(std::string word) {
    return [this, word] { notes.push_back(word); };
  }

  Node& node = canvas.AddChild("Node");
  std::vector<std::string> notes;
};

TEST_F(Tweens, WaitOutTheirDelayReadTheStartLateAndEndOnTheExactFrame) {
  const Tween tween = MoveXTo(node, 100, 0.2f).SetDelay(0.1f).SetEase(Ease::Linear).OnComplete(Note("end"));
  Frames(5);
  // Frame 5 still lies within the six frames of delay, so 50 becomes the start. At frame 12 half
  // of the 0.2 s has run: 50 + 50 / 2 = 75. A start read at creation would give 50.
  node.SetX(50);
  Frames(7);
  EXPECT_NEAR(node.Position().x, 75, 0.01);
  Frames(5);
  EXPECT_TRUE(notes.empty());
  Frames(1);
  EXPECT_EQ(node.Position().x, 100);
  EXPECT_THAT(notes, ElementsAre("end"));
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(Tweens, DieWithTheirTargetEvenInsideASequence) {
  const Tween alone = ScaleTo(node, 2, 1).OnComplete(Note("alone"));
  // The sequence belongs to the canvas and outlives the node. Its member dies without reporting
  // completion, yet the callback behind it still runs.
  Sequence(canvas).Append(MoveXTo(node, 9, 0.5f).OnComplete(Note("member"))).AppendCallback(Note("rest"));
  Frames(3);
  node.Destroy();
  Frames(90);
  EXPECT_FALSE(alone.IsAlive());
  EXPECT_THAT(notes, ElementsAre("rest"));
}

TEST_F(Tweens, NestedSequencesKeepTheirOrderWhenCompletedAtOnce) {
  const Sequence inner = Sequence(node).Append(MoveXTo(node, 10, 1)).AppendCallback(Note("inner"));
  const Sequence outer = Sequence(node).AppendCallback(Note("first")).Append(inner).Join(MoveYTo(node, 5, 2));
  outer.AppendInterval(1).Append(MoveXTo(node, 30, 1)).OnComplete(Note("end"));
  // The joined move starts together with inner and lasts 2 s; the interval and the last move add 1
  // s each.
  EXPECT_FLOAT_EQ(outer.Duration(), 4);
  outer.Kill(true);
  outer.Kill(true);
  EXPECT_EQ(node.Position(), (Vec2{30, 5}));
  EXPECT_THAT(notes, ElementsAre("first", "inner", "end"));
}

TEST_F(Tweens, LoopsRestartOrRunBackwards) {
  const auto there = [&](auto move) { return move(node, 60, 1).SetEase(Ease::Linear); };
  Sequence(node).Append(there(MoveXTo)).AppendCallback(Note("lap")).SetLoops(Tween::Forever);
  Sequence(node).Append(there(MoveYTo)).SetLoops(2, LoopType::Yoyo);
  // After 1.25 s the restarted x is at 0.25 * 60 = 15, and y on its way back is at 60 - 15 = 45.
  Frames(75);
  EXPECT_NEAR(node.Position().x, 15, 0.01);
  EXPECT_NEAR(node.Position().y, 45, 0.01);
  Frames(60);
  EXPECT_EQ(node.Position().y, 0);
  EXPECT_THAT(notes, ElementsAre("lap", "lap"));
}

TEST_F(Tweens, PauseHoldsAndRestartReturnsToTheFirstStart) {
  // Without auto-kill off, the finished tween could not be relied on for the restart below.
  const Tween tween = MoveXTo(node, 60, 1).SetEase(Ease::Linear).SetAutoKill(false).Pause();
  Frames(30);
  EXPECT_EQ(node.Position().x, 0);
  tween.Play();
  Frames(70);
  EXPECT_TRUE(tween.IsComplete());
  tween.Restart();
  Frames(10);
  EXPECT_NEAR(node.Position().x, 10, 0.01);
}

TEST_F(Tweens, ACallbackMayKillOrRestartItsOwnTween) {
  const Sequence killed(node);
  killed.AppendCallback([killed] { killed.Kill(); }).AppendCallback(Note("too late"));
  const Tween again = MoveXTo(node, 1, 0.1f);
  again.OnComplete([&, again] {
    notes.emplace_back("end");
    if (notes.size() < 2) again.Restart();
  });
  Frames(30);
  EXPECT_THAT(notes, ElementsAre("end", "end"));
}

TEST(Eases, RunWithoutAJumpFromZeroToOne) {
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(Ease(ease), i / 1000.f), Eased(Ease(ease), (i + 1) / 1000.f), 0.05) << ease;
    }
  }
}

TEST_F(Tweens, ClipsLoopRaiseEventsAndUndoThemselvesForTheNextClip) {
  Node& arm = node.AddChild("Body").AddChild("Arm").SetY(7);
  auto& player = node.Add<ClipPlayer>();
  player.Play(std::make_shared<Clip>(Clip{
      .name = "Wave",
      .length = 1,
      .loop = true,
      .tracks = {{"Body/Arm", Channel::Y, {{0, 0}, {1, 100, Ease::InQuad}}},
                 {"Body", Channel::Active, {{0, 1}, {0.75f, 0}}}},
      .events = {{0.25f, [&](Node&) { notes.emplace_back("hit"); }}},
  }));
  Frames(50);
  EXPECT_FALSE(arm.IsActiveInTree());
  Frames(40);
  EXPECT_TRUE(arm.IsActiveInTree());
  // At 1.5 s the clip is halfway through its second lap, and InQuad gives 0.5 * 0.5 * 100 = 25.
  // The ease is written on the key that ends the stretch.
  EXPECT_NEAR(arm.Position().y, 25, 0.01);
  EXPECT_THAT(notes, ElementsAre("hit", "hit"));

  player.Play(std::make_shared<Clip>(Clip{"Grow", 0.1f, false, {{"", Channel::Scale, {{0, 1}, {0.1f, 3}}}}}));
  Frames(10);
  EXPECT_EQ(arm.Position().y, 7);
  EXPECT_EQ(node.Scale(), (Vec2{3, 3}));
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_THROW(player.Play(std::make_shared<Clip>(Clip{"Typo", 1, false, {{"Leg", Channel::X, {{}}}}})),
               std::logic_error);
}

}  // namespace
}  // namespace engine
