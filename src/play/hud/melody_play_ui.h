#pragma once

#include "framework/widgets/widgets.h"
#include "play/core/kelmo_core_handler.h"
#include "play/hud/hit_effects.h"
#include "play/rules/play_layout.h"

namespace KELMO_APP::Scene::MelodyPlay::UI {

/// What every display over the lane has: a small drum whose four lamps follow the input, the lane's flashes, the
/// judgement word and the spark. It feeds itself from the judgement loop and the drum.
class MelodyPlayUIBase : public Component {
 public:
  /// `course` is the difficulty, 0 to 4.
  virtual void SetMusicParameter(const std::string& /*title*/, int /*course*/, int /*options*/) {}
  virtual void SetInfo(const MusicScoreInfo& /*info*/, PerformanceLevel /*level*/) {}
  virtual void SetScoreParameter(const ScoreParameter& /*score*/) {}
  virtual void SetInputParameter(int input);
  /// `input` holds the drum bits of the same frame.
  virtual void SetHitResultParameter(int input, const HitResultParameter& result) = 0;

 protected:
  /// Part of the template. Gives the node of the small drum.
  Node& BuildCommonParts(const PlayLayout& layout);
  void Listen(const KelmoCoreHandler& kelmoCoreHandler, const InputHandler& inputHandler);
  void ShowNormalJudgement(const HitResultParameter& result);

  LineEffects _lineEffects;
  Ref<Node> _lines;

 private:
  std::array<Ref<ActiveFrameBase>, 4> _inputEffects;  ///< In the order of the `InputPoint` bits.
  Ref<JudgeEffect> _judgeEffect;
  Ref<HitEffect> _hitEffect;
  int _frameInput = 0;
};

/// The difficulty's emblem, which lights up with each hit.
class CourseImageEffect : public Component {
 public:
  static CourseImageEffect& Build(Node& node);

  void SetCourse(int course);
  void StartEffect() { _effect->SetActiveFrames(); }

 private:
  Ref<SpriteRenderer> _renderer;
  Ref<ActiveFrameBase> _effect;
};

/// The icons of the chosen options.
class ItemIcon : public Component {
 public:
  static ItemIcon& Build(Node& node);

  void SetOptions(int options);

 private:
  std::array<Ref<Image>, 4> _iconImages;
};

/// The head-up display of a play. The performance level decides how many of its effects show.
class MelodyPlayUI : public MelodyPlayUIBase {
 public:
  static constexpr float OneCount = 0.005f;  ///< Cells of the gauge to one of its points.
  static constexpr float OneSize = 0.0197f;
  static constexpr float MeterFrameSize = 0.007f;
  static constexpr int ShowComboCount = 10;
  static constexpr float ComboScaleAnimation = 0.2f;
  static constexpr Vec2 ComboTextScale{1, 1.2f};

  static MelodyPlayUI& Build(Node& canvas, const PlayLayout& layout, const KelmoCoreHandler& kelmoCoreHandler,
                             const InputHandler& inputHandler);

  void SetMusicParameter(const std::string& title, int course, int options) override;
  void SetInfo(const MusicScoreInfo& info, PerformanceLevel level) override;
  void SetScoreParameter(const ScoreParameter& score) override;
  void SetHitResultParameter(int input, const HitResultParameter& result) override;

 private:
  // Parts of the template.
  void BuildPanel(const PlayLayout& layout, Node& drum);
  void BuildGauge(const PlayLayout& layout);
  void BuildLaneEffects(const PlayLayout& layout);
  void CenterCombo();

  void SetCombo(int combo);
  bool IsShown(MelodyPlayUtility::EffectType type) const { return MelodyPlayUtility::IsShowEffect(_level, type); }

  Ref<Text> _title;
  Ref<CourseImageEffect> _courseEffect;
  Ref<ItemIcon> _itemIcon;
  Ref<NumberImage> _score;
  Ref<NumberImage> _combo;
  Ref<Image> _meterBack;
  Ref<Image> _meter;
  Ref<AnimationBase> _feverAnimation;
  Ref<AnimationBase> _gogoAnimation;
  Ref<BranchAnimation> _branchAnimation;
  Ref<HitNoteCreator> _hitNoteCreator;
  std::vector<Sprite> _backSprites;
  std::vector<Sprite> _meterSprites;
  Tween _comboSequence;
  PerformanceLevel _level = PerformanceLevel::High;
  int _prevScore = 0;
  int _comboCount = 0;
};

}  // namespace KELMO_APP::Scene::MelodyPlay::UI
