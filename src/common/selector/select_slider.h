#pragma once

#include "framework/namespaces.h"

namespace KELMO_APP::UI {

class SelectSlider;

/// Of the selectors below its node, one at a time is active.
class SelectSliderGroup : public Component {
 public:
  void SetSlider(SelectSlider& slider);
  void ChangeActive(const SelectSlider& slider, bool isActive) const;

 private:
  std::vector<Ref<SelectSlider>> _sliders;
};

/// A row that shows one of a ring of options between two arrows: "title  < option >". The arrows are named after the
/// title, as "<title>.Left" and "<title>.Right".
class SelectSlider : public Component {
 public:
  enum class Direction { Left = -1, Right = 1 };
  using ColorOf = std::function<Color(int page)>;

  static constexpr float AnimationTime = 0.2f;
  static constexpr float Height = 72;
  static constexpr std::array ItemColors{Color{0.88235295f, 0.76862746f, 0.5686275f}, Color::White()};

  /// Dresses the node, which should be `Height` high, as a T.
  template <class T = SelectSlider>
  static T& Build(Node& node, std::string title, float titleWidth = 170) {
    T& slider = node.Add<T>();
    slider.Dress(std::move(title), titleWidth);
    return slider;
  }

  /// A page out of range is clamped.
  virtual void Initialize(int defaultPage, std::vector<std::string> labels, ColorOf getColor = {});
  virtual Task<> SlideAsync(Direction direction);
  virtual void SetPage(int page);

  /// Changes as soon as a slide starts.
  int Page() const { return _page.Value(); }
  const Observable<int>& PageObservable() const { return _page; }
  int MaxPage() const { return static_cast<int>(_labels.size()); }

  /// Also makes the others of its group inactive.
  void SetActive(bool isActive);
  void ChangeActive(bool isActive);
  bool IsActive() const { return _isActive; }
  void OnClickSlideLeft() { Slide(Direction::Left); }
  void OnClickSlideRight() { Slide(Direction::Right); }
  /// The row itself, apart from the arrows.
  Button& RowButton() const { return *_rowButton; }

 protected:
  /// An icon for each page, shown before its label. Set them before `Initialize`.
  void SetIcons(std::vector<Sprite> sprites) { _sprites = std::move(sprites); }

 private:
  /// What slides: a label and perhaps an icon.
  struct LabelPanel {
    Ref<Node> node;
    Ref<Text> label;
    Ref<Image> icon;
  };

  // Part of the template.
  void Dress(std::string title, float titleWidth);
  void ShowActiveLook();
  static void ShowIcon(const LabelPanel& panel, const Sprite& sprite);

  void Slide(Direction direction);
  void ShowPage(const LabelPanel& panel, int page, float x) const;

  Ref<Button> _rowButton;
  Ref<Image> _item;
  Ref<Image> _titleTag;
  std::array<Ref<Image>, 2> _buttons;
  std::array<LabelPanel, 2> _panels;  ///< The visible one and the incoming one.
  Ref<SelectSliderGroup> _group;
  std::vector<std::string> _labels;
  std::vector<Sprite> _sprites;
  ColorOf _getColor;
  ReactiveProperty<int> _page;
  Handle _slide;
  Sequence _sequence;
  bool _isActive = false;
};

/// A selector with an icon for each option.
class OptionSelectSlider : public SelectSlider {
 public:
  using SelectSlider::Initialize;
  void Initialize(int defaultPage, std::vector<std::string> labels, std::vector<Sprite> sprites, ColorOf getColor = {});
};

}  // namespace KELMO_APP::UI
