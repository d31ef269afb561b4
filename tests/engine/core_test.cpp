/*
 * Checks the life of nodes and components, rectangles, coroutine tasks and event streams. The
 * fixture owns an app, steps it frame by frame and collects what callbacks write in one log and
 * what the error hook reports in another. An owner object holds the tasks and subscriptions, so
 * they end with it. Several tests destroy objects while their own code is running or being
 * awaited, and the logs then show what still ran.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

struct Core : testing::Test {
  Core() {
    app.SetErrorHook([this](const std::string& message) { errors.push_back(message); });
  }
  void Frames(int count) {
    while (count--) app.Step();
  }

  // Members are destroyed in reverse order: the owner goes first, then the app, and the logs last,
  // so a hook that runs during the app's end still finds them.
  Log log;
  Log errors;
  App app;
  Object owner;
};

struct Recorder : Component {
  explicit Recorder(Log* log) : log(log) {}
  void Note(const char* hook) const { log->push_back(GetNode().Name() + hook); }
  void OnCreate() override { Note(" create"); }
  void OnStart() override { Note(" start"); }
  void OnUpdate() override { Note(" update"); }
  void OnDestroy() override { Note(" destroy"); }

  Log* log;
};

struct Worker : Object {
  // The answer is read through the worker after the wait, so the coroutine must not resume once
  // its worker is gone.
  Task<int> Slow(int frames) {
    co_await WaitFrames(frames);
    co_return answer;
  }
  int answer = 42;
};

Task<> Fail(int frames) {
  co_await WaitFrames(frames);
  throw std::runtime_error("boom");
}

// Turns both results and errors into log entries. As the exception is caught here, it does not
// reach the error hook.
Task<> Outcome(Task<int> task, Log* log) {
  try {
    log->push_back(std::to_string(co_await task));
  } catch (const std::exception& error) {
    log->push_back(error.what());
  }
}

TEST_F(Core, HooksWaitForActivationAndRunParentFirst) {
  Node& parent = App::Root().AddChild("parent").SetActive(false);
  const Ref<Recorder> child = parent.AddChild("child").Add<Recorder>(&log);
  parent.Add<Recorder>(&log);
  Frames(1);
  EXPECT_THAT(log, IsEmpty());

  // Destruction waits for the end of the frame: the reference still holds, and the nodes get a
  // full create, start and update first. The parent leads although its recorder was added second.
  parent.SetActive(true).Destroy();
  EXPECT_TRUE(child);
  Frames(1);
  EXPECT_THAT(log, ElementsAre("parent create", "child create", "parent start", "child start", "parent update",
                               "child update", "parent destroy", "child destroy"));
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Note(""), std::logic_error);
}

TEST_F(Core, RectanglesFollowAnchorsAndPivots) {
  Node& parent = App::Root().AddChild("parent").Place(Anchor::Center, {10, 0}, {200, 100}).SetScale(2);
  Node& corner = parent.AddChild("corner").Place(Anchor::TopLeft, {5, -5}, {20, 10});
  Node& inner = parent.AddChild("inner").Stretch({.left = 10, .top = 20});
  // The parent's top left corner is (-100, 50); with the offset this is (-95, 45), doubled (-190,
  // 90), and moved by 10 it gives (-180, 90).
  EXPECT_EQ(corner.WorldPosition(), (Vec2{-180, 90}));
  EXPECT_EQ(inner.LocalToWorld().Bounds(inner.LocalRect()), (Rect{-170, -100, 380, 160}));
  EXPECT_EQ(corner.SetWorldPosition({10, 0}).Position(), (Vec2{100, -50}));
}

TEST_F(Core, TaskMayDestroyItsOwnOwner) {
  auto worker = std::make_unique<Worker>();
  // The lambda takes its data as parameters because these are copied into the coroutine, whereas
  // captures would die with the lambda object.
  worker->Start([](std::unique_ptr<Worker>* self, Log* log) -> Task<> {
    // Forty letters do not fit into the string's own buffer in common libraries, so the text lies
    // on the heap and a frame freed too early would show.
    const std::string local(40, 'x');
    co_await NextFrame();
    self->reset();
    log->push_back(local.substr(0, 1));
    co_await NextFrame();
    log->push_back("resumed");
  }(&worker, &log));
  Frames(3);
  EXPECT_THAT(log, ElementsAre("x"));
}

TEST_F(Core, AwaitingAMemberOfAnObjectThatGoesIsCancelled) {
  auto worker = std::make_unique<Worker>();
  owner.Start(Outcome(worker->Slow(1), &log));
  owner.Start(Outcome(worker->Slow(5), &log));
  Frames(2);
  worker.reset();
  Frames(5);
  EXPECT_THAT(log, ElementsAre("42", "cancelled"));
}

TEST_F(Core, TimeoutsAndParallelTasksPassErrorsOn) {
  Worker worker;
  owner.Start(Outcome(WithTimeout(worker.Slow(3), 0.2), &log));
  owner.Start(Outcome(WithTimeout(worker.Slow(60), 0.2), &log));
  // The failure at frame 2 ends the whole group. The other task would log a second 42 at frame 9,
  // and its absence shows that it was dropped.
  owner.Start(WhenAll(Fail(2), Outcome(worker.Slow(9), &log)));
  Frames(70);
  EXPECT_THAT(log, ElementsAre("42", "timed out"));
  EXPECT_THAT(errors, ElementsAre("boom"));
}

TEST_F(Core, SubscribersMayChangeTheAudienceMidDispatch) {
  auto subject = std::make_unique<Subject<int>>();
  Handle first, second;
  first = subject->Subscribe(owner, [&] {
    first.Stop();
    second.Stop();
    subject->Subscribe(owner, [&](int value) { log.push_back("late " + std::to_string(value)); });
    throw std::runtime_error("boom");
  });
  second = subject->Subscribe(owner, [&] { log.push_back("second"); });
  // Skips 1 and deletes the subject during the dispatch of 2. The late subscriber comes after this
  // one and must still receive the value.
  subject->Skip(1).Subscribe(owner, [&] { subject.reset(); });
  subject->OnNext(1);
  subject->OnNext(2);
  EXPECT_THAT(log, ElementsAre("late 2"));
  EXPECT_THAT(errors, ElementsAre("boom"));
}

TEST_F(Core, TimedStreamsCountFrameTime) {
  std::vector<std::int64_t> timer, interval, throttled;
  Timer(0.2).Subscribe(owner, [&] { timer.push_back(Time::Frame()); });
  Interval(0.25).Subscribe(owner, [&] { interval.push_back(Time::Frame()); });
  EveryUpdate().ThrottleFirst(0.33).Take(2).Subscribe(owner, [&](std::int64_t frame) { throttled.push_back(frame); });
  // Stops one frame before the interval would fire a third time, at 45. The throttle of 0.33 s is
  // 19.8 frames, so it opens again after 20.
  Frames(44);
  EXPECT_THAT(timer, ElementsAre(12));
  EXPECT_THAT(interval, ElementsAre(15, 30));
  EXPECT_THAT(throttled, ElementsAre(1, 21));
}

TEST_F(Core, OperatorsAfterAMergeKeepOneStateForBothSources) {
  Subject<int> left, right;
  std::vector<int> distinct, taken, throttled;
  bool isTakeDone = false;
  left.Merge(right).DistinctUntilChanged().Subscribe(owner, [&](int value) { distinct.push_back(value); });
  left.Merge(right).Skip(1).Take(2).Subscribe(
      owner, [&](int value) { taken.push_back(value); }, [&] { isTakeDone = true; });
  left.Merge(right).ThrottleFirst(0.5).Subscribe(owner, [&](int value) { throttled.push_back(value); });
  // With separate state for each source, the distinct values would be 1, 1, 2, 2, 3 instead of 1,
  // 2, 3.
  const std::pair<const Subject<int>*, int> values[] = {{&left, 1}, {&right, 1}, {&right, 2}, {&left, 2}, {&left, 3}};
  for (const auto& [source, value] : values) source->OnNext(value);
  EXPECT_THAT(distinct, ElementsAre(1, 2, 3));
  EXPECT_THAT(taken, ElementsAre(1, 2));
  EXPECT_TRUE(isTakeDone);
  EXPECT_THAT(throttled, ElementsAre(1));
}

TEST_F(Core, PropertiesAndOneShotsServeLateSubscribers) {
  ReactiveProperty<int> property = 1;
  property.Subscribe(owner, [&](int value) { log.push_back(std::to_string(value)); });
  property.SetValue(1);
  property.SetValue(2);
  OneShot<int> ready;
  ready.Fire(7);
  owner.Start(Outcome(ready.First(), &log));
  EXPECT_THAT(log, ElementsAre("1", "2", "7"));
}

}  // namespace
}  // namespace engine
