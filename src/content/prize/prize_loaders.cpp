/*
 * Opens prize archives by type and id and reads their bonus data and cue sheets.
 */
#include "content/prize/prize_loaders.h"

#include "content/folders/download_content_constant.h"
#include "data/cipher/primitives.h"
#include "data/json/json.h"
#include "engine/audio/audio.h"

namespace KELMO_APP::Common::CPK {

// Needs isVoice in every case. With a list of "a" alone the answer is true for "a" and false for
// "b"; with an empty list it is true for both.
bool CostumeBonusData::HasVoiceFor(const std::string& melodyId) const {
  return isVoice && (voiceChangeId.empty() || std::ranges::count(voiceChangeId, melodyId) > 0);
}

KelmoPrizeCPKLoadableBase::KelmoPrizeCPKLoadableBase(PrizeType type, const std::string& id)
    : CPKTextureInclusionLoadableBase(DownloadContentConstant::GetDownloadNormalPrizePath(type, id)) {}

Task<CostumeBonusData> KelmoCostumeLoader::LoadBonusDataFileAsync() {
  const Bytes text = co_await _binding.LoadFileAsync("Bonus.json");
  co_return Json::Read<CostumeBonusData>(AsText(text));
}

void KelmoCostumeLoader::AddVoice(const std::string& name, const std::string& acbFile) const {
  // The sheet comes through this archive's binder, so bind the archive first, as PrizeCache does
  // before it reads an icon.
  Audio::Instance().AddCueSheet(name, _binding.Binder(), acbFile);
}

void KelmoSoundLoader::AddTone(const std::string& name) const {
  Audio::Instance().AddCueSheet(name, _binding.Binder(), "Tone.acb");
}

}  // namespace KELMO_APP::Common::CPK
