#pragma once

#include <map>
#include <string>

#include "engine/archive/archive.h"
#include "engine/audio/mixer.h"

namespace engine {

/// One named sound of a sheet: Ogg Vorbis, stereo at the mixer's rate.
struct Cue {
  bool loop = false;
  std::int64_t frames = 0;
  /// The whole sound if it is short; null if it is streamed.
  std::shared_ptr<const std::vector<StereoFrame>> decoded;

  std::shared_ptr<ArchiveStream> file;
  std::int64_t begin = 0;
  std::int64_t size = 0;
};

/// An ".acb" file, as docs/sounds.md describes it. Short cues are decoded at once; for the others it keeps the file.
class CueSheet {
 public:
  /// Both throw if the sheet is missing or damaged.
  explicit CueSheet(const std::shared_ptr<ArchiveStream>& file);
  explicit CueSheet(const std::filesystem::path& file);

  const Cue* Find(const std::string& name) const;

 private:
  std::map<std::string, Cue> _cues;
};

/// Decodes a cue a little at a time. Every call throws `AudioError` if the cue is damaged.
class CueDecoder {
 public:
  explicit CueDecoder(const Cue& cue);
  ~CueDecoder();

  void Seek(std::int64_t frame);
  /// Fills all of `out`, going round to the start at the end of the cue.
  void Read(std::span<StereoFrame> out);

 private:
  struct Vorbis;
  std::unique_ptr<Vorbis> _vorbis;
};

}  // namespace engine
