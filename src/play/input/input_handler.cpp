/*
 * Settles which input and pictures a play uses, then sounds and publishes the bits read from that
 * input. Initialize loads the pictures, fills the gaps, and chooses an input only if none is set;
 * the rest are destroyed, so a restart can only set up the same one again. No read may come before
 * that choice, since `_input` is empty until then.
 */
#include "play/input/input_handler.h"

#include "common/options/melody_play_setting_utility.h"
#include "content/prize/kelmo_possessions_prize_loader.h"
#include "content/prize/prize_loaders.h"

namespace KELMO_APP::Scene::MelodyPlay {

InputHandler::InputHandler(InputSoundPlayerBase& inputSoundPlayer, std::vector<Ref<InputBase>> manuals,
                           Ref<InputBase> automatic)
    : _inputSoundPlayer(inputSoundPlayer), _manuals(std::move(manuals)), _auto(std::move(automatic)) {}

Task<> InputHandler::Initialize(Settings settings, std::shared_ptr<KelmoCPKLoader> loader) {
  const auto textures = co_await LoadPictures(settings, loader);
  std::vector<Sprite> pictures(textures.begin(), textures.end());
  // Filling starts at the first missing size: one loaded texture leaves 1 and 2 to come from
  // Play/kelmo_1 and Play/kelmo_2.
  while (std::ssize(pictures) < static_cast<int>(InputBase::KelmoSize::Max)) {
    pictures.push_back(Sprite::Load(fmt::format("Play/kelmo_{}", pictures.size())));
  }

  const bool isAuto =
      MelodyPlaySettingUtility::GetSpecialOption(settings.options) == MelodyPlaySettingDefine::SpecialOption::Auto;
  // at() throws on a size outside the list.
  if (!_input) Choose(isAuto ? _auto : _manuals.at(settings.size));
  _input->Initialize(pictures, settings.isAlpha);
}

Task<std::vector<std::shared_ptr<Texture>>> InputHandler::LoadPictures(Settings settings,
                                                                       std::shared_ptr<KelmoCPKLoader> loader) {
  // Here the song's drum goes before the skin: even an empty result is returned, and the built-in
  // pictures fill it.
  if (settings.isAnimation && settings.level == PerformanceLevel::High) {
    auto drum = co_await loader->LoadKelmoTexturesAsync();
    _isError = drum.hasKelmoPart && drum.textures.empty();
    co_return std::move(drum.textures);
  }
  if (settings.skinId.empty() || !KelmoPossessionsPrizeLoader::IsPossessionPrize(PrizeType::Skin, settings.skinId)) {
    co_return {};
  }
  // Bound at the first set-up, and held until the scene ends, so that a restart binds nothing.
  if (!_skinLoader) {
    co_await _skinLoader.emplace(settings.skinId).BindRequestAsync();
  }
  co_return co_await _skinLoader->LoadKelmoTexturesAsync();
}

void InputHandler::Choose(Ref<InputBase> chosen) {
  _input = std::move(chosen);
  _input->GetNode().SetActive(true);
  // The automatic input joins the list so that one loop destroys whatever was not chosen. It may
  // be empty, hence the test below.
  _manuals.push_back(_auto);
  for (const Ref<InputBase>& other : std::exchange(_manuals, {})) {
    if (other && other != _input) other->GetNode().Destroy();
  }
}

void InputHandler::Publish(int bits) {
  _inputSoundPlayer->StartInput(bits, InputSoundWaitTime);
  _inputSubject.OnNext(bits);
}

}  // namespace KELMO_APP::Scene::MelodyPlay
