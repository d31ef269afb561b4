/*
 * Plays short clips that move a node along x and reads the progress from its position. Frames run
 * at 60 a second, so a clip of length 1 takes 60 frames at normal speed. The tests cover playing
 * while disabled, and how long a completion waits.
 */
#include "framework/animation/simple_animator.h"

#include "tests/support/stage.h"

namespace KELMO_APP {
namespace {

class Animator : public Stage {
 protected:
  // Two clips share a name and the later one wins: halfway through, Combo stands at 30 of 60.
  Animator() { animator.Initialize({Walk("Combo", 9, 1), Walk("Idle", 1, -60), Walk("Combo", 1, 60)}); }

  static Clip Walk(std::string name, float length, float distance) {
    return {std::move(name), length, false, {{"", Channel::X, {{0, 0}, {length, distance}}}}};
  }

  Node& node = canvas.AddChild("Node").SetActive(false);
  SimpleAnimator& animator = node.Add<SimpleAnimator>();
  int calls = 0;
};

TEST_F(Animator, PlaysKnownNamesOnceEnabledAtTheSpeedSetBefore) {
  animator.InitializeObservable().Merge(animator.StartAnimationObservable()).Subscribe(canvas, [&] { ++calls; });
  animator.SetSpeed(2);
  animator.Play("Idle");
  EXPECT_EQ(calls, 1);
  node.SetActive(true);
  Frames(10);
  EXPECT_EQ(calls, 2);
  // Idle would have reached -20 by now, so a play requested while disabled does not move the node
  // later.
  EXPECT_EQ(node.Position().x, 0);

  EXPECT_FALSE(canvas.Start(animator.PlayToComplete("Unknown")).IsRunning());
  const Handle combo = canvas.Start(animator.PlayToComplete("Combo"));
  Frames(15);
  EXPECT_NEAR(node.Position().x, 30, 0.01);
  // The wait lasts for the clip's plain length, 60 frames, although at double speed the movement
  // needs only 30.
  Frames(44);
  EXPECT_TRUE(combo.IsRunning());
  Frames(1);
  EXPECT_FALSE(combo.IsRunning());
}

TEST_F(Animator, TheCompletionOutlivesAPlainPlayAndWaitsWhileDisabled) {
  node.SetActive(true);
  // Combo's completion replaces this one, so the 100 is never added.
  animator.Play("Idle", [&] { calls += 100; });
  animator.Play("Combo", [&] { ++calls; });
  Frames(30);
  animator.Play("Idle");
  animator.SetEnabled(false);
  Frames(100);
  animator.SetEnabled(true);
  // 30 and 28 frames make 58 of 60, as the disabled ones do not count.
  Frames(28);
  EXPECT_EQ(calls, 0);
  Frames(100);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace KELMO_APP
