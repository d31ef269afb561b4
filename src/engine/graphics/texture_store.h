#pragma once

#include <SDL.h>

#include <unordered_map>

#include "engine/graphics/sprite.h"

namespace engine {

using SdlTexture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

/// Blends colours that are already multiplied by their alpha, which keeps filtered edges free of dark fringes.
SDL_BlendMode PremultipliedBlend();

/// The graphics card's copies of the textures. Each is made at its first use and goes soon after its texture.
class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer* renderer) : _renderer(renderer) {}

  SDL_Texture* Get(Texture& texture);
  /// Drops the copies of textures that are gone, and makes those that `Preload` asked for.
  void Refresh();

 private:
  struct Copy {
    std::weak_ptr<Texture> source;
    SdlTexture uploaded;
  };

  SdlTexture Upload(Texture& texture);
  void Write(SDL_Texture* target, const Texture& texture, const Rect& region);

  SDL_Renderer* _renderer;
  std::unordered_map<const Texture*, Copy> _copies;
};

}  // namespace engine
