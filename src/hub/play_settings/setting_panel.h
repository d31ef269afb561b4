#pragma once

#include "common/options/melody_play_setting_utility.h"
#include "common/selector/select_slider.h"

namespace KELMO_APP::Scene::MelodyPlaySettingV6 {

/// A drum sound that was won as a prize.
struct SoundData {
  std::string _id;
  std::string _title;
};

/// The seven selectors. Nothing is written back until `Close`.
class SettingPanel : public Component {
 public:
  /// In the order of `PrizeCache::InitialToneHash`.
  static constexpr std::array SoundLabels{"なし",     "ケルモ", "ドラム",   "タンバリン", "もくぎょ", "メタルケルモ",
                                          "おなら",   "ポルタ", "コンガ",   "ゴング",     "つづみ",   "ドラ",
                                          "サッカー", "剣道",   "プッチン", "すず",       "クイズ"};
  static constexpr std::array SizeLabels{"大", "中", "小", "両"};
  static constexpr std::array TransparentLabels{"オン", "オフ"};

  static SettingPanel& Build(Node& node);

  void Initialize(const std::vector<SoundData>& sounds);
  void Close();

 private:
  void InitializeSounds(const std::vector<SoundData>& sounds);
  void InitializeOption(MelodyPlaySettingDefine::OptionType type);

  Ref<SelectSlider> _soundSlider;
  std::map<MelodyPlaySettingDefine::OptionType, Ref<OptionSelectSlider>> _optionSliders;
  Ref<SelectSlider> _sizeSlider;
  Ref<SelectSlider> _transparentSlider;
  Ref<Text> _info;
  std::vector<std::string> _sounds;
};

}  // namespace KELMO_APP::Scene::MelodyPlaySettingV6
