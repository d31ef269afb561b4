/*
 * Implements four independent widgets: a press that repeats while held, a camera fitted to a pixel
 * layout, a number drawn from digit sprites and a waiting screen. They share no state. Engine
 * callbacks drive the first two, while the other two change when their owner calls them.
 */
#include "framework/widgets/widgets.h"

#include "framework/environment/application_configurator.h"
#include "framework/environment/application_screen.h"
#include "framework/style/kit.h"

namespace KELMO_APP::UI {

KeepPressTrigger& KeepPressTrigger::SetSink(Image& image, Color color) {
  _sinkingObject = image;
  _sinkColor = color;
  return *this;
}

void KeepPressTrigger::OnUpdate() {
  if (_sinkingObject) _sinkingObject->SetColor(_isPress ? _sinkColor : Color::White());
  if (!_isPress) {
    _time = _intervalFrame;
    return;
  }
  // The counter rests at the interval, so the first held frame fires at once. With an interval of
  // 60 it fires on held frames 1, 61 and 121.
  if (_time == _intervalFrame) {
    _time = 0;
    _keepPressSubject.OnNext();
  }
  ++_time;
}

void KeepPressTrigger::OnDisable() {
  _isPress = false;
  _time = _intervalFrame;
}

void ResizeByPixel::SetScreenHeight(float height) {
  _screenHeight = height;
  Resize();
}

void ResizeByPixel::Resize() {
  if (_options.pixelSize == 0) return;
  Camera& camera = CamerasOwner::MainCamera();
  // Taken on the first call only: a later call would read a size that was set here, and
  // `OnDestroy` would then restore the wrong one.
  if (!_defaultCameraSize) _defaultCameraSize = camera.OrthographicSize();
  // The orthographic size is half the visible height: 640 gives 320 at pixel size 1, and 160 at
  // pixel size 2, where a default size of 1 also halves the node's scale.
  camera.SetOrthographicSize(_screenHeight / _options.pixelSize / 2);
  if (_options.pixelSize >= 1) GetNode().SetScale(std::max(0.0001f, _options.defaultSize) / _options.pixelSize);
}

void ResizeByPixel::OnCreate() {
  if (_options.isResize) FitToScreen();
  Resize();
}

void ResizeByPixel::OnDestroy() {
  if (_defaultCameraSize) CamerasOwner::MainCamera().SetOrthographicSize(*_defaultCameraSize);
}

void ResizeByPixel::FitToScreen() {
  const float ratio = ApplicationScreenThrottle::ScreenRatio();
  const float narrowest = NarrowestScreen.x / NarrowestScreen.y;
  // Keeps 960 units of width in view on narrower screens: a 4:3 screen gets a height of 720.
  if (ratio < narrowest) _screenHeight = NarrowestScreen.x / ratio;
  if (!_options.isSafeArea) return;

  const float bottomInset = Screen::SafeArea().y * ApplicationScreenThrottle::ScreenRatioFor16x9().Ratio().y;
  // The height grows by the inset and the node moves up by half of it, which leaves the whole gain
  // at the bottom. An inset of 40 gives a height of 680 and a shift of 20.
  if (ratio > narrowest) _screenHeight = NarrowestScreen.y + bottomInset;
  GetNode().SetY(bottomInset / 2);
}

NumberImage::NumberImage(std::vector<Ref<SpriteRenderer>> numbers, std::vector<Sprite> sprites)
    : _numbers(std::move(numbers)), _sprites(std::move(sprites)), _values(_numbers.size()) {}

void NumberImage::SetNumber(int number) {
  // With three digits, 1234 becomes 999 and a negative number becomes 0. The limit is computed in
  // 64 bits because ten nines exceed a 32-bit int.
  std::int64_t rest = std::clamp<std::int64_t>(number, 0, Pow(10, std::ssize(_values)) - 1);
  int length = 0;
  // Runs at least once, so 0 still shows one digit; 120 is stored as 0, 2, 1. Places above the new
  // length keep their older digits, so `_values` has to be read together with `_length`.
  do {
    _values.at(length++) = static_cast<int>(rest % 10);
    rest /= 10;
  } while (rest > 0);
  SetNumbers(_values, length);
}

void NumberImage::SetNumbers(std::span<const int> digits, int length) {
  _length = std::min<int>({length, static_cast<int>(digits.size()), static_cast<int>(_numbers.size())});
  for (int i = 0; i < std::ssize(_numbers); ++i) {
    _numbers[i]->GetNode().SetActive(i < _length);
    if (i < _length) _numbers[i]->SetSprite(_sprites.at(digits[i]));
  }
}

void NumberImage::Reset() {
  std::ranges::fill(_values, 0);
  SetNumbers(_values, 0);
}

WaitingPanel& WaitingPanel::Build(Node& node) {
  auto& panel = node.Stretch().Add<WaitingPanel>();
  panel._gameObject = Kit::Blackout(node).GetNode().SetActive(false);
  Kit::BusyMark(*panel._gameObject, "おまちください");
  return panel;
}

}  // namespace KELMO_APP::UI
