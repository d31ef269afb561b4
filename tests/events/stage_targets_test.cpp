/*
 * Checks the clear targets of event stages and the captions that go with them. The shipped event
 * files are read from disk, each stage's chart is played automatically, and the result is held
 * against the targets written for it, so an edit to an event or a chart can fail a test here. Both
 * are opened by relative path, which ties that test to its working directory. The other tests use
 * fixed numbers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "content/song/kelmo_core_common_constant.h"
#include "events/adverts/event_result_ad.h"
#include "events/all_clear/event_clear_share.h"
#include "tests/kelmocore/play.h"

namespace KELMO_APP {
namespace {

using Scene::EventResult::AdPoint::EventResultAd;
using Scene::MelodyPlayResult::ResultScoreParameter;
using enum ClearTargetType;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Courses above 3 are played as course 3, while the chart and the meter limit still go by the true
// course. The hit rate is a flat 100, not measured.
ResultScoreParameter FlawlessPlay(const std::string& song, int course) {
  const auto charts = kelmocore::CompileCharts(ReadText("assets/songs/" + song + "/notes.chart"));
  kelmocore::Play play(charts.at(course), std::min(course, 3));
  play.PlayAutomatically();
  const kelmocore::ScoreParameter score = play.GetScore();
  return {.Score = score.score,
          .Perfect = score.maxCombo,
          .MaxCombo = score.maxCombo,
          .HitPercent = 100,
          .IsClear = score.tamashii >= KelmoCoreCommonConstant::MeterLimits.at(course)};
}

TEST(StageTargets, EveryShippedStageCanBeClearedWithRoomForMistakes) {
  const std::map<std::string, ClearTargetType> kinds{{"norma", Norma},     {"combo", Combo},     {"score", Score},
                                                     {"percent", Percent}, {"perfect", Perfect}, {"good", Good},
                                                     {"miss", Miss}};
  std::set<ClearTargetType> used;
  for (const auto& file : std::filesystem::directory_iterator("server/data/events")) {
    const auto event = nlohmann::json::parse(ReadText(file.path()));
    for (const auto& difficulty : event.at("difficulties")) {
      for (const auto& stage : difficulty) {
        const ResultScoreParameter best = FlawlessPlay(stage.at("song"), stage.at("course"));
        for (const auto& written : stage.at("targets")) {
          // A target may be written as its kind alone, and its count is then 0.
          const StageTarget target{kinds.at(written.at(0)), written.size() > 1 ? written[1].get<int>() : 0};
          SCOPED_TRACE(stage.at("name").dump() + written.dump());
          used.insert(target.Type);
          EXPECT_TRUE(target.IsMetBy(best));
          // A best of 100 allows a count of at most 90. Miss is left out because it is an upper
          // limit.
          if (target.Type != Miss) EXPECT_LE(target.Count, GetTargetScore(target.Type, best) * 9 / 10);
        }
      }
    }
  }
  // Fails when a kind appears in no shipped stage, and also when the folder holds no events.
  EXPECT_EQ(used.size(), kinds.size());
}

TEST(StageTargets, AKindThatIsNotKnownHasNoText) {
  EXPECT_EQ(GetClearTargetText({Combo, 100}), "100コンボ 以上");
  EXPECT_EQ(GetClearTargetText({Miss, 5}), "5 以下");
  for (const int unknown : {-1, 8}) {
    EXPECT_EQ(GetClearTargetLabel(ClearTargetType(unknown)) + GetClearTargetText({ClearTargetType(unknown), 1}), "");
  }
}

TEST(StageTargets, NearnessIsTheMeanOfTheTargets) {
  const ResultScoreParameter play{.Course = 1, .Limit = 7000, .Perfect = 30, .Good = 20, .Miss = 40, .MaxCombo = 25};
  const auto nearness = [&](std::vector<StageTarget> targets) {
    return EventResultAd::CheckTargetNear(play, {.Targets = std::move(targets)});
  };
  // The combo is half reached, 25 of 50, so a mean of 75 needs 100 from the norma. Below, Good
  // includes the 30 perfects and is not capped, 50 against 25 giving 200, while Miss is inverted,
  // 10 allowed against 40 made giving 25.
  EXPECT_FLOAT_EQ(nearness({{Norma}, {Combo, 50}}), 75);
  EXPECT_FLOAT_EQ(nearness({{Good, 25}}), 200);
  EXPECT_FLOAT_EQ(nearness({{Miss, 10}}), 25);
  EXPECT_FLOAT_EQ(nearness({{Score, 0}}), 100);
  // Written as a negated comparison so that NaN passes as well as a negative number.
  EXPECT_FALSE(nearness({}) >= 0);
}

TEST(AllClearCaption, MinutesShowOnlyWithinTheFirstHour) {
  const std::pair<std::int64_t, const char*> cases[] = {{189960, "2日4時間"}, {86400, "1日"}, {3660, "1時間"},
                                                        {2700, "45分"},       {59, "0分"},    {-90, "0分"}};
  // 189960 seconds are 2 days, 4 hours and 46 minutes, of which the minutes are dropped. A
  // negative time reads as zero minutes.
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(Scene::BinaryTreeMelodySelect::EventClear::EventClearTextureCreator::FormatDuration(seconds), text);
  }
}

}  // namespace
}  // namespace KELMO_APP
