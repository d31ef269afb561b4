#include "bench/budget.h"
#include "data/user/user_information.h"
#include "drive/driver.h"
#include "engine/graphics/draw_list.h"
#include "framework/scene/scene_base.h"
#include "framework/style/kit.h"
#include "select/list/melody_list_provider.h"
#include "select/list/melody_records.h"
#include "select/popup/melody_select_difficulty_selection_panel.h"
#include "select/scroll/melody_panels_scroller.h"

namespace KELMO_APP::Scene::MelodySelectV6 {
namespace {

/// Songs of every genre and level, in no order.
MelodyList GeneratedCatalogue(int count) {
  constexpr std::array Genres{0, 1, 2, 3, 4, 6, 7, 8};
  constexpr std::array Kana{"あ", "カ", "が", "し", "っ", "と", "ー", "な", "ぽ", "み", "ょ", "る", "ん"};
  std::mt19937 dice(1);
  MelodyList melodies{std::make_shared<RandomMelodyAttribute>()};
  for (int i = 0; i < count; ++i) {
    SubscriptionMelodyMusicPack pack;
    pack.id = fmt::format("song{}", i);
    pack.genre = Genres[i % Genres.size()];
    for (int letter = 0; letter < 10; ++letter) pack.namekana += Kana[dice() % Kana.size()];
    KelmoMelodyAttribute& melody = *melodies.emplace_back(std::make_shared<SubscriptionMelodyAttribute>(pack, false));
    melody.MainTitle = pack.namekana;
    melody.Stars.assign(4, static_cast<std::int8_t>(1 + dice() % 10));
    melody.ToDefaultBGM();
  }
  return melodies;
}

/// The real list, with its tabs, pop-up and sounds, alone on the running game's first scene.
class SongList {
 public:
  explicit SongList(int count) : _melodies(GeneratedCatalogue(count)) {
    Resources::Register(SceneControllerBase::ResourcePathOf("StartUp"), [this](Node& node) -> Component& {
      Build(node);
      return node.Add<Material>();
    });
    _driver.WaitScene(SceneCategory::StartUp);
  }

  /// A frame of a fast fling, which passes a row in every other frame.
  void ScrollFrame() {
    _scroller->Rect().SetAutoAdjustment(true);
    _scroller->Rect().SetVelocity({0, 2400});
    App::Current().Step();
    _drawList.BuildScreen(Screen::Size());
  }

  void Rebuild(const FilterAttribute& filter) {
    UserInformation::Property()._filterAttribute = filter;
    UserInformation::Property()._sortKey =
        filter._difficultySort == DifficultySortKind::Star ? SortKind::Star : SortKind::Genre;
    _scroller->ClosePopup();
    _scroller->Rebuild(MelodyFilter::Filter(_melodies, filter), true, true);
  }

 private:
  struct Material : SceneMaterialBase {
    Task<> Materialize() override { co_return; }
  };

  void Build(Node& node) {
    auto& sounds = node.Add<MelodySelectSoundPlayer>();
    Node& canvas = Kit::SceneCanvas(node, "UI");
    _scroller = MelodyPanelsScroller::Build(Kit::Group(canvas, "Songs"), sounds);
    _scroller->SetPopup(MelodySelectDifficultySelectionPanel::Build(*_scroller, node.Add<MelodyListProvider>(), sounds,
                                                                    Kit::Group(canvas, "Scores"),
                                                                    Kit::Group(canvas, "Windows")));
    _scroller->SetUp(MelodyFilter::Filter(_melodies, {}), InitialOpenOrder::Course);
  }

  drive::Driver _driver;
  MelodyList _melodies;
  Ref<MelodyPanelsScroller> _scroller;
  DrawList _drawList;
};

double ScrollFrameMs(int songs) {
  constexpr int Frames = 20;
  SongList list(songs);
  const auto scroll = [&] {
    for (int frame = 0; frame < Frames; ++frame) list.ScrollFrame();
  };
  return bench::MedianMs(151, scroll) / Frames;
}

/// The slower of the two sorts, with filters that let every song through.
double RebuildMs() {
  SongList list(2000);
  double slowest = 0;
  for (const auto sort : {DifficultySortKind::Genre, DifficultySortKind::Star}) {
    const FilterAttribute filter(false, DifficultyFilterKind::Hard, sort, ClearFilterKind::NotCleared, false, false);
    const auto rebuild = [&] { list.Rebuild(filter); };
    slowest = std::max(slowest, bench::MedianMs(21, rebuild));
  }
  return slowest;
}

const bench::Budget growthBudget("select_scroll_growth", 1.2, [] { return ScrollFrameMs(2000) / ScrollFrameMs(20); });
const bench::Budget rebuildBudget("select_rebuild_2000_ms", 8, RebuildMs);

}  // namespace
}  // namespace KELMO_APP::Scene::MelodySelectV6
