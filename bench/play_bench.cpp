/*
 * Plays the densest shipped chart once and draws three budgets from it: frame time, draw calls and
 * the allocations of quiet frames. The driver goes from an empty start-up scene straight to the
 * play scene, then drums until the song ends while a meter closes one lap after another. The
 * figures are kept, so the first budget to ask for them pays for the play and the others reuse it.
 */
#include <chrono>

#include "bench/budget.h"
#include "content/folders/download_content_constant.h"
#include "content/song/kelmo_cpk_loader.h"
#include "drive/driver.h"
#include "engine/graphics/draw_list.h"
#include "framework/scene/root_manager.h"
#include "play/core/kelmo_core_handler.h"
#include "play/input/input_handler.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

namespace fs = std::filesystem;
using Stopwatch = std::chrono::steady_clock;

// `drawCalls` is the highest of any frame, `quietAllocations` the sum over the quiet ones.
struct Figures {
  std::vector<double> frameMs;
  int drawCalls = 0;
  std::size_t quietAllocations = 0;
};

// Takes the place of the start-up scene and loads nothing, so that the play scene can be requested
// directly with chosen parameters.
class EmptyScene : public SceneMaterialBase {
  Task<> Materialize() override { co_return; }
};

/// The play scene's parameters for the shipped chart with the most notes to a second.
SceneParameters DensestChart(drive::Driver& driver) {
  SceneParameters densest;
  float highest = 0;
  for (const auto& file : fs::directory_iterator(ProjectRoot() / "assets" / "songs")) {
    const std::string id = file.path().filename();
    const fs::path served = ContentRoot() / "server" / "songs" / (id + ".cpk");
    if (!fs::exists(served)) continue;
    fs::create_directories(DownloadContentConstant::GetDownloadContentPath(id).parent_path());
    // Without an overwrite option this throws when the target exists, so it counts on a data
    // folder that does not hold the song yet.
    fs::copy_file(served, DownloadContentConstant::GetDownloadContentPath(id));

    const auto loader = std::make_shared<KelmoCPKLoader>(id);
    driver.Await(loader->BindRequestAsync());
    const auto melody = std::make_shared<KelmoMelodyAttribute>(driver.Await(loader->LoadMelodyAttributeAsync()));
    for (std::size_t course = 0; course < melody->MusicScores.size(); ++course) {
      const auto chart = kelmocore::Chart::Decode(melody->MusicScores[course]);
      // Only notes of route 0 count, so that a branching chart is not credited with the notes of
      // its other routes.
      const auto notes = std::ranges::count(chart.notes, 0, &kelmocore::Note::route);
      const float density = static_cast<float>(notes) / chart.length;
      // Has to come before `highest` is raised, or no chart would ever exceed it. Of equally dense
      // charts the first one met stays.
      if (density > highest) densest = {loader, MelodyDifficulty(course), melody, 0};
      highest = std::max(highest, density);
    }
  }
  return densest;
}

// Counts the node itself as well: one with two childless children gives 3.
std::size_t CountNodes(const Node& node) {
  std::size_t count = 1;
  for (const auto& child : node.Children()) count += CountNodes(*child);
  return count;
}

/// Measures each frame of a play: its update and its draw list. A frame is quiet unless the drum is struck, a note is
/// judged, the route changes or a pool grows.
class FrameMeter : public Object {
 public:
  explicit FrameMeter(Figures& figures) : _figures(figures) {
    const auto stir = [this] { _isQuiet = false; };
    const KelmoCoreHandler& core = KelmoCoreHandler::Instance();
    // `std::identity` lets only inputs that convert to true through, so an input value of zero
    // leaves the frame quiet.
    App::Root().GetInChildren<InputHandler>()->InputObservable().Where(std::identity()).Subscribe(*this, stir);
    core.HitResultObservable().Subscribe(*this, stir);
    core.ScoreObservable()
        .Select([](const ScoreParameter& score) { return score.branchPattern; })
        .DistinctUntilChanged()
        .Subscribe(*this, stir);
  }

  /// Closes one frame and opens the next.
  void Lap() {
    // Building the draw list belongs to the frame, so it comes before the clock is read.
    _list.BuildScreen(Screen::Size());
    const std::chrono::duration<double, std::milli> time = Stopwatch::now() - _start;
    // Read before the meter stores or counts anything, so that its own work is not charged to the
    // frame.
    const std::size_t allocations = bench::AllocationCount() - _allocations;

    // Nodes are compared with the previous frame's, quads with the most seen so far. With 100
    // nodes before and 103 now, the frame is not quiet.
    const bool hasGrown = CountNodes(App::Root()) > _nodes || _list.QuadCount() > _quads;
    // On the first lap `_nodes` is still 0 and `_start` was never set, so there is no time to
    // record. Later it is at least 1, as the root counts itself.
    if (_nodes > 0) _figures.frameMs.push_back(time.count());
    if (_isQuiet && !hasGrown) _figures.quietAllocations += allocations;
    _figures.drawCalls = std::max(_figures.drawCalls, _list.DrawCalls());

    _nodes = CountNodes(App::Root());
    _quads = std::max(_quads, _list.QuadCount());
    _isQuiet = true;
    // The count and the clock are taken last, so that the new frame starts after the meter's
    // bookkeeping.
    _allocations = bench::AllocationCount();
    _start = Stopwatch::now();
  }

 private:
  Figures& _figures;
  DrawList _list;
  Stopwatch::time_point _start;
  std::size_t _allocations = 0;
  std::size_t _nodes = 0;
  int _quads = 0;
  // Starts false to keep the first lap, which has no allocation count to start from, out of the
  // sum.
  bool _isQuiet = false;
};

Figures PlayDensestChart() {
  drive::Driver driver;
  Resources::Register(SceneControllerBase::ResourcePathOf(ToString(SceneCategory::StartUp)),
                      [](Node& node) -> Component& { return node.Add<EmptyScene>(); });
  driver.WaitScene(SceneCategory::StartUp);
  RootManager::Instance().SceneTransitionForDefaultTime(SceneCategory::MelodyPlay, DensestChart(driver));
  driver.WaitScene(SceneCategory::MelodyPlay);
  // Measuring waits for the song's clock to pass zero, which leaves the change of scene out.
  driver.WaitUntil([] { return KelmoCoreHandler::Instance().CurrentTime() > 0; });

  Figures figures;
  FrameMeter meter(figures);
  bool hasEnded = false;
  KelmoCoreHandler::Instance().FinishObservable().Subscribe(meter, [&] { hasEnded = true; });
  // The condition doubles as the frame hook, which relies on the driver testing it once a frame.
  // After the finish no further lap is taken.
  driver.DrumUntil([&] {
    if (!hasEnded) meter.Lap();
    return hasEnded;
  });
  return figures;
}

const Figures& Measured() {
  // Built at the first call, so a run filtered down to one of these budgets still plays the song,
  // and a full run plays it only once.
  static const Figures figures = PlayDensestChart();
  return figures;
}

const bench::Budget frameTime("play_frame_p99_ms", 1, [] { return bench::Percentile(Measured().frameMs, 0.99); });
const bench::Budget drawCalls("play_draw_calls", 40, [] { return Measured().drawCalls; });
const bench::Budget allocations("play_frame_allocations", 0,
                                [] { return static_cast<double>(Measured().quietAllocations); });

}  // namespace
}  // namespace KELMO_APP::Scene::MelodyPlay
