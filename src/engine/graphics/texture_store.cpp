#include "engine/graphics/texture_store.h"

#include <SDL_opengl.h>

#include "engine/core/app.h"

namespace engine {
namespace {

struct Preloads {
  std::vector<std::weak_ptr<Texture>> waiting;
};

/// SDL filters between four texels only, which sparkles once a picture is drawn at under half its size. The bias keeps
/// the full picture in use down to there, and there are few levels so that a sheet's members stay apart.
void AddMipmaps(SDL_Texture* texture) {
  const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
  const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
  if (!generate || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.9f);
  generate(GL_TEXTURE_2D);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  SDL_GL_UnbindTexture(texture);
}

void Premultiply(const std::uint8_t* from, std::uint8_t* to, int count) {
  for (int i = 0; i < count * 4; i += 4) {
    const std::uint8_t alpha = from[i + 3];
    for (int channel = 0; channel < 3; ++channel) to[i + channel] = from[i + channel] * alpha / 255;
    to[i + 3] = alpha;
  }
}

}  // namespace

void Preload(const Sprite& sprite) {
  auto& waiting = App::Get<Preloads>().waiting;
  std::erase_if(waiting, [&](const auto& other) { return other.expired() || other.lock() == sprite.GetTexture(); });
  waiting.push_back(sprite.GetTexture());
}

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* TextureStore::Get(Texture& texture) {
  auto found = _copies.find(&texture);
  // An expired copy belongs to an earlier texture at the same address.
  if (found == _copies.end() || found->second.source.expired()) {
    found = _copies.insert_or_assign(&texture, Copy{texture.weak_from_this(), {nullptr, SDL_DestroyTexture}}).first;
    Guarded([&] { found->second.uploaded = Upload(texture); });
    texture._patches.clear();
  }
  for (const Rect& patch : texture._patches) Write(found->second.uploaded.get(), texture, patch);
  texture._patches.clear();
  return found->second.uploaded.get();
}

void TextureStore::Refresh() {
  std::erase_if(_copies, [](const auto& entry) { return entry.second.source.expired(); });
  for (const auto& waiting : std::exchange(App::Get<Preloads>().waiting, {})) {
    if (const auto texture = waiting.lock()) Get(*texture);
  }
}

SdlTexture TextureStore::Upload(Texture& texture) {
  SdlTexture made(
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(), texture.Height()),
      SDL_DestroyTexture);
  if (!made) throw std::runtime_error(SDL_GetError());
  SDL_SetTextureBlendMode(made.get(), PremultipliedBlend());
  SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
  Write(made.get(), texture, {0, 0, 1.f * texture.Width(), 1.f * texture.Height()});
  if (!texture._keepsChanging) AddMipmaps(made.get());
  // What came from a file can be read again.
  if (!texture._file.empty()) texture._rgba = Bytes();
  return made;
}

void TextureStore::Write(SDL_Texture* target, const Texture& texture, const Rect& region) {
  // A strip at a time, so that a large picture needs no second copy of itself.
  constexpr int StripRows = 64;
  const auto left = static_cast<int>(region.x);
  const auto width = static_cast<int>(region.width);
  const int bottom = static_cast<int>(region.y) + static_cast<int>(region.height);
  const auto pixels = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(width) * StripRows * 4);
  for (auto top = static_cast<int>(region.y); top < bottom; top += StripRows) {
    const SDL_Rect strip{left, top, width, std::min(StripRows, bottom - top)};
    for (int row = 0; row < strip.h; ++row) {
      Premultiply(&texture.Rgba()[((top + row) * texture.Width() + left) * 4], &pixels[row * width * 4], width);
    }
    SDL_UpdateTexture(target, &strip, pixels.get(), width * 4);
  }
}

}  // namespace engine
