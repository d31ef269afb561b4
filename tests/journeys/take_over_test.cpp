/*
 * Moves a profile to a new one with a transfer code, copied after one successful and one refused
 * reissue. The new profile must end up with the old number and best score.
 */
#include "data/user/user_information.h"
#include "platform/device.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

using MovingHouse = GameTest;

TEST_F(MovingHouse, WhatIsCopiedAfterARefusedReissueTakesOverOnASecondProfile) {
  const auto tap = [this](std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      driver.Tap(control);
      driver.Seconds(0.3);
    }
  };
  const auto copy = [&] {
    // Emptied first, so that a copy button that does nothing yields an empty text and not the
    // previous code.
    platform::Clipboard::Current().SetText("");
    tap({"コピー", "ＯＫ"});
    return platform::Clipboard::Current().Text();
  };

  const std::string number = UserInformation::KelmoNumber();
  UserInformation::HiScoreProperty().SetHiScore({.Name = "yoiyami", .Score = 123450});
  Open(SceneCategory::GameOptionV6);
  tap({"引き継ぎコード発行", "はい", "ＯＫ"});
  const std::string first = copy();
  tap({"再発行", "はい"});
  const std::string second = copy();
  EXPECT_NE(second, first);

  driver.Server().Inject({.target = "take_over_setting", .code = 300});
  tap({"再発行", "はい"});
  driver.WaitText("引き継ぎコードの発行に失敗しました。");
  tap({"ＯＫ"});
  const std::string copied = copy();
  EXPECT_EQ(copied, second);

  // Throws the old profile away; the relaunch creates another with a different number. Without
  // that difference the final check would prove nothing.
  UserInformation::Instance().Discard();
  Relaunch();
  ASSERT_NE(UserInformation::KelmoNumber(), number);
  Open(SceneCategory::Title);
  tap({"データ引き継ぎ", "ＯＫ", "ケルモ番"});
  // The first line is the number and the rest is the code, and each goes into its own field.
  const std::size_t lineBreak = copied.find('\n');
  driver.Type(copied.substr(0, lineBreak));
  tap({"引き継ぎコード"});
  driver.Type(copied.substr(lineBreak + 1));
  tap({"ＯＫ"});
  driver.WaitText("データ引き継ぎが完了しました。");
  EXPECT_EQ(UserInformation::KelmoNumber(), number);
  EXPECT_EQ(UserInformation::HiScoreProperty().GetHiScore("yoiyami", MelodyDifficulty::Easy)[ScoreItem::Score], 123450);
}

}  // namespace
}  // namespace KELMO_APP
