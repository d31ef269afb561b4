/*
 * Opens the ranking screen at a chosen moment of the server's clock and reads it as text, colour
 * and size. The fixture sets the clock, restarts the game, picks a song and then runs an optional
 * preparation just before the screen opens. Through that step, tests send a score or inject a
 * ranking. The last test needs no screen and checks how two ranks are compared.
 */
#include "data/user/user_information.h"
#include "framework/time/absolute_timer.h"
#include "hub/ranking/ranking_panel.h"
#include "network/api/ranking/ranking_requests.h"
#include "network/connection/network_connecter.h"
#include "server/local_server.h"
#include "tests/support/game_test.h"

namespace KELMO_APP {
namespace {

using platform::DateTime;
using Scene::Ranking::PlayerItem;

struct RankingScene : GameTest {
  // The clock has to be set before the relaunch, so that the game starts with that time. The song
  // must be installed and selected before the ranking opens, and the preparation comes last, when
  // the profile is loaded and can be changed.
  void OpenAt(DateTime now) {
    driver.Server().SetClock(AbsoluteTimer::ConvertDateTime(now));
    Relaunch();
    StubScene(SceneCategory::MelodySelectV6);
    InstallSong("yoiyami");
    UserInformation::Property()._melodyId = "yoiyami";
    if (beforeOpening) beforeOpening();
    Open(SceneCategory::Ranking);
  }
  // The expected text gets two seconds to appear, and a further tenth of a second passes before
  // the next button is tapped.
  void Step(const std::string& button, const std::string& expected) {
    driver.Tap(button);
    driver.WaitText(expected, 2);
    driver.Seconds(0.1);
  }

  // Assigned before OpenAt is called; when left empty, the step is skipped.
  Action beforeOpening;
};

TEST_F(RankingScene, MarksThePlayersRowAfterAPlay) {
  beforeOpening = [&] {
    KelmoMelodyPlayScored::Result result;
    result.Score = 1234560;
    const KelmoMelodyPlayScored play(result);
    // Sends the score directly to the server, past the play screen, and waits for the answer so
    // that the ranking already contains it when it is fetched.
    driver.Await(NetworkConnecter::Instance().Send(
        RegisterScoreRequest("yoiyami", MelodyDifficulty::Easy, play, AbsoluteTimer::GetCurrentUnixTime(), 1)));
  };
  OpenAt({2027, 3, 10});
  // The score stands once in the list and once in the player's own row.
  EXPECT_THAT(driver.Texts(), testing::Contains("1234560").Times(2));
  EXPECT_TRUE(driver.HasText("(前月圏外)"));
  const auto isMarked = [](const Text* text) { return text->GetColor() == Color::Rgb(255, 235, 4); };
  // Just one text may have the marking colour, so neither the own row below nor a rival is marked.
  EXPECT_EQ(std::ranges::count_if(App::Root().GetAllInChildren<Text>(), isMarked), 1);
}

TEST_F(RankingScene, MonthsPageAcrossAYearsEndAndWrap) {
  OpenAt({2027, 1, 10});
  Step("PrevDate", "2026年12月");
  Step("今月へ", "2027年1月");
  // The current month is the last, so going forward from January 2027 wraps to the oldest one,
  // December 2022.
  Step("NextDate", "2022年12月");
  Step("PrevDifficulty", "おに");
}

TEST_F(RankingScene, AMonthThatEndsOnScreenBecomesTheMonthBefore) {
  // Ten seconds before the month ends. The button to the current month is unavailable while that
  // month is shown, and appears once February begins, with January still on screen.
  OpenAt({2027, 1, 31, 23, 59, 50});
  EXPECT_FALSE(driver.CanTap("今月へ"));
  driver.WaitControl("今月へ", 20);
  EXPECT_TRUE(driver.HasText("2027年1月"));
}

TEST_F(RankingScene, StaysUsableWhenTheNetworkDrops) {
  OpenAt({2027, 3, 10});
  driver.SetNetwork(false);
  driver.Seconds(17);
  driver.Tap("もどる", 1);
  driver.WaitScene(SceneCategory::MelodySelectV6, 2);

  // The ranking for Hard was not opened before the connection was lost, so it has to be fetched
  // now and fails. Both messages must lead back to song selection.
  UserInformation::Property()._difficulty = MelodyDifficulty::Hard;
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::Ranking);
  driver.Tap("とじる");
  driver.WaitText("ランキングの取得に失敗しました。");
  driver.Tap("ＯＫ");
  driver.WaitScene(SceneCategory::MelodySelectV6, 2);
}

// Six full-width characters are the widest name that a player can choose.
TEST_F(RankingScene, NamesUpToSixCharactersShowAtTheirRowsSize) {
  const std::string own = "おまつり♪☆";
  beforeOpening = [&] {
    UserInformation::Property()._userName = own;
    const auto line = [](int rank, std::string_view name, std::string_view number) {
      // Scores fall by 1000 for each rank, so rank 3 gets 997000. The doubled braces are literal
      // ones for the formatter.
      return fmt::format(R"({{"ranking":{},"score":{},"name":"{}","kelmo_no":"{}","timestamp":0}})", rank,
                         1000000 - rank * 1000, name, number);
    };
    const std::string lines[] = {line(1, "ABC", "r1"), line(2, own, UserInformation::KelmoNumber()),
                                 line(3, "わたあめ", "r3"), line(4, "ながいながいおなまえです", "r4"),
                                 line(5, "ハナビタイコ", "r5")};
    driver.Server().Inject({.target = "score_ranking",
                            .body = fmt::format(R"({{"code":"0","entry":{{"music_id":"yoiyami","course":0,)"
                                                R"("target":"202703","data":[{}]}}}})",
                                                fmt::join(lines, ","))});
  };
  OpenAt({2027, 3, 10});
  driver.WaitText("ハナビタイコ");

  // A multimap, because the player's own name is shown twice and both sizes must be kept.
  std::multimap<std::string, float> shown;
  for (const auto* name : App::Root().GetAllInChildren<Scene::Ranking::UserNameHandler>()) {
    const Text& text = *name->GetNode().Get<Text>();
    const Vec2 needed = text.PreferredSize();
    const Vec2 room = text.GetNode().Size();
    // The size as drawn: the style's size times the tighter of the two ratios of room to need. The
    // 1 in the minimum keeps short names from growing, while a name needing twice its room comes
    // out at half size.
    shown.emplace(text.GetText(), text.Style().size * std::min({1.f, room.x / needed.x, room.y / needed.y}));
  }
  EXPECT_THAT(shown, testing::IsSupersetOf({std::pair(own, 59.f), std::pair(own, 59.f),
                                            std::pair<std::string, float>("ハナビタイコ", 53.f)}))
      << "in the list on the podium, in the own row, and below the podium";
  const auto longest = shown.find("ながいながいおなまえです");
  ASSERT_NE(longest, shown.end());
  EXPECT_LT(longest->second, 53) << "a longer rival name shrinks to its plate";
}

TEST(RankMovement, ComparesWithTheMonthBefore) {
  using enum PlayerItem::Movement;
  // A rank of -1 means unranked. Coming in from -1 is an improvement, falling out to -1 is a loss,
  // and staying out is no change; otherwise the smaller number is better.
  const std::tuple<int, int, PlayerItem::Movement> cases[] = {{5, 8, Better}, {8, 8, Same},    {9, 8, Worse},
                                                              {-1, -1, Same}, {3, -1, Better}, {-1, 4, Worse}};
  for (const auto& [rank, before, movement] : cases) EXPECT_EQ(PlayerItem::GetIconIndex(rank, before), movement);
}

}  // namespace
}  // namespace KELMO_APP
