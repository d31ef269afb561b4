/*
 * Times the binding and reading of a song's package and reports the median of the slowest song.
 * Each song is copied to where the loader looks for it, then opened 21 times by a coroutine that
 * runs while the app is stepped. The scratch data folder is deleted at the end.
 */
#include "bench/budget.h"
#include "content/song/kelmo_cpk_loader.h"
#include "content/song/melody_cpk_checker.h"
#include "platform/settings.h"
#include "platform/storage.h"

namespace KELMO_APP {
namespace {

namespace fs = std::filesystem;

// Takes the id by value, since the coroutine can outlive the temporary string it was started with.
Task<> BindAndRead(std::string melodyId) {
  KelmoCPKLoader loader(melodyId);
  co_await loader.BindRequestAsync();
  benchmark::DoNotOptimize(co_await loader.LoadMelodyAttributeAsync());
}

/// The work of opening a song and reading its record, for the slowest song that the server has.
double BindAndReadSongMs() {
  const fs::path data = ProjectRoot() / "build" / "bench-songs";
  App app;
  // An error that reaches the hook ends the process, so that a failed load cannot pass for a quick
  // one.
  app.SetErrorHook([](const std::string&) { std::abort(); });
  platform::Settings::Current() = platform::Settings::Load(ProjectRoot() / "config" / "local.json");
  platform::Storage::Current().Open(data);

  double slowest = 0;
  for (const fs::path& song : fs::directory_iterator(ContentRoot() / "server" / "songs")) {
    const fs::path installed = MelodyCPKChecker::GetFilePath(song.stem());
    fs::create_directories(installed.parent_path());
    fs::copy_file(song, installed, fs::copy_options::overwrite_existing);
    slowest = std::max(slowest, bench::MedianMs(21, [&] {
                         for (const Handle read = App::Root().Start(BindAndRead(song.stem())); read.IsRunning();)
                           app.Step();
                       }));
  }
  fs::remove_all(data);
  return slowest;
}

const bench::Budget bindAndRead("bind_and_read_song_ms", 5, BindAndReadSongMs);

}  // namespace
}  // namespace KELMO_APP
