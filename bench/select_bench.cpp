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

/// Songs that the list shows for a while, and the one it was left on.
struct Listing {
  MelodyList melodies;
  MelodyRecord center;
};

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

  /// The random pick and the first `count` songs of the catalogue, as a list of that many holds them.
  Listing FirstSongs(int count) const {
    return {MelodyFilter::Filter({_melodies.begin(), _melodies.begin() + 1 + count}, {}), nullptr};
  }

  /// How long a fling of `frames` takes through those songs, from where it last left them.
  double FlingMs(Listing& listing, int frames) {
    // The first frame after a change refills every row.
    constexpr int SettlingFrames = 3;
    _scroller->ClosePopup();
    _scroller->Rebuild(listing.melodies, false, false);
    if (listing.center) _scroller->SelectPanel(*listing.center);
    for (int frame = 0; frame < SettlingFrames; ++frame) ScrollFrame();
    const double ms = bench::TimeMs([&] {
      for (int frame = 0; frame < frames; ++frame) ScrollFrame();
    });
    listing.center = _scroller->GetCenterMelody();
    return ms;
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

/// How much longer a frame of a fling takes in a list of 2000 songs than in one of 20. One game shows the two in
/// turns, each fling going on where the last through the same songs stopped, so that both meet the same load.
double ScrollGrowth() {
  constexpr int Frames = 20;
  SongList list(2000);
  Listing small = list.FirstSongs(20);
  Listing large = list.FirstSongs(2000);
  return bench::MedianRatio(
      151, [&] { return list.FlingMs(small, Frames); }, [&] { return list.FlingMs(large, Frames); });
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

const bench::Budget growthBudget("select_scroll_growth", 1.2, ScrollGrowth);
const bench::Budget rebuildBudget("select_rebuild_2000_ms", 8, RebuildMs);

}  // namespace
}  // namespace KELMO_APP::Scene::MelodySelectV6
