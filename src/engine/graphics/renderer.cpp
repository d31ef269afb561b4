/*
 * Builds a draw list, hands its batches to SDL as geometry, and then shows the result or reads it
 * back. `Present` draws into the window, while `Screenshot` and `Capture` go through `ToPicture`,
 * which draws into a texture of the picture's size. Both paths meet in `Submit`, which relies on
 * the target being chosen and cleared beforehand. Drawing leaves premultiplied colours, so the
 * path that reads pixels back has to straighten them for `Texture`.
 */
#include "engine/graphics/renderer.h"

#include <fmt/format.h>
#include <malloc.h>

#include <fstream>

#include "engine/core/app.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sdl_support.h"
#include "engine/graphics/texture_store.h"

namespace engine {
namespace {

int Whole(float value) { return static_cast<int>(std::lround(value)); }

/// SDL counts rows from the top.
SDL_Rect FromTop(const Rect& rect, float height) {
  // The edges are rounded and the size taken from them, so neighbours that share an edge still
  // meet. From 0.4 to 1.6 gives left 0 and width 2, where rounding the width of 1.2 itself would
  // give 1.
  const int left = Whole(rect.x);
  const int top = Whole(height - rect.Max().y);
  return {left, top, Whole(rect.Max().x) - left, Whole(height - rect.y) - top};
}

void StraightenAlpha(Bytes& rgba) {
  for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
    // Zero alpha would divide by zero, and full alpha needs no change. A channel of 64 at alpha
    // 128 becomes 127; the cap keeps one that exceeds its alpha from wrapping round in the byte.
    if (pixel[3] == 0 || pixel[3] == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>(std::min(pixel[i] * 255 / pixel[3], 255));
  }
}

/// A picture passes through several buffers of megabytes on its way to the screen. Left to itself, the allocator
/// hands each back to the system, and the next picture pays for every page again.
void KeepFreedMemory() {
  // Blocks under 32 MiB now come from the heap instead of their own mapping, and up to 64 MiB free
  // at its top is kept.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

}  // namespace

Rect Letterbox(Vec2 window) {
  const Vec2 screen = Screen::Size();
  // The tighter side decides the scale. A 1600 by 900 screen in a 1000 by 1000 window is scaled by
  // 0.625 to 1000 by 563, and the 437 rows left over put it at y 218.
  const Vec2 exact = screen * std::min(window.x / screen.x, window.y / screen.y);
  const Vec2 size{std::round(exact.x), std::round(exact.y)};
  return {std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2), size.x, size.y};
}

std::shared_ptr<Texture> Renderer::Screenshot() {
  DrawList list;
  list.BuildScreen(Screen::Size(), DrawList::Kind::Still);
  return App::Get<Renderer>().ToPicture(list, SDL_ALPHA_OPAQUE, 1);
}

void Renderer::SaveScreenshot(const std::filesystem::path& file) {
  const Bytes png = Screenshot()->EncodePng();
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing within the check brings a late write error to light here; the stream's destructor
  // would swallow it.
  if (!stream.write(reinterpret_cast<const char*>(png.data()), std::ssize(png)).flush()) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

std::shared_ptr<Texture> Renderer::Capture(Node& node, float pixelsPerUnit) {
  const Vec2 size = node.Size() * pixelsPerUnit;
  DrawList list;
  list.BuildSubtree(node, {std::round(size.x), std::round(size.y)});
  return App::Get<Renderer>().ToPicture(list, SDL_ALPHA_TRANSPARENT, pixelsPerUnit);
}

// The hidden window only provides a context to draw with. Its size does not limit pictures, as
// they have targets of their own.
Renderer::Renderer() : Renderer(OpenWindow("", 16, 16, false), false) {}

// Members go in reverse order: the textures before the SDL renderer, and that before its window.
Renderer::~Renderer() = default;

Renderer::Renderer(std::shared_ptr<SDL_Window> window, bool waitsForDisplay) : _window(std::move(window)) {
  KeepFreedMemory();
  // SDL reads these hints while it creates the renderer, so they have to come first.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* sdl = SDL_CreateRenderer(_window.get(), -1,
                                         SDL_RENDERER_ACCELERATED | (waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
  // Owned before the blend mode is tried, so that a throw below still destroys it.
  if (sdl) _sdl.reset(sdl, SDL_DestroyRenderer);
  if (!sdl || SDL_SetRenderDrawBlendMode(sdl, PremultipliedBlend()) != 0) {
    throw std::runtime_error(fmt::format("cannot draw with OpenGL: {}", SDL_GetError()));
  }
  PinLoadedLibraries();
  _textures = std::make_unique<TextureStore>(sdl);
}

void Renderer::Present() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(_sdl.get(), &width, &height);
  const Rect box = Letterbox({1.f * width, 1.f * height});
  const SDL_Rect viewport = FromTop(box, 1.f * height);
  // The list is built at the size of the box in real pixels, so `Submit` needs no scaling.
  _list.BuildScreen(box.Size());

  SDL_SetRenderDrawColor(_sdl.get(), 0, 0, 0, 255);
  // Clearing ignores the viewport, which is what blackens the bars beside the box too.
  SDL_RenderClear(_sdl.get());
  SDL_RenderSetViewport(_sdl.get(), &viewport);
  Submit(_list);
  SDL_RenderPresent(_sdl.get());

  // Otherwise the driver queues frames up, and each one in the queue delays the answer to a touch.
  if (const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) finish();
}

void Renderer::Submit(const DrawList& list) {
  constexpr int Stride = sizeof(DrawList::Vertex);
  _textures->Refresh();
  for (const DrawList::Batch& batch : list.Batches()) {
    SDL_Texture* texture = batch.texture ? _textures->Get(*batch.texture) : nullptr;
    const SDL_Rect clip = FromTop(batch.clip, list.Size().y);
    // SDL takes a null texture to mean flat colour, so a batch whose texture cannot be had is
    // skipped, not drawn as a plain block.
    if ((batch.texture && !texture) || SDL_RectEmpty(&clip)) continue;

    // SDL checks every vertex that it is given, so it gets the batch's own and no others.
    const auto vertices = list.Vertices().subspan(batch.firstQuad * 4, batch.quadCount * 4);
    SDL_RenderSetClipRect(_sdl.get(), &clip);
    // Indices count from the batch's own first vertex, so every batch reads the shared list from
    // its start: four vertices and six indices a quad.
    SDL_RenderGeometryRaw(_sdl.get(), texture, &vertices[0].position.x, Stride,
                          reinterpret_cast<const SDL_Color*>(vertices[0].color.data()), Stride, &vertices[0].uv.x,
                          Stride, batch.quadCount * 4, list.Indices().data(), batch.quadCount * 6, sizeof(int));
  }
  SDL_RenderSetClipRect(_sdl.get(), nullptr);
}

std::shared_ptr<Texture> Renderer::ToPicture(const DrawList& list, std::uint8_t groundAlpha, float density) {
  const int width = Whole(list.Size().x);
  const int height = Whole(list.Size().y);
  const SdlTexture target(
      SDL_CreateTexture(_sdl.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
      SDL_DestroyTexture);
  if (!target || SDL_SetRenderTarget(_sdl.get(), target.get()) != 0) {
    throw std::runtime_error(fmt::format("cannot draw a picture: {}", SDL_GetError()));
  }
  SDL_SetRenderDrawColor(_sdl.get(), 0, 0, 0, groundAlpha);
  SDL_RenderClear(_sdl.get());
  Submit(list);

  // The cast comes first so that the product is not computed in `int`, where a large picture could
  // overflow.
  Bytes rgba(static_cast<std::size_t>(width) * height * 4);
  // Reads from the current target, so it has to happen before the target is switched back.
  SDL_RenderReadPixels(_sdl.get(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4);
  SDL_SetRenderTarget(_sdl.get(), nullptr);
  StraightenAlpha(rgba);
  return std::make_shared<Texture>(width, height, std::move(rgba), density);
}

}  // namespace engine
