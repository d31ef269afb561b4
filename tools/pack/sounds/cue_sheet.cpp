/*
 * Lays out cues one after another behind a tag and a count, with a length before each name and
 * each sound.
 */
#include "pack/sounds/cue_sheet.h"

#include "pack/sounds/sound.h"

namespace pack {
namespace {

void AppendNumber(Bytes& out, std::size_t number) {
  // Writes 32 bits, lowest byte first: 300 becomes 44, 1, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(number >> shift));
}

void AppendBlock(Bytes& out, const Bytes& block) {
  AppendNumber(out, block.size());
  out.insert(out.end(), block.begin(), block.end());
}

}  // namespace

Bytes BuildCueSheet(const std::vector<Cue>& cues) {
  Bytes sheet = ToBytes("KCS1");
  AppendNumber(sheet, cues.size());
  for (const Cue& cue : cues) {
    AppendBlock(sheet, ToBytes(cue.name));
    AppendNumber(sheet, cue.loop ? 1 : 0);
    AppendNumber(sheet, OggFrames(cue.ogg));
    AppendBlock(sheet, cue.ogg);
  }
  return sheet;
}

}  // namespace pack
