/*
 * Checks the play settings screen: what each arrow selects, what is kept after leaving, and what
 * is cleared by the title or a restart. Options for a single session are packed into one integer
 * as bits, while sound, size and transparency are saved settings. The values are compared after
 * leaving the screen. The last test draws random options directly, without a screen.
 */
#include "common/options/melody_play_setting_utility.h"
#include "data/user/user_information.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

struct PlaySettings : GameTest {
  PlaySettings() { StubScene(SceneCategory::MelodySelectV6); }

  // Taps one arrow and expects the new choice in words. Arrows wrap round, so one step left from
  // the first choice shows the last.
  void Choose(const std::string& arrow, const std::string& expected) {
    driver.Tap(arrow);
    driver.Seconds(0.3);
    EXPECT_TRUE(driver.HasText(expected)) << expected;
  }
  void Leave() {
    driver.Key("Escape");
    driver.WaitScene(SceneCategory::MelodySelectV6);
  }
};

TEST_F(PlaySettings, OptionsLastUntilTheTitleAndTheDrumIsSaved) {
  Open(SceneCategory::MelodyPlaySettingV6);
  Choose("はやさ.Left", "音符のはやさを４倍にしてあそびます");
  Choose("いれかえ.Right", "あべこべ");
  Choose("ランダム.Left", "でたらめ");
  Choose("音色.Right", "ドラム");
  Choose("大きさ.Left", "両");
  Choose("半透明.Right", "オフ");
  Leave();
  // The speed takes the low two bits, and one step left wraps from 0 to 3. The swap adds 16 and
  // the second random mode 128, which makes 147.
  EXPECT_EQ(UserInformation::MelodyPlayOptionProperty().Options, 3 + 16 + 128);
  Open(SceneCategory::Title);
  EXPECT_EQ(UserInformation::MelodyPlayOptionProperty().Options, 0);

  Relaunch();
  const auto& setting = UserInformation::MelodyPlaySettingProperty();
  EXPECT_EQ(std::tie(setting._kelmoSoundId, setting._kelmoSize, setting._isTransparent),
            std::tuple("tone_01", 3, false));
}

TEST_F(PlaySettings, OfflineItStillOpensAndDropsWhatIsNotOwned) {
  constexpr int InvisibleAutoAndChallenge = 4 + 32 + 256;
  UserInformation::MelodyPlayOptionProperty().Options = InvisibleAutoAndChallenge;
  UserInformation::MelodyPlaySettingProperty()._costumeId = "999";
  driver.SetNetwork(false);
  Open(SceneCategory::MelodyPlaySettingV6);
  EXPECT_TRUE(driver.HasText("ドロン"));
  Leave();
  // Of 4 + 32 + 256 only the 32 for automatic play is taken away; the other two bits pass through
  // unchanged.
  EXPECT_EQ(UserInformation::MelodyPlayOptionProperty().Options, 4 + 256);
  EXPECT_EQ(UserInformation::MelodyPlaySettingProperty()._costumeId, "");
}

TEST_F(PlaySettings, RandomOptionsNeverPlayByThemselves) {
  std::set<int> words;
  for (int i = 0; i < 2000; ++i) words.insert(MelodyPlaySettingUtility::GetRandomMelodyPlayOption());
  // The set drops duplicates, so its size is the number of different words: 4 * 3 * 2 * 3 = 72.
  // With 2000 even draws the chance of missing one is negligible.
  EXPECT_EQ(words.size(), 4 * 3 * 2 * 3);
  EXPECT_TRUE(std::ranges::none_of(words, [](int word) { return word & 32; }));
}

}  // namespace
}  // namespace KELMO_APP
