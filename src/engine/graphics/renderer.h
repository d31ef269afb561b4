#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class TextureStore;

/// Rasterises draw lists with OpenGL. While a `Window` runs it provides the renderer; otherwise the first picture that
/// is asked for starts one off screen, so a run that asks for none never touches the graphics driver.
class Renderer {
 public:
  /// The screen as it is now.
  static std::shared_ptr<Texture> Screenshot();
  /// Writes it as a PNG file, making the folder if need be.
  static void SaveScreenshot(const std::filesystem::path& file);
  /// A picture of a node's rectangle with everything in it, on a clear ground. The node itself may be inactive.
  static std::shared_ptr<Texture> Capture(Node& node, float pixelsPerUnit = 1);

  Renderer();
  Renderer(std::shared_ptr<SDL_Window> window, bool waitsForDisplay);
  ~Renderer();

  /// Shows the screen in the window, as large as it fits.
  void Present();

 private:
  void Submit(const DrawList& list);
  std::shared_ptr<Texture> ToPicture(const DrawList& list, std::uint8_t groundAlpha, float density);

  std::shared_ptr<SDL_Window> _window;
  std::shared_ptr<SDL_Renderer> _sdl;
  std::unique_ptr<TextureStore> _textures;
  DrawList _list;
};

/// The largest rectangle of the screen's shape in the middle of a window, in whole pixels.
Rect Letterbox(Vec2 window);

}  // namespace engine
