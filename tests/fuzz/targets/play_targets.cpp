/*
 * Drives charts and animations through the cores that play them, from compiled bytes or from
 * source that is compiled first. The first byte picks the form, and Seeds offers assets in both.
 * Run waits for a FormatError on compiled input and for a CompileError on source. Play takes its
 * choices from the input or from the step it is at, so a run can be repeated, and Check tests the
 * results on the way.
 */
#include "kelmocore/chart_compiler.h"
#include "kelmocore/core.h"
#include "tests/fuzz/targets/harness.h"
#include "tests/fuzz/targets/target.h"
#include "vimlo/animation.h"
#include "vimlo/animation_compiler.h"
#include "vimlo/player.h"

namespace fuzz {
namespace {

using engine::Bytes;

/// Both targets take a choice of form, and then the thing itself.
enum Form { Compiled, Source, FormCount };

class ChartTarget : public Target {
 public:
  std::vector<std::string> Seeds() override {
    std::vector<std::string> seeds;
    for (const auto& file : FilesOfKind(engine::ProjectRoot() / "assets", ".chart")) {
      const std::string source = pack::ReadText(file);
      seeds.push_back(WithChoice(Source, source));
      // Only the last course becomes a compiled seed, while the source seed above carries them
      // all.
      seeds.push_back(WithChoice(Compiled, pack::AsText(kelmocore::CompileCharts(source).back())));
    }
    return seeds;
  }

  bool Run(std::string_view input) override {
    // An empty input also lands here, as choice 0 with no bytes to play.
    if (TakeChoice(input, FormCount) == Compiled) {
      return Accepts<kelmocore::FormatError>([&] { Play(pack::ToBytes(input)); });
    }
    return Accepts<kelmocore::CompileError>([&] {
      // Source can hold several courses, and each is played with a core of its own.
      for (const Bytes& course : kelmocore::CompileCharts(input)) Play(course);
    });
  }

 private:
  /// The course, the options and the drumming all follow from the chart, so a finding repeats.
  static void Play(const Bytes& chart) {
    constexpr int Steps = 300;
    std::minstd_rand random(std::hash<std::string_view>()(pack::AsText(chart)));
    kelmocore::Core core;
    core.CreateCore(static_cast<int>(random() % 4));
    core.SetCodeData(static_cast<int>(chart.size()), chart.data());
    core.SetOptions(static_cast<int>(random()), [&](int) { return static_cast<int>(random() % 10); });
    const float length = core.GetInfo().length;
    // The size goes along with the buffer, so at most 64 notes are asked for at once.
    std::array<kelmocore::NoteDrawParameter, 64> notes;
    // Starts before the chart does: with a length of 900, step -10 is time -30 and step 300 is
    // time 900.
    for (int step = -10; step <= Steps; ++step) {
      const float time = length * static_cast<float>(step) / Steps;
      core.CheckNextNote(time);
      core.UpdateCore(static_cast<int>(random()), time);
      int count = 0;
      core.GetNoteArray(notes.data(), &count, notes.size());
      const kelmocore::ScoreParameter score = core.GetScore();
      Check(score.score >= 0 && score.tamashii >= 0 && score.tamashii <= 10'000, "the score is within its bounds");
      Check(core.GetTempo() > 0 && core.GetBranchPoint() <= 100, "the tempo and the accuracy are sound");
    }
    // The added 1000 keeps this past the end even for a chart of length zero.
    const float longAfter = 2 * length + 1000;
    // This call may still have notes to work off, so its result is dropped and the second call at
    // the same time is the one that must report the end.
    core.UpdateCore(0, longAfter);
    Check(core.UpdateCore(0, longAfter), "every chart ends");
  }
};

class AnimationTarget : public Target {
 public:
  std::vector<std::string> Seeds() override {
    std::vector<std::string> seeds;
    for (const auto& file : FilesOfKind(engine::ProjectRoot() / "assets", ".anim")) {
      const std::string source = pack::ReadText(file);
      // Some files are only pieces that the packer puts before others.
      Accepts<vimlo::CompileError>([&] {
        // Compiling comes before either seed is added, so a piece that does not compile leaves
        // neither of them behind.
        seeds.push_back(WithChoice(Compiled, pack::AsText(vimlo::CompileAnimation(source).bytes)));
        seeds.push_back(WithChoice(Source, source));
      });
    }
    return seeds;
  }

  bool Run(std::string_view input) override {
    if (TakeChoice(input, FormCount) == Compiled)
      return Accepts<vimlo::FormatError>([&] { Play(pack::ToBytes(input)); });
    // The compiler's output goes straight to the player, and only a CompileError counts as a
    // refusal here.
    return Accepts<vimlo::CompileError>([&] { Play(vimlo::CompileAnimation(input).bytes); });
  }

 private:
  /// Visits the labels and calls the functions, at several speeds.
  static void Play(const Bytes& bytes) {
    constexpr std::size_t Ticks = 24;
    // Covers slow and normal play, leaps over many frames, and standing still.
    constexpr std::array Speeds{1.0f, 0.3f, 17.0f, 1000.0f, 0.0f};
    // Decoded here besides being handed to the player as bytes, because the labels, pictures and
    // actions to try are read from this form.
    const auto animation = vimlo::Animation::Decode(bytes);
    const auto& labels = animation.clips.at(animation.playheads.back()).labels;
    vimlo::Player player;
    // The callback refers to the animation, which is declared before the player and so outlives
    // it.
    player.CreateRenderer([&](const vimlo::VimloObjectParameter& quad) {
      Check(quad.textureId >= 0 && quad.textureId < std::ssize(animation.pictures), "a quad shows a listed picture");
    });
    player.InitPlayer(bytes.data(), "part", static_cast<int>(bytes.size()), 0, 0, 0);
    for (std::size_t tick = 0; tick < Ticks; ++tick) {
      player.SetSpeed("part", Speeds[tick % Speeds.size()]);
      // Ticks 3, 7, 11 and so on jump to labels 0, 1, 2, wrapping at the end: with two labels,
      // tick 11 gives 2 and lands on label 0.
      if (tick % 4 == 3) player.SetLabel("part", labels[tick / 4 % labels.size()].name);
      if (!animation.actions.empty()) {
        const vimlo::Action& action = animation.actions[tick % animation.actions.size()];
        // Only the two ends of the action's range are passed, the upper on even ticks and the
        // lower on odd ones.
        player.CallIntActionScript("part", action.function, tick % 2 ? action.least : action.most);
      }
      player.UpdatePlayer("part");
    }
  }
};

}  // namespace

std::unique_ptr<Target> MakeChartTarget() { return std::make_unique<ChartTarget>(); }
std::unique_ptr<Target> MakeAnimationTarget() { return std::make_unique<AnimationTarget>(); }

}  // namespace fuzz
