/*
 * Keeps layouts clear of screen cut-outs. The observer measures the insets once for each logical
 * screen, and a CanvasScalerObserver picks the pair that matches its canvas. Subscribers below
 * that canvas move their chosen sides in by the inset, while the canvas itself can grow to make
 * room for it.
 */
#include "framework/input/safe_area.h"

namespace KELMO_APP::UI {
namespace {

SafeAreaObserver::SafeArea Measure(const ApplicationScreen& screen) {
  const Vec2 near = Screen::SafeArea().Min();
  const Vec2 far = ApplicationScreenThrottle::ScreenSize() - Screen::SafeArea().Max();
  // If the safe area runs from 100 to 2340 on a 2400 pixel wide screen, the gaps are 100 and 60.
  // Both sides get 100 pixels, converted to canvas units.
  return {Vec2{std::max(near.x, far.x), std::max(near.y, far.y)} * screen.Ratio(), screen.Ratio()};
}

}  // namespace

void SafeAreaSubscriber::OnStart() { SafeAreaObserver::Instance().AdjustmentSafeArea(*this); }

SafeAreaObserver::SafeAreaObserver()
    : _safeAreas{Measure(ApplicationScreenThrottle::ScreenRatioFor16x9()),
                 Measure(ApplicationScreenThrottle::ScreenRatioFor2x1())} {}

void SafeAreaObserver::AdjustmentSafeArea(SafeAreaSubscriber& subscriber) const {
  const auto* scaler = subscriber.GetNode().GetInParents<CanvasScalerObserver>();
  // With no scaler above it, there is no canvas to choose the inset by, and the node keeps its
  // offsets.
  if (!scaler) return;
  const Vec2 inset = scaler->GetSafeArea().inset;
  const auto& sides = subscriber.GetSides();
  subscriber.GetNode().SetOffsets({sides.left ? inset.x : 0, sides.bottom ? inset.y : 0},
                                  {sides.right ? -inset.x : 0, sides.top ? -inset.y : 0});
}

const SafeAreaObserver::SafeArea& CanvasScalerObserver::GetSafeArea() const {
  const auto& observer = SafeAreaObserver::Instance();
  return Is2x1Screen() ? observer.SafeArea2x1() : observer.SafeArea16x9();
}

// Sized at once, so that a scene can measure its layout while it is still being built.
void CanvasScalerObserver::OnAttach() {
  UpdateCanvasSize();
  ApplicationScreenThrottle::ResizeObservable().Subscribe(*this, [this] { UpdateCanvasSize(); });
}

const ApplicationScreen& CanvasScalerObserver::LogicalScreen() const {
  return Is2x1Screen() ? ApplicationScreenThrottle::ScreenRatioFor2x1()
                       : ApplicationScreenThrottle::ScreenRatioFor16x9();
}

void CanvasScalerObserver::UpdateCanvasSize() {
  Vec2 size = CanvasSize();
  if (_options.isSafeAreaWidth || _options.isSafeAreaHeight) {
    // The inset counts twice, once for each side. With a design width of 1136 and an inset of 60,
    // at least 1256 is needed; a canvas already 1422 wide stays as it is.
    const Vec2 needed = LogicalScreen().GameSize() + GetSafeArea().inset * 2;
    if (_options.isSafeAreaWidth) size.x = std::max(size.x, needed.x);
    if (_options.isSafeAreaHeight) size.y = std::max(size.y, needed.y);
  }
  Ref<Canvas>(GetNode().Get<Canvas>())->SetReferenceSize(size);
}

}  // namespace KELMO_APP::UI
