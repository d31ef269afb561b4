/*
 * Feeds key names to DrumKeys and reads back the touches they become at its four points.
 */
#include "platform/drum_keys.h"

#include "tests/support/stage.h"

namespace platform {
namespace {

using namespace engine;
using DrumKeysTest = Stage;

TEST_F(DrumKeysTest, EachKeyIsAFingerOfItsOwnWhileLive) {
  auto& keys = canvas.Add<DrumKeys>(DrumKeys::Points{{{1, 1}, {2, 2}, {3, 3}, {4, 4}}});
  // Case does not matter, the repeated K adds no touch and A is not a drum key, so two touches
  // come of four names.
  for (const char* name : {"f", "K", "K", "A"}) Keyboard::Post({name});
  Frames(1);
  ASSERT_EQ(Input::Touches().size(), 2);
  EXPECT_EQ(Input::Touches()[0].position, (Vec2{2, 2}));
  EXPECT_EQ(Input::Touches()[1].position, (Vec2{4, 4}));

  keys.SetEnabled(false);
  Keyboard::Post({"D"});
  Frames(2);
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_THROW(Keyboard::Post({"NoSuchKey"}), std::invalid_argument);
}

}  // namespace
}  // namespace platform
