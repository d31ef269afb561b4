#pragma once

#include "platform/drum_keys.h"
#include "play/rules/melody_play_utility.h"

namespace KELMO_APP::Scene::MelodyPlay {

/// A source of `InputPoint` bits.
class InputBase : public Component {
 public:
  enum class KelmoSize { Small, Medium, Big, Max };

  /// The pictures are by `KelmoSize`.
  virtual void Initialize(std::span<const Sprite> /*pictures*/, bool /*isAlpha*/) {}
  virtual int SetNextNote(NoteType /*noteType*/) { return 0; }
  virtual int UpdateInput() { return 0; }
};

/// The automatic drummer: it alternates hands, and paces itself on rolls and balloons.
class AutoInput : public InputBase {
 public:
  static constexpr int RepeatedDelayFrame = 4;
  static constexpr int BalloonDelayFrame = 1;

  int SetNextNote(NoteType noteType) override;

 private:
  int OneHand(int first, int second) { return std::exchange(_isRight, !_isRight) ? first : second; }

  bool _isRight = true;
  int _repeatedDelayFrame = 0;
};

/// The hit test of one side. Its node is the area that takes touches; there, whatever is not the face is the rim.
class KelmoInput : public Component {
 public:
  enum class KelmoType { Small, Medium, Big, Double };
  enum class InputType { None = -1, Don, Katsu };
  /// The size of the mask, and of the picture.
  static constexpr std::array<Vec2, 4> DefaultSize{{{420, 320}, {548, 320}, {656, 320}, {420, 320}}};

  /// `image` is the rectangle that the drum's picture takes at rest.
  KelmoInput(KelmoType kelmoType, Node& image) : _kelmoType(kelmoType), _image(image) {}

  /// Until then every touch misses.
  void LoadMask();
  InputType GetInputType(Vec2 screenPoint) const;

 private:
  KelmoType _kelmoType;
  Ref<Node> _image;
  Bytes _masks;
};

/// The look of one drum or two, which give a little under each hit.
class KelmoAnimation : public Component {
 public:
  enum class Position { Left, Right, Max };
  static constexpr float AnimationTime = 0.2f;
  static constexpr float Alpha = 0.5f;
  static constexpr float DefaultInputScale = 0.9f;

  KelmoAnimation(std::vector<Ref<Image>> kelmoImages, CanvasGroup& canvasGroup);

  void SetKelmoImage(const Sprite& picture);
  void SetAlpha(bool isAlpha) { _canvasGroup->SetAlpha(isAlpha ? Alpha : 1); }
  void StartAnimation(Position position);

 private:
  std::vector<Ref<Image>> _kelmoImages;
  Ref<CanvasGroup> _canvasGroup;
  std::vector<Tween> _sequence;
};

/// Drums played by touch. A hit on one side is made strong by the same kind on the other, within a few frames.
class ManualInput : public InputBase {
 public:
  static constexpr float UpperSize = 160;
  static constexpr int StrongInputWaitTime = 3;

  template <class T = ManualInput>
  static T& Build(Node& node, KelmoInput::KelmoType type) {
    T& input = node.Add<T>();
    input.BuildDrums(type);
    return input;
  }

  void Initialize(std::span<const Sprite> pictures, bool isAlpha) override;
  int UpdateInput() override;

 protected:
  /// How far up the screen touches count, as a fraction of its height.
  virtual float TouchAreaHeight() const;

 private:
  /// Part of the template.
  void BuildDrums(KelmoInput::KelmoType type);

  void OnCreate() override;
  void OnUpdate() override;
  int SideInput(const KelmoInput& side, int sideBits, Vec2 point);

  KelmoSize _kelmoSize = KelmoSize::Big;
  Ref<KelmoInput> _leftInput;
  Ref<KelmoInput> _rightInput;
  Ref<KelmoAnimation> _kelmoAnimation;
  Ref<platform::DrumKeys> _drumKeys;
  std::array<Ref<Node>, 4> _keyCaps;
  int _input = 0;
  int _inputHold = 0;
  int _timer = 0;
};

}  // namespace KELMO_APP::Scene::MelodyPlay
