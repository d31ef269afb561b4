#pragma once

#include <span>
#include <stdexcept>

#include "content/song/kelmo_melody_attribute.h"

namespace KELMO_APP::Scene::KelmoMelodyCore {

/// One animated part of a stage.
struct KelmoVimloPartsHeader {
  /// The `PartsType` of a song's own drum, which has pictures but no animation.
  static constexpr std::uint8_t DrumType = 5;

  std::uint8_t PartsType = 0;
  std::uint16_t ImageNum = 0;
  std::uint32_t VimloFlag = 0;
  Bytes VimloBytes;
};

struct KelmoVimloPartsHeaders {
  std::vector<KelmoVimloPartsHeader> Headers;
};

/// The name of a part type, which its pictures carry too: "dancer", "bg". Throws for an unknown type.
std::string_view VimloPartName(int partsType);

/// The bytes are not the record that they should be.
class RecordFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Each record is a MessagePack array read by position. Extra elements are skipped, so that later versions can add
// some; missing ones stay zero or empty. These throw `RecordFormatError`, also for nil in place of a record.
KelmoMelodyAttribute DecodeMelodyAttribute(std::span<const std::uint8_t> bytes);
KelmoVimloPartsHeaders DecodePartsHeaders(std::span<const std::uint8_t> bytes);
KelmoVimloPartsHeader DecodePartsHeader(std::span<const std::uint8_t> bytes);

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
