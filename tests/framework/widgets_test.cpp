/*
 * Checks small interface parts one at a time: text split into layers, a trigger that repeats while
 * held, a number drawn with digit sprites, and the line breaks in a list of titles. Each test
 * builds only the nodes it needs.
 */
#include "framework/widgets/widgets.h"

#include "common/dialogs/register_high_score_utility.h"
#include "framework/text/kelmo_text_handler.h"
#include "tests/support/stage.h"

namespace KELMO_APP {
namespace {

using testing::ElementsAre;
using Widgets = Stage;

TEST_F(Widgets, EachTextLayerBlanksTheOthersCharacters) {
  Node& node = canvas.AddChild("Text");
  KelmoTextHandler::Build(node, {}, "A 漢ヶ\nかＯ");
  // This layer keeps the kanji and the small ヶ, the other one the rest. Narrow characters are
  // blanked with a narrow space and wide ones with a wide space, and line breaks stay in both, so
  // the layers line up.
  EXPECT_EQ(node.Child(0).Get<Text>()->GetText(), "\u2000\u2000漢ヶ\n\u3000\u3000");
  EXPECT_EQ(node.Child(1).Get<Text>()->GetText(), "A\u2000\u3000\u3000\nかＯ");
}

TEST_F(Widgets, AHeldTriggerRepeatsAtOnceAndThenAtItsInterval) {
  Node& node = Box(canvas, {}, {100, 100});
  node.Add<Graphic>().SetRaycastTarget(true);
  std::vector<std::int64_t> frames;
  node.Add<KeepPressTrigger>().OnKeepPressAsObservable().Subscribe(node, [&] { frames.push_back(Time::Frame()); });
  Frames(1);
  // Held for 130 frames without moving: it fires at 0, 60 and 120. The frames after release would
  // show a repeat that failed to stop.
  Drag({}, {}, 0, 130);
  Frames(100);
  ASSERT_EQ(frames.size(), 3);
  EXPECT_THAT(frames, ElementsAre(frames[0], frames[0] + 60, frames[0] + 120));
}

TEST_F(Widgets, ANumberShowsOnlyTheDigitsThatItHasRoomFor) {
  std::vector<Ref<SpriteRenderer>> digits;
  for (int i = 0; i < 3; ++i) digits.emplace_back(canvas.AddChild("Digit").Add<SpriteRenderer>());
  NumberImage number(digits, std::vector<Sprite>(10));
  number.SetNumber(12345);
  // A number too long for three digits becomes the largest that fits. Values run from the lowest
  // digit up, so 70 reads 0, 7.
  EXPECT_THAT(number.Values(), ElementsAre(9, 9, 9));
  number.SetNumber(70);
  EXPECT_THAT(std::span(number.Values()).first(number.Length()), ElementsAre(0, 7));
  EXPECT_FALSE(digits[2]->GetNode().IsActive());
}

TEST(RepairedTitles, AreListedTwoToALineUpToFive) {
  const auto list = Scene::Common::Score::RegisterHighScoreUtility::ListTitles;
  EXPECT_EQ(list({}), "");
  EXPECT_EQ(list({"あ", "い"}), "あ,い,");
  EXPECT_EQ(list({"あ", "い", "う"}), "あ,い,\nう");
  // The sixth title is not listed but turns into the dots.
  EXPECT_EQ(list({"あ", "い", "う", "え", "お", "か"}), "あ,い,\nう,え,\nお,...");
}

}  // namespace
}  // namespace KELMO_APP
