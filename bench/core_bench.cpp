#include <fmt/format.h>

#include <array>
#include <fstream>

#include "bench/budget.h"
#include "kelmocore/chart_compiler.h"
#include "kelmocore/core.h"
#include "vimlo/animation_compiler.h"
#include "vimlo/player.h"

namespace {

struct Cost {
  double microseconds;
  double allocations;
};

/// Plays a chart of sixteenths at 60 Hz `plays` times, asking of the core all that the game does; the time is that of
/// one step.
Cost PlayChart(int notes, int plays = 1) {
  using namespace kelmocore;
  const auto chart = CompileCharts(
      fmt::format("tempo 150\nwait 1000\nmetre 5/4\ncourse easy\n{} *{}", "ddkd kdkk ddkd dkdk ddkk", notes / 20))[0];
  std::array<NoteDrawParameter, 128> buffer;
  double ms = 0;
  int steps = 0;
  std::size_t allocations = 0;
  for (int play = 0; play < plays; ++play) {
    Core core;
    core.CreateCore(3);
    core.SetCodeData(static_cast<int>(chart.size()), chart.data());
    core.SetBehavior();
    core.SetHitResult([](HitResultParameter result) { benchmark::DoNotOptimize(result); });
    ms += bench::TimeMs([&] {
      const std::size_t before = bench::AllocationCount();
      int step = 0;
      for (bool ended = false; !ended; ++step) {
        const auto time = static_cast<float>(step * 1000.0 / 60);
        const NoteType next = core.CheckNextNote(time);
        ended = core.UpdateCore(IsDon(next) ? InputType::Don : IsKatsu(next) ? InputType::Katsu : 0, time);
        int size = 0;
        core.GetNoteArray(buffer.data(), &size, buffer.size());
        benchmark::DoNotOptimize(core.GetScore().score + core.GetTempo() + size);
      }
      allocations += bench::AllocationCount() - before;
      steps += step;
    });
  }
  return {ms * 1000 / steps, static_cast<double>(allocations)};
}

double StepMicroseconds(int notes) {
  std::vector<double> samples(31);
  for (double& sample : samples) sample = PlayChart(notes).microseconds;
  return bench::Percentile(samples, 0.5);
}

/// How much longer a step of a long chart takes than one of a short chart. The short chart is played as often as it
/// takes to make as many steps, so that both spend as long under the machine's load.
double StepGrowth() {
  constexpr int Short = 100;
  constexpr int Long = 10'000;
  return bench::MedianRatio(
      31, [] { return PlayChart(Short, Long / Short).microseconds; }, [] { return PlayChart(Long).microseconds; });
}

double AnimationAllocations() {
  std::ifstream file("assets/stage/chibi.anim");
  const auto bytes = vimlo::CompileAnimation(std::string(std::istreambuf_iterator<char>(file), {})).bytes;
  vimlo::Player player;
  player.CreateRenderer([](const vimlo::VimloObjectParameter& quad) { benchmark::DoNotOptimize(&quad); });
  player.InitPlayer(bytes.data(), "chibi", static_cast<int>(bytes.size()), 1, 0, 0);
  const std::size_t before = bench::AllocationCount();
  for (int tick = 0; tick < 1000; ++tick) {
    player.CallActionScript("chibi", "Create");
    player.UpdatePlayer("chibi");
  }
  return static_cast<double>(bench::AllocationCount() - before);
}

const bench::Budget step("core_step_us", 5, [] { return StepMicroseconds(1000); });
const bench::Budget growth("core_step_growth", 1.2, StepGrowth);
const bench::Budget coreAllocations("core_step_allocations", 0, [] { return PlayChart(1000).allocations; });
const bench::Budget tickAllocations("animation_tick_allocations", 0, AnimationAllocations);

}  // namespace
