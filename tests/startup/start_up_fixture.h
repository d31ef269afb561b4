#pragma once

#include "data/save/save_data.h"
#include "data/user/user_information.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {

/// A returning player, who goes through the real first screens. What lies beyond them is left empty.
class StartUpTest : public GameTest {
 protected:
  using GameTest::GameTest;

  static UserProperty& User() { return UserInformation::Property(); }

  void Launch() {
    driver.Restart();
    StubWhatFollows();
  }
  static void StubWhatFollows() {
    for (const auto scene : {SceneCategory::MelodySelectV6, SceneCategory::MyPage, SceneCategory::GameOptionV6}) {
      StubScene(scene);
    }
  }
  /// The same device, wiped.
  void BecomeNewPlayer() {
    UserInformation::Instance().Discard();
    Launch();
  }
  void GoToTitle(bool hasPicture = true) {
    driver.WaitScene(SceneCategory::StartUp);
    driver.Tap("Screen");
    if (hasPicture) driver.Tap("NoticePicture");
    driver.WaitScene(SceneCategory::Title);
  }
  void AcceptTerms() {
    driver.Tap("利用規約に同意する");
    driver.Tap("はじめる");
  }
  /// Waits for a message, and dismisses it.
  void Acknowledge(std::string_view text, std::string_view button = "ＯＫ") {
    driver.WaitText(text);
    driver.Seconds(0.3);
    driver.Tap(button);
    driver.WaitTextGone(text);
  }
  /// Has the portal take the player's consent for granted.
  void SkipConsent() { driver.Server().Inject({.target = "agreement_information", .count = 99, .code = 311}); }
};

}  // namespace KELMO_APP
