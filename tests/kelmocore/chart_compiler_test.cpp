/*
 * Compiles charts from text, decodes the bytes again and compares the times of the notes, then
 * feeds in faulty texts and checks the reported line and message.
 */
#include "kelmocore/chart_compiler.h"

#include <gmock/gmock.h>

#include "kelmocore/chart.h"

namespace kelmocore {
namespace {

std::vector<float> NoteTimes(const std::vector<std::uint8_t>& bytes) {
  std::vector<float> times;
  for (const Note& note : Chart::Decode(bytes).notes) {
    // Bar lines are stored as notes too and are left out here.
    if (note.type != NoteType::Border) times.push_back(note.time);
  }
  return times;
}

TEST(ChartCompiler, LaysOutGroupsPhrasesAndRepeatsForEachCourse) {
  const auto charts = CompileCharts(R"(
    tempo 100   # a beat is 600 ms
    wait 1000
    phrase pair d k
    phrase waltz
      metre 3/4
      d . ddk
    end
    course easy
    @pair *2 | D
    course normal
    @waltz
    tempo 200
    . b3= =)");
  ASSERT_EQ(charts.size(), 2u);
  // The groups of a bar share it evenly. A 4/4 bar lasts 2400 ms here, so the two groups of the
  // phrase lie 1200 ms apart.
  EXPECT_THAT(NoteTimes(charts[0]), testing::ElementsAre(1000, 2200, 3400, 4600, 5800));
  // In 3/4 each group lasts 600 ms, and the three notes of the last one follow at 200 ms. The bar
  // ends at 2800, and the metre outlasts the phrase: at tempo 200 the balloon starts one 300 ms
  // group later.
  EXPECT_THAT(NoteTimes(charts[1]), testing::ElementsAre(1000, 2200, 2400, 2600, 3100));
  const Note balloon = Chart::Decode(charts[1]).notes.back();
  EXPECT_EQ(balloon.duration, 300);
  EXPECT_EQ(balloon.norma, 3);
}

TEST(ChartCompiler, NamesTheLineOfAMistake) {
  for (const auto& [body, message] : std::vector<std::pair<std::string, std::string>>{
           {"d", "line 3: leave a second"},
           {".\nd x", "line 4: 'x' is neither"},
           {".\nr . . .\n.", "line 4: a roll or balloon needs '='"},
           {".\nb50 = = =\nd", "line 4: 1500 ms is too short"},
           {".\nd = . .", "line 4: '=' follows no"},
           {"@chorus", "line 3: unknown phrase"},
           {"phrase a @a\n@a", "line 3: a phrase plays itself"},
           {"phrase a\nd", "line 3: this phrase has no 'end'"},
           {"tempo fast", "line 3: expected a number"},
           {"course hard", "line 3: the courses are"},
           {".\nfork 1 2\nroute low\nd\nroute middle\nd | d\nroute high", "line 9: the routes differ in length"},
           {".\nfork 1 2\nroute low\nd", "line 6: this fork has no 'join'"},
       }) {
    EXPECT_THAT([&] { CompileCharts("tempo 120\ncourse easy\n" + body); },
                testing::ThrowsMessage<CompileError>(testing::StartsWith(message)));
  }
}

}  // namespace
}  // namespace kelmocore
