/*
 * Measures a frame of the user interface, an app step plus its draw list, on a crowded screen
 * where some icons keep moving. The time and allocation budgets each build a screen of their own.
 * Its constructor runs ten frames, so that the work of the first ones stays out of both figures.
 */
#include "bench/budget.h"
#include "engine/engine.h"
#include "engine/graphics/draw_list.h"

namespace engine {
namespace {

// 20 rows of 20 cards make 400 cards; at five nodes each, the card, three icons and a label, that
// is 2000.
constexpr int Rows = 20;
constexpr int CardsPerRow = 20;

struct Bob : Component {
  // Swings 4 units to either side, about once a second, so that the node's position keeps
  // changing.
  void OnUpdate() override { GetNode().SetY(4 * std::sin(static_cast<float>(Time::Now()) * 6)); }
};

/// Two thousand nodes, all in sight: rows of sliced cards, each with three icons and an outlined label. A tenth move.
class BusyScreen {
 public:
  BusyScreen() {
    Node& canvas = App::Root().AddChild("Canvas").Add<Canvas>().GetNode();
    canvas.Add<EventSystem>();
    for (int row = 0; row < Rows; ++row) {
      // Twenty cards of 56 take 1120 of the row's 1136.
      Node& line = canvas.AddChild("Row").Place(Anchor::Top, {0, row * -32.f}, {1136, 32});
      line.Add<LayoutGroup>();
      line.Add<CanvasGroup>();
      for (int card = 0; card < CardsPerRow; ++card) AddCard(line, card);
    }
    for (int frame = 0; frame < 10; ++frame) Frame();
  }

  void Frame() {
    _app.Step();
    _list.BuildScreen(Screen::Size());
  }

 private:
  void AddCard(Node& row, int number) {
    Node& card = row.AddChild("Card").SetSize({56, 30});
    card.Add<Image>(_sprite).SetSliced(Insets::All(6));
    for (const float x : {-18.f, 0.f, 18.f})
      card.AddChild("Icon").Place(Anchor::Center, {x, 0}, {16, 16}).Add<Image>(_sprite);
    card.AddChild("Label").Stretch().Add<Text>(fmt::format("曲{}", number), TextStyle{.size = 16, .outlineWidth = 2});
    // `Child(0)` is the first icon, so the icons must be added before this. Ten cards a row move
    // one icon each, 200 of the 2000 nodes.
    if (number % 2 == 0) card.Child(0).Add<Bob>();
  }

  App _app;
  // One texture shared by all the images, declared after `_app` so that the app exists before it.
  Sprite _sprite = std::make_shared<Texture>(40, 40, Bytes());
  DrawList _list;
};

double FrameMs() {
  BusyScreen screen;
  return bench::MedianMs(301, [&] { screen.Frame(); });
}

double FrameAllocations() {
  BusyScreen screen;
  const std::size_t before = bench::AllocationCount();
  // The sum over 60 frames is held to 0, so a single allocation in any of them misses the budget.
  for (int frame = 0; frame < 60; ++frame) screen.Frame();
  return static_cast<double>(bench::AllocationCount() - before);
}

const bench::Budget timeBudget("ui_frame_2000_nodes_ms", 1, FrameMs);
const bench::Budget allocationBudget("ui_frame_2000_nodes_allocations", 0, FrameAllocations);

}  // namespace
}  // namespace engine
