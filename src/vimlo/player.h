#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "vimlo/records.h"

namespace vimlo {

class Playback;

using Renderer = std::function<void(const VimloObjectParameter&)>;

/// Plays named animations and hands each quad to the caller's renderer. Unknown names, labels and functions do nothing.
class Player {
 public:
  /// Every animation sets its memory aside as it is loaded, so there is nothing to make or collect in these three.
  void CreateAllocator() {}
  void CreateLoader() {}
  void GCStart() {}

  void CreateRenderer(Renderer renderer);
  /// Starts with no animations.
  void CreatePlayer();
  /// Copies a compiled animation and places it at (x, y). Throws FormatError if it is malformed.
  void InitPlayer(const void* data, std::string_view name, int length, int index, float x, float y);

  /// Draws the animation, back to front, and moves it on by one tick.
  void UpdatePlayer(std::string_view name);
  /// In frames a tick; 1 until set.
  void SetSpeed(std::string_view name, float speed);
  void SetLabel(std::string_view name, std::string_view label);

  void CallActionScript(std::string_view name, std::string_view function);
  void CallBoolActionScript(std::string_view name, std::string_view function, bool value);
  void CallIntActionScript(std::string_view name, std::string_view function, int value);

  /// The same, returning how many of the function's actions changed something.
  int CallActionScriptInt(std::string_view name, std::string_view function);
  int CallBoolActionScriptInt(std::string_view name, std::string_view function, bool value);
  int CallIntActionScriptInt(std::string_view name, std::string_view function, int value);

  /// Drops the animations and the renderer. Not to be called by the renderer.
  void DestroyPlayer();

 private:
  Playback* Find(std::string_view name) const;

  Renderer _renderer;
  std::map<std::string, std::shared_ptr<Playback>, std::less<>> _playbacks;
};

}  // namespace vimlo
