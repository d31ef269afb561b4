/*
 * Builds the song filter's window in code: a backdrop, a framed window with a column of slider
 * rows, and the reset and decision buttons below. Build stores in the panel the nodes it needs
 * later, and the listeners only call methods of FilterPanel, so no filter state is kept here. The
 * close button and the backdrop share OnClickCloseArea, and the back key is aimed at the
 * backdrop's button.
 */
#include "framework/input/back_key.h"
#include "framework/style/kit.h"
#include "select/filter_window/filter_panel.h"

namespace KELMO_APP::Scene::Common::FilterMelodySelect::Panel {
namespace {

constexpr std::array Titles{"むずかしさ", "ならびかた", "クリア状況", "お気に入り", "ダウンロード済み"};
constexpr float TitleWidth = 240;
constexpr int SortingOrder = 50;

// The plate starts 14 beyond the title's width, at 254, so the row's title stays readable. The
// text asks for a difficulty first, because MelodyFilter orders by stars only when a course is
// chosen.
Node& AddMask(Node& row) {
  Node& mask = Kit::Group(row, "Mask");
  mask.Add<DummyTarget>();
  Image& plate = Kit::Plate(mask, Fill({TitleWidth + 14, 8, 8, 8}), Palette::Sand);
  Kit::Label(plate, "むずかしさをえらぶと使えるよ", Fill(Insets::Sides(12, 4)), Type::Body(24, Palette::Wood));
  return mask;
}

}  // namespace

FilterPanel& FilterPanel::Build(Node& node) {
  auto& panel = node.SetActive(false).Stretch().Add<FilterPanel>();
  node.Add<Canvas>(Sorting{Layer::Scene, SortingOrder});
  node.Add<SelectSliderGroup>();
  panel._fade = node.Add<CanvasGroup>();
  Node& controls = Kit::Group(node, "Controls");
  panel._canvasGroup = controls.Add<CanvasGroup>();

  auto& closeArea = Kit::Blackout(controls).GetNode().Add<Button>();
  closeArea.AddListener([&panel] { panel.OnClickCloseArea(); });
  auto& backKey = node.Add<BackKeySubscriber>(BackKeySubscriber::Options{.target = closeArea});
  // Locks the back key while the backdrop takes no presses, so that both are blocked together.
  backKey.SetBackKeyLock([&closeArea] { return !closeArea.TakesPresses(); });

  Node& window = Kit::Window(controls, "しぼりこみ", At({0, -12}, {740, 568}));
  panel._transform = window;
  Kit::CloseButton(window).AddListener([&panel] { panel.OnClickCloseArea(); });

  Node& column = Kit::Column(window, Fill({30, 54, 30, 116}), 8);
  for (int row = 0; row < RowCount; ++row) {
    Node& line = Kit::Group(column, "Row", TopBand(SelectSlider::Height));
    auto& slider = SelectSlider::Build<FilterSelectSlider>(line, Titles.at(row), TitleWidth);
    // `row` is captured by value, since the loop variable has moved on by the time of a press;
    // `panel` is a reference and must outlive the sliders.
    slider.RowButton().AddListener([&panel, row] { panel.SetActive(Row(row)); });
    panel._filterSliders.at(row) = slider;
  }
  panel._mask = AddMask(panel._filterSliders[Sort]->GetNode());

  Node& buttons = Kit::Row(window, BottomBand(80, 26), 28);
  Kit::MenuButton(buttons, "リセット", "refresh", At({}, {250, 80}), Palette::Quiet).AddListener([&panel] {
    panel.OnClickResetButton();
  });
  Kit::MenuButton(buttons, "けってい", "check", At({}, {250, 80})).AddListener([&panel] {
    panel.OnClickFilterDecisionButton();
  });
  return panel;
}

}  // namespace KELMO_APP::Scene::Common::FilterMelodySelect::Panel
