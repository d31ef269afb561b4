#pragma once

#include <array>

#include "common/selector/select_slider.h"
#include "data/song/filter_attribute.h"

namespace KELMO_APP::Scene::Common::FilterMelodySelect::Panel {

using FilterSelectSlider = OptionSelectSlider;

/// The window in which the player edits the song list's filter. What a decision would change is shown in red.
class FilterPanel : public Component {
 public:
  using Decision = std::function<Task<>(FilterAttribute)>;

  static constexpr float AnimationTime = 0.2f;
  static constexpr Color SelectColor{1, 0, 0};
  static constexpr Color DefaultColor = Color::Rgb(50, 50, 50);

  /// The node comes to cover its parent, and is hidden.
  static FilterPanel& Build(Node& node);

  /// Opens on the filter in force. A changed filter is handed to `onFilterDecision`, and the window closes after it.
  void Show(Decision onFilterDecision);

 private:
  enum Row { Difficulty, Sort, Clear, Favorite, Download, RowCount };

  void OnUpdate() override;

  void SetActive(Row row);
  void OnClickFilterDecisionButton();
  void OnClickResetButton();
  void OnClickCloseArea();
  Task<> FilterProcessAsync(FilterAttribute filter);
  void CloseAction();

  int Page(Row row) const { return _filterSliders[row]->Page(); }
  bool CanSort() const { return DifficultyFilterKind(Page(Difficulty)) != DifficultyFilterKind::None; }

  std::array<Ref<FilterSelectSlider>, RowCount> _filterSliders;
  Ref<Node> _mask;
  Ref<CanvasGroup> _fade;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Node> _transform;
  FilterAttribute _attribute;
  Decision _onFilterDecision;
  Sequence _animation;
};

}  // namespace KELMO_APP::Scene::Common::FilterMelodySelect::Panel
