/*
 * Opens the input as a cue sheet and mixes the cues found in it for eight blocks. Run mends the
 * page checksums in a copy of the input and writes that to a scratch file, because the sheet is
 * opened by its path. An AudioError along the way is a refusal, while a mix that is too loud fails
 * a Check.
 */
#include "engine/audio/sounding.h"
#include "pack/sounds/cue_sheet.h"
#include "pack/sounds/sound.h"
#include "tests/fuzz/targets/harness.h"
#include "tests/fuzz/targets/target.h"

namespace fuzz {
namespace {

using namespace engine;

// The polynomial is applied only when the top bit falls out, since sum >> 31 is 1 or 0. A single
// byte 0x01 starts as 0x01000000, reaches 0x80000000 after seven shifts and ends as 0x04C11DB7.
std::uint32_t OggChecksum(std::string_view page) {
  std::uint32_t sum = 0;
  for (const unsigned char byte : page) {
    sum ^= std::uint32_t{byte} << 24;
    for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ ((sum >> 31) * 0x04C11DB7);
  }
  return sum;
}

/// Without this the decoder would drop every changed page unread.
void MendOggChecksums(std::string& sheet) {
  constexpr std::size_t ChecksumAt = 22, HeaderSize = 27;
  for (std::size_t page = 0; (page = sheet.find("OggS", page)) != std::string::npos;) {
    if (page + HeaderSize > sheet.size()) return;
    const auto segments = static_cast<unsigned char>(sheet[page + HeaderSize - 1]);
    std::size_t size = HeaderSize + segments;
    // A page is its header, its table of segment sizes and the segments: sizes of 255 and 10 give
    // 27 + 2 + 255 + 10 = 294. If the table is cut short, substr yields only what is there.
    for (const unsigned char segment : sheet.substr(page + HeaderSize, segments)) size += segment;
    // Ogg defines the sum over a page whose checksum field is zero, so the field is cleared before
    // the sum is taken.
    sheet.replace(page + ChecksumAt, 4, 4, '\0');
    const std::uint32_t sum = OggChecksum(std::string_view(sheet).substr(page, size));
    std::memcpy(&sheet[page + ChecksumAt], &sum, sizeof sum);
    page += size;
  }
}

/// A cue sheet, whose cues "don" and "katsu" are played together.
class CueSheetTarget : public Target {
 public:
  std::vector<std::string> Seeds() override {
    std::vector<std::string> seeds;
    for (const char* tone : {"00", "02", "13"}) {
      seeds.push_back(Resources::LoadText(fmt::format("Cri/Tone/tone_{}.acb", tone)));
    }
    pack::Sound longEnoughToStream;
    // Four seconds, so the start at 3990 ms in Mix leaves 10 ms to play.
    longEnoughToStream.Resize(4 * SampleRate);
    seeds.emplace_back(pack::AsText(pack::BuildCueSheet({{"don", pack::EncodeOgg(longEnoughToStream)}})));
    return seeds;
  }

  bool Run(std::string_view input) override {
    std::string bytes(input);
    MendOggChecksums(bytes);
    pack::WriteFile(_folder / "sheet.acb", bytes);
    return Accepts<AudioError>([&] { Mix(CueSheet(_folder / "sheet.acb")); });
  }

 private:
  static void Mix(const CueSheet& sheet) {
    Mixer mixer;
    std::vector<std::unique_ptr<Sounding>> soundings;
    // One start lies just before the end of the streamed seed, so that it runs out or goes round.
    for (const auto& [name, startMs] : {std::pair("don", 0), {"don", 3990}, {"katsu", 20}}) {
      if (const Cue* cue = sheet.Find(name)) {
        const auto& sounding =
            soundings.emplace_back(std::make_unique<Sounding>(PlayedCue(), *cue, startMs, cue->loop));
        sounding->Feed();
        mixer.Add(sounding->GetVoice());
      }
    }
    std::array<StereoFrame, BlockFrames> block;
    // The frame doubles as the clock: divided by the sample rate it gives seconds.
    for (int frame = 0; frame < 8 * BlockFrames; frame += BlockFrames) {
      mixer.Mix(block, 1.0 * frame / SampleRate);
      for (const auto& sounding : soundings) sounding->Follow(frame, BlockFrames);
      // Written as "less than", so that a NaN fails it too.
      const auto isInRange = [](StereoFrame out) { return std::abs(out.left) < 1.01f && std::abs(out.right) < 1.01f; };
      Check(std::ranges::all_of(block, isInRange), "the mix stays within full scale");
    }
  }

  pack::Scratch _folder;
};

}  // namespace

std::unique_ptr<Target> MakeCueSheetTarget() { return std::make_unique<CueSheetTarget>(); }

}  // namespace fuzz
