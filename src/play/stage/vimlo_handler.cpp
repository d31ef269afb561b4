#include "play/stage/vimlo_handler.h"

#include "play/pause/pauser.h"

namespace KELMO_APP::Scene::MelodyPlay {
namespace {

using PartType = VimloUtility::PartType;

/// The songs that get the first pair of curtains half of the time.
constexpr std::array<std::string_view, 4> TamagoId{"doremi", "imyme", "kiraki", "rocknh"};

std::string GetDefaultVimloPath(PartType type, int id) {
  const bool isTablet = type == PartType::Fever && ApplicationScreenThrottle::Is4x3Screen();
  return fmt::format("MelodyItems/default/{}{}{:02}", VimloUtility::Of(type).defaultName, isTablet ? "tablet_" : "",
                     id);
}

const KelmoVimloPartsHeader* FindHeader(const KelmoVimloPartsHeaders& parts, PartType type) {
  const auto found = std::ranges::find(parts.Headers, VimloUtility::Index(type), &KelmoVimloPartsHeader::PartsType);
  return found == parts.Headers.end() ? nullptr : &*found;
}

std::vector<Sprite> LoadSprites(const std::string& folder, const KelmoVimloPartsHeader& header) {
  std::vector<Sprite> sprites(header.ImageNum);
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    sprites[i] =
        Sprite::Load(fmt::format("{}/Sprites/{}_{}", folder, VimloUtility::Parts.at(header.PartsType).name, i));
  }
  return sprites;
}

}  // namespace

void VimloHandler::Follow(KelmoCoreHandler& core) {
  core.ScoreObservable().Subscribe(*this, [this](const ScoreParameter& score) { SetScore(score); });
  core.HitResultObservable().Subscribe(*this, [this](const HitResultParameter& result) { SetHitResult(result); });
  core.TempoObservable().Subscribe(*this, [this](float tempo) { SetTempo(tempo); });
}

Task<> VimloHandler::Initialize(Ref<KelmoCPKLoader> loader, std::string melodyId, bool isAnimation, int course,
                                PerformanceLevel level) {
  Destroy();
  std::optional<KelmoCPKLoader::Animations> ownParts;
  if (isAnimation && level == PerformanceLevel::High) ownParts = co_await loader->LoadAnimationsAsync();

  _orders = VimloUtility::CutPerformance(level);
  CreatePlayer();
  // With no parts, only the banner draws, and its few quads find room as they come.
  if (!_orders.empty()) _creator->Create(course);
  if (ownParts) AddSongParts(*ownParts, melodyId);
  for (const PartType type : _orders) {
    if (!HasPart(type)) AddDefaultPart(type);
  }
  AddResultBanner();
  _dummyUpperBg->SetActive(!HasPart(PartType::UpperBackGround));
  _dummyUnderBg->SetActive(!HasPart(PartType::UnderBackGround));

  _actionScript.emplace(_player, _flags, course);
  UpdateVimlo();
}

void VimloHandler::Destroy() {
  _actionScript.reset();
  _player.DestroyPlayer();
}

void VimloHandler::StartResult(std::string_view label) {
  _player.SetLabel(VimloUtility::Of(PartType::Result).name, label);
  _isResult = true;
}

void VimloHandler::SetScore(const ScoreParameter& score) {
  if (IsActive()) _actionScript->SetGauge(score.tamashii);
}

void VimloHandler::SetHitResult(const HitResultParameter& result) {
  if (IsActive()) _actionScript->ChangeUpper(result);
}

void VimloHandler::SetTempo(float tempo) {
  if (IsActive()) _actionScript->SetSpeed(tempo);
}

void VimloHandler::OnCreate() {
  PauseObservable::EveryUpdate().Subscribe(*this, [this] {
    if (IsActive() && !_isPause) UpdateVimlo();
  });
}

void VimloHandler::UpdateVimlo() {
  _creator->Delete();
  _player.GCStart();
  for (const PartType type : _orders) _player.UpdatePlayer(VimloUtility::Of(type).name);
  if (_isResult) _player.UpdatePlayer(VimloUtility::Of(PartType::Result).name);
}

void VimloHandler::CreatePlayer() {
  _isLoaded = {};
  _flags = {};
  _errorMessages.clear();
  _isResult = _isPause = false;
  _creator->Initialize();
  for (const auto& frame : _frames) frame->GetNode().SetActive(false);

  _player.CreateAllocator();
  _player.CreateLoader();
  _player.CreateRenderer(
      [this](const vimlo::VimloObjectParameter& quad) { _creator->CreateObject(quad, _flags.at(quad.groupId)); });
  _player.CreatePlayer();
}

void VimloHandler::AddSongParts(const KelmoCPKLoader::Animations& animations, std::string_view melodyId) {
  for (const PartType type : _orders) {
    const KelmoVimloPartsHeader* header = FindHeader(animations.parts, type);
    if (!header) continue;

    const auto textures = animations.textures.find(header->PartsType);
    try {
      if (textures == animations.textures.end() || textures->second.size() < header->ImageNum) {
        throw vimlo::FormatError("pictures are missing");
      }
      AddPart(*header, {textures->second.begin(), textures->second.begin() + header->ImageNum});
    } catch (const vimlo::FormatError&) {
      _errorMessages.emplace_back(VimloUtility::Of(type).name);
      continue;
    }
    const bool isNarrow = (header->VimloFlag & VimloUtility::VimloFlag::Size4Inch) == 0;
    if (type == PartType::UnderBackGround && isNarrow) ShowFrames(melodyId);
  }
}

void VimloHandler::AddDefaultPart(PartType type) {
  const std::string folder = GetDefaultVimloPath(type, 1 + Random::Range(0, VimloUtility::Of(type).defaultCount));
  const KelmoVimloPartsHeaders parts = DecodePartsHeaders(Resources::LoadBytes(folder + "/Vimlo"));
  const KelmoVimloPartsHeader* header = FindHeader(parts, type);
  if (!header) throw RecordFormatError(folder + " holds another kind of part");
  AddPart(*header, LoadSprites(folder, *header));
}

void VimloHandler::AddResultBanner() {
  const std::string folder = "MelodyItems/result";
  const KelmoVimloPartsHeader header = DecodePartsHeader(Resources::LoadBytes(folder + "/Vimlo"));
  AddPart(header, LoadSprites(folder, header));
}

void VimloHandler::AddPart(const KelmoVimloPartsHeader& header, std::vector<Sprite> sprites) {
  const auto type = static_cast<PartType>(header.PartsType);
  _player.InitPlayer(header.VimloBytes.data(), VimloUtility::Of(type).name, static_cast<int>(header.VimloBytes.size()),
                     header.PartsType, 0, 0);
  _creator->SetSpriteHash(type, std::move(sprites));
  _flags.at(header.PartsType) = header.VimloFlag;
  _isLoaded.at(header.PartsType) = true;
}

void VimloHandler::ShowFrames(std::string_view melodyId) {
  const bool isFirstPair = std::ranges::count(TamagoId, melodyId) > 0 && Random::Range(0, 2) == 0;
  for (std::size_t i = 0; i < _frames.size(); ++i) {
    _frames[i]->SetSprite(_frameSprites.at(isFirstPair ? i : i + _frames.size()));
    _frames[i]->GetNode().SetActive(!ApplicationScreenThrottle::Is4x3Screen());
  }
}

}  // namespace KELMO_APP::Scene::MelodyPlay
