#pragma once

#include <gmock/gmock.h>

#include "content/song/kelmo_melody_attribute.h"
#include "pack/archives/archive_writer.h"
#include "pack/frame/tools.h"
#include "server/local_server.h"

namespace KELMO_APP {

namespace fs = std::filesystem;

/// The game's services without any scene, on a data folder of their own, and a server of hand-made archives.
class ContentTest : public testing::Test {
 protected:
  ContentTest() { Launch(); }

  /// Starts the app afresh from what is on disk.
  void Launch();
  /// Starts the server and registers a player. It knows the initial song "first", the song "kaguya" of the event
  /// "yatai", and whatever is `Serve`d.
  void GoOnline();

  void Step();
  void RunUntil(const std::function<bool()>& test);

  template <class T>
  T Await(Task<T> task) {
    if constexpr (std::is_void_v<T>) {
      AwaitDone(std::move(task));
    } else {
      std::optional<T> result;
      AwaitDone(
          [](Task<T> source, std::optional<T>* into) -> Task<> { *into = co_await source; }(std::move(task), &result));
      return std::move(*result);
    }
  }

  /// How many visible texts contain that.
  static int Showing(std::string_view text);

  /// The entries of an archive, enciphered as the game expects.
  static pack::ArchiveWriter NewArchive();
  /// A song called "題" + `title`, with a course for each star level.
  static pack::ArchiveWriter SongArchive(const std::string& title = "", std::vector<int> stars = {2, 3, 5, 7});
  static Bytes Picture(int width = 1);
  static Bytes CueSheet(const std::string& cue);

  /// `path` counts from the files directory.
  static fs::path OnDevice(const std::string& path);
  static void Put(const std::string& path, const Bytes& bytes);
  static std::vector<std::string> FilesOnDevice(const std::string& folder);
  /// Puts a song on the device and records its size.
  static void Install(const std::string& melodyId, const Bytes& archive);
  /// Gives the file's address.
  std::string Serve(const std::string& path, const Bytes& bytes) const;
  /// How often the server was asked for an endpoint or a file since the last call.
  int RequestsFor(const std::string& name);

  pack::Scratch scratch;
  std::optional<server::LocalServer> server;
  std::optional<App> app;

 private:
  void AwaitDone(Task<> task);
};

}  // namespace KELMO_APP
