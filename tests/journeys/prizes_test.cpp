/*
 * Grants four prizes on the server, receives them in the hub and follows them through song
 * selection, play and result. Helpers load a prize's pictures afresh and look for them among the
 * images on screen.
 */
#include "common/background/background_handler.h"
#include "common/character/costume.h"
#include "data/user/user_information.h"
#include "engine/audio/audio.h"
#include "server/local_server.h"
#include "tests/support/play_test.h"

namespace KELMO_APP {
namespace {

struct Prizes : PlayTest {
  /// Whether one of the pictures is on the screen.
  static bool Shows(const std::vector<Sprite>& pictures) {
    return std::ranges::any_of(App::Root().GetAllInChildren<Image>(), [&](const Image* image) {
      const Sprite& shown = image->GetSprite();
      return shown && std::ranges::any_of(pictures, [&](const Sprite& picture) {
               // Compares the cut-out and the texture's content, not the objects, because the
               // helpers load their own copies.
               return shown.Pixels() == picture.Pixels() && shown.GetTexture()->Rgba() == picture.GetTexture()->Rgba();
             });
    });
  }
  bool WearsFoxMask(Costume::Use use) {
    const Costume fox = driver.Await(Costume::LoadAsync("102", use));
    // The comparison with the default costume guards against a fallback: default pictures would be
    // found on screen even if the mask were missing.
    return fox.pictures != Costume::Default(use).pictures && Shows(fox.pictures);
  }
  bool ShowsMelonDrum() {
    KelmoSkinLoader melon("201");
    driver.Await(melon.BindRequestAsync());
    const auto drums = driver.Await(melon.LoadKelmoTexturesAsync());
    return Shows({drums.begin(), drums.end()});
  }
};

TEST_F(Prizes, WhatIsReceivedInTheHubShowsInSelectionPlayAndResult) {
  InstallSong("tsukimi");
  // In this order the prizes are a costume, a drum skin, a drum sound and a background, matching
  // the four titles tapped below.
  for (const int prize : {102, 201, 301, 401}) driver.Server().GrantPrize(UserInformation::KelmoNumber(), prize);
  Open(SceneCategory::MyPage);
  driver.Tap("ゲットした景品");
  for (const char* title : {"きつねのお面", "すいか", "はらつづみ", "お月見"}) {
    driver.Tap(title);
    driver.Tap("はい");
  }
  driver.Tap("もどる");
  EXPECT_TRUE(WearsFoxMask(Costume::Use::Menu));

  driver.Tap("もどる");
  driver.WaitScene(SceneCategory::MelodySelectV6);
  EXPECT_TRUE(WearsFoxMask(Costume::Use::Menu));
  // An empty sprite fails the check that follows, so a missing theme cannot pass.
  const Sprite theme = BackgroundPossession::Instance().GetTexture(BackgroundPossession::Type::MelodySelect);
  EXPECT_TRUE(theme && Shows({theme}));

  OpenPlay("tsukimi");
  EXPECT_TRUE(WearsFoxMask(Costume::Use::Game));
  EXPECT_TRUE(ShowsMelonDrum());
  driver.Key("F");
  EXPECT_TRUE(Audio::Instance().IsSounding("301", "don"));

  driver.Drum();
  driver.WaitScene(SceneCategory::MelodyPlayResult);
  driver.WaitText("つぎへ");
  EXPECT_TRUE(WearsFoxMask(Costume::Use::Result));
}

}  // namespace
}  // namespace KELMO_APP
