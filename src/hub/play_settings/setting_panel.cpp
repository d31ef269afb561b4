/*
 * Fills the seven selectors from the player's settings and writes the chosen pages back in
 * `Close`. Pages are plain indices, so the meaning of each depends on the order of its labels. For
 * sounds, `_sounds` holds the ids in the same order as the labels and translates in both
 * directions.
 */
#include "hub/play_settings/setting_panel.h"

#include "content/prize/prize_cache.h"
#include "data/user/user_information.h"
#include "framework/sound/sound_player.h"

namespace KELMO_APP::Scene::MelodyPlaySettingV6 {
namespace {

// The second built-in sound, chosen when the stored id is not on offer.
constexpr int DefaultSoundPage = 1;

std::vector<std::string> Texts(const auto& table) { return {table.begin(), table.end()}; }

}  // namespace

void SettingPanel::Initialize(const std::vector<SoundData>& sounds) {
  const auto& setting = UserInformation::MelodyPlaySettingProperty();
  InitializeSounds(sounds);
  for (const auto type : MelodyPlaySettingDefine::Groups) InitializeOption(type);
  _sizeSlider->Initialize(setting._kelmoSize, Texts(SizeLabels));
  _transparentSlider->Initialize(setting._isTransparent ? 0 : 1, Texts(TransparentLabels));

  // Added after the options have set up their own listeners, for every row in both windows.
  for (SelectSlider* slider : GetNode().GetAllInChildren<SelectSlider>()) {
    slider->RowButton().AddListener(SoundPlayer::PlaySelect).AddListener([slider] { slider->SetActive(true); });
  }
}

void SettingPanel::Close() {
  int& options = UserInformation::MelodyPlayOptionProperty().Options;
  for (const auto& [type, slider] : _optionSliders) {
    // Each call builds on the word that the last one returned, so that the four choices add up in
    // one value.
    options = MelodyPlaySettingUtility::UpdateOption(type, slider->Page(), options);
  }
  auto& setting = UserInformation::MelodyPlaySettingProperty();
  setting._kelmoSoundId = _sounds.at(_soundSlider->Page());
  setting._kelmoSize = _sizeSlider->Page();
  // Page 0 is "on", the reverse of the usual 0 for false; `Initialize` maps it the same way.
  setting._isTransparent = _transparentSlider->Page() == 0;
}

// Ids and labels must grow in step. With 17 built-in sounds, the first one won is page 17 in both
// lists. A stored id that is not found shows page 1, and `Close` then stores that page's id.
void SettingPanel::InitializeSounds(const std::vector<SoundData>& sounds) {
  _sounds = Texts(PrizeCache::InitialToneHash);
  std::vector<std::string> labels = Texts(SoundLabels);
  for (const SoundData& sound : sounds) {
    _sounds.push_back(sound._id);
    labels.push_back(sound._title);
  }
  const auto chosen = std::ranges::find(_sounds, UserInformation::MelodyPlaySettingProperty()._kelmoSoundId);
  _soundSlider->Initialize(chosen == _sounds.end() ? DefaultSoundPage : chosen - _sounds.begin(), std::move(labels));
}

void SettingPanel::InitializeOption(MelodyPlaySettingDefine::OptionType type) {
  OptionSelectSlider& slider = *_optionSliders.at(type);
  const int page = MelodyPlaySettingUtility::GetOption(type, UserInformation::MelodyPlayOptionProperty().Options);
  slider.Initialize(page, MelodyPlaySettingUtility::GetNames(type), IconTextureHolder::GetIcons(type));

  const auto describe = [this, type, &slider] {
    _info->SetText(MelodyPlaySettingUtility::GetInfo(type, slider.Page()));
  };
  // Skips the first value, so that filling the rows does not replace the caption's opening hint.
  // The row button calls `describe` too, so choosing a row explains it before its page changes.
  slider.PageObservable().Skip(1).Subscribe(*this, describe);
  slider.RowButton().AddListener(describe);
}

}  // namespace KELMO_APP::Scene::MelodyPlaySettingV6
