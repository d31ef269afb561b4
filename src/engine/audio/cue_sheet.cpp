/*
 * Reads a sheet of named cues and decodes their Ogg Vorbis data into stereo frames. Loading walks
 * the file cue by cue, checks the pages of each, and decodes short cues straight away, while
 * longer ones keep only their place in the file. A decoder sees its cue as a file of its own,
 * through callbacks that map a private position onto the shared stream. Those callbacks take no
 * lock, so decoders of one sheet must not run on two threads at once.
 */
#include "engine/audio/cue_sheet.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cerrno>
#include <fstream>

#include "engine/audio/audio.h"

namespace engine {
namespace {

constexpr std::int64_t LongestDecodedCue = 3 * SampleRate;

/// A plain file, read like an entry of an archive.
class FileStream : public ArchiveStream {
 public:
  explicit FileStream(const std::filesystem::path& path)
      : _file(path, std::ios::binary), _size(static_cast<std::int64_t>(std::filesystem::file_size(path))) {}

  std::size_t Read(std::span<std::uint8_t> buffer) override {
    // An earlier read past the end leaves the fail bit set, and the seek would fail without this.
    _file.clear();
    _file.seekg(_position).read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
    _position += _file.gcount();
    return _file.gcount();
  }
  bool Seek(std::int64_t position) override {
    if (position < 0 || position > _size) return false;
    _position = position;
    return true;
  }
  std::int64_t Position() const override { return _position; }
  std::int64_t Size() const override { return _size; }

 private:
  std::ifstream _file;
  std::int64_t _size;
  std::int64_t _position = 0;
};

void Require(bool condition) {
  if (!condition) throw AudioError("damaged sound data");
}

std::string ReadText(ArchiveStream& file, std::int64_t size) {
  // Checked before allocating, so a damaged length cannot ask for a huge string.
  Require(size <= file.Size() - file.Position());
  std::string text(size, '\0');
  Require(file.Read({reinterpret_cast<std::uint8_t*>(text.data()), text.size()}) == text.size());
  return text;
}

std::int64_t ReadNumber(ArchiveStream& file) {
  std::array<std::uint8_t, 4> bytes{};
  Require(file.Read(bytes) == bytes.size());
  // Lowest byte first: 80 BB 00 00 in hex gives 48000. The top byte is widened before its shift,
  // so large values stay positive.
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::int64_t{bytes[3]} << 24;
}

/// Walks the cue's Ogg pages, which must all be of one stream: the decoder leaks when it fails on a later one.
void RequireOneStream(const Cue& cue) {
  constexpr std::int64_t HeaderSize = 27, SerialAt = 14, SerialSize = 4;
  std::string serial;
  for (std::int64_t at = cue.begin; at != cue.begin + cue.size;) {
    Require(cue.file->Seek(at));
    const std::string header = ReadText(*cue.file, HeaderSize);
    if (serial.empty()) serial = header.substr(SerialAt, SerialSize);
    Require(header.starts_with("OggS") && header.substr(SerialAt, SerialSize) == serial);
    const std::string segments = ReadText(*cue.file, static_cast<std::uint8_t>(header.back()));
    at = cue.file->Position();
    // A page is its header, its table of segment lengths and the segments: 27 + 2 + (255 + 10) =
    // 294 bytes for two segments. The cast matters where char is signed, as 255 would count as -1.
    for (const char length : segments) at += static_cast<std::uint8_t>(length);
  }
}

std::shared_ptr<const std::vector<StereoFrame>> DecodeWhole(const Cue& cue) {
  auto frames = std::make_shared<std::vector<StereoFrame>>(cue.frames);
  CueDecoder(cue).Read(*frames);
  return frames;
}

}  // namespace

CueSheet::CueSheet(const std::filesystem::path& file) : CueSheet(std::make_shared<FileStream>(file)) {}

CueSheet::CueSheet(const std::shared_ptr<ArchiveStream>& file) {
  Require(ReadText(*file, 4) == "KCS1");
  for (std::int64_t left = ReadNumber(*file); left > 0; --left) {
    Cue& cue = _cues[ReadText(*file, ReadNumber(*file))];
    cue.loop = (ReadNumber(*file) & 1) != 0;
    cue.frames = ReadNumber(*file);
    cue.size = ReadNumber(*file);
    // Taken now, because the checking and decoding below move the file; the seek that ends the
    // pass needs it to reach the next cue.
    cue.begin = file->Position();
    cue.file = file;
    Require(cue.frames > 0);
    RequireOneStream(cue);
    cue.decoded = cue.frames <= LongestDecodedCue ? DecodeWhole(cue) : nullptr;
    Require(file->Seek(cue.begin + cue.size));
  }
}

const Cue* CueSheet::Find(const std::string& name) const {
  const auto found = _cues.find(name);
  return found == _cues.end() ? nullptr : &found->second;
}

/// The decoder's state, and its own place in a file that other decoders read too.
struct CueDecoder::Vorbis {
  explicit Vorbis(Cue source) : cue(std::move(source)) {
    Require(ov_open_callbacks(this, &file, nullptr, 0, {Read, Seek, nullptr, Tell}) == 0);
  }
  ~Vorbis() { ov_clear(&file); }

  static std::size_t Read(void* out, std::size_t size, std::size_t count, void* data) try {
    auto& self = *static_cast<Vorbis*>(data);
    const auto wanted = std::min<std::size_t>(size * count, self.cue.size - self.position);
    // Other decoders may have moved the file since the last call, so its place is set every time.
    if (!self.cue.file->Seek(self.cue.begin + self.position)) return 0;
    const std::size_t got = self.cue.file->Read({static_cast<std::uint8_t*>(out), wanted});
    self.position += static_cast<std::int64_t>(got);
    // A stale errno would turn an ordinary end of data into a read error.
    errno = 0;
    return got;
  } catch (const ArchiveError&) {
    // An exception must not cross the C library, which takes no bytes with errno set for a failure.
    errno = EIO;
    return 0;
  }

  static int Seek(void* data, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<Vorbis*>(data);
    const std::int64_t target = offset + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.position : self.cue.size);
    if (target < 0 || target > self.cue.size) return -1;
    self.position = target;
    return 0;
  }

  static long Tell(void* data) { return static_cast<Vorbis*>(data)->position; }

  Cue cue;
  std::int64_t position = 0;
  OggVorbis_File file{};
};

CueDecoder::CueDecoder(const Cue& cue) : _vorbis(std::make_unique<Vorbis>(cue)) {
  OggVorbis_File* file = &_vorbis->file;
  const vorbis_info* info = ov_info(file, -1);
  // The frame count has to match the sheet's, because Read wraps round by it and DecodeWhole sizes
  // its buffer from it.
  Require(ov_streams(file) == 1 && info->channels == 2 && info->rate == SampleRate &&
          ov_pcm_total(file, -1) == cue.frames);
}

CueDecoder::~CueDecoder() = default;

void CueDecoder::Seek(std::int64_t frame) { Require(ov_pcm_seek(&_vorbis->file, frame) == 0); }

void CueDecoder::Read(std::span<StereoFrame> out) {
  while (!out.empty()) {
    if (ov_pcm_tell(&_vorbis->file) >= _vorbis->cue.frames) Seek(0);
    float** channels = nullptr;
    const long count = ov_read_float(&_vorbis->file, &channels, static_cast<int>(out.size()), nullptr);
    Require(count > 0);
    // One call may give fewer frames than asked for, and its buffers last only until the next, so
    // they are copied here and the loop goes on.
    for (long i = 0; i < count; ++i) out[i] = {channels[0][i], channels[1][i]};
    out = out.subspan(count);
  }
}

}  // namespace engine
