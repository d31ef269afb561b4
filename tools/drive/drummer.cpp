// Plays the running chart by touches on the drawn drums.

#include "drive/driver.h"
#include "platform/drum_keys.h"
#include "play/core/kelmo_core_handler.h"

namespace drive {
namespace {

using namespace engine;
using KELMO_APP::Scene::MelodyPlay::KelmoCoreHandler;

/// Longer than any song.
constexpr double LongestPlay = 600;

class Drummer {
 public:
  explicit Drummer(float offsetMs) : _offsetMs(offsetMs) {}

  /// Posts the touches that the next frame should see.
  void Prepare() {
    const KelmoCoreHandler* core = KelmoCoreHandler::Find();
    if (!core || std::exchange(_lastTime, core->CurrentTime()) == core->CurrentTime()) return;
    if (!_keys || !_keys->IsLive()) FindKeys();
    if (!_keys) return;

    // A player follows the music, which the timing offset does not move.
    const float nextFrame = core->CurrentTime() + 1000.f / Driver::FramesPerSecond;
    const kelmocore::NoteType note = core->GetNextNote(nextFrame + core->Delay() - _offsetMs);
    if (note == kelmocore::NoteType::None || (kelmocore::IsLong(note) && Time::Frame() % RollFrames != 0)) return;
    Strike(kelmocore::IsKatsu(note));
    if (kelmocore::IsBig(note)) Strike(kelmocore::IsKatsu(note));
  }

 private:
  static constexpr int RollFrames = 3;
  static constexpr int FirstFinger = 200;
  static constexpr int Fingers = 8;

  void FindKeys() {
    const auto keys = App::Root().GetAllInChildren<platform::DrumKeys>();
    _keys = keys.empty() ? nullptr : keys.front();
  }

  /// With the other hand each time.
  void Strike(bool isRim) {
    const int fromEdge = isRim ? 0 : 1;
    const Vec2 point = _keys->GetPoints()[_strikes % 2 == 0 ? fromEdge : 3 - fromEdge];
    const int finger = FirstFinger + _strikes++ % Fingers;
    Input::Post({finger, TouchPhase::Began, point});
    Input::Post({finger, TouchPhase::Ended, point});
  }

  float _offsetMs;
  float _lastTime = -1;
  int _strikes = 0;
  Ref<platform::DrumKeys> _keys;
};

}  // namespace

void Driver::Drum(float offsetMs) {
  DrumUntil([this, scene = Scene()] { return Scene() != scene; }, offsetMs);
}

void Driver::DrumUntil(const std::function<bool()>& test, float offsetMs) {
  if (!KelmoCoreHandler::Find()) Fail("no chart is running");
  Drummer drummer(offsetMs);
  const auto playOn = [&] {
    if (test()) return true;
    drummer.Prepare();
    return false;
  };
  WaitUntil(playOn, "the end of the drumming", LongestPlay);
}

void Driver::DrumRoughly(double seconds, float offsetMs) {
  constexpr int Ticks = 3;
  // The drummer looks one tick ahead, and the next frame is further off.
  Drummer drummer(offsetMs - 1000.f * (Ticks - 1) / FramesPerSecond);
  const SceneCategory scene = Scene();
  for (const double end = Time::Now() + seconds; Scene() == scene && Time::Now() < end;) {
    if (HasQuit() || App::Current().IsPaused()) return;
    drummer.Prepare();
    Step(Ticks);
    FailOnError();
  }
}

}  // namespace drive
