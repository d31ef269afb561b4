#pragma once

#include <functional>
#include <span>
#include <vector>

#include "framework/list/fixed_flick_scroll.h"

namespace KELMO_APP::UI {

/// Each view of a select-item list carries one, to tell which item it shows.
class SelectItemSubscriberBase : public Component {
 public:
  virtual int Index() const = 0;
  virtual int ActualIndex() const = 0;
  virtual bool IsCenterItem() const = 0;
};

using SelectItemSubscribers = std::span<const Ref<SelectItemSubscriberBase>>;

/// A vertical recycling list whose items may differ in size. They are set along an arc, with the middle one
/// in front. It needs at least five views, each with its pivot at half its height.
class SelectItemInfiniteScroll : public InfiniteScroll {
 public:
  /// The length of each of the two phases of a slide.
  static constexpr float AnimationTime = 0.3f;

  /// The controller's `Register` provides these before the list first runs.
  struct Measures {
    std::function<float(int itemNumber)> GetItemSize;
    std::function<float()> GetDefaultItemSize;
    std::function<float()> GetMaxItemSize;
    std::function<float(SelectItemSubscribers)> GetCenterItemSize;
    std::function<int()> GetCenterIndex;
  };

  /// The centre's neighbours are set off sideways by `slideSize`; each further step is `addSlideSize` larger.
  explicit SelectItemInfiniteScroll(Prototype itemPrototype, int itemCount = DefaultItemCount, float slideSize = -10,
                                    float addSlideSize = -10);

  const Measures& GetMeasures() const { return _measures; }
  void SetMeasures(Measures measures) { _measures = std::move(measures); }

  /// The size of the centre item.
  float ItemSize() const override;
  void UpdateList() override;

  /// Switches the per-frame layout, which must be off during a slide.
  void SetScrollActive(bool isActive) { _isActive = isActive; }
  /// Recycles the views without laying them out.
  void ItemUpdate() { Recycle(); }
  /// Lays the views out once.
  void FixedItemPosition();

  /// Gathers the views on the centre at once, ready for `SlideInAsync`.
  void SlideSetting();
  Task<> SlideInAsync();
  Task<> SlideOutAsync();

 protected:
  void OnStart() override;

 private:
  /// The centre's place among the views, and by what share of an item the list has moved past it.
  struct Center {
    int place;
    float fraction;
  };

  Center FindCenter() const;
  float CenterY() const;
  float SlideSize(int distance) const;
  float SlideOf(int place, Center center) const;
  void RaiseCenter(Center center) const;

  template <class SizeAt>
  void Stack(float largest, SizeAt sizeAt) const;
  void SetupItemPosition();
  void Slide();
  Sequence MoveAll(Tween (*move)(Node&, float, float), const std::function<float(int place)>& targetAt);

  float _slideSize;
  float _addSlideSize;
  Measures _measures;
  bool _isActive = true;
  std::vector<float> _slidePositions;
  std::vector<Ref<SelectItemSubscriberBase>> _subscribers;
};

/// The scroll view of a select-item list.
class SelectItemScrollRect : public FixedFlickScrollRect {
 public:
  float MasterPosition() const override { return CalculateMasterPosition(ItemIndex()); }
  /// Whole turns of the content count the items' true sizes, the remaining items the default size.
  float CalculateMasterPosition(int index) const;
  /// Measures one turn of the content; call it whenever the content has changed.
  void CalclateScrollAreaSize();

  /// Switching off also snaps to the present item.
  void SetScrollActive(bool isActive);
  void ItemUpdate() { List().ItemUpdate(); }
  void FixedItemPosition() { List().FixedItemPosition(); }
  void SlideSetting() { List().SlideSetting(); }
  Task<> SlideInAsync() { return List().SlideInAsync(); }
  Task<> SlideOutAsync() { return List().SlideOutAsync(); }

 private:
  SelectItemInfiniteScroll& List() const { return dynamic_cast<SelectItemInfiniteScroll&>(GetInfiniteScroll()); }

  int _totalContentSize = 0;
};

/// The controller of a select-item list. Its owner registers the sizes first, then the content, and then has the
/// scroll view measure it.
class SelectItemScrollController : public FixedFlickScrollController {
 public:
  using FixedFlickScrollController::FixedFlickScrollController;
  using FixedFlickScrollController::Register;

  /// `onGetItemSize` is asked for raw item numbers as well as content indexes, so it must answer for any integer.
  void Register(std::function<float(int)> onGetItemSize, std::function<float()> onGetDefaultItemSize,
                std::function<float()> onGetMaxItemSize);

  virtual float GetItemSize(int index) const { return _onGetItemSize(index); }
  int GetCenterIndex() const { return CenterDifference(); }
  float GetCenterItemSize(SelectItemSubscribers subscribers) const;
  float ScrollAreaSize() const override;

 protected:
  void OnStart() override {}

 private:
  std::function<float(int)> _onGetItemSize;
};

}  // namespace KELMO_APP::UI
