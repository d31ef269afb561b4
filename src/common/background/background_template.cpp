/*
 * Lays out the canvases and images for the two backdrops, and leaves the pictures to Initialize
 * and CreateBackground.
 */
#include "common/background/background_handler.h"

namespace KELMO_APP::UI::Background {

BackgroundHandler& BackgroundHandler::Build(Kit::Parent scene, BackgroundPossession::Type type) {
  Node& canvas = Kit::Overlay(scene, "Background", Layer::Background);
  auto& handler = canvas.Add<BackgroundHandler>();
  handler._type = type;

  Image& sky = Kit::NightSky(canvas);
  handler._default = sky.GetNode();
  handler._defaultStrip = Kit::Pattern(sky, "festival", Fill({.bottom = 128}), Palette::Dusk.WithAlpha(0.32f));
  // Hidden until SetLayout has a theme to show in it.
  handler._background = canvas.AddChild("Theme").SetActive(false).Add<Image>();
  return handler;
}

Event::BackgroundHandler& Event::BackgroundHandler::Build(Kit::Parent scene, int frontOrder,
                                                          std::optional<Vec2> backgroundSize) {
  Node& canvas = Kit::Overlay(scene, "Background", Layer::Background);
  auto& handler = canvas.Add<Event::BackgroundHandler>();
  // The flat colour stays until CreateBackground gives this image a picture to tile.
  handler._background = Kit::Flat(canvas, Fill(), Palette::Night);
  handler._backgroundParent = Kit::Group(canvas, "Pictures");
  // This canvas is in the scene's layer, so the order decides whether its pictures lie over the
  // scene's own.
  handler._frontParent = Kit::Overlay(scene, "Foreground", Layer::Scene, frontOrder);
  handler._backgroundSize = backgroundSize;
  return handler;
}

}  // namespace KELMO_APP::UI::Background
