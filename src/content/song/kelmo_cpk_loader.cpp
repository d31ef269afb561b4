/*
 * Loads the parts of one song's archive on request. The record and the parts list are deciphered
 * and then decoded, while pictures go through the texture loading of the base class. The archive
 * has to be bound before anything is loaded from it. A bad record or list reaches the caller as an
 * exception, but unreadable pictures only leave their part out.
 */
#include "content/song/kelmo_cpk_loader.h"

#include "content/song/kelmo_core_common_constant.h"
#include "content/song/melody_cpk_checker.h"
#include "data/cipher/cipher.h"
#include "engine/audio/audio.h"

namespace KELMO_APP::Scene::KelmoMelodyCore {

// The base is initialised first, so it reads melodyId before the move empties it. The check in the
// body must therefore use _melodyId.
KelmoCPKLoader::KelmoCPKLoader(std::string melodyId)
    : CPKTextureInclusionLoadableBase(MelodyCPKChecker::GetFilePath(melodyId)), _melodyId(std::move(melodyId)) {
  if (!MelodyCPKChecker::IsExistCPK(_melodyId)) {
    throw std::invalid_argument(fmt::format("does not exist of [{}]", _melodyId));
  }
}

Task<KelmoMelodyAttribute> KelmoCPKLoader::LoadMelodyAttributeAsync(double timeoutSeconds) {
  const Bytes enciphered = co_await _binding.LoadFileAsync(KelmoCoreCommonConstant::AttributeFileName, timeoutSeconds);
  KelmoMelodyAttribute melody = DecodeMelodyAttribute(AES256CBC::DecryptCPK(enciphered));
  // The id is a run-time field that the archive does not store, so it is filled in here.
  melody.MelodyId = _melodyId;
  co_return melody;
}

Task<KelmoCPKLoader::Animations> KelmoCPKLoader::LoadAnimationsAsync() {
  Animations animations{co_await LoadPartsAsync()};
  for (const KelmoVimloPartsHeader& part : animations.parts.Headers) {
    if (part.PartsType == KelmoVimloPartsHeader::DrumType) continue;
    // Textures are keyed by part type, so a second set for the same type would replace the first.
    if (animations.textures.contains(part.PartsType)) throw RecordFormatError("a part is listed twice");
    if (auto pictures = co_await TryLoadPictures(part.PartsType, part.ImageNum)) {
      animations.textures[part.PartsType] = std::move(*pictures);
    }
  }
  co_return animations;
}

Task<KelmoCPKLoader::KelmoTextures> KelmoCPKLoader::LoadKelmoTexturesAsync() {
  constexpr auto drumType = KelmoVimloPartsHeader::DrumType;
  const KelmoVimloPartsHeaders parts = co_await LoadPartsAsync();
  KelmoTextures drum{std::ranges::count(parts.Headers, drumType, &KelmoVimloPartsHeader::PartsType) > 0};
  if (!drum.hasKelmoPart) co_return drum;
  // The drum takes a fixed three pictures and ignores ImageNum. If they fail, hasKelmoPart stays
  // true with no textures.
  if (auto pictures = co_await TryLoadPictures(drumType, 3)) drum.textures = std::move(*pictures);
  co_return drum;
}

void KelmoCPKLoader::AddMelody(const std::string& name) const {
  Audio::Instance().AddCueSheet(name, _binding.Binder(), _melodyId + ".acb");
}

Task<KelmoVimloPartsHeaders> KelmoCPKLoader::LoadPartsAsync() {
  const Bytes enciphered = co_await _binding.LoadFileAsync(KelmoCoreCommonConstant::AnimationFileName);
  co_return DecodePartsHeaders(AES256CBC::DecryptCPK(enciphered));
}

Task<std::optional<std::vector<std::shared_ptr<Texture>>>> KelmoCPKLoader::TryLoadPictures(int partsType, int count) {
  try {
    // The co_await has to stay inside the try, or a failed load would escape the handlers below.
    // Cancellation is passed on rather than counted as missing pictures.
    co_return co_await LoadTexturesAsync(fmt::format("Textures/{}", VimloPartName(partsType)), count);
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception&) {
    co_return std::nullopt;
  }
}

}  // namespace KELMO_APP::Scene::KelmoMelodyCore
