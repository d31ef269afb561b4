/*
 * Runs the driver against a small screen of the test's own. The fixture puts the game's nodes
 * aside and adds a canvas; its helpers place boxes and buttons there, and a tapped button adds its
 * name to a list. The tests give commands, as calls or as script lines, and check the taps, the
 * answers or the message of the Failure.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include <sstream>

#include "platform/device.h"
#include "server/local_server.h"

namespace drive {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

auto FailsWith(const auto& message) { return testing::ThrowsMessage<Failure>(message); }

/// The driver on a screen of the test's own, with the game's put aside.
class DriverTest : public testing::Test {
 protected:
  DriverTest() {
    for (const auto& child : App::Root().Children()) child->SetActive(child.get() == &canvas);
    canvas.Add<Canvas>();
    canvas.Add<EventSystem>();
  }

  Node& Box(Node& parent, std::string name, Vec2 position, Vec2 size = {200, 80}) {
    return parent.AddChild(std::move(name)).Place(Anchor::Center, position, size);
  }

  Button& AddButton(Node& parent, std::string name, std::string label, Vec2 position = {}) {
    Node& node = Box(parent, name, position);
    node.AddChild("Label").Stretch().Add<Text>(std::move(label));
    return node.Add<Button>().AddListener([this, name] { tapped.push_back(name); });
  }

  // The order counts: the driver is constructed before canvas is added to the root, and the
  // constructor's body, which compares with canvas, runs after both.
  Driver driver;
  Node& canvas = App::Root().AddChild("Canvas");
  std::vector<std::string> tapped;
};

TEST_F(DriverTest, TapsByLabelBeforeNameOnceTheControlIsReady) {
  AddButton(canvas, "はい", "ほか", {-300, 0});
  AddButton(canvas, "Yes", "はい");
  Button& late = AddButton(canvas, "Late", "あと\nで", {300, 0});
  late.SetEnabled(false);
  engine::Timer(2).Subscribe(late, [&] { late.SetEnabled(true); });

  // The first button has as its name what the second has as its label, so the label must win. The
  // last tap goes by coordinates: the screen is 1136 wide, so a box 300 left of the centre lies at
  // 568 - 300 = 268. Comments and empty lines get no answer, hence four times ok.
  std::istringstream script("# a comment\n\ntap はい\ntap あとで  # waits\ntap Yes\ntap 268 320\n");
  std::ostringstream answers;
  driver.RunScript(script, &answers);
  EXPECT_THAT(tapped, ElementsAre("Yes", "Late", "Yes", "はい"));
  EXPECT_EQ(answers.str(), "ok\nok\nok\nok\n");
}

TEST_F(DriverTest, FailsOnACoveredButtonAndReachesAHalfCoveredOne) {
  AddButton(canvas, "Yes", "はい");
  Node& cover = Box(canvas, "Cover", {}, {400, 400});
  // At half alpha the label below can still be read, but a raycast target takes the tap all the
  // same.
  cover.Add<Image>().SetAlpha(0.5f).SetRaycastTarget(true);
  EXPECT_THAT([&] { driver.Run("tap はい"); }, FailsWith(AllOf(HasSubstr("60 s"), HasSubstr(R"("texts":["はい"])"))));
  EXPECT_TRUE(tapped.empty());

  // The cover now reaches from -350 to 50 and the button from -100 to 100. The button's centre is
  // still covered, so the tap has to find the free part on the right.
  cover.SetX(-150);
  driver.Tap("はい");
  EXPECT_THAT(tapped, ElementsAre("Yes"));
}

TEST_F(DriverTest, LooksOnlyAtWhatAPlayerCouldReadOrTap) {
  AddButton(canvas, "Shown", "shown", {-400, 200});
  AddButton(canvas, "Disabled", "disabled", {-100, 200}).SetInteractable(false);
  AddButton(canvas, "Outside", "outside", {900, 0});
  AddButton(canvas, "Inactive", "inactive").GetNode().SetActive(false);
  Node& window = Box(canvas, "Window", {300, 0});
  window.Add<RectMask>();
  AddButton(window, "Clipped", "clipped", {0, 200});
  Box(canvas, "Faded", {}).Add<Text>("faded").GetNode().Add<CanvasGroup>().SetAlpha(0);
  Box(canvas, "Behind", {0, -200}).Add<Text>("behind");
  Box(canvas, "Wall", {0, -200}).Add<Image>();

  // The centre of Shown is at 568 - 400 = 168 across and 320 - 200 = 120 down, so its corner is at
  // 68, 80, counted from the top left. The disabled button can be read but not tapped, so only its
  // text is listed.
  EXPECT_EQ(driver.Run("look"), R"({"scene":"Undefined","texts":["shown","disabled"],)"
                                R"("controls":[{"name":"Shown","label":"shown","rect":[68,80,200,80]}]})");
}

TEST_F(DriverTest, AnUncaughtErrorFailsTheNextWaitUnlessItIsExpected) {
  AddButton(canvas, "Boom", "boom").AddListener([] { throw std::runtime_error("the fuse blew"); });
  driver.Tap("boom");
  // The error is already waiting, so the wait must fail before it runs a single frame.
  const auto frame = Time::Frame();
  EXPECT_THAT([&] { driver.WaitText("never"); }, FailsWith(HasSubstr("the fuse blew")));
  EXPECT_EQ(Time::Frame(), frame);

  driver.Tap("boom");
  // WaitError takes the error away, so the frames after it pass.
  EXPECT_EQ(driver.WaitError(), "the fuse blew");
  driver.Frames(3);
  EXPECT_THAT([&] { driver.Monkey(50); }, FailsWith(AllOf(HasSubstr("the fuse blew"), HasSubstr("# Boom boom"))));
}

TEST_F(DriverTest, TheMonkeyNoticesAScreenThatTakesNoInput) {
  EXPECT_THAT([&] { driver.Monkey(3); }, FailsWith(HasSubstr("takes no input")));
}

TEST_F(DriverTest, TheMonkeyNoticesAScreenWhoseControlsDoNothing) {
  AddButton(canvas, "Idle", "idle");
  EXPECT_THAT([&] { driver.Monkey(2000); }, FailsWith(HasSubstr("no input leads out")));
}

TEST_F(DriverTest, RejectsBadLinesByNumber) {
  for (const auto [line, message] : {std::pair("jump", "no such command"),
                                     {"frames many", "usage: frames N"},
                                     {"drag 1 2 3", "usage: drag"},
                                     {"network maybe", "usage: network on|off"},
                                     {"server fault * explode", "usage: server fault"},
                                     {"wait-scene Attic", "no scene"},
                                     {"key Nope", "no key"}}) {
    // The valid first line makes 2 the number that the message must give.
    std::istringstream script(fmt::format("frames 1\n{}", line));
    EXPECT_THAT([&] { driver.RunScript(script); }, FailsWith(AllOf(HasSubstr("line 2"), HasSubstr(message))));
  }
}

TEST_F(DriverTest, TimePassesInTheBackgroundWithoutFrames) {
  driver.Background();
  driver.Seconds(3600);
  driver.Foreground();
  EXPECT_EQ(Time::Frame(), 1);
  EXPECT_NEAR(Time::RealTime(), 3600, 0.1);
}

TEST_F(DriverTest, AwaitGivesATasksResultOrItsError) {
  // The number is taken by value, as the coroutine reads it only after its wait.
  constexpr auto half = [](int number) -> Task<int> {
    co_await WaitSeconds(1);
    if (number % 2 != 0) throw std::domain_error("odd");
    co_return number / 2;
  };
  EXPECT_EQ(driver.Await(half(8)), 4);
  // The task's own exception type comes out, not a Failure.
  EXPECT_THROW(driver.Await(half(7)), std::domain_error);
}

TEST_F(DriverTest, WritesAScreenshot) {
  AddButton(canvas, "Yes", "はい");
  const auto file = driver.DataDirectory() / "shots" / "screen.png";
  driver.Run("screenshot " + file.string());
  const auto picture = Texture::Decode(ReadFile(file));
  EXPECT_EQ(picture->Width(), 1136);
  EXPECT_EQ(picture->Height(), 640);
}

TEST(DriverRestart, KeepsTheServersClockAndTheNetworkAsTheyWere) {
  Driver driver;
  const auto before = driver.Server().Now();
  // The restart comes last, so both checks see what outlived it.
  std::istringstream script("server clock +3600\nnetwork off\nrestart");
  driver.RunScript(script);
  EXPECT_EQ(driver.Server().Now(), before + 3600);
  EXPECT_FALSE(platform::Device::Current().IsReachable());
}

}  // namespace
}  // namespace drive
