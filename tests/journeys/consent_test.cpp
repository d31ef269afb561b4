#include "tests/startup/start_up_fixture.h"

namespace KELMO_APP {
namespace {

/// The server answers the agreement page with something that is not the portal's page, and so has no way out.
class ConsentWithoutAPage : public StartUpTest {
 protected:
  static constexpr const char* Window = "プライバシーの確認";

  void BreakThePage() { driver.Server().Inject({.target = "/web/agreement/", .body = "{"}); }

  /// Waits for the broken page, and leaves it with the back key.
  void LeaveWithTheBackKey() {
    driver.WaitText(Window);
    driver.WaitText("{");
    driver.Key("Escape");
    Acknowledge("プライバシーポリシー情報の\n取得に失敗しました。");
    EXPECT_FALSE(driver.HasText(Window));
  }
};

TEST_F(ConsentWithoutAPage, TheBackKeyLeavesItAtTheTitleWithoutConsentAndItCanBeAskedAgain) {
  BecomeNewPlayer();
  GoToTitle();
  BreakThePage();
  driver.Tap("Screen");
  AcceptTerms();
  LeaveWithTheBackKey();
  EXPECT_EQ(driver.Scene(), SceneCategory::Title);

  driver.Tap("はじめる");
  driver.Tap("同意する");
  driver.WaitScene(SceneCategory::MakeUser);
}

TEST_F(ConsentWithoutAPage, TheBackKeyLeavesItInTheGameDescriptionAndItCanBeAskedAgain) {
  Open(SceneCategory::GameDescriptionV6);
  BreakThePage();
  driver.Tap("プライバシーオプション");
  LeaveWithTheBackKey();
  EXPECT_EQ(driver.Scene(), SceneCategory::GameDescriptionV6);

  driver.Tap("プライバシーオプション");
  driver.Tap("同意する");
  driver.WaitTextGone(Window);
  driver.Tap("もどる");
  driver.WaitScene(SceneCategory::GameOptionV6);
}

}  // namespace
}  // namespace KELMO_APP
