/*
 * Keeps the registered cue sheets and the list of sounds in progress, and moves those sounds on
 * once per frame. A launch looks the cue up, makes room, hands the voice to the mixer if an output
 * is connected, and records the cue in the history. Each frame then follows the output's clock
 * through the mixer or, with no output, advances the sounds by the real time elapsed. Going to the
 * background and being interrupted share one path, which suspends the mixer and marks the next
 * active frame for special timing.
 */
#include "engine/audio/audio.h"

#include <fmt/format.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/sounding.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

constexpr std::size_t HistorySize = 512;

/// Runs `open`, and words whatever goes wrong as one error that names the file.
std::shared_ptr<CueSheet> OpenSheet(std::string_view file, const std::function<CueSheet()>& open) {
  try {
    return std::make_shared<CueSheet>(open());
  } catch (const std::runtime_error& error) {
    throw AudioError(fmt::format("cannot read the cue sheet {}: {}", file, error.what()));
  }
}

}  // namespace

Audio::Audio()
    : System(Phase::Input),
      _lastFrameTime(Time::RealTime()),
      _inBackground(App::Current().IsPaused()),
      _mixer(std::make_unique<Mixer>()) {
  _mixer->Suspend(_inBackground);
}

Audio::~Audio() = default;

bool Audio::OpenDevice() {
  if (_device) return true;
  try {
    _device = std::make_unique<AudioDevice>(*_mixer);
  } catch (const AudioError& error) {
    fmt::print(stderr, "No sound device, so the game will be silent ({})\n", error.what());
    return false;
  }
  Connect(AudioDevice::Now, AudioDevice::LatencyMs);
  return true;
}

Mixer& Audio::Connect(std::function<double()> now, double latencyMs) {
  // What began in silence has no place in the mixer.
  for (const auto& sounding : _soundings) sounding->Stop();
  _now = std::move(now);
  _latencyMs = latencyMs;
  _lastFrameTime = _now();
  return *_mixer;
}

std::optional<double> Audio::OutputLatencyMs() const { return _now ? std::optional(_latencyMs) : std::nullopt; }

void Audio::AddCueSheet(const std::string& name, std::string_view resource) {
  // The new sheet is opened before the map changes, so an error leaves any earlier sheet of that
  // name in place.
  _sheets.insert_or_assign(name, OpenSheet(resource, [&] { return CueSheet(Resources::PathOf(resource)); }));
}

void Audio::AddCueSheet(const std::string& name, const Archive& archive, const std::string& entry) {
  _sheets.insert_or_assign(name, OpenSheet(entry, [&] { return CueSheet(archive.Open(entry)); }));
}

const Cue* Audio::FindCue(const std::string& sheet, const std::string& cue) const {
  const auto found = _sheets.find(sheet);
  return found == _sheets.end() ? nullptr : found->second->Find(cue);
}

int Audio::CueLengthMs(const std::string& sheet, const std::string& cue) const {
  const Cue* found = FindCue(sheet, cue);
  return found ? static_cast<int>(found->frames * 1000 / SampleRate) : 0;
}

std::vector<std::string> Audio::TakeHistory() {
  std::vector<std::string> names;
  for (const PlayedCue& played : std::exchange(_history, {})) names.push_back(played.sheet + "/" + played.cue);
  return names;
}

bool Audio::IsSounding(std::string_view sheet, std::string_view cue) const {
  if (_interrupted) return false;
  return std::ranges::any_of(_soundings, [&](const auto& sounding) {
    return sounding->IsPlaying() && !sounding->GetVoice()->paused && sounding->What().sheet == sheet &&
           sounding->What().cue == cue;
  });
}

// A start that fails at any point returns null and enters neither the history nor the list of
// soundings.
std::shared_ptr<Sounding> Audio::Launch(const PlayedCue& what, double startMs, bool loop, bool held) {
  const Cue* cue = FindCue(what.sheet, what.cue);
  if (!cue) return nullptr;
  std::shared_ptr<Sounding> sounding;
  try {
    sounding = std::make_shared<Sounding>(what, *cue, startMs, loop || cue->loop);
  } catch (const AudioError&) {
    return nullptr;
  }
  sounding->GetVoice()->paused = held;
  MakeRoom();
  if (_now) {
    // The voice is fed before it is added, because the mixing thread may take from it as soon as
    // it has a slot.
    sounding->Feed();
    if (!_mixer->Add(sounding->GetVoice())) return nullptr;
  }
  if (_history.size() == HistorySize) _history.pop_front();
  _history.push_back(what);
  return _soundings.emplace_back(std::move(sounding));
}

// Finished sounds are dropped before counting, so they use up no voice. The list is in order of
// starting, so the first short one is the oldest; if none is short, nothing stops and the count
// may pass the limit.
void Audio::MakeRoom() {
  std::erase_if(_soundings, std::not_fn(&Sounding::IsPlaying));
  if (std::ssize(_soundings) < _config.voices) return;
  const auto oldest = std::ranges::find_if(_soundings, &Sounding::IsShort);
  if (oldest != _soundings.end()) (*oldest)->Stop();
}

void Audio::OnFrame() {
  std::erase_if(_soundings, std::not_fn(&Sounding::IsPlaying));
  const double now = _now ? _now() : Time::RealTime();
  double elapsed = now - std::exchange(_lastFrameTime, now);
  if (IsSuspended()) return;
  // The first frame back may span all the time spent away.
  if (std::exchange(_wasSuspended, false)) elapsed = std::min(elapsed, 1.0 / 60);

  if (_now) {
    FollowOutput(now, elapsed);
  } else {
    for (const auto& sounding : _soundings) sounding->Skip(elapsed * SampleRate);
  }
}

void Audio::FollowOutput(double now, double elapsed) {
  // With synchronised output the lookup goes back by the latency, to what is heard rather than
  // what is mixed: 10.67 ms at 48000 Hz is 512 frames earlier.
  const double outputFrame = _mixer->Clock().FrameAt(now - (_config.synchronisedOutput ? _latencyMs / 1000 : 0));
  for (const auto& sounding : _soundings) {
    sounding->Follow(outputFrame, elapsed * SampleRate);
    sounding->Feed();
  }
  _mixer->Collect();
}

void Audio::OnApplicationPause(bool paused) {
  _inBackground = paused;
  OnSuspensionChanged();
}

void Audio::SetInterrupted(bool interrupted) {
  if (std::exchange(_interrupted, interrupted) != interrupted) OnSuspensionChanged();
}

void Audio::OnSuspensionChanged() {
  // OnFrame clears this only once it gets past its suspension check, so a flag set on the way in
  // lasts until the first active frame.
  _wasSuspended = true;
  _mixer->Suspend(IsSuspended());
}

}  // namespace engine
