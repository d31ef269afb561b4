#pragma once

#include "play/rules/melody_play_utility.h"

namespace KELMO_APP::Scene::MelodyPlay::UI {

/// Something that is shown for a number of unpaused frames, or until it is switched off.
class ActiveFrameBase : public Component {
 public:
  void SetActiveFrames(int frames = MelodyPlayUtility::EffectTime);
  void SetActive(bool active);

 protected:
  virtual void Show() = 0;
  virtual void Hide() = 0;

 private:
  void OnAttach() override;

  int _timer = 0;
  bool _isActive = false;
};

/// Shows its node at the parent's origin, and parks it otherwise.
class ImageActiveFrames : public ActiveFrameBase {
  void Show() override { GetNode().SetPosition({}); }
  void Hide() override { GetNode().SetPosition(MelodyPlayUtility::OverPosition); }
};

class RendererActiveFrames : public ActiveFrameBase {
 public:
  RendererActiveFrames(SpriteRenderer& renderer, Color color) : _renderer(renderer), _color(color) {}

 private:
  void Show() override { _renderer->SetColor(_color); }
  void Hide() override { _renderer->SetColor(Color::Clear()); }

  Ref<SpriteRenderer> _renderer;
  Color _color;
};

/// A flip-book that runs while it is active.
class AnimationBase : public Component {
 public:
  static constexpr float AnimationTime = 100;  ///< Milliseconds a picture.

  explicit AnimationBase(std::vector<Sprite> sprites) : _sprites(std::move(sprites)) {}
  void SetActive(bool active);

 protected:
  /// The empty sprite hides it.
  virtual void SwitchSprite(const Sprite& sprite) = 0;

 private:
  void OnAttach() override;
  void Tick();

  std::vector<Sprite> _sprites;
  bool _isActive = false;
  float _time = 0;
  std::size_t _id = 0;
};

class ImageAnimation : public AnimationBase {
 public:
  ImageAnimation(Image& image, std::vector<Sprite> sprites) : AnimationBase(std::move(sprites)), _image(image) {}

 private:
  void SwitchSprite(const Sprite& sprite) override { _image->SetSprite(sprite).SetAlpha(sprite ? 1 : 0); }

  Ref<Image> _image;
};

class RendererAnimation : public AnimationBase {
 public:
  RendererAnimation(SpriteRenderer& renderer, std::vector<Sprite> sprites)
      : AnimationBase(std::move(sprites)), _renderer(renderer) {}

 private:
  void SwitchSprite(const Sprite& sprite) override { _renderer->SetSprite(sprite); }

  Ref<SpriteRenderer> _renderer;
};

}  // namespace KELMO_APP::Scene::MelodyPlay::UI
