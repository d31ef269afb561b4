#include "engine/audio/sounding.h"

namespace engine {
namespace {

/// A stream is decoded a quarter of a second a frame, until it is far enough ahead to ride out a scene's loading.
constexpr std::int64_t ChunkFrames = SampleRate / 4;
constexpr std::int64_t RingFrames = 12 * ChunkFrames;

/// How far the position may run on past the frames mixed while the output is late.
constexpr double LargestLead = 0.05 * SampleRate;
/// The pace of a position that waits for the output to catch up with it.
constexpr double SlowestPace = 0.1;

}  // namespace

Sounding::Sounding(PlayedCue what, const Cue& cue, double startMs, bool loop)
    : _what(std::move(what)), _startMs(std::max(startMs, 0.0)) {
  const std::int64_t start = std::llround(_startMs * SampleRate / 1000);
  _voice->volume = _what.volume;
  if (!loop) _voice->length = std::max<std::int64_t>(cue.frames - start, 0);
  if (cue.decoded) {
    _voice->frames = cue.decoded;
    _voice->offset = start;
    _voice->available = Voice::Endless;
  } else {
    _decoder = std::make_unique<CueDecoder>(cue);
    _decoder->Seek(start % cue.frames);
  }
}

void Sounding::Feed() {
  if (!_decoder) return;
  if (!_ring) _voice->frames = _ring = std::make_shared<std::vector<StereoFrame>>(RingFrames);
  const std::int64_t written = _voice->available;
  const std::int64_t count = std::min(ChunkFrames, _voice->length - written);
  if (written + count - _voice->played > RingFrames) return;
  try {
    _decoder->Read(std::span(*_ring).subspan(written % RingFrames, count));
    _voice->available = written + count;
  } catch (const AudioError&) {
    End(CuePlayer::Status::Error);
  }
}

void Sounding::Follow(double outputFrame, double elapsed) {
  const std::int64_t played = _voice->played;
  if (played >= _voice->length) {
    _position = static_cast<double>(played);
    End(CuePlayer::Status::PlayEnd);
  } else if (!_voice->paused) {
    const double heard = played > 0 ? outputFrame - static_cast<double>(_voice->origin) : 0;
    const double limit = std::min(static_cast<double>(played) + LargestLead, static_cast<double>(_voice->length));
    _position = std::min(std::max(heard, _position + elapsed * SlowestPace), limit);
  }
}

void Sounding::Skip(double frames) {
  if (_voice->paused) return;
  const auto length = static_cast<double>(_voice->length);
  _position = std::min(_position + frames, length);
  if (_position == length) End(CuePlayer::Status::PlayEnd);
}

void Sounding::End(CuePlayer::Status status) {
  if (!IsPlaying()) return;
  _status = status;
  _voice->stopped = true;
  _decoder.reset();
}

}  // namespace engine
