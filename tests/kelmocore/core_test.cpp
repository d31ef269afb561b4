/*
 * Tests the core that judges drum input against a chart, without screen or sound. Play is fed
 * input bits together with a time in milliseconds, gathers the results and is then asked for
 * score, notes and tempo. The early tests use short charts whose first note falls at 2000 ms, with
 * beats of 500 ms. The later ones run random, shipped and damaged charts and check rules that must
 * hold for all of them, such as one judgement for each note.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "tests/kelmocore/play.h"

namespace kelmocore {
namespace {

using enum HitResultTypes;
using testing::ElementsAre;

std::vector<NoteType> TypesOf(const std::vector<NoteDrawParameter>& notes) {
  std::vector<NoteType> types;
  for (const auto& note : notes) types.push_back(note.type);
  return types;
}

TEST(Core, JudgesEachWindowUpToItsEdge) {
  // The limits belong to their window: on course 0 an error of 110 ms is still good, 111 is a
  // miss, and 141 no longer reaches the note, which then drops.
  for (const auto [course, perfect, good, miss] :
       {std::array{0, 50, 110, 140}, {1, 50, 110, 140}, {2, 35, 85, 120}, {3, 35, 85, 120}}) {
    for (const auto [error, expected] : {std::pair{perfect, Perfect},
                                         {perfect + 1, Good},
                                         {good, Good},
                                         {good + 1, Miss},
                                         {miss, Miss},
                                         {miss + 1, Drop}}) {
      for (const int sign : {-1, 1}) {
        Play play(ChartOf("d"), course);
        play.UpdateCore(InputType::Don, 2000 + sign * error);
        // Moves past the note, so that one left unhit is dropped. A note already judged must not
        // add a second result.
        play.UpdateCore(0, 3000);
        ASSERT_EQ(play.results.size(), 1u);
        EXPECT_EQ(play.results[0].hitType, expected) << "course " << course << ", " << sign * error << " ms";
      }
    }
  }
}

TEST(Core, ASkippedNoteDoesNotSpoilTheRun) {
  Play play(ChartOf("ddddd . . ."));
  play.UpdateCore(InputType::Katsu, 2000);
  // The hit is 100 ms late for the first note and exact for the second. It goes to the second, and
  // the wrong drum before it has caused no judgement.
  play.UpdateCore(InputType::Don, 2100);
  ASSERT_EQ(play.results.size(), 1u);
  EXPECT_EQ(play.results[0].hitType, Perfect);
  EXPECT_EQ(play.results[0].justTime, 2100);
}

// A big note is worth twice a small one, here 500,000, and half of that when struck on one side. A
// second hit 33 ms later completes it without a new judgement; 200 ms later, or with the other
// kind, it does not.
TEST(Core, StrongHits) {
  struct Case {
    const char* bar;
    std::vector<std::pair<int, float>> hits;
    std::size_t judgements;
    int score;
  };
  constexpr int one = InputType::Don, both = InputType::StrongDon;
  for (const Case& c : std::vector<Case>{
           {"D . . dd", {{both, 2000}}, 1, 500'000},
           {"D . . dd", {{one, 2000}}, 1, 250'000},
           {"D . . dd", {{one, 2000}, {both, 2033}}, 1, 500'000},
           {"D . . dd", {{one, 2000}, {both, 2200}}, 1, 250'000},
           {"D . . dd", {{one, 2000}, {InputType::StrongKatsu, 2016}}, 1, 250'000},
           {"Ddd.. . . .", {{one, 2000}, {both, 2033}}, 1, 500'000},
           {"dddd. . . .", {{one, 2030}, {both, 2070}}, 2, 500'000},
       }) {
    Play play(ChartOf(c.bar));
    for (const auto& [input, time] : c.hits) play.UpdateCore(input, time);
    EXPECT_EQ(play.results.size(), c.judgements) << c.bar;
    EXPECT_EQ(play.GetScore().score, c.score) << c.bar;
  }
}

// The roll lasts from 2000 to 2500 ms. The hits at 1990 and 2510 fall outside and add nothing,
// which leaves two.
TEST(Core, ARollCountsHitsOfBothKindsWhileItLasts) {
  Play play(ChartOf("r = . ."));
  play.UpdateCore(InputType::Don, 1990);
  play.UpdateCore(InputType::Don, 2010);
  play.UpdateCore(InputType::Katsu, 2250);
  const NoteDrawParameter roll = play.Notes().at(0);
  EXPECT_EQ(roll.state, NoteState::Active);
  EXPECT_EQ(roll.extraData, 2);
  // At 2250 ms the start is 250 ms past and the end 250 ms ahead. One unit of position is 2000 ms
  // at this tempo, hence 0.125 on either side.
  EXPECT_FLOAT_EQ(roll.position, -0.125f);
  EXPECT_FLOAT_EQ(roll.end, 0.125f);
  play.UpdateCore(InputType::Don, 2510);
  ASSERT_EQ(play.results.size(), 2u);
  EXPECT_EQ(play.results[1].rendaCount, 2);
  EXPECT_EQ(play.GetScore().combo, 0);
}

TEST(Core, ABalloonBurstsOnceOrExpiresUnjudged) {
  Play play(ChartOf("b2 = . . | b2 = . ."));
  // Both kinds in one update count as a single hit, so the balloon that needs two is still there.
  // The hit at 2050 bursts it, and the one at 2090 finds nothing.
  play.UpdateCore(InputType::Don | InputType::Katsu, 2010);
  EXPECT_EQ(play.Notes().at(0).state, NoteState::Active);
  play.UpdateCore(InputType::Don, 2050);
  EXPECT_EQ(play.Notes().at(0).state, NoteState::End);
  play.UpdateCore(InputType::Don, 2090);
  // The second balloon ran from 4000 to 4500 ms without a hit. It is dropped but adds no result,
  // so the count stays at two.
  play.UpdateCore(0, 4510);
  EXPECT_EQ(play.Notes().at(0).state, NoteState::Drop);
  ASSERT_EQ(play.results.size(), 2u);
  EXPECT_EQ(play.results[1].rendaCount, play.results[1].norma);
}

TEST(Core, AccuracyChoosesTheRoute) {
  const std::string fork = "d . . .\n.\nfork 40 90\nroute low\nk\nroute middle\nK\nroute high\nr = . .\njoin\n";
  Play play(ChartOf(fork + fork + fork));
  EXPECT_TRUE(play.GetInfo().isBranch);
  EXPECT_EQ(play.GetScore().branchPattern, -1);
  const auto pass = [&](float start, float error) {
    play.UpdateCore(InputType::Don, start + error);
    // The fork lies 4000 ms after the start of each pass, so the route has already been chosen a
    // second before it is reached.
    play.UpdateCore(0, start + 3000);
    return std::tuple(play.Notes().at(0).type, play.GetScore().branchPattern);
  };
  EXPECT_EQ(pass(2000, 0), std::tuple(NoteType::Repeated, 1));
  EXPECT_EQ(pass(8000, 60), std::tuple(NoteType::BigKatsu, 5));
  // The same 60 ms error led to the middle route before. This time the big note of that route has
  // gone by unhit in between and pulls the accuracy below 40.
  EXPECT_EQ(pass(14000, 60), std::tuple(NoteType::Katsu, 2));
}

TEST(Core, ListsTheLaneWithSyllablesTempoAndGogo) {
  Play play(ChartOf("dddd kk.. d.d. .\ntempo 240\ngogo on\nscroll 0.1\nD"));
  EXPECT_EQ(play.GetTempo(), 120);
  // 2000 ms before the first bar, 2000 ms for that bar at tempo 120 and 1000 ms for the bar at
  // tempo 240.
  EXPECT_EQ(play.GetInfo().length, 5000);
  using enum NoteType;
  EXPECT_THAT(TypesOf(play.Notes()), ElementsAre(BigDon)) << "a slow note shows before earlier ones";
  play.UpdateCore(0, 1900);
  // Runs of close notes get syllables, while the two spaced notes of the third group keep the
  // plain type. The slow big note still comes last, because the list is ordered by time.
  EXPECT_THAT(TypesOf(play.Notes()), ElementsAre(Do, Ko, Do, Ko, Ka, Katsu, Don, Don, BigDon));
  play.UpdateCore(0, 4000);
  EXPECT_THAT(TypesOf(play.Notes()), ElementsAre(BigDon));
  EXPECT_EQ(play.GetTempo(), 240);
  EXPECT_TRUE(play.GetScore().isGogo);
}

TEST(Core, OptionsSwapNotesAndNameEachRouteToTheRandomSource) {
  Play play(ChartOf("d K . .\nfork 0 0\nroute low\nd d\nroute middle\nd\nroute high\nd d\njoin\nd"), 3,
            Option::Contrary);
  play.UpdateCore(0, 1900);
  EXPECT_THAT(TypesOf(play.Notes()), ElementsAre(NoteType::Katsu, NoteType::BigDon));
  std::vector<int> asked;
  // The source is asked once for each note, in chart order and for all routes: 0 is the common
  // part, and 1 to 3 are low, middle and high. The answer 0 swaps the first note, while 9 leaves
  // the second as it was.
  play.SetOptions(Option::Capricious, [&](int branchType) {
    asked.push_back(branchType);
    return asked.size() == 1 ? 0 : 9;
  });
  play.UpdateCore(0, 1900);
  EXPECT_THAT(TypesOf(play.Notes()), ElementsAre(NoteType::Katsu, NoteType::BigKatsu));
  EXPECT_THAT(asked, ElementsAre(0, 0, 1, 1, 2, 3, 3, 0));
}

TEST(Core, OverdueNotesDropInOrderAndTheEndComesAStepLater) {
  Play play(ChartOf("d k . ."));
  // One huge step passes both notes and the end. It must still report the two drops, in order of
  // time, before the next call reports the end. After that the end stays, even if the time jumps
  // back.
  EXPECT_FALSE(play.UpdateCore(0, 60'000));
  ASSERT_EQ(play.results.size(), 2u);
  EXPECT_LT(play.results[0].justTime, play.results[1].justTime);
  EXPECT_TRUE(play.UpdateCore(0, 60'016));
  EXPECT_TRUE(play.UpdateCore(InputType::Don, 0));
}

TEST(Core, GoodsAloneClear) {
  for (const auto [course, limit] : {std::pair{0, 6000}, {1, 7000}, {2, 7000}, {3, 8000}}) {
    Play play(ChartOf("d d d d *2\nfork 60 90\nroute low\nd\nroute middle\nd d\nroute high\nd d d d\njoin"), course);
    // Each hit is 70 ms late, beyond the perfect limits of 50 and 35 ms but within the good ones.
    // The ninth meets the first note after the fork, which every route has at the same place.
    for (int beat = 0; beat < 9; ++beat) play.UpdateCore(InputType::Don, 2070 + 500 * beat);
    EXPECT_EQ(play.GetScore().combo, 9);
    EXPECT_GE(play.GetScore().tamashii, limit);
  }
}

// Builds four sections of two bars, about half of them followed by a fork. Each route also gets
// two bars, since the compiler refuses routes of different length. The same generator state gives
// the same chart.
std::vector<std::uint8_t> RandomChart(std::mt19937& random) {
  const auto bars = [&] {
    constexpr std::array groups{"d", "k", ".", "dd", "dkd", "kkdd", "D", "K.d.", "r==.", "R=", "b3==="};
    std::string text;
    for (int group = 1; group <= 8; ++group)
      text += groups[random() % groups.size()] + std::string(group % 4 ? " " : "\n");
    return text;
  };
  std::string source;
  for (int section = 0; section < 4; ++section) {
    source += fmt::format("tempo {}\nscroll {}\n{}", 80 + random() % 100, 1 + random() % 3, bars());
    if (random() % 2)
      source += fmt::format("fork 10 25\nroute low\n{}route middle\n{}route high\n{}join\n", bars(), bars(), bars());
  }
  return ChartOf(source);
}

/// Drums at random, with the odd long stall, and returns the route taken at each fork.
std::vector<int> Flail(Play& play, const Chart& chart, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<int> routes;
  // About one update in three carries a random mix of the six input bits. Time moves on by 16 ms,
  // or by 900 ms about once in 99 steps, until the core reports the end.
  for (float time = 0; !play.UpdateCore(random() % 3 ? 0 : random() % 64, time); time += random() % 99 ? 16 : 900) {
    // Reads the route at the first update that reaches the fork. One check per update is enough,
    // because forks lie several bars apart and even a stall cannot skip one.
    if (routes.size() < chart.forks.size() && chart.forks[routes.size()].time <= time) {
      routes.push_back(play.GetScore().branch);
    }
  }
  return routes;
}

TEST(Core, JudgesEveryNoteOfTheRouteOnceWhateverTheInput) {
  for (unsigned seed = 0; seed < 40; ++seed) {
    std::mt19937 random(seed);
    const auto bytes = RandomChart(random);
    const Chart chart = Chart::Decode(bytes);
    // Two plays with the same chart and seed must give equal results, so judging may depend on
    // nothing but its input.
    Play play(bytes, seed % 4), again(bytes, seed % 4);
    const std::vector<int> routes = Flail(play, chart, seed);
    Flail(again, chart, seed);
    EXPECT_EQ(play.results, again.results);

    // Multisets, so that a note judged twice or not at all makes a difference. Rolls and balloons
    // are left out because they may give many results or none.
    std::multiset<float> written, judged;
    for (const Note& note : chart.notes) {
      if (IsNormal(note.type) && (note.fork == NoFork || note.route == routes.at(note.fork))) written.insert(note.time);
    }
    for (const auto& result : play.results) {
      if (IsNormal(result.noteType)) judged.insert(result.justTime);
    }
    EXPECT_EQ(judged, written) << "seed " << seed;
  }
}

void ExpectFlawlessAutoPlay(const std::vector<std::uint8_t>& bytes, int course) {
  // Flawless play leads to the highest route at each fork, so balloons on the other routes are not
  // expected to burst.
  const auto balloons = std::ranges::count_if(Chart::Decode(bytes).notes, [](const Note& note) {
    return IsBalloon(note.type) && (note.fork == NoFork || note.route == RouteCount - 1);
  });
  // The bits of value 1 to 8 and 32 are options that the core must ignore.
  for (const int options : {0, 16 + 3, 64 + 4, 128 + 8, 16 + 64 + 32, 16 + 128 + 1}) {
    Play play(bytes, course, options);
    play.PlayAutomatically();
    int points = 0, bursts = 0;
    for (const auto& result : play.results) {
      ASSERT_EQ(result.hitType, Perfect) << "at " << result.justTime << " ms with options " << options;
      if (IsNormal(result.noteType)) points += result.addScore + result.addBonusScore;
      // Adds one when a balloon's count reaches the number it needs, so each burst counts once.
      bursts += IsBalloon(result.noteType) && result.rendaCount == result.norma;
    }
    EXPECT_EQ(bursts, balloons);
    EXPECT_EQ(points, play.GetInfo().maxPoint);
    EXPECT_NEAR(points, 1'010'000, 10'000);
    EXPECT_EQ(play.GetScore().tamashii, 10'000);
  }
}

TEST(Core, AutoPlayIsFlawlessOnRandomChartsAndAtTheCompilersLimits) {
  std::mt19937 random(7);
  for (int chart = 0; chart < 8; ++chart) ExpectFlawlessAutoPlay(RandomChart(random), chart % 4);
  // At tempo 375 a beat lasts 160 ms, so the eight notes of the first group are only 20 ms apart.
  ExpectFlawlessAutoPlay(ChartOf("tempo 375\ndddDkKdd ddkkr==d R======b1 =======d\nr======b27 = = = | = = = =======d"),
                         3);
}

TEST(Core, AutoPlayIsFlawlessOnEveryShippedChart) {
  int courses = 0;
  // The path is relative, so the test has to run from the folder that holds the assets.
  for (const auto& entry : std::filesystem::recursive_directory_iterator("assets/songs")) {
    if (entry.path().extension() != ".chart") continue;
    std::ifstream file(entry.path());
    const auto charts = CompileCharts(std::string(std::istreambuf_iterator<char>(file), {}));
    for (int course = 0; course < std::ssize(charts); ++course, ++courses) {
      SCOPED_TRACE(fmt::format("{}, course {}", entry.path().string(), course));
      // A file may hold more charts than there are courses; those after the fourth are judged like
      // the last.
      ExpectFlawlessAutoPlay(charts[course], std::min(course, 3));
    }
  }
  // Without this, a folder with no charts in it would pass.
  EXPECT_GT(courses, 0);
}

TEST(Core, MutatedBytesAreRefusedOrPlayedToTheEnd) {
  std::mt19937 random(3);
  const auto sound = RandomChart(random);
  int refused = 0;
  for (int round = 0; round < 1500; ++round) {
    auto bytes = sound;
    // Overwrites one to three bytes, and every tenth round also cuts the data short, possibly to
    // nothing.
    for (int flip = 0; flip <= round % 3; ++flip) bytes[random() % bytes.size()] = random() % 256;
    if (round % 10 == 0) bytes.resize(random() % bytes.size());
    try {
      Play play(bytes, 2, Option::Random);
      for (float time = 0; time < 60'000; time += 997) play.UpdateCore(InputType::Don, time), play.Notes();
      // Two steps far beyond any normal length, because the end is reported one call after it is
      // reached. A refusal may only be a FormatError; another exception fails the test.
      play.UpdateCore(0, 1e8f);
      EXPECT_TRUE(play.UpdateCore(0, 2e8f));
    } catch (const FormatError&) {
      ++refused;
    }
  }
  // Only 150 rounds are cut short, so a higher count proves that overwritten bytes are refused as
  // well.
  EXPECT_GT(refused, 150);
}

}  // namespace
}  // namespace kelmocore
