#pragma once

#include "content/song/kelmo_melody_attribute.h"
#include "pack/frame/tools.h"
#include "platform/settings.h"

namespace fuzz {

inline std::filesystem::path SettingsFile() { return engine::ProjectRoot() / "config/local.json"; }

/// Makes a finding of a broken promise.
void Check(bool condition, const char* promise);

/// Whether `work` ends without the error by which it refuses bad bytes.
template <class Refusal>
bool Accepts(const auto& work) {
  try {
    work();
    return true;
  } catch (const Refusal&) {
    return false;
  }
}

/// Takes the first byte off the input, as a choice among `count`.
std::size_t TakeChoice(std::string_view& input, std::size_t count);
/// The input from which `TakeChoice` takes `choice` and leaves `rest`.
std::string WithChoice(std::size_t choice, std::string_view rest);
/// Takes what comes before the first `separator` off the input, and the separator with it.
std::string_view TakeUntil(std::string_view& input, char separator);

/// The files with that extension below a folder.
std::vector<std::filesystem::path> FilesOfKind(const std::filesystem::path& folder, std::string_view extension);

/// The game's services, without scenes or server, on a data folder of their own.
class Game {
 public:
  Game() { Launch(); }

  /// Starts again with nothing in memory or in the data folder.
  void Launch();
  /// Steps frames until the task ends, and throws what it throws.
  void Await(engine::Task<> task);

 private:
  pack::Scratch _folder;
  platform::Settings _settings = platform::Settings::Load(SettingsFile());
  std::optional<engine::App> _app;
};

/// Reads the player's records and changes them, as the screens and a play do.
void UsePlayerRecords();
/// The same for the song lists, which are built from the content cache.
void UseSongLists();
/// Puts the song in its category under every sort.
void SortSong(const KELMO_APP::KelmoMelodyAttribute& song);

}  // namespace fuzz
